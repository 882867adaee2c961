// The hero's year at school, in prison, in the military and at work: school years and graduation,
// the start of elementary school, the end of a prison term, promotions, and dismissals.
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "data/TemplateFiller.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/PalimorScenario.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "model/RaisePercentage.h"
#include "platform/text/LetterCase.h"
#include "scenarios/career/PalimorScenarioJobTermination.h"
#include "scenarios/career/PalimorScenarioMilitaryTermination.h"
#include "scenarios/career/PalimorScenarioSchoolGraduate.h"
#include "scenarios/crime/PalimorScenarioDeportation.h"
#include "shell/GameManager.h"

namespace {

std::string Money(float amount) {
  return PalimorReference::CurrencyStringForAmount(PalimorReference::SafeTruncateToInt(amount));
}

// Without a life or its finances the pay is dropped silently, and the rest of the working year
// still runs.
void EarnSalary(float salary) {
  if (const auto life = CurrentLife::Life(); life && life->Finances) life->Finances->EarnIncome(salary);
}

// A plain promotion card with its table rows in the order given.
std::shared_ptr<PalimorScenario> PromotionCard(const std::string& title, const std::string& body,
                                               const std::vector<std::pair<std::string, std::string>>& rows) {
  auto card = std::make_shared<PalimorScenario>(title, body, nullptr);
  // The row order lives in TableOrderArray, apart from the values, so each label has to be put
  // into both.
  for (const auto& [label, value] : rows) {
    card->TableDictionary.Set(label, value);
    card->TableOrderArray.push_back(label);
  }
  return card;
}

// Only builds the school with no year completed. The callers log it and hand it to
// StartSchoolAsStudent.
std::shared_ptr<PalimorSimOccupationStudent> NewSchool(int schoolType, int yearsLeft) {
  auto student = std::make_shared<PalimorSimOccupationStudent>();
  student->SchoolType = schoolType;
  student->YearsCompleted = 0;
  student->YearsLeft = yearsLeft;
  return student;
}

}  // namespace

// Closes one school year and does nothing for a hero who is not a student. With YearsLeft 2 the
// year just counts down to 1; with YearsLeft 1 it reaches 0 and the rest of the method completes
// the school, files it in the past and frees the occupation.
void PalimorSimHero::AdvanceSchoolYear() {
  const auto student = PalimorSimOccupation::As<PalimorSimOccupationStudent>(Occupation);
  if (!student) return;
  student->YearsCompleted += 1;
  student->YearsLeft -= 1;
  const bool byLoan = student->SchoolFundSource == SCHOOL_FUND_SOURCE::_LOAN;
  // Runs before the check for the last year, so the final year's tuition is also in the loan when
  // payback begins further down.
  if (byLoan) student->AddAnotherYearOfTuitionToStudentLoan();
  if (student->YearsLeft > 0) return;

  student->SchoolStatus = SCHOOL_STATUS::_COMPLETED;
  const bool elementary = student->SchoolType == SCHOOL_TYPE::_ELEMENTARY;
  // Elementary school ends without a graduation scenario or a completion line; the log shows only
  // the start of high school.
  if (!elementary) {
    QueueYearScenario(std::make_shared<PalimorScenarioSchoolGraduate>(student));
    TemplateFiller line(student->SchoolCompletedString(), {"<pronoun>"});
    line.Set("<pronoun>", "I");
    LogYearLine(line.Result());
  }
  if (byLoan) student->BeginStudentLoanPayback();
  // The history keeps the same student object that the graduation scenario received, so a later
  // change to it shows in both.
  if (const auto past = CurrentLife::Past()) past->StudentHistoryArray.push_back(student);
  // Has to come before the high school starts below: clearing the occupation afterwards would undo
  // what StartSchoolAsStudent sets up.
  Occupation = nullptr;

  if (elementary) {
    // High school follows at once, in the same year.
    const auto highSchool = NewSchool(SCHOOL_TYPE::_HIGH, 3);
    LogYearLine("I started " + kestrum::AsciiLower(highSchool->SchoolTypeString()) + ".");
    StartSchoolAsStudent(highSchool);
  }
}

