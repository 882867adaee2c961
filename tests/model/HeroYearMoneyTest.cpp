// The hero's year of money and belongings: student loans, mortgages and car loans with the bank's
// warnings and repossessions, the one car checked for the garage, and the year's books.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataHub.h"
#include "model/PalimorSimCarRepair.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/career/PalimorScenarioCarRepair.h"
#include "scenarios/career/PalimorScenarioCarScrap.h"
#include "scenarios/career/PalimorScenarioRepossession.h"
#include "scenarios/career/PalimorScenarioRepossessionWarning.h"
#include "tests/model/HeroYearTestSupport.h"

namespace {

// Lets years pass for a hero with debts and belongings and checks the bank balance, the state of
// each loan, the notices queued and the lines logged. The helpers build a house or car with a
// loan, add it to the hero's life and return the same object, so a test can inspect it after the
// year. The repossession tests turn on whether the balance is below zero, whether the hero is
// earning and whether a warning is already in effect. The NaN constant damages one kind of amount
// at a time in the last test.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class HeroYearMoneyTest : public HeroYearTest {
 protected:
  // Passing warned = true stands for a warning given in an earlier year, which lets a test reach
  // the repossession in a single Year(). With yearsLeft = 1 the coming payment is the last.
  std::shared_ptr<PalimorSimHouse> MortgagedHouse(bool warned = false, int yearsLeft = 30) {
    auto house = House(HouseType());
    house->Mortgage = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_MORTGAGE, 100000);
    house->Mortgage->YearsLeft = yearsLeft;
    house->RepossessionWarningInEffect = warned;
    Life()->HouseArray.push_back(house);
    return house;
  }
  // The warning flag belongs to this car alone, so a car can be taken in the same year in which a
  // house is only warned about.
  std::shared_ptr<PalimorSimCar> FinancedCar(bool warned = false, int yearsLeft = 5) {
    auto car = Car(CarModel(20000));
    car->CarLoan = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_CAR_LOAN, 20000);
    car->CarLoan->YearsLeft = yearsLeft;
    car->RepossessionWarningInEffect = warned;
    Life()->CarArray.push_back(car);
    return car;
  }
  // In the military at a rank with nothing above: earning, never promoted, pay 0.
  void Enlist() {
    auto service = std::make_shared<PalimorSimOccupationMilitary>();
    service->MilitaryStatus = MILITARY_STATUS::_ENLISTED;
    service->Rank = 99;
    hero->Occupation = service;
  }
};

TEST_F(HeroYearMoneyTest, OnlyTheActiveLoansOfFinishedLoanFundedSchoolsArePaid) {
  struct Case {
    const char* what;
    bool finished;
    int fundSource;
    bool active;
    bool paid;
  };
  // Payment needs all three conditions: the school is finished, it was funded by a loan, and the
  // loan is active. Each later row breaks just one of them. The school paid by the parents still
  // carries a loan object, so the fund source alone must stop the payment.
  const Case cases[] = {
      {"a finished school's loan", true, SCHOOL_FUND_SOURCE::_LOAN, true, true},
      {"not yet in payback", true, SCHOOL_FUND_SOURCE::_LOAN, false, false},
      {"a school paid by the parents", true, SCHOOL_FUND_SOURCE::_PARENTS, true, false},
      {"the school in progress", false, SCHOOL_FUND_SOURCE::_LOAN, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    auto school = School(SCHOOL_TYPE::_UNDERGRADUATE, c.finished ? SCHOOL_STATUS::_COMPLETED : SCHOOL_STATUS::_IN_PROGRESS);
    school->SchoolFundSource = c.fundSource;
    school->StudentLoan = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_STUDENT_LOAN, 20000);
    school->StudentLoan->Active = c.active;
    if (c.finished) {
      past->StudentHistoryArray.push_back(school);
    } else {
      // Three years left keep the school from finishing during the year under test, which would
      // turn it into a finished one.
      school->YearsLeft = 3;
      hero->Occupation = school;
    }
    // Read before the year runs, since Year() changes the count on the same loan object.
    const int yearsLeft = school->StudentLoan->YearsLeft;
    Year();
    EXPECT_EQ(school->StudentLoan->YearsLeft, c.paid ? yearsLeft - 1 : yearsLeft);
    // The payment is the only thing here that pushes the balance below zero, so the sign shows
    // whether money was really taken and not just a year counted off.
    EXPECT_EQ(Finances().BankBalance < 0, c.paid);
  }
}

