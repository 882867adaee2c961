// Planning a week's vacation or a cruise, opened from the vacation list of the activities panel
// (from 18): where to go and in what class or cabin. A hero with a partner or children at home is
// asked next who comes along; any other goes straight to the trip's price.
#pragma once

#include <string>
#include <vector>

#include "engine/PalimorScenario.h"

class PalimorScenarioVacationPlanning : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioVacationPlanning";

  explicit PalimorScenarioVacationPlanning(bool isCruise);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI, const std::vector<std::string>& inputFieldStrings,
                             const std::vector<std::string>& dropDownStrings) override;
  void ShowFromDerived() override;

  // This year's destinations or cruises and the classes or cabins, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  bool _isCruise;
};