// Counts down one year of the sentence. Nothing else happens until YearsLeft reaches 0, when the
// hero is released and, if not legally resident, also faces deportation.
void PalimorSimHero::ServePrisonYear() {
  const auto prisoner = PalimorSimOccupation::As<PalimorSimOccupationPrisoner>(Occupation);
  if (!prisoner) return;
  prisoner->YearsCompleted += 1;
  prisoner->YearsLeft -= 1;
  if (prisoner->YearsLeft > 0) return;

  const auto past = CurrentLife::Past();
  // Settled once and used twice, for the wording of the card and for the deportation, so the two
  // cannot disagree. Without a past the stay counts as legal.
  const bool legal = !past || past->IsImmigrationLegalInPlace(PlaceOfResidence);
  QueueYearScenario(std::make_shared<PalimorScenario>(
      "Sweet freedom", legal ? "You have been released from prison." : "Your prison sentence is complete.",
      nullptr));
  LeavePrisonWithDischargeType(PRISONER_DISCHARGE_TYPE::_COMPLETED);
  LogYearLine("I have been freed from prison.");
  // The toolbar is changed only when a GameManager exists; the release itself does not depend on
  // one.
  if (GameManager* game = GameManager::Inst) game->SetToolBarState(GameManager::ToolbarState::GameStarted);
  // Queued after the release card, so the end of the sentence comes ahead of the deportation.
  if (!legal) QueueYearScenario(std::make_shared<PalimorScenarioDeportation>());
}

void PalimorSimHero::ServeMilitaryYear() {
  const auto military = PalimorSimOccupation::As<PalimorSimOccupationMilitary>(Occupation);
  if (!military) return;
  military->YearsCompleted += 1;
  // Paid before the promotion check, so this year's income is at the old salary and a promotion
  // first pays out next year.
  EarnSalary(military->Salary);

  if (military->CheckForPromotion()) {
    ImpactHappiness(2);
    static const char* const kTitles[] = {"Rank up", "Hoo-rah", "Sir, yes sir", "Squared away"};
    // The upper bound is exclusive: the draw gives 0 to 3, matching the four titles. Adding a
    // title means raising the 4 as well.
    const std::string title = kTitles[PalimorReference::GetRandomNumber(0, 4)];
    QueueYearScenario(PromotionCard(
        title, "You have been promoted to " + military->RankString + ".",
        {{"New Rank", military->RankString},
         {"New Salary",
          Money(military->Salary) + " (+" + RaisePercentage::Text(military->LastRaisePercentage) + ")"},
         {"Branch", PalimorDataHub::GetStringForMilitaryBranch(military->MilitaryBranch)}}));
    LogYearLine("I have been promoted to " + military->RankString + " with a salary of " + Money(military->Salary) +
                ".");
    // A promotion ends the year here, so a hero is never promoted and tested for discharge in the
    // same year.
    return;
  }

  // Karma of 50 or more is never tested.
  if (!(Att_karma <= static_cast<float>(PalimorReference::GetRandomNumber(0, 50)))) return;
  // With karma 20 the hero gets here on draws of 20 to 49. The drug test comes first, and only a
  // hero who passes it is judged on health and discipline.
  if (!ShouldPassADrugTest()) {
    ImpactHappiness(-5);
    QueueYearScenario(std::make_shared<PalimorScenarioMilitaryTermination>(military, 2));
  } else if ((Att_health < 25.0f || Att_discipline < 25.0f) &&
             (Att_health + Att_discipline) * 0.5f < static_cast<float>(PalimorReference::GetRandomNumber(0, 40))) {
    // Needs health or discipline under 25 and an average below a draw of 0 to 39. Health 20 and
    // discipline 30 average 25, so draws of 26 to 39 end the service; an average of 39 or more
    // never does.
    ImpactHappiness(-4);
    QueueYearScenario(std::make_shared<PalimorScenarioMilitaryTermination>(military, 1));
  }
}

// Returns true only when it has started the school. The age must match exactly, so a hero already
// past the country's starting age is not enrolled here, and without a residence or country nothing
// happens.
bool PalimorSimHero::StartSchoolAtStartingAge() {
  const auto country = PlaceOfResidence ? PlaceOfResidence->Country : nullptr;
  if (!country || Age != country->SchoolStartingAge()) return false;
  // The 3 years taken off are those of the high school that AdvanceSchoolYear adds afterwards.
  // Starting at 6 and leaving at 18 gives 18 - 6 - 3 = 9 years here.
  const auto elementary =
      NewSchool(SCHOOL_TYPE::_ELEMENTARY, country->SchoolLeavingAge - country->SchoolStartingAge() - 3);
  LogYearLine("I started " + kestrum::AsciiLower(elementary->SchoolTypeString()) + ".");
  StartSchoolAsStudent(elementary);
  return true;
}

