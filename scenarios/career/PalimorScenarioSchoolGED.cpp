// The General Equivalency Diploma exam.
#include "scenarios/career/PalimorScenarioSchoolGED.h"

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "scenarios/career/SchoolSteps.h"

namespace {

// The bound is inclusive: a score of 25 passes without luck, while 24.9 still depends on the draw.
constexpr float kSureToPassAbility = 25;

// A sure pass from the ability score, else one time in two.
bool PassesTheExam(const PalimorSimHero& hero) {
  // The draw is made only when the score falls short, because || stops at the first true side. It
  // gives 0 or 1, and 0 passes.
  return hero.EducationalAbilityScore() >= kSureToPassAbility || PalimorReference::GetRandomNumber(0, 2) == 0;
}

// Builds a record that is already finished. It goes straight into the school history and never
// becomes the hero's occupation, so taking the exam leaves a job or an enrolment as it was.
std::shared_ptr<PalimorSimOccupationStudent> CompletedGED() {
  auto record = std::make_shared<PalimorSimOccupationStudent>();
  record->SchoolType = SCHOOL_TYPE::_GED;
  record->SchoolStatus = SCHOOL_STATUS::_COMPLETED;
  return record;
}

}  // namespace

PalimorScenarioSchoolGED::PalimorScenarioSchoolGED() {
  ExteriorTitle = "Education";
  HasDismissButton = true;
  Title = "GED";
}

void PalimorScenarioSchoolGED::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolGED::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioSchoolGED::RefreshScenario() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // With no current hero the old Body stays, but the cost row and the choice are still built.
  if (hero) {
    const std::string highSchool = SchoolSteps::HighSchoolWord(*hero);
    Body = "You didn't complete " + highSchool + ".\n\nTake the General Equivalency Diploma exam to earn " +
           highSchool + " qualifications today!";
  }
  TableDictionary.Clear();
  // A flat fee, the same in every country and life.
  TableDictionary.Set("Cost", PalimorReference::CurrencyStringForAmount(PalimorDataHub::CostForGED()));
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Sign me up", false, true);
  PalimorScenario::RefreshScenario();
}

// The index is ignored because RefreshScenario offers a single choice.
void PalimorScenarioSchoolGED::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  // The fee comes before the exam, so a fail costs money as well as happiness. When this returns
  // false nothing else happens: no draw, no mood change, no log line.
  if (!ScenarioKit::ChargeOrChainCannotAfford(*this, static_cast<float>(PalimorDataHub::CostForGED()),
                                              "to take the GED exam"))
    return;

  std::string line;
  // Drawn once per attempt, so the effects, the card and the log line all tell the same outcome.
  if (PassesTheExam(*hero)) {
    hero->ImpactHappiness(2);
    hero->ImpactDiscipline(2);
    if (const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast())
      past->StudentHistoryArray.push_back(CompletedGED());
    // The tail starts with a space and has no subject, so the card can put "You" before it and the
    // log "I".
    const std::string passed = " passed the GED exam and now have " + SchoolSteps::HighSchoolWord(*hero) +
                               "-level qualifications.";
    ScenarioKit::InsertResult(*this, "Nailed it", "You" + passed);
    line = "I" + passed;
  } else {
    hero->ImpactHappiness(-2);
    ScenarioKit::InsertResult(*this, "Ouch", "You failed the GED exam.");
    line = "I failed the GED exam.";
  }
  ScenarioKit::RefreshAndLog(line);
}
