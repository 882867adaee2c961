// The message after a repair decision.
#include "scenarios/career/PalimorScenarioCarRepairOutcome.h"

#include "model/PalimorSimCar.h"
#include "scenarios/career/CarReadings.h"

// Composes the whole message in the constructor from the car and the repair flag, and keeps only
// whether a car was given, not the car itself. Show then needs just the base refresh before the
// base Show, and destroys a message that was made without a car.
PalimorScenarioCarRepairOutcome::PalimorScenarioCarRepairOutcome(std::shared_ptr<PalimorSimCar> theCar,
                                                                 bool isFixed)
    : m_hasCar(theCar != nullptr) {
  FeedbackStyleScenario = true;
  HasDismissButton = true;
  ExteriorTitle = "Car";
  if (theCar) Title = CarReadings::MakeAndModel(*theCar);
  Body = isFixed ? "Your car is back in service." : "Your car is out of commission until you fix it.";
}

bool PalimorScenarioCarRepairOutcome::ScenarioStillApplies() {
  return m_hasCar;
}

void PalimorScenarioCarRepairOutcome::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarRepairOutcome::Show() {
  if (!m_hasCar) {
    Destroy();
    return;
  }
  PalimorScenario::RefreshScenario();
  PalimorScenario::Show();
}
