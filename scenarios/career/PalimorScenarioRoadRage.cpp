// Another driver's road rage; drawn by the year's random draw while the hero has a usable car.
#include "scenarios/career/PalimorScenarioRoadRage.h"

#include <algorithm>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioRoadRage::PalimorScenarioRoadRage() {
  ExteriorTitle = "Driver";
}

bool PalimorScenarioRoadRage::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  const bool usableCar = std::any_of(life->CarArray.begin(), life->CarArray.end(),
                                     [](const auto& car) { return car && !car->ActiveRepair; });
  return usableCar && presented <= 1 && !hero.CurrentlyInPrison();
}

void PalimorScenarioRoadRage::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Road Rage", "Another driver lost their temper with you.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioRoadRage::ShowFromDerived() {
  Show();
}

void PalimorScenarioRoadRage::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
