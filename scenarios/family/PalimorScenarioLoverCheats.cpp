// The partner cheats on the hero; drawn by the year's random draw, up to a cap set by the partner.
#include "scenarios/family/PalimorScenarioLoverCheats.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioLoverCheats::PalimorScenarioLoverCheats() {}

int PalimorScenarioLoverCheats::CheatingCap(const PalimorSimLover& lover) {
  if (lover.RelationshipStrength < 5) return 1;
  const float c = lover.Att_craziness;
  if (c >= 95) return 5;
  if (c >= 90) return 4;
  if (c >= 80) return 3;
  if (c >= 60) return 2;
  if (c >= 50) return 1;
  return 0;
}

bool PalimorScenarioLoverCheats::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  if (!life->Lover) return false;
  const PalimorSimLover& lover = *life->Lover;
  if (hero.Age < 18 || hero.Gender == lover.Gender) return false;
  return lover.TimesCheatedOnHero < CheatingCap(lover);
}

void PalimorScenarioLoverCheats::RefreshScenario() {
  if (const auto life = ScenarioKit::CurrentLife(); life && life->Lover)
    ExteriorTitle = life->Lover->RelationshipStatusString();
  ScenarioPlaceholder::Fill(*this, "Cheater", "Your partner has been unfaithful to you.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoverCheats::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoverCheats::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
