// How a partner ends the relationship, with pronoun placeholders for the partner.
#pragma once

#include <string>

class PalimorDataBreakupScenario {
 public:
  std::string Scenario;  // may hold "<he/she>", "<his/her>" and "<him/her>"
  int Gender = 0;        // GENDER of the partner who leaves; 2 either

  // The pronouns of gender 0 ("he") or of any other gender ("she"), first letter upper-cased.
  std::string GetScenarioStringForGender(int gender) const;
};
