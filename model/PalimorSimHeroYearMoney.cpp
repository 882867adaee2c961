// The hero's year of money and belongings: student-loan, mortgage and car-loan payments with the
// bank's warnings and repossessions, the yearly car check, and the living costs.
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataCarModel.h"
#include "engine/PalimorLife.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "scenarios/career/PalimorScenarioCarRepair.h"
#include "scenarios/career/PalimorScenarioCarScrap.h"
#include "scenarios/career/PalimorScenarioRepossession.h"
#include "scenarios/career/PalimorScenarioRepossessionWarning.h"
#include "platform/text/LetterCase.h"

namespace {

bool Overdrawn() {
  const auto life = CurrentLife::Life();
  return life && life->Finances && life->Finances->BankBalance < 0.0f;
}

// One year of payments on the loans of a list of houses or cars, in list order. A warned belonging
// is taken the year after its warning unless the hero earns again; the bank sends at most one
// repossession or warning a year for the list.
template <class Belonging>
void PayLoansOn(const PalimorSimHero& hero, const std::vector<std::shared_ptr<Belonging>>& belongings,
                std::shared_ptr<PalimorSimLoan> Belonging::*loanOf,
                const std::function<std::string(const Belonging&)>& paidOffLine,
                const std::function<void(std::shared_ptr<PalimorScenario>)>& queue,
                const std::function<void(const std::string&)>& log) {
  const bool earning = hero.CurrentlyHasAJob() || hero.CurrentlyInTheMilitary();
  bool noticeSent = false;
  const auto list = belongings;  // the queued notices change the list only when answered
  for (const auto& belonging : list) {
    if (!belonging || !(belonging.get()->*loanOf)) continue;
    if (belonging->RepossessionWarningInEffect && earning) belonging->RepossessionWarningInEffect = false;
    if (!noticeSent && !earning) {
      if (belonging->RepossessionWarningInEffect) {
        queue(std::make_shared<PalimorScenarioRepossession>(belonging));
        noticeSent = true;
        continue;
      }
      if (Overdrawn()) {
        belonging->RepossessionWarningInEffect = true;
        queue(std::make_shared<PalimorScenarioRepossessionWarning>(belonging));
        noticeSent = true;
      }
    }
    std::shared_ptr<PalimorSimLoan>& loan = belonging.get()->*loanOf;
    loan->MakeAnnualPayment();
    if (loan->YearsLeft <= 0) {
      log(paidOffLine(*belonging));
      loan = nullptr;
    }
  }
}

}  // namespace

void PalimorSimHero::PayStudentLoans() {
  const auto past = CurrentLife::Past();
  if (!past) return;
  const auto schools = past->StudentHistoryArray;
  for (const auto& school : schools) {
    if (!school || school->SchoolFundSource != SCHOOL_FUND_SOURCE::_LOAN || !school->StudentLoan ||
        !school->StudentLoan->Active) {
      continue;
    }
    school->StudentLoan->MakeAnnualPayment();
    if (school->StudentLoan->YearsLeft <= 0) {
      LogYearLine("I fully paid off my student loan for " + kestrum::AsciiLower(school->SchoolTypeString()) + ".");
      school->StudentLoan = nullptr;
    }
  }
}

void PalimorSimHero::PayMortgages() {
  const auto life = CurrentLife::Life();
  if (!life) return;
  PayLoansOn<PalimorSimHouse>(
      *this, life->HouseArray, &PalimorSimHouse::Mortgage,
      [](const PalimorSimHouse& house) {
        return "I fully paid off the mortgage on my " +
               house.HouseStringWithSpecsWithDescriptorIsCapitalized(false, true, false) + ".";
      },
      QueueYearScenario, LogYearLine);
}

void PalimorSimHero::PayCarLoans() {
  const auto life = CurrentLife::Life();
  if (!life) return;
  PayLoansOn<PalimorSimCar>(
      *this, life->CarArray, &PalimorSimCar::CarLoan,
      [](const PalimorSimCar& car) {
        const std::string make = car.Model ? car.Model->Make : std::string();
        const std::string model = car.Model ? car.Model->Model : std::string();
        return "I fully paid off the car loan on my " + make + " " + model + ".";
      },
      QueueYearScenario, LogYearLine);
}

void PalimorSimHero::CheckOneCarForRepair() {
  const auto life = CurrentLife::Life();
  if (!life) return;
  const auto cars = life->CarArray;
  for (const auto& car : cars) {
    if (!car || car->ActiveRepair) continue;
    car->CheckForAnnualCarRepair();
    // The first car that needs the garage or the scrapyard is the year's only one.
    if (car->NeedsToBeScrapped) {
      QueueYearScenario(std::make_shared<PalimorScenarioCarScrap>(car));
      return;
    }
    if (car->ActiveRepair) {
      QueueYearScenario(std::make_shared<PalimorScenarioCarRepair>(car));
      return;
    }
  }
}

void PalimorSimHero::BookLivingCosts() {
  if (const auto life = CurrentLife::Life(); life && life->Finances) life->Finances->IncurAnnualLivingExpenses();
}
