// The plain message after a repair decision, inserted by the repair dialog and by the accident:
// the car is back in service, or out of commission until it is fixed. Closed by a tap.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimCar;

class PalimorScenarioCarRepairOutcome : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioCarRepairOutcome";

  PalimorScenarioCarRepairOutcome(std::shared_ptr<PalimorSimCar> theCar, bool isFixed);
  std::string ClassName() const override { return kClassName; }

  // A message made without a car has nothing to tell.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The base refresh and Show: the message is fixed when it is made.
  void Show();

 private:
  bool m_hasCar = false;
};
