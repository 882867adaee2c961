// The hero is old enough for the driving test; one of the five yearly scenarios, once per life.
#include "scenarios/career/PalimorScenarioPushDrivingTest.h"

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioPushDrivingTest::PalimorScenarioPushDrivingTest() {
  ExteriorTitle = "Driver";
}

bool PalimorScenarioPushDrivingTest::ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  if (presented != 0 || life->DrivingLicense || life->DrivingTestAttempts != 0) return false;
  if (!hero.PlaceOfResidence || !hero.PlaceOfResidence->Country) return false;
  return hero.Age >= hero.PlaceOfResidence->Country->DrivingAge && !hero.CurrentlyInPrison();
}

bool PalimorScenarioPushDrivingTest::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison();
}

void PalimorScenarioPushDrivingTest::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Driving License", "You are old enough to take your driving test.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioPushDrivingTest::ShowFromDerived() {
  Show();
}

void PalimorScenarioPushDrivingTest::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
