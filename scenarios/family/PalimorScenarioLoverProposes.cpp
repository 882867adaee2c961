// The dating partner proposes to the hero, queued by the hero's year.
#include "scenarios/family/PalimorScenarioLoverProposes.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioLoverProposes::PalimorScenarioLoverProposes() {
  // FIXME: the caption is the partner's PalimorSimLover::RelationshipStatusString(), which has no body yet.
}

void PalimorScenarioLoverProposes::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Proposal", "Your partner has proposed to you.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoverProposes::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoverProposes::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