TEST_F(HeroYearMoneyTest, APaidOffStudentLoanIsLoggedOnceAndForgotten) {
  auto school = School(SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_STATUS::_COMPLETED);
  school->SchoolFundSource = SCHOOL_FUND_SOURCE::_LOAN;
  school->StudentLoan = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_STUDENT_LOAN, 20000);
  school->StudentLoan->YearsLeft = 1;
  past->StudentHistoryArray.push_back(school);
  Year();
  EXPECT_EQ(school->StudentLoan, nullptr);
  EXPECT_EQ(Logged(), std::vector<std::string>{"I fully paid off my student loan for university."});
  // The second year must neither log again nor charge anything. The balance is taken after the
  // last payment, so any further payment would show as a difference.
  const float balance = Finances().BankBalance;
  Year();
  EXPECT_EQ(Logged().size(), 1u);
  EXPECT_FLOAT_EQ(Finances().BankBalance, balance);
}

TEST_F(HeroYearMoneyTest, AWarnedHouseIsPaidThatYearAndTakenTheNextWithoutWork) {
  const auto house = MortgagedHouse();
  // One unit below zero is enough for the bank to act. The hero has no work, and the first payment
  // pushes the balance further down, so the second year starts overdrawn without setting it again.
  SetBalance(-1);
  Year();
  ASSERT_EQ(Queued(), std::vector<std::string>{"PalimorScenarioRepossessionWarning"});
  EXPECT_EQ(QueuedAt<PalimorScenarioRepossessionWarning>(0)->_house, house);
  EXPECT_TRUE(house->RepossessionWarningInEffect);
  EXPECT_EQ(house->Mortgage->YearsCompleted, 1);  // paid all the same
  EXPECT_LT(Finances().BankBalance, -1);

  // Year() adds to the queue without emptying it, so the old warning has to go before the second
  // year's notices can be compared alone.
  Life()->IncrementAgeScenarioQueueArray.clear();
  Year();
  ASSERT_EQ(Queued(), std::vector<std::string>{"PalimorScenarioRepossession"});
  EXPECT_EQ(QueuedAt<PalimorScenarioRepossession>(0)->_house, house);
  EXPECT_EQ(house->Mortgage->YearsCompleted, 1);  // no payment for a house the bank takes
}

