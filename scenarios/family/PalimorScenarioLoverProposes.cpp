// The dating partner proposes to the hero, queued by the hero's year.
#include "scenarios/family/PalimorScenarioLoverProposes.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PersonTypes.h"
#include "scenarios/ScenarioPlaceholder.h"
// Presents a marriage proposal from the partner the hero is dating. ScenarioStillApplies rejects a
// partner of any other status, and Show rebuilds the dialog from the current life before the base
// class displays it.
PalimorScenarioLoverProposes::PalimorScenarioLoverProposes() {}

bool PalimorScenarioLoverProposes::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && life->Lover && life->Lover->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_DATING;
}

void PalimorScenarioLoverProposes::RefreshScenario() {
  // The caption follows the partner's present status; without a partner it is left unchanged.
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
