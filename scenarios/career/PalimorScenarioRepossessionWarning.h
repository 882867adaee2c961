// Notice of a missed loan payment on a house or a car, queued by the hero's year; dismissing it costs
// happiness. For now a stand-in: a plain notice closed by a tap beside it; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimCar;
class PalimorSimHouse;

class PalimorScenarioRepossessionWarning : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioRepossessionWarning";

  explicit PalimorScenarioRepossessionWarning(std::shared_ptr<PalimorSimHouse> theHouse);
  explicit PalimorScenarioRepossessionWarning(std::shared_ptr<PalimorSimCar> theCar);
  std::string ClassName() const override { return kClassName; }

  void DismissSelected() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimHouse> _house;
  std::shared_ptr<PalimorSimCar> _car;
};
