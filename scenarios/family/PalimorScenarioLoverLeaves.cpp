// The partner breaks up with the hero or asks for a divorce, queued by the hero's year.
#include "scenarios/family/PalimorScenarioLoverLeaves.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPast.h"
#include "model/PersonTypes.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioLoverLeaves::PalimorScenarioLoverLeaves() {}

void PalimorScenarioLoverLeaves::ChoiceSelectedAtIndex(int /*indexZI*/) {
  // The partner leaves; a spouse's divorce is settled next.
  if (!ScenarioKit::EndRelationship(*this)) return;
  ScenarioKit::RefreshAndLog("");
}

bool PalimorScenarioLoverLeaves::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && life->Lover;
}

void PalimorScenarioLoverLeaves::RefreshScenario() {
  if (const auto life = ScenarioKit::CurrentLife(); life && life->Lover)
    ExteriorTitle = life->Lover->RelationshipStatusString();
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const bool married =
      life && life->Lover && life->Lover->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED;
  ScenarioPlaceholder::Fill(*this, married ? "Divorce" : "Break Up",
                            "Your partner wants to end the relationship.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoverLeaves::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoverLeaves::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
