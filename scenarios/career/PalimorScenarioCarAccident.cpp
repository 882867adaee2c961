// A car accident in the hero's most accident-prone car; drawn by the year's random draw.
#include "scenarios/career/PalimorScenarioCarAccident.h"

#include "data/PalimorDataCarModel.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioCarAccident::PalimorScenarioCarAccident() {
  ExteriorTitle = "Car";
}

std::shared_ptr<PalimorSimCar> PalimorScenarioCarAccident::GetMostAccidentProneCar() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life) return nullptr;
  std::shared_ptr<PalimorSimCar> best;
  float bestScore = 0.0f;
  for (const auto& car : life->CarArray) {
    if (!car || car->ActiveRepair) continue;
    const float score = AccidentPronenessScore(*car);
    if (score > bestScore) {
      best = car;
      bestScore = score;
    }
  }
  return best;
}

float PalimorScenarioCarAccident::AccidentPronenessScore(const PalimorSimCar& car) {
  return car.Model ? car.Model->AccidentPronenessScore() : 0.0f;
}

bool PalimorScenarioCarAccident::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  const std::shared_ptr<PalimorSimCar> car = GetMostAccidentProneCar();
  if (!car) return false;
  // An addiction makes an accident twice as likely.
  const int roll = PalimorReference::GetRandomNumber(0, hero.AddictionArray.empty() ? 200 : 100);
  return AccidentPronenessScore(*car) > static_cast<float>(roll) && presented <= 2 && !hero.CurrentlyInPrison();
}

void PalimorScenarioCarAccident::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Car Accident", "You were in a car accident.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarAccident::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarAccident::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
