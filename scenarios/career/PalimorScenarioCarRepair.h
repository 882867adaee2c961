// A car's pending repair is offered: queued by the hero's year when the car breaks down (it must be
// answered), or chained by the car profile's "Repair it" (it may be dismissed). Paying carries the
// repair out; not paying, or not being able to, leaves it pending. Either decision but a failed
// payment is followed by the repair outcome.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimCar;

class PalimorScenarioCarRepair : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioCarRepair";

  explicit PalimorScenarioCarRepair(std::shared_ptr<PalimorSimCar> theCar);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // While the car is still the hero's (an earlier dialog of the chain may have repossessed it) and
  // still has its repair pending.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // What is broken and what it costs, with the two choices; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves; a dialog for a
  // car without a pending repair (or without a car) is never shown.
  void Show();

  std::shared_ptr<PalimorSimCar> _car;
  float _cost = 0.0f;  // the pending repair's cost as the last refresh read it
};