TEST_F(HeroYearMoneyTest, WorkClearsAWarningAndTheBankSendsOneNoticeForHousesAndOneForCars) {
  struct Case {
    const char* what;
    bool earning;
    std::vector<bool> housesWarned;
    std::vector<bool> carsWarned;
    std::vector<std::string> queued;
    std::vector<bool> housesWarnedAfter;
    std::vector<int> housesPaid;  // years completed on each mortgage
  };
  // The bank sends at most one notice for houses and one for cars each year, the house's first.
  // With two unwarned houses only the first gets the warning, yet both mortgages are paid. With
  // {true, false} the first is taken unpaid, giving 0 years completed, and the second is paid
  // without a warning, giving 1.
  const Case cases[] = {
      {"a job clears the warning", true, {true}, {}, {}, {false}, {1}},
      {"two overdrawn houses: one warning", false, {false, false}, {},
       {"PalimorScenarioRepossessionWarning"}, {true, false}, {1, 1}},
      {"one taken: no warning for the next", false, {true, false}, {},
       {"PalimorScenarioRepossession"}, {true, false}, {0, 1}},
      {"a car is warned apart from the house", false, {false}, {false},
       {"PalimorScenarioRepossessionWarning", "PalimorScenarioRepossessionWarning"}, {true}, {1}},
      {"a warned car is taken in the year a house is warned", false, {false}, {true},
       {"PalimorScenarioRepossessionWarning", "PalimorScenarioRepossession"}, {true}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    // Enlisting brings no pay, so the balance stays overdrawn. It is the work itself that clears
    // the warning, not the money earned.
    if (c.earning) Enlist();
    std::vector<std::shared_ptr<PalimorSimHouse>> houses;
    for (const bool warned : c.housesWarned) houses.push_back(MortgagedHouse(warned));
    for (const bool warned : c.carsWarned) FinancedCar(warned);
    SetBalance(-1);
    Year();
    EXPECT_EQ(Queued(), c.queued);
    for (size_t i = 0; i < houses.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(houses[i]->RepossessionWarningInEffect, c.housesWarnedAfter[i]);
      EXPECT_EQ(houses[i]->Mortgage->YearsCompleted, c.housesPaid[i]);
    }
    // When both a house and a car are warned about, the two notices have the same name. Checking
    // the house inside the first one settles which is which.
    if (!c.queued.empty() && c.queued[0] == "PalimorScenarioRepossessionWarning") {
      EXPECT_EQ(QueuedAt<PalimorScenarioRepossessionWarning>(0)->_house, houses[0]);
    }
  }
}

TEST_F(HeroYearMoneyTest, APaidOffMortgageOrCarLoanIsLoggedAndDropped) {
  // A large balance keeps the bank from sending warnings, so the empty queue at the end shows that
  // paying off a loan brings a log line but no scenario.
  SetBalance(1000000);
  const auto house = MortgagedHouse(false, 1);
  const auto car = FinancedCar(false, 1);
  Year();
  EXPECT_EQ(house->Mortgage, nullptr);
  EXPECT_EQ(car->CarLoan, nullptr);
  EXPECT_EQ(Logged(), (std::vector<std::string>{"I fully paid off the mortgage on my bungalow.",
                                                "I fully paid off the car loan on my Testa Roadster."}));
  EXPECT_TRUE(Queue().empty());
}

TEST_F(HeroYearMoneyTest, OnlyTheFirstCarThatNeedsTheGarageOrTheScrapyardIsSeenTo) {
  struct Case {
    const char* what;
    bool firstUnderRepair;
    float firstCondition;
    const char* queued;  // null: nothing
    int car;             // which car the notice is for
  };
  // The wreck stands second and needs scrapping in each row, so it is reached only when the first
  // car is passed over. A condition of 20 sends the first car to the garage, unless it is already
  // under repair; a condition of 100 needs nothing.
  const Case cases[] = {
      {"the first breaks down", false, 20, "PalimorScenarioCarRepair", 0},
      {"a first under repair is passed over", true, 20, "PalimorScenarioCarScrap", 1},
      {"the first is sound", false, 100, "PalimorScenarioCarScrap", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    // At the top of every draw a car in poor condition breaks down.
    auto first = Car(CarModel(20000), 5, c.firstCondition);
    if (c.firstUnderRepair) first->ActiveRepair = std::make_shared<PalimorSimCarRepair>();
    auto wreck = Car(CarModel(20000), 100, 0);
    Life()->CarArray = {first, wreck};
    Year();
    ASSERT_EQ(Queued(), std::vector<std::string>{c.queued});
    const auto& noticed = Life()->CarArray[static_cast<size_t>(c.car)];
    if (c.car == 0) {
      EXPECT_EQ(QueuedAt<PalimorScenarioCarRepair>(0)->_car, noticed);
      EXPECT_TRUE(first->ActiveRepair);
      EXPECT_FALSE(wreck->NeedsToBeScrapped);  // waits for another year
    } else {
      EXPECT_EQ(QueuedAt<PalimorScenarioCarScrap>(0)->_car, noticed);
      EXPECT_TRUE(wreck->NeedsToBeScrapped);
    }
  }
}

TEST_F(HeroYearMoneyTest, TheYearBooksThePayThenTheCostOfLiving) {
  // The residence gets the same price of coke as the US entry, and the expected 55 % holds under
  // that equality. Once is enough, because this loop does not call StartOver.
  hero->PlaceOfResidence->Country->PriceOfCoke = PalimorDataHub::GetCountryForCountryCode("us")->PriceOfCoke;
  for (const bool military : {false, true}) {
    SCOPED_TRACE(military ? "military" : "job");
    // Both passes use the same hero, so the balance must go back to 0 or the first pass's 13500
    // would be carried into the second.
    SetBalance(0);
    if (military) {
      // Enlist replaces the occupation with one that pays nothing, so the salary has to be set
      // afterwards. Both kinds of work must then end at 30000 - 16500 = 13500.
      Enlist();
      hero->Occupation->Salary = 30000;
    } else {
      GiveJob(30000);
    }
    Year();
    // Untaxed pay of 30000 less 55 % of it to live on.
    EXPECT_FLOAT_EQ(Finances().BankBalance, 13500);
  }
}

TEST_F(HeroYearMoneyTest, DamagedAmountsNeverTurnTheBalanceIntoNaN) {
  struct Case {
    const char* what;
    bool nanSalary, nanMortgage, nanCarCondition, nanHouseValue;
  };
  // Each row damages one kind of amount and leaves the others ordinary, so a failure points to the
  // calculation that let it through. NaN survives further additions and subtractions, so a single
  // bad booking would spoil the balance for good.
  const Case cases[] = {
      {"the pay", true, false, false, false},
      {"a mortgage's balance", false, true, false, false},
      {"a car's condition", false, false, true, false},
      {"a house's value", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    // Set again in each case, after StartOver, unlike in the test above where the hero is kept.
    hero->PlaceOfResidence->Country->PriceOfCoke = PalimorDataHub::GetCountryForCountryCode("us")->PriceOfCoke;
    GiveJob(c.nanSalary ? kNaN : 30000);
    const auto house = MortgagedHouse();
    // Both the outstanding balance and the financed amount are damaged, so a payment worked out
    // from either one meets the NaN.
    if (c.nanMortgage) house->Mortgage->Balance = house->Mortgage->FinancedAmount = kNaN;
    if (c.nanHouseValue) house->ValueAdj = kNaN;
    auto car = Car(CarModel(20000), 3, c.nanCarCondition ? kNaN : 80);
    Life()->CarArray.push_back(car);
    SetBalance(5000);
    Year();
    // The check also rejects infinity, and the balance is printed on failure to show which of the
    // two it was.
    EXPECT_TRUE(std::isfinite(Finances().BankBalance)) << Finances().BankBalance;
  }
}

}  // namespace
