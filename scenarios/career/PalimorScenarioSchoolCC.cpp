// Enrolment in community college.
#include "scenarios/career/PalimorScenarioSchoolCC.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "scenarios/career/SchoolSteps.h"

namespace {

// Enrols the hero in a free two-year community college, or turns them down, from a dialog with a
// single choice. One admission test serves both the refresh and the answer, and the answer checks
// the right to enrol once more before it touches the hero. Both outcomes insert a card and end in
// one shared log call.
constexpr int kCommunityCollegeYears = 2;

std::shared_ptr<PalimorSimOccupationStudent> NewCommunityCollegeEnrolment() {
  auto student = std::make_shared<PalimorSimOccupationStudent>();
  student->SchoolType = SCHOOL_TYPE::_COMMUNITY_COLLEGE;
  student->YearsCompleted = 0;
  // With no years completed yet, the years left are the whole length of the programme.
  student->YearsLeft = kCommunityCollegeYears;
  student->SchoolMajor = SCHOOL_MAJOR::_NONE;
  // The free source and the zero tuition below belong together: no loan is attached, so no yearly
  // charge should be set here.
  student->SchoolFundSource = SCHOOL_FUND_SOURCE::_FREE;
  student->AnnualTuition = 0;
  return student;
}

}  // namespace

PalimorScenarioSchoolCC::PalimorScenarioSchoolCC() {
  ExteriorTitle = "Education";
  HasDismissButton = true;
  Title = "Community College";
}

bool PalimorScenarioSchoolCC::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && SchoolSteps::CanEnrol(*hero);
}

bool PalimorScenarioSchoolCC::WillBeAccepted() {
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  const std::shared_ptr<PalimorSimOccupationStudent> newest = past ? past->HighestSchoolCompleted() : nullptr;
  // The test is for these two types exactly, not for a minimum, so a hero whose record answers
  // with a university degree is refused. A missing past or no completed school also refuses.
  return newest && (newest->SchoolType == SCHOOL_TYPE::_HIGH || newest->SchoolType == SCHOOL_TYPE::_GED);
}

void PalimorScenarioSchoolCC::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolCC::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioSchoolCC::RefreshScenario() {
  Body = "Enroll in community college today!";
  TableDictionary.Clear();
  TableDictionary.Set("Cost", PalimorReference::CurrencyStringForAmount(0));
  ChoiceArray.clear();
  // The choice is offered even to a hero who will be denied; the admission result goes along as
  // its last argument.
  ChoiceArray.emplace_back("Sign me up", false, WillBeAccepted());
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolCC::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Checked again because the hero's state may have changed since the dialog was built, and
  // enrolling replaces the current occupation.
  if (!hero || !SchoolSteps::CanEnrol(*hero)) return;

  std::string line;
  if (WillBeAccepted()) {
    hero->ImpactHappiness(2);
    hero->ImpactDiscipline(2);
    hero->StartSchoolAsStudent(NewCommunityCollegeEnrolment());
    ScenarioKit::InsertResult(*this, "Scholar", "You are now enrolled in community college.");
    line = "I enrolled in community college.";
  } else {
    SchoolSteps::InsertRejection(*this, "You were denied enrollment in community college.", SchoolSteps::kNotQualified);
    line = "I was denied enrollment in community college.";
  }
  ScenarioKit::RefreshAndLog(line);
}
