// Notice of a missed loan payment on a house or a car, queued by the hero's year; dismissing it costs
// happiness.
#include "scenarios/career/PalimorScenarioRepossessionWarning.h"

#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"

PalimorScenarioRepossessionWarning::PalimorScenarioRepossessionWarning(
    std::shared_ptr<PalimorSimHouse> theHouse)
    : _house(std::move(theHouse)) {
  HasDismissButton = true;
  DismissSelectedCallback = true;
  FeedbackStyleScenario = true;
  ExteriorTitle = "House";
}

PalimorScenarioRepossessionWarning::PalimorScenarioRepossessionWarning(std::shared_ptr<PalimorSimCar> theCar)
    : _car(std::move(theCar)) {
  HasDismissButton = true;
  DismissSelectedCallback = true;
  FeedbackStyleScenario = true;
  ExteriorTitle = "Car";
}

void PalimorScenarioRepossessionWarning::DismissSelected() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  hero->ImpactHappiness(_house ? -3 : -2);
  ScenarioKit::RefreshAndLog("");
}

void PalimorScenarioRepossessionWarning::RefreshScenario() {
  Title = "Repossession";
  Body = _house ? "You are behind on your mortgage payments." : "You are behind on your car payments.";
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioRepossessionWarning::ShowFromDerived() {
  Show();
}

void PalimorScenarioRepossessionWarning::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
