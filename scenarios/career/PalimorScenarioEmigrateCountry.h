// The emigration picker, opened from the activities panel: a drop-down of the countries this life
// can move to (never the one the hero lives in), and a request for approval, which chains the
// destination's answer. With no country to go to there is nothing to request.
#pragma once

#include <string>
#include <vector>

#include "engine/PalimorScenario.h"

class PalimorScenarioEmigrateCountry : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioEmigrateCountry";

  PalimorScenarioEmigrateCountry();
  std::string ClassName() const override { return kClassName; }

  // While the life has a hero.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI, const std::vector<std::string>& inputFieldStrings,
                             const std::vector<std::string>& dropDownStrings) override;
  void ShowFromDerived() override;

  // The countries on offer in the drop-down and the request; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::vector<std::string> _countryArray;  // the country names in the drop-down
};
