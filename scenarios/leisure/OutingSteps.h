// What a visit to the gym and to the library share: the place's own company that titles the dialog,
// and the date the hero may meet there.
#pragma once

#include <string>

class PalimorScenario;

class OutingSteps {
 public:
  OutingSteps() = delete;

  // The name of the first company of that type where the hero lives, else `plain`.
  static std::string LocalCompanyName(int companyType, const std::string& plain);
  // Without a partner, when `attribute` beats a draw of 0 to 199 and the place still has dates this
  // year, a date met there is inserted ahead of the rest of the chain.
  static void MaybeMeetADate(PalimorScenario& outing, float attribute, bool metAtGym);
};
