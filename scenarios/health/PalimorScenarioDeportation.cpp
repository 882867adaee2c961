// The hero is deported to its last place of legal residence, queued when a prison term ends where its
// immigration is not legal.
#include "scenarios/health/PalimorScenarioDeportation.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimEmigration.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPast.h"
#include "model/TravelTypes.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioDeportation::PalimorScenarioDeportation() {
  ExteriorTitle = "Emigration";
}

void PalimorScenarioDeportation::ChoiceSelectedAtIndex(int /*indexZI*/) {
  // The deportation itself: a record of the move, and the destination becomes the residence.
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !life->Past) return;
  PalimorSimHero& hero = *life->Hero;
  const std::shared_ptr<PalimorSimPlace> destination = life->Past->LastLegalPlaceOfResidence();
  auto move = std::make_shared<PalimorSimEmigration>();
  move->Type = EMIGRATION_TYPE::_DEPORTATION;
  move->FromPlace = hero.PlaceOfResidence;
  move->ToPlace = destination;
  move->HeroAgeAtEmigration = hero.Age;
  life->Past->EmigrationHistoryArray.push_back(move);
  hero.PlaceOfResidence = destination;
  // The partner stays behind.
  if (life->Lover) {
    const std::string farewell = "Your " + ScenarioKit::PartnerPhrase(*life->Lover) + ", has left you.";
    ScenarioKit::EndRelationshipWithMessage(*this, "Farewell", farewell);
  }
  ScenarioKit::RefreshAndLog("");
}

void PalimorScenarioDeportation::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Deported", "You are being deported.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDeportation::ShowFromDerived() {
  Show();
}

void PalimorScenarioDeportation::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
