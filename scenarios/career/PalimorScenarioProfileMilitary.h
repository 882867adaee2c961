// The screen of the hero's current military service, opened by the occupation button. After a
// confirmation the hero deserts (and is wanted for it where it lives) or asks for a discharge, which
// is honourable once the service has lasted the minimum years and refused before.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimOccupationMilitary;

class PalimorScenarioProfileMilitary : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileMilitary";

  explicit PalimorScenarioProfileMilitary(std::shared_ptr<PalimorSimOccupationMilitary> theMilitary);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // False once this service is no longer the hero's occupation.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The service's rows and the two choices; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimOccupationMilitary> _military;
};
