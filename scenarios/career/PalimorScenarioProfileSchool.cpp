// The screen of the hero's current school: studying harder and dropping out.
#include "scenarios/career/PalimorScenarioProfileSchool.h"

#include <utility>

#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "platform/text/LetterCase.h"
#include "scenarios/career/SchoolSteps.h"

namespace {

// Shows the hero's current enrolment and carries out the two choices on it. Each showing rebuilds
// the table and choices from the student record; a choice then works on that record, on the hero
// and on the life, which remembers the age of the last study effect. Dropping out adds the record
// to the student history, where there is a past to hold it, and clears the hero's occupation,
// after which the scenario no longer applies.
constexpr int kYearsBetweenStudyEffects = 5;

bool HasMajor(const PalimorSimOccupationStudent& student) {
  return student.SchoolType == SCHOOL_TYPE::_UNDERGRADUATE || student.SchoolType == SCHOOL_TYPE::_GRADUATE;
}

// Elementary school never lets the hero go; high school only when the parents allow it, one time in two.
bool MayDropOut(const PalimorSimOccupationStudent& student) {
  if (student.SchoolType == SCHOOL_TYPE::_ELEMENTARY) return false;
  // Drawn anew on each call, so it should be asked once per choice. A refused hero may try again,
  // at a cost of 2 points of discipline each time.
  if (student.SchoolType == SCHOOL_TYPE::_HIGH) return PalimorReference::GetRandomNumber(0, 2) == 0;
  return true;
}

}  // namespace

PalimorScenarioProfileSchool::PalimorScenarioProfileSchool(
    std::shared_ptr<PalimorSimOccupationStudent> theStudent)
    : _student(std::move(theStudent)) {
  ExteriorTitle = "School";
  HasDismissButton = true;
  if (!_student) return;
  Title = PalimorReference::CapitalizeString(_student->SchoolTypeString());
  CustomEmojiIndex = PalimorEmojiHub::EmojiForSchoolType(_student->SchoolType);
}

bool PalimorScenarioProfileSchool::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Compared by pointer: another enrolment in the same type of school is a different record and
  // does not count.
  return hero && _student && hero->Occupation == _student;
}

void PalimorScenarioProfileSchool::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileSchool::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioProfileSchool::RefreshScenario() {
  Body.clear();
  TableDictionary.Clear();
  ChoiceArray.clear();
  if (_student) {
    const PalimorSimOccupationStudent& student = *_student;
    if (HasMajor(student))
      TableDictionary.Set("Major",
                          PalimorReference::CapitalizeString(PalimorDataHub::GetStringForMajor(student.SchoolMajor)));
    TableDictionary.Set("Years Completed", std::to_string(student.YearsCompleted));
    TableDictionary.Set("Years Left", std::to_string(student.YearsLeft));
    if (student.SchoolFundSource != SCHOOL_FUND_SOURCE::_FREE) {
      TableDictionary.Set("Tuition", SchoolSteps::MoneyText(student.AnnualTuition));
      TableDictionary.Set("Funding", PalimorDataHub::GetStringForSchoolFundSource(student.SchoolFundSource));
    }
    const std::string school = kestrum::AsciiLower(student.SchoolTypeString());
    ChoiceArray.emplace_back("Study harder", false, true);
    // The handler looks for "study" and "drop out" in the key, so the school name can vary but
    // these words have to stay.
    ChoiceArray.emplace_back("Drop out of " + school, "Are you sure you want to drop out of " + school + "?", false);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileSchool::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Only the enrolment the hero still holds can be studied for or left.
  if (!life || !life->Hero || !_student || life->Hero->Occupation != _student) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string school = kestrum::AsciiLower(_student->SchoolTypeString());
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);

  std::string line;
  if (key.find("study") != std::string::npos) {
    // This must be compared before the age is stored below, or the year of an effect would log
    // nothing. With the last effect at 15, studying again at 15 gives neither line nor effect, at
    // 18 only the line, and at 20 both, since 20 - 5 reaches 15.
    if (hero.Age != life->AgeAtLastStudy) line = "I began studying harder for " + school + ".";
    // The effect comes at most once in five years; the line comes every new year.
    if (hero.Age - kYearsBetweenStudyEffects >= life->AgeAtLastStudy) {
      life->AgeAtLastStudy = hero.Age;
      hero.ImpactIntelligence(1);
      hero.ImpactDiscipline(1);
    }
  } else if (key.find("drop out") != std::string::npos) {
    if (MayDropOut(*_student)) {
      hero.ImpactDiscipline(-5);
      // The status is set and any loan payback begun before the record goes into the history and
      // the occupation is cleared. The dialog's own pointer keeps the record valid throughout.
      _student->SchoolStatus = SCHOOL_STATUS::_DROPPED_OUT;
      if (_student->SchoolFundSource == SCHOOL_FUND_SOURCE::_LOAN) _student->BeginStudentLoanPayback();
      if (const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast())
        past->StudentHistoryArray.push_back(_student);
      hero.Occupation = nullptr;
      ScenarioKit::InsertResult(*this, "Waste of time", "You dropped out of " + school + ".");
      line = "I dropped out of " + school + ".";
    } else {
      hero.ImpactDiscipline(-2);
      ScenarioKit::InsertResult(*this, "Nice try", "Your parents won't let you drop out of " + school + ".");
    }
  }
  // A refusal, a second study at the age of the last effect and an unknown choice all arrive here
  // with an empty line.
  ScenarioKit::RefreshAndLog(line);
}
