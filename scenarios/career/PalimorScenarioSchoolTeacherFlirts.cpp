// A teacher who flirts with the hero, and the hero's answer.
#include "scenarios/career/PalimorScenarioSchoolTeacherFlirts.h"

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "scenarios/career/SchoolSteps.h"

namespace {

// The teacher is of the other gender: a man for a girl, a woman for a boy.
int TeacherGender(const PalimorSimHero& hero) {
  // Depends on the hero alone, so the refresh and the answer work out the same gender without
  // storing it. Any value other than female gets a woman.
  return hero.Gender == GENDER::_FEMALE ? GENDER::_MALE : GENDER::_FEMALE;
}

// "Mr."; a woman is "Miss" one time in three, else "Mrs.".
std::string TeacherTitle(int teacherGender) {
  if (teacherGender == GENDER::_MALE) return "Mr.";
  return PalimorReference::GetRandomNumber(0, 3) > 1 ? "Miss" : "Mrs.";
}

// The surname is random, so a second call may give another one. That is why the full name is kept
// in _teacherNameString and not built again for the answer. Without a residence or its country the
// surname is empty.
std::string Surname(const PalimorSimHero& hero) {
  const auto& place = hero.PlaceOfResidence;
  return place && place->Country ? place->Country->GetRandomLastNameAndCanBeCustom(true) : "";
}

}  // namespace

PalimorScenarioSchoolTeacherFlirts::PalimorScenarioSchoolTeacherFlirts() {
  HasDismissButton = false;
  ExteriorTitle = "School";
}

// Needs a hero in high school, aged 13 or more, with an appearance of at least 80. The presented
// count must still be 0, which is what limits the scene to once per life.
bool PalimorScenarioSchoolTeacherFlirts::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  return SchoolSteps::CurrentSchoolType(hero) == SCHOOL_TYPE::_HIGH && hero.Age > 12 && hero.Att_appearance >= 80 &&
         presented == 0;
}

// Asks again only for what may have changed by the time the dialog comes up: leaving high school
// drops it. Age, appearance and the presented count are not tested a second time.
bool PalimorScenarioSchoolTeacherFlirts::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && SchoolSteps::CurrentSchoolType(*hero) == SCHOOL_TYPE::_HIGH;
}

void PalimorScenarioSchoolTeacherFlirts::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolTeacherFlirts::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

// Each call draws a new teacher name and rewrites title and body with it, so they always agree. It
// must run before an answer is handled, because the log line and the cards reuse the stored name.
void PalimorScenarioSchoolTeacherFlirts::RefreshScenario() {
  ChoiceArray.clear();
  if (const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero()) {
    const int teacherGender = TeacherGender(*hero);
    _teacherNameString = TeacherTitle(teacherGender) + " " + Surname(*hero);
    Title = _teacherNameString;
    Body = "Your school teacher, " + _teacherNameString + ", is flirting with you in class.\n\nWhat will you do?";
    const std::string teacher = ScenarioKit::HimOrHer(teacherGender);
    // The words "report", "ignore" and "flirt" in these three labels are what
    // ChoiceSelectedAtIndex searches for; a reworded label has to keep its word. For a male
    // teacher the first should read "Report him to the principal".
    ChoiceArray.emplace_back(ScenarioKit::Fill("Report {0} to the principal", {teacher}), false, true);
    ChoiceArray.emplace_back(ScenarioKit::Fill("Try to ignore {0}", {teacher}), false, true);
    ChoiceArray.emplace_back(ScenarioKit::Fill("Flirt back with {0}", {teacher}), false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolTeacherFlirts::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string teacher = ScenarioKit::HimOrHer(TeacherGender(hero));
  // The opening sentence shared by all three log lines; each answer adds its own ending.
  const std::string flirted = "My teacher, " + _teacherNameString + ", flirted with me.";

  std::string line;
  // Reporting trades a little happiness for discipline and karma.
  if (key.find("report") != std::string::npos) {
    hero.ImpactHappiness(-1);
    hero.ImpactDiscipline(2);
    hero.ImpactKarma(3);
    line = ScenarioKit::Fill("{0} I reported {1} to the principal.", {flirted, teacher});
    ScenarioKit::InsertResult(*this, "Snitched out", "You reported " + _teacherNameString + " to the principal.");
  } else if (key.find("ignore") != std::string::npos) {
    // Ignoring the teacher changes no attribute and shows no card; it leaves only the log line.
    line = ScenarioKit::Fill("{0} I ignored {1}.", {flirted, teacher});
  } else if (key.find("flirt") != std::string::npos) {
    // The reverse of reporting: happiness goes up while karma and discipline go down.
    hero.ImpactHappiness(2);
    hero.ImpactKarma(-2);
    hero.ImpactDiscipline(-1);
    line = flirted + " I flirted right back.";
    ScenarioKit::InsertResult(*this, "Tease", "You started flirting back with " + _teacherNameString + ".");
  }
  // Only the log line: the dialog's closing refreshes the screen.
  if (life->LifeLog) life->LifeLog->Log(line);
}
