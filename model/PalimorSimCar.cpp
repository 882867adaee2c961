// The car: a new or used car of a model, its yearly wear along the model's lifespan, its value and
// running cost, the car-loan test and origination, and the yearly breakdown and scrapyard check.
#include "model/PalimorSimCar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataCarPart.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimCarRepair.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimOccupation.h"
#include "platform/random/RandomGenerator.h"

namespace {

// A car read back without its model behaves as a model with every value empty.
const PalimorDataCarModel& ModelOf(const std::shared_ptr<PalimorDataCarModel>& model) {
  static const PalimorDataCarModel empty;
  return model ? *model : empty;
}

float BankBalance() {
  const auto life = CurrentLife::Life();
  return life && life->Finances ? life->Finances->BankBalance : 0.0f;
}

float DepreciationFactor(int depreciationScore) {
  static constexpr std::array<float, 5> kFactors = {0.7f, 0.85f, 1.0f, 1.15f, 1.3f};
  if (depreciationScore < 1 || depreciationScore > 5) return 1.0f;
  return kFactors[static_cast<size_t>(depreciationScore - 1)];
}

// The breakdown draw's upper bound by reliability; 0 means the car never breaks down.
int BreakdownCap(int reliabilityScore) {
  static constexpr std::array<int, 5> kCaps = {100, 70, 50, 25, 5};
  if (reliabilityScore < 1 || reliabilityScore > 5) return 0;
  return kCaps[static_cast<size_t>(reliabilityScore - 1)];
}

}  // namespace

PalimorSimCar::PalimorSimCar() = default;

PalimorSimCar::PalimorSimCar(bool /*initFromSaved*/) {}

PalimorSimCar::PalimorSimCar(std::shared_ptr<PalimorDataCarModel> theModel, bool initAsUsedCar) {
  if (!initAsUsedCar) {
    Age = 0;
    Condition = 100.0f;
  } else {
    const int kind = GetRandomNumber(0, 3);
    Age = 1 + GetRandomNumber(0, kind == 0 ? 5 : kind == 1 ? 10 : 20);
    if (Age < 5)
      Condition = static_cast<float>(61 + GetRandomNumber(0, 40));
    else if (Age < 10)
      Condition = static_cast<float>(5 + GetRandomNumber(0, 95));
    else
      Condition = static_cast<float>(5 + GetRandomNumber(0, 35));
  }
  Model = std::move(theModel);
  Color = PalimorDataHub::GetRandomColorForCarType(ModelOf(Model).CarType);
}

void PalimorSimCar::IncrementAge() {
  Age += 1;
  const int lifespan = ModelOf(Model).LifespanYears();
  if (Age < lifespan) {
    // The straight line from new to worn out, give or take a few points; a car already below it
    // keeps its condition, so the condition never rises.
    const float curve = (1.0f - static_cast<float>(Age) / static_cast<float>(lifespan)) +
                        (0.05f - static_cast<float>(GetRandomNumber(0, 10)) / 100.0f);
    if (Condition > 100.0f * curve) Condition = 100.0f * curve;
  } else {
    Condition *= 1.0f - static_cast<float>(GetRandomNumber(0, 10)) / 100.0f;
  }
}

float PalimorSimCar::CarValue() const {
  const PalimorDataCarModel& model = ModelOf(Model);
  const float cost = model.Cost;
  const bool expensive = cost > 150000.0f;
  const float step = (expensive ? (cost - cost / 6.0f) / 15.0f : (cost - cost / 10.0f) / 15.0f) *
                     DepreciationFactor(model.DepreciationScore);
  const float floor = expensive ? cost * 0.125f : cost / 15.0f;
  // The depreciation table, one single-precision step a year, entry 49 for any older car.
  const int years = std::clamp(Age, 0, 49);
  float tableValue = cost;
  for (int i = 1; i <= years; ++i)
    tableValue = tableValue - step > floor ? tableValue - step : floor;

  float value = tableValue * (0.7f + 0.3f * Condition / 100.0f);
  if (ActiveRepair) value -= ActiveRepair->Cost;
  // Even a wreck fetches something; a value that is not a number counts as a wreck.
  if (!(value >= 250.0f)) return 250.0f * CurrentLife::CostAdjustment();
  return value;
}