// Runs a year at work in a fixed order: pay, then the reasons for dismissal, then a raise or
// promotion. A dismissal returns early, so it rules out a raise in the same year.
void PalimorSimHero::WorkJobYear() {
  const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(Occupation);
  if (!employee) return;
  employee->YearsCompleted += 1;
  EarnSalary(employee->Salary);

  // An occupation without a job counts as qualified. HeroQualification reports only the first
  // failed test, so one reason is weighed a year even if several apply.
  const int qualification =
      employee->Job ? employee->Job->HeroQualification() : static_cast<int>(JOB_QUALIFICATION::_QUALIFIED);
  // Lasts three ages: a supervisor impressed at 30 still counts at 31 and 32, no longer at 33. The
  // disappointment below uses the same window, and neither counts unless team building was
  // offered.
  const bool impressed = employee->TeamBuildingOffered && Age - employee->AgeLastImpressedSupervisor < 3;
  const bool disappointed = employee->TeamBuildingOffered && Age - employee->AgeLastDisappointedSupervisor < 3;
  int reason = 0;  // 0: kept
  if (qualification == JOB_QUALIFICATION::_QUALIFIED) {
    const auto life = CurrentLife::Life();
    // A qualified employee is let go only for having applied elsewhere a year ago.
    if (!impressed && employee->YearsCompleted >= 3 && life && Age - life->AgeAtLastJobRejection == 1 &&
        Att_karma <= static_cast<float>(PalimorReference::GetRandomNumber(0, 30))) {
      // The draw ends at 29, so karma above 29 rules this dismissal out, as does an impressed
      // supervisor or fewer than three completed years, this one included.
      ImpactHappiness(-3);
      reason = JOB_QUALIFICATION::_DISQUALIFIED_DISLOYAL;
    }
  } else if (qualification == JOB_QUALIFICATION::_DISQUALIFIED_VEHICLE) {
    // Lacking a usable vehicle costs the job outright: there is no karma draw, and an impressed
    // supervisor does not help.
    ImpactHappiness(-2);
    ImpactDiscipline(-2);
    reason = JOB_QUALIFICATION::_DISQUALIFIED_VEHICLE;
  } else if (!impressed) {
    const int r = PalimorReference::GetRandomNumber(0, 50);
    // Karma must beat a draw of 0 to 49. At ages such as 30 or 40, or after a recent
    // disappointment, karma cannot spare the hero the checks below.
    const bool kept = Att_karma > static_cast<float>(r) && !disappointed && Age % 10 != 0;
    if (!kept) {
      // Failing the draw is not yet a dismissal. Only a failed drug test or too low attributes end
      // the job; a hero short of, say, education or experience keeps it.
      if (!ShouldPassADrugTest()) {
        ImpactHappiness(-5);
        reason = JOB_QUALIFICATION::_DISQUALIFIED_DRUG_TEST;
      } else if (qualification == JOB_QUALIFICATION::_DISQUALIFIED_ATTRIBUTES) {
        ImpactHappiness(-4);
        reason = JOB_QUALIFICATION::_DISQUALIFIED_ATTRIBUTES;
      }
    }
  }
  if (reason != 0) {
    // The scenario gets the employee and the reason; Occupation is left as it is here.
    QueueYearScenario(std::make_shared<PalimorScenarioJobTermination>(employee, reason));
    return;
  }

  // Karma 60 passes on draws of 0 to 59 out of 0 to 99, and an impressed supervisor opens the way
  // whatever the draw.
  if (!(Att_karma > static_cast<float>(PalimorReference::GetRandomNumber(0, 100)) || impressed)) return;
  // The call has to come before the texts, which read the salary, title and raise percentage back
  // from the employee.
  switch (employee->CheckForPromotionOrRaise()) {
    case JOB_PROMOTION_OUTCOME::_RAISE:
      ImpactHappiness(2);
      LogYearLine("I have been given a raise of " + RaisePercentage::Text(employee->LastRaisePercentage) +
                  ". My salary is now " + Money(employee->Salary) + ".");
      break;
    case JOB_PROMOTION_OUTCOME::_PROMOTION: {
      ImpactHappiness(3);
      static const char* const kTitles[] = {"Promoted", "A stepping stone", "Moving on up", "Pay raise? Yes, please"};
      const std::string title = kTitles[PalimorReference::GetRandomNumber(0, 4)];
      // A missing job, career or company leaves its table row with an empty value.
      const auto& job = employee->Job;
      QueueYearScenario(PromotionCard(
          title, "You have been promoted to " + employee->JobTitle() + ".",
          {{"New Title", employee->JobTitle()},
           {"New Salary",
            Money(employee->Salary) + " (+" + RaisePercentage::Text(employee->LastRaisePercentage) + ")"},
           {"Career", job && job->Career ? job->Career->Career : std::string()},
           {"Employer", job && job->Company ? job->Company->CompanyName : std::string()}}));
      LogYearLine("I have been promoted to " + employee->JobTitle() + " with a salary of " +
                  Money(employee->Salary) + ".");
      break;
    }
    default:
      break;
  }
}
