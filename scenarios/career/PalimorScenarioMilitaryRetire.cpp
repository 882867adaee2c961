// The compulsory retirement from the military.
#include "scenarios/career/PalimorScenarioMilitaryRetire.h"

#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "scenarios/career/MilitaryReading.h"

// The emoji needs the branch, so it is set only if the hero is serving when the scenario is made.
// The texts wait for RefreshScenario.
PalimorScenarioMilitaryRetire::PalimorScenarioMilitaryRetire() {
  ExteriorTitle = "Military";
  HasDismissButton = false;
  if (const auto service = MilitaryReading::HeroService())
    CustomEmojiIndex = PalimorEmojiHub::EmojiForMilitaryBranch(service->MilitaryBranch);
}

// Takes the life as an argument and touches no object, so it can be asked before a scenario
// exists.
bool PalimorScenarioMilitaryRetire::ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // The age is a lower bound, not an exact match: a hero in prison at the retirement age is passed
  // over and can still qualify in a later year.
  return presented == 0 && hero.CurrentlyInTheMilitary() &&
         hero.Age >= PalimorDataHub::MandatoryMilitaryRetirementAge() && !hero.CurrentlyInPrison();
}

bool PalimorScenarioMilitaryRetire::ScenarioStillApplies() {
  return MilitaryReading::HeroService() != nullptr;
}

// Copes with a missing service or hero: the rank row is then empty and the age row left out.
// Clearing first keeps repeated showings from adding a second choice.
void PalimorScenarioMilitaryRetire::RefreshScenario() {
  const auto service = MilitaryReading::HeroService();
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const std::string branch = MilitaryReading::BranchName(service);
  Title = branch;
  Body = "You have reached the mandatory retirement age for the " + branch +
         ".\n\nYour commanding officer thanked you for your service.";
  TableDictionary.Clear();
  if (hero) TableDictionary.Set("Age", std::to_string(hero->Age));
  TableDictionary.Set("Years Served", std::to_string(MilitaryReading::TotalYearsServed(service)));
  TableDictionary.Set("Rank", service ? service->RankString : std::string());
  TableDictionary.Set("Promotions", std::to_string(MilitaryReading::TotalPromotions(service)));
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Retire from the " + branch, false, true);
  PalimorScenario::RefreshScenario();
}

// The index is ignored because there is only one choice.
void PalimorScenarioMilitaryRetire::ChoiceSelectedAtIndex(int /*indexZI*/) {
  // A service that ended earlier in the chain is not retired from, and the life keeps no retirement.
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const auto service = MilitaryReading::HeroService();
  if (!life || !life->Hero || !service) return;
  // Read before the service is left, since the log line below still needs the branch.
  const std::string branch = MilitaryReading::BranchName(service);
  life->Hero->ImpactHappiness(3);
  life->Hero->LeaveMilitaryWithDischargeType(MILITARY_DISCHARGE_TYPE::_RETIRED);
  // Reached only past the guard above, so the life is marked as retired only when a service was
  // really ended.
  life->HasEverRetired = true;
  ScenarioKit::RefreshAndLog("I retired from the " + branch + ".");
}

void PalimorScenarioMilitaryRetire::ShowFromDerived() {
  Show();
}

// Rebuilds the rows at each showing, so age and years are those of that moment.
void PalimorScenarioMilitaryRetire::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
