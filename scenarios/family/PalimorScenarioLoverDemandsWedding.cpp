// The engaged partner demands the wedding, queued by the hero's year.
#include "scenarios/family/PalimorScenarioLoverDemandsWedding.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PersonTypes.h"
#include "scenarios/ScenarioPlaceholder.h"
// Presents the engaged partner's wish for a wedding date. ScenarioStillApplies holds while the
// current partner is engaged; ShowFromDerived hands over to Show, which rebuilds the dialog from
// the current life and then lets the base class display it.
PalimorScenarioLoverDemandsWedding::PalimorScenarioLoverDemandsWedding() {}

bool PalimorScenarioLoverDemandsWedding::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && life->Lover && life->Lover->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_ENGAGED;
}

void PalimorScenarioLoverDemandsWedding::RefreshScenario() {
  // Without a life or a partner the caption keeps its earlier value, while the fixed text below is
  // still filled in.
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
