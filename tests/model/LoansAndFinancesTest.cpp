// Loans and the life's money: terms, the annuity and its degenerate cases, monthly and yearly
// payments, the loans the sums count, assets, liabilities, income, living expenses and the divorce
// settlement; and no amount that is not a number ever reaching the bank balance.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/PalimorDataHub.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPlace.h"
#include "tests/model/MoneyTestSupport.h"

namespace {

using LoanTest = MoneyTest;
using FinancesTest = MoneyTest;

// Checks single loans first and then the sums that the hero's finances build from loans, cars,
// houses, school and children. A loan turns its type into terms, the terms into a fixed monthly
// payment, and each payment into a change of both its own balance and the shared bank balance. The
// finance tests place objects in the current life or past and read the totals back, so SetBalance
// has to restore the bank before each new calculation. Payments are compared to within half a
// cent.
constexpr float kCent = 0.005f;

// The constructor leaves a student loan inactive with nothing borrowed, so the amounts are written
// directly. Financed amount and balance must both be set: the standard payment follows the first,
// the debt follows the second.
std::shared_ptr<PalimorSimLoan> StudentLoan(float financed, bool active) {
  auto loan = std::make_shared<PalimorSimLoan>(false, true);
  loan->FinancedAmount = financed;
  loan->Balance = financed;
  loan->Active = active;
  return loan;
}

// The fund source decides whether the sums look at the loan at all, so a test can attach a loan to
// a school that was paid for in another way.
std::shared_ptr<PalimorSimOccupationStudent> SchoolPaidBy(int fundSource,
                                                          std::shared_ptr<PalimorSimLoan> loan) {
  auto school = std::make_shared<PalimorSimOccupationStudent>();
  school->SchoolFundSource = fundSource;
  school->StudentLoan = std::move(loan);
  return school;
}

// The payment is amount x i / (1 - (1 + i)^-n), with i a twelfth of the yearly rate and n the
// number of months. For the car loan i = 0.0025 and n = 60, so 45 / 0.1391 gives 323.44. The
// amount is already the financed part; the 0.10 in the terms is not deducted again.
TEST_F(LoanTest, TheAnnuityGivesTheWorkedMonthlyPayments) {
  struct Case {
    const char* what;
    float amount;
    loanTerms terms;
    float monthly;
  };
  const Case cases[] = {
      {"mortgage", 90000, {0.04f, 30, 0.10f}, 429.67f},
      {"car loan", 18000, {0.03f, 5, 0.10f}, 323.44f},
      {"student loan", 10000, {0.05f, 10, 0.0f}, 106.07f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(PalimorSimLoan::GetMonthlyPaymentForFinancedAmountWithLoanTerms(c.amount, c.terms), c.monthly,
                kCent);
  }
}

// Here the amount is the full price and the down payment comes off first: 100000 becomes 90000 and
// 20000 becomes 18000, which leads to the same payments as in the test above.
TEST_F(LoanTest, TheEstimateForAFullPriceLeavesOutTheTypesDownPayment) {
  EXPECT_NEAR(
      PalimorSimLoan::GetEstimatedMonthlyPaymentForFullAmountWithLoanType(100000, LOAN_TYPE::_MORTGAGE),
      429.67f, kCent);
  EXPECT_NEAR(
      PalimorSimLoan::GetEstimatedMonthlyPaymentForFullAmountWithLoanType(20000, LOAN_TYPE::_CAR_LOAN),
      323.44f, kCent);
  // Any other type borrows the whole amount on student terms.
  EXPECT_NEAR(PalimorSimLoan::GetEstimatedMonthlyPaymentForFullAmountWithLoanType(10000, 7), 106.07f, kCent);
}

// At zero interest the annuity formula is 0 / 0, so the amount is divided evenly instead: 1200
// over 120 months is 10. A term of zero or less gives a payment of 0, and this takes precedence
// when the interest is zero too.
TEST_F(LoanTest, AnAnnuityWithoutInterestOrWithoutATermStaysANumber) {
  struct Case {
    const char* what;
    loanTerms terms;
    float monthly;
  };
  const Case cases[] = {
      {"no interest: the amount spread over the months", {0.0f, 10, 0.0f}, 10.0f},
      {"no term", {0.05f, 0, 0.0f}, 0.0f},
      {"a negative term", {0.05f, -3, 0.0f}, 0.0f},
      {"terms read back empty", {}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float payment = PalimorSimLoan::GetMonthlyPaymentForFinancedAmountWithLoanTerms(1200, c.terms);
    EXPECT_FLOAT_EQ(payment, c.monthly);
  }
}

TEST_F(LoanTest, ANewLoanTakesItsTypesTermsAndDownPayment) {
  struct Case {
    int type;
    float rate;
    int years;
    float down;
  };
  // An unknown type such as 0 keeps its number but borrows on the student terms, without a down
  // payment.
  const Case cases[] = {
      {LOAN_TYPE::_MORTGAGE, 0.04f, 30, 10000},
      {LOAN_TYPE::_CAR_LOAN, 0.03f, 5, 10000},
      {LOAN_TYPE::_STUDENT_LOAN, 0.05f, 10, 0},
      {0, 0.05f, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const PalimorSimLoan loan(c.type, 100000);
    EXPECT_EQ(loan.LoanType, c.type);
    EXPECT_FLOAT_EQ(loan.Terms.InterestRate, c.rate);
    EXPECT_EQ(loan.Terms.Years, c.years);
    EXPECT_EQ(loan.YearsLeft, c.years);
    EXPECT_EQ(loan.YearsCompleted, 0);
    EXPECT_TRUE(loan.Active);
    EXPECT_FLOAT_EQ(loan.DownPayment, c.down);
    EXPECT_FLOAT_EQ(loan.FinancedAmount, 100000 - c.down);
    EXPECT_FLOAT_EQ(loan.Balance, 100000 - c.down);
  }
}

TEST_F(LoanTest, AStudentLoanStartsInactiveWithNothingFinanced) {
  const PalimorSimLoan student(false, true);
  EXPECT_EQ(student.LoanType, LOAN_TYPE::_STUDENT_LOAN);
  EXPECT_FALSE(student.Active);
  EXPECT_EQ(student.YearsLeft, 10);
  EXPECT_FLOAT_EQ(student.Terms.InterestRate, 0.05f);
  EXPECT_FLOAT_EQ(student.Balance, 0);

  // Only the combination false, true builds a student loan. These two leave the type and the terms
  // at zero, and by the rule for empty terms such a loan has no payment.
  for (const PalimorSimLoan& nothing : {PalimorSimLoan(true, true), PalimorSimLoan(false, false)}) {
    EXPECT_EQ(nothing.LoanType, 0);
    EXPECT_EQ(nothing.YearsLeft, 0);
    EXPECT_EQ(nothing.Terms.Years, 0);
  }
}

TEST_F(LoanTest, AMonthChargesInterestOnTheBalanceBeforeThePayment) {
  SetBalance(1000);
  PalimorSimLoan loan(LOAN_TYPE::_STUDENT_LOAN, 10000);
  loan.MakeMonthlyPayment();
  EXPECT_NEAR(Finances().BankBalance, 1000 - 106.07f, kCent);
  // Interest is a twelfth of 5 % on the full 10000, about 41.67, not on what remains after the
  // payment. The balance therefore ends near 9935.60.
  EXPECT_NEAR(loan.Balance, 10000 - 106.07f + 10000 * 0.05f / 12, kCent);
}

// The standard payment would be 106.07, but only the 50 still owed is taken. Interest on that 50
// is added afterwards, so about 0.21 remains and the balance does not reach exactly zero.
TEST_F(LoanTest, TheLastMonthTakesOnlyTheBalanceAndLeavesItsInterestOwed) {
  SetBalance(0);
  PalimorSimLoan loan(LOAN_TYPE::_STUDENT_LOAN, 10000);
  loan.Balance = 50;
  loan.MakeMonthlyPayment();
  EXPECT_FLOAT_EQ(Finances().BankBalance, -50);  // the bank may go negative
  EXPECT_NEAR(loan.Balance, 50 * 0.05f / 12, 1e-5f);
}

TEST_F(LoanTest, AYearIsTwelvePaymentsAndTheLastYearEndsTheLoan) {
  SetBalance(0);
  PalimorSimLoan loan(LOAN_TYPE::_CAR_LOAN, 20000);
  // One year left with the whole 18000 still owed shows that the end of the loan depends on
  // YearsLeft, not on the balance.
  loan.YearsLeft = 1;
  loan.YearsCompleted = 4;
  loan.MakeAnnualPayment();
  EXPECT_NEAR(Finances().BankBalance, -12 * 323.44f, 12 * kCent);
  EXPECT_EQ(loan.YearsLeft, 0);
  EXPECT_EQ(loan.YearsCompleted, 5);
  EXPECT_FALSE(loan.Active);

  // A loan whose term is over is not charged again.
  for (int yearsLeft : {0, -2}) {
    SCOPED_TRACE(yearsLeft);
    SetBalance(0);
    loan.YearsLeft = yearsLeft;
    loan.MakeAnnualPayment();
    EXPECT_FLOAT_EQ(Finances().BankBalance, 0);
    EXPECT_EQ(loan.YearsLeft, yearsLeft);
    EXPECT_EQ(loan.YearsCompleted, 5);
  }
}

TEST_F(LoanTest, AYearOfALongLoanLeavesItActive) {
  PalimorSimLoan loan(LOAN_TYPE::_MORTGAGE, 100000);
  loan.MakeAnnualPayment();
  EXPECT_EQ(loan.YearsLeft, 29);
  EXPECT_TRUE(loan.Active);
  // The first month's interest is 300 against a payment of 429.67, so the debt shrinks from the
  // start.
  EXPECT_LT(loan.Balance, 90000);
}

// A negative bank balance must appear on one side only, or NetWorth would count it twice.
// Liabilities are negative numbers, so the net worth is a plain sum: 14000 + -500 = 13500.
TEST_F(FinancesTest, AnOverdrawnAccountIsOnlyADebt) {
  Life()->CarArray.push_back(Car(CarModel(20000), 5));  // worth 14000
  SetBalance(-500);
  EXPECT_FLOAT_EQ(Finances().Assets(), 14000);
  EXPECT_FLOAT_EQ(Finances().Liabilities(), -500);
  EXPECT_FLOAT_EQ(Finances().NetWorth(), 13500);

  SetBalance(2500);
  EXPECT_FLOAT_EQ(Finances().Assets(), 16500);
  EXPECT_FLOAT_EQ(Finances().Liabilities(), 0);
}

TEST_F(FinancesTest, TheSumsCountEveryKindOfLoanActiveOrNot) {
  // A past school on loan, not yet repaid; a past school paid by the parents whose loan record is
  // ignored; a car loan and a mortgage.
  past->StudentHistoryArray.push_back(SchoolPaidBy(SCHOOL_FUND_SOURCE::_LOAN, StudentLoan(10000, false)));
  // The amount is large and the loan is active, so counting it by mistake would show at once in
  // both sums.
  past->StudentHistoryArray.push_back(SchoolPaidBy(SCHOOL_FUND_SOURCE::_PARENTS, StudentLoan(99999, true)));
  auto car = Car(CarModel(20000));
  car->CarLoan = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_CAR_LOAN, 20000);
  Life()->CarArray.push_back(car);
  auto house = House(HouseType(3), 2, 0);  // worth 100000
  house->Mortgage = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_MORTGAGE, 100000);
  Life()->HouseArray.push_back(house);

  // Down payments are already gone from the car loan and the mortgage, and the inactive student
  // loan counts in full: 10000 + 18000 + 90000. The monthly sum includes its 106.07 as well.
  EXPECT_FLOAT_EQ(Finances().Liabilities(), -(10000 + 18000 + 90000));
  EXPECT_NEAR(Finances().MonthlyLoanPayments(), 106.07f + 323.44f + 429.67f, 3 * kCent);

  // The current school's loan counts while the hero studies on it.
  hero->Occupation = SchoolPaidBy(SCHOOL_FUND_SOURCE::_LOAN, StudentLoan(10000, false));
  EXPECT_FLOAT_EQ(Finances().Liabilities(), -(2 * 10000 + 18000 + 90000));
  // Same loan, other fund source: the current school obeys the same rule as the past ones, and the
  // total falls back.
  hero->Occupation = SchoolPaidBy(SCHOOL_FUND_SOURCE::_CASH, StudentLoan(10000, false));
  EXPECT_FLOAT_EQ(Finances().Liabilities(), -(10000 + 18000 + 90000));
}

TEST_F(FinancesTest, MonthlyOutflowIsAMonthOfLivingCostsPlusTheStandardPayments) {
  past->StudentHistoryArray.push_back(SchoolPaidBy(SCHOOL_FUND_SOURCE::_LOAN, StudentLoan(10000, false)));
  Life()->CarArray.push_back(Car(CarModel(24000)));         // 120 a month
  Life()->HouseArray.push_back(House(HouseType(3), 2, 0));  // 100000: 1000 a year
  // A car costs half a percent of its model's price a month, a house one percent of its value a
  // year. Together that is 1440 + 1000 = 2440, or about 203.33 a month before the loan payment.
  EXPECT_FLOAT_EQ(Finances().AnnualLivingExpenses(), 12 * 120 + 1000);
  EXPECT_NEAR(Finances().MonthlyOutflow(), (12 * 120 + 1000) / 12.0f + 106.07f, kCent);
}

TEST_F(FinancesTest, ChildrenCostMoneyOnlyOnceTheHeroIsAnAdult) {
  // Setting the price of the country of residence to the US one lets the test expect the US amount
  // for a child.
  hero->PlaceOfResidence->Country->PriceOfCoke = PalimorDataHub::GetCountryForCountryCode("us")->PriceOfCoke;
  auto child = std::make_shared<PalimorSimChild>();
  child->Alive = true;
  child->Age = 3;
  Life()->ChildArray.push_back(child);
  // Alive is left at its default here, and the expected total relies on that default being false.
  auto dead = std::make_shared<PalimorSimChild>();
  dead->Age = 3;
  Life()->ChildArray.push_back(dead);

  hero->Age = 17;
  EXPECT_FLOAT_EQ(Finances().AnnualLivingExpenses(), 0);
  hero->Age = 18;
  EXPECT_FLOAT_EQ(Finances().AnnualLivingExpenses(), 2000);  // the living child only
}

// The US rate for the income is scaled by the country's top rate relative to the US top rate. A
// top rate of 0 therefore takes nothing, and a doubled one takes twice the US share.
TEST_F(FinancesTest, IncomeIsTaxedByTheCountryTheHeroLivesIn) {
  const auto us = PalimorDataHub::GetCountryForCountryCode("us");
  ASSERT_TRUE(us);
  hero->PlaceOfResidence->Country->TopTaxRate = 0;
  Finances().EarnIncome(50000);
  EXPECT_FLOAT_EQ(Finances().BankBalance, 50000);

  SetBalance(0);
  hero->PlaceOfResidence->Country->TopTaxRate = 2 * us->TopTaxRate;
  const float usRate = PalimorDataHub::GetUSTaxRateForUnadjustedIncome(50000);
  // With a US rate of 0 the doubled rate would also be 0, and the check below would pass without
  // testing the scaling.
  ASSERT_GT(usRate, 0);
  Finances().EarnIncome(50000);
  EXPECT_NEAR(Finances().BankBalance, 50000 * (1 - 2 * usRate), 0.01f);

  SetBalance(0);
  // The doubled tax rate is still in force, so the full 50000 shows that an inheritance is not
  // taxed.
  Finances().InheritedAmount(50000);
  EXPECT_FLOAT_EQ(Finances().BankBalance, 50000);
}

TEST_F(FinancesTest, LivingExpensesMayOverdrawTheAccount) {
  Life()->CarArray.push_back(Car(CarModel(24000)));
  SetBalance(1000);
  Finances().IncurAnnualLivingExpenses();
  EXPECT_FLOAT_EQ(Finances().BankBalance, 1000 - 1440);
}

TEST_F(FinancesTest, TheSettlementSharesTheDifferenceByTheYearsOfMarriage) {
  auto spouse = std::make_shared<PalimorSimLover>();
  spouse->Att_money = 95;
  spouse->Age = 50;  // worth the whole draw: 1000000 plus the scripted 0
  SetBalance(200000);
  struct Case {
    int years;
    float settlement;
  };
  // The difference is 1000000 - 200000 = 800000. One year gives nothing, 2 and 3 a quarter, 4 and
  // 5 half, 6 to 10 three quarters, and 11 or more everything. Zero and negative years also give
  // the full difference.
  const Case cases[] = {{0, 800000}, {1, 0},      {2, 200000},  {3, 200000},  {4, 400000},
                        {5, 400000}, {6, 600000}, {10, 600000}, {11, 800000}, {-1, 800000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.years);
    spouse->MarriageYears = c.years;
    // The spouse's wealth is drawn anew on each call, so every settlement needs its own script.
    ScriptedDraws draws({0});
    EXPECT_FLOAT_EQ(Finances().DivorceSettlementAmountWithLover(spouse), c.settlement);
  }

  // A hero in debt counts as worth nothing; a richer hero pays.
  spouse->MarriageYears = 0;
  SetBalance(-50000);
  {
    ScriptedDraws draws({0});
    EXPECT_FLOAT_EQ(Finances().DivorceSettlementAmountWithLover(spouse), 1000000);
  }
  // A positive settlement goes to the hero, a negative one is paid by him: 1000000 - 3000000 =
  // -2000000.
  SetBalance(3000000);
  {
    ScriptedDraws draws({0});
    EXPECT_FLOAT_EQ(Finances().DivorceSettlementAmountWithLover(spouse), -2000000);
  }
}

// Once the balance is not a number, every later sum stays so, and therefore each way in must
// refuse such an amount by itself. The test sends them all through one account and checks the
// final figure.
TEST_F(FinancesTest, NoAmountThatIsNotANumberReachesTheBalance) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  SetBalance(100);
  Finances().EarnIncome(0);
  Finances().EarnIncome(nan);
  Finances().InheritedAmount(nan);

  // A loan read back without terms, and one whose balance is damaged.
  PalimorSimLoan empty;
  empty.FinancedAmount = 5000;
  empty.Balance = 5000;
  // With years left the loan gets past the guard for finished terms, so the empty terms really
  // reach the payment calculation.
  empty.YearsLeft = 3;
  empty.MakeAnnualPayment();
  PalimorSimLoan damaged(LOAN_TYPE::_CAR_LOAN, 10000);
  damaged.Balance = nan;
  damaged.MakeAnnualPayment();

  // A car without its model and one with a damaged condition; a hero paid a damaged salary.
  Life()->CarArray.push_back(std::make_shared<PalimorSimCar>());
  // Upkeep follows the model's price and not the condition, so this car still costs 100 a month
  // despite its damaged condition.
  Life()->CarArray.push_back(Car(CarModel(20000), 3, nan));
  GiveJob(nan);
  hero->Age = 30;
  Finances().IncurAnnualLivingExpenses();

  // The finite checks come first, so that a failure shows whether a sum was poisoned or merely
  // wrong.
  EXPECT_TRUE(std::isfinite(Finances().BankBalance));
  EXPECT_TRUE(std::isfinite(Finances().Assets()));
  // The untouched 100, less the two cars' upkeep (the model-less car costs nothing).
  EXPECT_FLOAT_EQ(Finances().BankBalance, 100 - 1200);
}

}  // namespace
