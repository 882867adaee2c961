// A worn-out car that will no longer start, queued by the hero's year. It cannot be dismissed; its
// one choice scraps the car, which leaves the hero's cars with any loan on it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimCar;

class PalimorScenarioCarScrap : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioCarScrap";

  explicit PalimorScenarioCarScrap(std::shared_ptr<PalimorSimCar> theCar);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // While the car is still the hero's: an earlier dialog of the chain may have repossessed it.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The notice, the car's age and the one choice; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves; a dialog made
  // without a car is never shown.
  void Show();

  std::shared_ptr<PalimorSimCar> _car;
};
