// The first school dance: drawn by the year's random draw once per life, for a hero of ten or more in
// elementary or high school without a partner. The hero is attracted to someone made up for the
// evening, and may ask them, go alone or stay away; nobody met there stays in the hero's life.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimLover;

class PalimorScenarioSchoolDance : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSchoolDance";

  PalimorScenarioSchoolDance();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // While the hero is still in elementary or high school and without a partner.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // A new crush with good looks, and the three answers; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimLover> _crush;  // made by each refresh; never joins the life
};
