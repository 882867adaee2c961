// The engaged partner demands the wedding, queued by the hero's year.
#include "scenarios/family/PalimorScenarioLoverDemandsWedding.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioLoverDemandsWedding::PalimorScenarioLoverDemandsWedding() {}

void PalimorScenarioLoverDemandsWedding::RefreshScenario() {
  if (const auto life = ScenarioKit::CurrentLife(); life && life->Lover)
    ExteriorTitle = life->Lover->RelationshipStatusString();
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
