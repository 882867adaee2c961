// The engaged partner demands the wedding, queued by the hero's year.
#include "scenarios/family/PalimorScenarioLoverDemandsWedding.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioLoverDemandsWedding::PalimorScenarioLoverDemandsWedding() {
  // FIXME: the caption is the partner's PalimorSimLover::RelationshipStatusString(), which has no body yet.
}

void PalimorScenarioLoverDemandsWedding::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Demand", "Your partner wants to set a date for the wedding.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoverDemandsWedding::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoverDemandsWedding::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
