// The dating partner proposes to the hero, queued by the hero's year.
#include "scenarios/family/PalimorScenarioLoverProposes.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioLoverProposes::PalimorScenarioLoverProposes() {}

void PalimorScenarioLoverProposes::RefreshScenario() {
  if (const auto life = ScenarioKit::CurrentLife(); life && life->Lover)
    ExteriorTitle = life->Lover->RelationshipStatusString();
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
