// A library visit: its yearly gains, a date, and the visit's result.
#include "scenarios/leisure/PalimorScenarioLibrary.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/JobTypes.h"
#include "model/PalimorSimHero.h"
#include "scenarios/leisure/OutingSteps.h"

namespace {

// The first visit of a year of age gains; a repeat gains nothing.
void YearlyGains(PalimorLife& life, PalimorSimHero& hero) {
  if (hero.Age == life.AgeAtLastLibraryVisit) return;
  if (hero.Age - life.AgeAtLastLibraryVisit > 4) {
    hero.ImpactHappiness(2);
    hero.ImpactIntelligence(1);
  } else {
    hero.ImpactHappiness(1);
  }
  life.AgeAtLastLibraryVisit = hero.Age;
}

}  // namespace

PalimorScenarioLibrary::PalimorScenarioLibrary() {
  HasDismissButton = true;
  ExteriorTitle = "Leisure";
}

void PalimorScenarioLibrary::RefreshScenario() {
  Title = OutingSteps::LocalCompanyName(COMPANY_TYPE::_LIBRARY, "Library");
  Body = "Curl up with a book at your local library today!";
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Go to the library", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLibrary::ShowFromDerived() {
  Show();
}

void PalimorScenarioLibrary::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioLibrary::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  YearlyGains(*life, hero);
  OutingSteps::MaybeMeetADate(*this, hero.Att_intelligence, false);
  // Inserted last, so it shows before the date.
  ScenarioKit::InsertResultWithQuip(*this,
                                    {"Bookworm", "Bibliomaniac", "Bookish person", "Walking encyclopedia"},
                                    "You went to the library.");
  ScenarioKit::RefreshAndLog("I went to " + Title + ".");
}
