// A bully at school, and what the hero does about it.
#include "scenarios/career/PalimorScenarioSchoolBully.h"

#include "data/PalimorDataBullyScenario.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"
#include "scenarios/career/PalimorScenarioSchoolExpel.h"
#include "scenarios/career/SchoolSteps.h"
#include "scenarios/crime/PalimorScenarioAttackInbound.h"
#include "scenarios/crime/PalimorScenarioAttackOutbound.h"

namespace {

// Offers the hero three answers to a school bully and turns the picked one into stat changes,
// follow-up cards and a log line. The eligibility test decides whether the event may be drawn,
// showing it rebuilds the text and answers, and the choice handler finds the branch by words in
// the answer's label, so the labels and the searched words must change together. Follow-ups are
// inserted last to first: the one inserted latest shows earliest.
constexpr const char* kBullied = "I am being bullied at school.";

// The bully has the hero's gender.
std::string Bully(const PalimorSimHero& hero) {
  return ScenarioKit::HimOrHer(hero.Gender);
}

// Without a story for this gender the result is empty, and the body is then left with just the
// closing question.
std::string BullyStory(const PalimorSimHero& hero) {
  const std::shared_ptr<PalimorDataBullyScenario> story = PalimorDataHub::GetRandomBullyScenarioForGender(hero.Gender);
  return story ? story->Scenario : "";
}

// In high school a fight may end in expulsion, the likelier the lower the hero's karma.
bool ExpelledForFighting(const PalimorSimHero& hero) {
  // This test comes before the draw, so a fight in elementary school never leads to expulsion.
  if (SchoolSteps::CurrentSchoolType(hero) != SCHOOL_TYPE::_HIGH) return false;
  const int r = PalimorReference::GetRandomNumber(0, 300);
  // The draw runs from 0 to 299. Karma 40 gives 60 > r, true for 60 of 300 draws, one in five;
  // karma 0 gives one in three, and karma 100 never expels.
  return 100 - hero.Att_karma > static_cast<float>(r);
}

}  // namespace

PalimorScenarioSchoolBully::PalimorScenarioSchoolBully() {
  HasDismissButton = false;
  ExteriorTitle = "School";
  Title = "Bully";
}

bool PalimorScenarioSchoolBully::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  if (!SchoolSteps::InElementaryOrHighSchool(hero)) return false;
  // Either trait alone is enough: looks 70 with smarts 51 passes, looks 70 with smarts 50 does
  // not.
  if (!(hero.Att_appearance < 50 || hero.Att_intelligence > 50)) return false;
  // Boys always; girls one time in two; any other gender never.
  if (hero.Gender == GENDER::_FEMALE) {
    // The draw is 0 or 1, and 1 ends the test.
    if (PalimorReference::GetRandomNumber(0, 2) != 0) return false;
  } else if (hero.Gender != GENDER::_MALE) {
    return false;
  }
  return presented == 0;
}

bool PalimorScenarioSchoolBully::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Looser than the eligibility test: looks, smarts and the random draw are not asked again, so a
  // change in them cannot withdraw an event already drawn.
  return hero && SchoolSteps::InElementaryOrHighSchool(*hero);
}

void PalimorScenarioSchoolBully::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolBully::Show() {
  // The answers must exist before the base class shows the dialog, hence the refresh first.
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioSchoolBully::RefreshScenario() {
  // A repeated refresh would otherwise append the same three answers again.
  ChoiceArray.clear();
  if (const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero()) {
    Body = BullyStory(*hero) + "\n\nWhat will you do?";
    ChoiceArray.emplace_back("Do nothing about it", false, true);
    ChoiceArray.emplace_back(ScenarioKit::Fill("Report {0} to my teacher", {Bully(*hero)}), false, true);
    ChoiceArray.emplace_back(ScenarioKit::Fill("Assault {0}", {Bully(*hero)}), false, true);
  }
  // Runs even without a hero, and then with no answers in the list.
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolBully::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  // The branches search for lower-case words such as "report" while the labels begin with a
  // capital, so they count on the key being in lower case.
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string bully = Bully(*hero);

  std::string line;
  if (key.find("nothing") != std::string::npos) {
    hero->ImpactDiscipline(-2);
    hero->ImpactHappiness(-3);
    line = std::string(kBullied) + " I decided not to do anything about it.";
  } else if (key.find("report") != std::string::npos) {
    hero->ImpactDiscipline(2);
    line = ScenarioKit::Fill("{0} I reported {1} to my teacher.", {kBullied, bully});
    // The card shows first, then the bully's revenge, one time in three.
    if (PalimorReference::GetRandomNumber(0, 3) == 0)
      ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioAttackInbound>(hero->Gender));
    ScenarioKit::InsertResultWithQuip(*this, {"Tattle tale", "Snitches get stitches", "The mole", "You squealed"},
                                      ScenarioKit::Fill("You reported {0} to your teacher.", {bully}));
  } else if (key.find("assault") != std::string::npos) {
    // Fighting back raises both stats, but neither enters the expulsion odds below, which read
    // karma alone.
    hero->ImpactDiscipline(1);
    hero->ImpactHappiness(3);
    // The fight shows first, the expulsion after it.
    if (ExpelledForFighting(*hero)) ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioSchoolExpel>());
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioAttackOutbound>(hero->Gender));
    line = kBullied;
  }
  ScenarioKit::RefreshAndLog(line);
}