float PalimorSimCar::MonthlyExpense() const {
  return ModelOf(Model).Cost / 200.0f;
}

int PalimorSimCar::CarLoanRejectionReason() const {
  int loans = 0;
  if (const auto life = CurrentLife::Life()) {
    for (const auto& car : life->CarArray)
      if (car && car->CarLoan) ++loans;
  }
  const float value = CarValue();
  const float balance = BankBalance();
  // The number of loans counts only for a hero who could pay cash.
  if (balance >= value)
    return loans >= 5 ? LOAN_REJECTION_REASON::_NUMBER_OF_LOANS : LOAN_REJECTION_REASON::_NONE;
  const auto hero = CurrentLife::Hero();
  if (!hero || (!hero->CurrentlyHasAJob() && !hero->CurrentlyInTheMilitary()))
    return LOAN_REJECTION_REASON::_NO_JOB;
  if (hero->Occupation->Salary < value) return LOAN_REJECTION_REASON::_FINANCES;
  // A fifth of the value, although the loan itself asks a tenth of the dealer's price down.
  if (0.2 * static_cast<double>(value) > static_cast<double>(balance))
    return LOAN_REJECTION_REASON::_FINANCES;
  return LOAN_REJECTION_REASON::_NONE;
}

void PalimorSimCar::OriginateLoanForCar() {
  CarLoan = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_CAR_LOAN, DealerPrice);
  if (const auto life = CurrentLife::Life(); life && life->Finances && std::isfinite(CarLoan->DownPayment))
    life->Finances->BankBalance -= CarLoan->DownPayment;
}

void PalimorSimCar::CheckForAnnualCarRepair() {
  if (ActiveRepair) return;
  if (Age - AgeAtLastRepair < 4) return;
  const PalimorDataCarModel& model = ModelOf(Model);
  if (static_cast<float>(Age) >= 1.25f * static_cast<float>(model.LifespanYears()) && Condition < 2.0f) {
    NeedsToBeScrapped = true;
    return;
  }
  const int cap = BreakdownCap(model.ReliabilityScore);
  if (cap == 0) return;
  const int a = GetRandomNumber(0, cap);
  const int b = GetRandomNumber(0, 20);
  if (!(Condition + static_cast<float>(b) < static_cast<float>(a))) return;

  // Without any part that can break (an empty catalogue) nothing breaks.
  const std::shared_ptr<PalimorDataCarPart> part = PalimorDataHub::GetRandomCarPartToBreak();
  if (!part) return;
  AgeAtLastRepair = Age;
  auto repair = std::make_shared<PalimorSimCarRepair>();
  repair->Type = CAR_REPAIR_TYPE::_PART;
  repair->Part = part;
  const int terms = static_cast<int>(part->BrokenTerms.size());
  const int term = GetRandomNumber(0, terms);
  repair->BrokenPartTerm = term < terms ? part->BrokenTerms[static_cast<size_t>(term)] : std::string();
  const float priceLevel = model.Cost >= 30000.0f ? model.Cost / 30000.0f : 1.0f;
  repair->Cost = part->BaseCost * priceLevel * CurrentLife::CostAdjustment();
  ActiveRepair = repair;
}

float PalimorSimCar::RepairCostForAccidentSeriousness(int accidentSeriousnessScore) const {
  static constexpr std::array<float, 5> kShares = {0.025f, 0.075f, 0.15f, 0.3f, 0.6f};
  if (accidentSeriousnessScore < 1 || accidentSeriousnessScore > 5) return 0.0f;
  return kShares[static_cast<size_t>(accidentSeriousnessScore - 1)] * CarValue();
}

int PalimorSimCar::CompareTo(const PalimorSimCar& other) const {
  if (DealerPrice > other.DealerPrice) return -1;
  if (DealerPrice < other.DealerPrice) return 1;
  return 0;
}

kestrum::RandomGenerator& PalimorSimCar::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorSimCar::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}
