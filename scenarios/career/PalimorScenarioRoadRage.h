// Another driver provokes the hero, in one of 25 situations; drawn by the year's random draw while
// the hero has a usable car. It cannot be dismissed: ignoring the driver does the hero good, an angry
// gesture may end in an accident, and trying to run the driver off the road may end in an accident or
// in the other driver's.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioRoadRage : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioRoadRage";

  PalimorScenarioRoadRage();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // While the hero has a car to drive.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the other driver and the situation, and who rides with the hero; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::string _narrative;
  int _driverGender = 0;  // 1 when the other driver is a woman, else 0
};
