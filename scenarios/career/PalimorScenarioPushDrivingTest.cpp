// The yearly offer of the driving test: taken at once, free, or put off.
#include "scenarios/career/PalimorScenarioPushDrivingTest.h"

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/career/DrivingTestOutcome.h"

namespace {

// Smarts count three times as much as discipline.
bool Passes(const PalimorSimHero& hero) {
  // The bar of 22 must be exceeded, not met. Smarts 20 and discipline 28 give (60 + 28) / 4 = 22
  // and fail; swapped, they give (84 + 20) / 4 = 26 and pass.
  return (3.0f * hero.Att_intelligence + hero.Att_discipline) / 4.0f > 22.0f;
}

}  // namespace

PalimorScenarioPushDrivingTest::PalimorScenarioPushDrivingTest() {
  ExteriorTitle = "Driver";
  HasDismissButton = false;
  Title = "Driving License";
  Body = "It's time to take your driving test.\n\nWill you take it?";
  ChoiceArray.emplace_back("Take the test", false, true);
  ChoiceArray.emplace_back("No, maybe someday", false, true);
}

bool PalimorScenarioPushDrivingTest::ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // One earlier showing, a licence or a single recorded attempt is enough to rule the offer out.
  if (presented != 0 || life->DrivingLicense || life->DrivingTestAttempts != 0) return false;
  if (!hero.PlaceOfResidence || !hero.PlaceOfResidence->Country) return false;
  // A hero past the driving age still qualifies, so one kept out by prison in that year can get
  // the offer at a later age.
  return hero.Age >= hero.PlaceOfResidence->Country->DrivingAge && !hero.CurrentlyInPrison();
}

bool PalimorScenarioPushDrivingTest::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison();
}

void PalimorScenarioPushDrivingTest::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // The branch goes by a word in the choice's key, not by its index, so the wording and these
  // tests must change together. A key with neither word changes nothing and logs nothing.
  if (key.find("take") != std::string::npos) {
    DrivingTestOutcome::Record(*this, Passes(*hero));
  } else if (key.find("someday") != std::string::npos) {
    hero->ImpactDiscipline(-2);
    ScenarioKit::RefreshAndLog("I couldn't be bothered to get a driving license.");
  }
}

void PalimorScenarioPushDrivingTest::ShowFromDerived() {
  Show();
}

void PalimorScenarioPushDrivingTest::Show() {
  // The constructor has already set the text and choices, so the base refresh is enough here.
  PalimorScenario::RefreshScenario();
  PalimorScenario::Show();
}
