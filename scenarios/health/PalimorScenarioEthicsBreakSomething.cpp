// The child hero breaks something at home; drawn by the year's random draw, once per life.
#include "scenarios/health/PalimorScenarioEthicsBreakSomething.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimParent.h"
#include "scenarios/ScenarioPlaceholder.h"
// Puts a small accident at home before a child who still has a living parent. The eligibility test
// reads the life, its hero and both parents; showing goes through Show, which refreshes the text
// first and then calls the base class.
PalimorScenarioEthicsBreakSomething::PalimorScenarioEthicsBreakSomething() {
  ExteriorTitle = "Childhood";
}

bool PalimorScenarioEthicsBreakSomething::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // Both ends count: 4 and 12 pass, 3 and 13 fail. One living parent is enough, and each pointer
  // is tested before its Alive flag is read.
  return hero.Age >= 4 && hero.Age <= 12 &&
         ((life->Mother && life->Mother->Alive) || (life->Father && life->Father->Alive)) && presented == 0;
}

void PalimorScenarioEthicsBreakSomething::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Integrity", "You broke something at home.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsBreakSomething::ShowFromDerived() {
  Show();
}

void PalimorScenarioEthicsBreakSomething::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
