// The hero is pulled over for driving under the influence; drawn by the year's random draw.
#include "scenarios/career/PalimorScenarioCarDUI.h"

#include <algorithm>

#include "data/PalimorDataDrug.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioCarDUI::PalimorScenarioCarDUI() {
  ExteriorTitle = "Driver";
}

std::shared_ptr<PalimorDataDrug> PalimorScenarioCarDUI::DuiDrug() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return nullptr;
  for (const auto& addiction : hero->AddictionArray)
    if (addiction && addiction->IsAlcohol()) return addiction->Drug;
  for (const auto& addiction : hero->AddictionArray)
    if (addiction && addiction->Drug && addiction->Drug->SusceptibleToDrugTests) return addiction->Drug;
  return nullptr;
}

bool PalimorScenarioCarDUI::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  const bool usableCar = std::any_of(life->CarArray.begin(), life->CarArray.end(),
                                     [](const auto& car) { return car && !car->ActiveRepair; });
  return usableCar && DuiDrug() && presented <= 1 && !hero.CurrentlyInPrison() &&
         !PalimorReference::KeepItClean();
}

void PalimorScenarioCarDUI::RefreshScenario() {
  _drug = DuiDrug();
  ScenarioPlaceholder::Fill(*this, "DUI", "The police pulled you over on your way home.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarDUI::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarDUI::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
