// The partner demands a car or a house; drawn by the year's random draw while one of them is still open.
#include "scenarios/family/PalimorScenarioLoverDemandsStuff.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PersonTypes.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioLoverDemandsStuff::PalimorScenarioLoverDemandsStuff() {}

bool PalimorScenarioLoverDemandsStuff::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  if (!life->Lover || hero.CurrentlyInPrison()) return false;
  const PalimorSimLover& lover = *life->Lover;
  // A nester: a child under 19 with this partner, a spouse, or a very erratic partner.
  bool nester = lover.RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED || lover.Att_craziness > 85;
  for (const auto& child : life->ChildArray)
    if (child && child->Age < 19 && child->IsChildWithCurrentLover()) nester = true;
  if (!nester) return false;
  if (life->CarArray.empty() && !lover.DemandedCar) return true;
  return life->HouseArray.empty() && !lover.DemandedHouse;
}

void PalimorScenarioLoverDemandsStuff::RefreshScenario() {
  if (const auto life = ScenarioKit::CurrentLife(); life && life->Lover)
    ExteriorTitle = life->Lover->RelationshipStatusString();
  ScenarioPlaceholder::Fill(*this, "Demand", "Your partner has asked you for something.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoverDemandsStuff::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoverDemandsStuff::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
