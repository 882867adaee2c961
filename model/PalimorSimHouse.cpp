// The house: a broker's offer drawn from its type, its value and upkeep, its name for texts, its
// yearly wear, and the mortgage test and origination.
#include "model/PalimorSimHouse.h"

#include <cmath>
#include <vector>

#include "data/PalimorDataHouseType.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimOccupation.h"
#include "platform/random/RandomGenerator.h"

namespace {

// Reads as 0 without a life or finances, which makes MortgageRejectionReason treat the hero as
// having no cash.
float BankBalance() {
  const auto life = CurrentLife::Life();
  return life && life->Finances ? life->Finances->BankBalance : 0.0f;
}

// The price of one bedroom; PropertyValue counts a bathroom at half of it. Scores outside 2 to 5,
// including the 0 used for a missing type, fall to 15000.
float BasePriceForScore(int priceScore) {
  switch (priceScore) {
    case 2:
      return 25000.0f;
    case 3:
      return 50000.0f;
    case 4:
      return 80000.0f;
    case 5:
      return 150000.0f;
    default:
      return 15000.0f;
  }
}

}  // namespace

PalimorSimHouse::PalimorSimHouse() = default;

PalimorSimHouse::PalimorSimHouse(bool /*initFromSaved*/) {}

PalimorSimHouse::PalimorSimHouse(std::shared_ptr<PalimorDataHouseType> theType) : Type(std::move(theType)) {
  YearsOwnedByHero = 0;
  // Stands in for a null type so that the draws below need no null checks; the Type member itself
  // stays null.
  const PalimorDataHouseType empty;
  const PalimorDataHouseType& type = Type ? *Type : empty;

  // Types that may be new get a brand-new house on one of five draws; otherwise the age is drawn
  // as for the rest.
  if (type.MinAge == 0 && GetRandomNumber(0, 5) == 0) {
    Age = 0;
    Condition = 100.0f;
  } else {
    // The upper bound is exclusive, so ages from 10 to 20 give 10 to 19, and equal bounds give
    // MinAge. Condition then follows the age, with a lower floor for each older group.
    Age = type.MinAge + GetRandomNumber(0, type.MaxAge - type.MinAge);
    if (Age < 3)
      Condition = 100.0f;
    else if (Age < 10)
      Condition = static_cast<float>(90 + GetRandomNumber(0, 10));
    else if (Age < 20)
      Condition = static_cast<float>(75 + GetRandomNumber(0, 25));
    else
      Condition = static_cast<float>(5 + GetRandomNumber(0, 95));
  }

  // The type's own name goes in first, so the list is never empty and the index drawn below is
  // always valid.
  std::vector<std::string> names{type.Name};
  for (const std::string& alternate : type.AlternateNameArray)
    if (!alternate.empty()) names.push_back(alternate);
  ChosenTypeName = names[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(names.size())))];

  // No descriptor has one chance in D + 1.
  const int descriptors = static_cast<int>(type.DescriptorArray.size());
  // With three descriptors the draw is 0 to 3, and 3 means none. With an empty list it can only be
  // 0, which fails the test, so the array is not indexed.
  if (GetRandomNumber(0, descriptors + 1) < descriptors)
    ChosenDescriptor = type.DescriptorArray[static_cast<size_t>(GetRandomNumber(0, descriptors))];
  else
    ChosenDescriptor = "";

  // The added 1 makes the maximum reachable here, unlike for the age: 2 to 4 bedrooms can give 4.
  Bedrooms = type.MinBedrooms + GetRandomNumber(0, type.MaxBedrooms - type.MinBedrooms + 1);
  Bathrooms = type.MinBathrooms + GetRandomNumber(0, type.MaxBathrooms - type.MinBathrooms + 1);
  // Keeps the independent draws plausible: one bedroom with five bathrooms becomes three
  // bathrooms.
  if (Bathrooms > Bedrooms + 2) Bathrooms = Bedrooms + 2;
  ValueAdj = 1.15f - static_cast<float>(GetRandomNumber(0, 30)) / 100.0f;
}

// At price score 3, three bedrooms, two bathrooms and ValueAdj 1, the value is 150000 + 50000 =
// 200000; at condition 50 the last line leaves 90 % of it, 180000, if the type does not gain
// value.
float PalimorSimHouse::PropertyValue() const {
  const float base = BasePriceForScore(Type ? Type->PriceScore : 0);
  float value =
      ValueAdj * (base * static_cast<float>(Bedrooms) + 0.5f * base * static_cast<float>(Bathrooms));
  if (Type && Type->AppreciatesInValue) {
    // The growth follows the hero's age, not the house's: every such house gains 3 % a year of the
    // hero's life past 18. One single-precision step a year.
    const auto hero = CurrentLife::Hero();
    // Without a hero there is no growth, and below 18 the negative count skips the loop, so a
    // young hero sees no discount. At 20, 200000 grows to about 212180.
    const int years = hero ? hero->Age - 18 : 0;
    for (int i = 0; i < years && std::isfinite(value) && value != 0.0f; ++i)
      value *= 1.03f;
  }
  // Condition moves only a fifth of the value: at 0 a house still keeps 80 %.
  return value * (0.8f + 0.2f * Condition / 100.0f);
}

float PalimorSimHouse::MonthlyExpense() const {
  return PropertyValue() / 100.0f / 12.0f;
}

std::string PalimorSimHouse::HouseStringWithSpecsWithDescriptorIsCapitalized(bool specs, bool descriptor,
                                                                             bool capitalized) const {
  const std::string name = ChosenTypeName.value_or("");
  const std::string chosenDescriptor = ChosenDescriptor.value_or("");
  std::string text = descriptor && !chosenDescriptor.empty() ? chosenDescriptor + " " + name : name;
  if (Type && Type->RequiresHomeAfterName) text += " home";
  if (capitalized) text = PalimorReference::CapitalizeString(text);
  if (!specs) return text;
  // The specs go on after capitalizing, so "br" and "ba" stay in lower case.
  return std::to_string(Bedrooms) + "br/" + std::to_string(Bathrooms) + "ba " + text;
}

std::string PalimorSimHouse::Description() const {
  // Halves round to the even neighbour, as the default rounding mode does.
  const int rounded =
      PalimorReference::SafeTruncateToInt(std::nearbyint(static_cast<double>(PropertyValue())));
  return HouseStringWithSpecsWithDescriptorIsCapitalized(true, true, true) + " (" +
         PalimorReference::CurrencyStringForAmount(rounded) + ")";
}

void PalimorSimHouse::IncrementAge() {
  Age += 1;
  YearsOwnedByHero += 1;
  // Tests the age already raised above, so the year in which a house turns 10 is the first to wear
  // it.
  if (Age < 10) return;
  // Each draw is 0 or 1, so a year costs up to 1 % from age 10, 2 % from 20 and 3 % from 50. At
  // worst condition 80 falls to 77.6 in a house of 50. The factor stays positive, so condition
  // never drops below 0.
  float factor = 1.0f - static_cast<float>(GetRandomNumber(0, 2)) / 100.0f;
  if (Age >= 20) factor -= static_cast<float>(GetRandomNumber(0, 2)) / 100.0f;
  if (Age >= 50) factor -= static_cast<float>(GetRandomNumber(0, 2)) / 100.0f;
  Condition *= factor;
}

int PalimorSimHouse::MortgageRejectionReason() const {
  int mortgages = 0;
  if (const auto life = CurrentLife::Life()) {
    for (const auto& house : life->HouseArray)
      if (house && house->Mortgage) ++mortgages;
  }
  const float value = PropertyValue();
  const float balance = BankBalance();
  // The number of loans counts only for a hero who could pay cash.
  if (balance >= value)
    return mortgages >= 5 ? LOAN_REJECTION_REASON::_NUMBER_OF_LOANS : LOAN_REJECTION_REASON::_NONE;
  const auto hero = CurrentLife::Hero();
  if (!hero || (!hero->CurrentlyHasAJob() && !hero->CurrentlyInTheMilitary()))
    return LOAN_REJECTION_REASON::_NO_JOB;
  // The job check above must stay ahead of this line, which reads Occupation directly. A value of
  // 200000 passes with a salary of 40000, exactly five times, and then needs a balance of at least
  // 20000.
  if (value > 5.0f * hero->Occupation->Salary) return LOAN_REJECTION_REASON::_FINANCES;
  if (0.1 * static_cast<double>(value) > static_cast<double>(balance))
    return LOAN_REJECTION_REASON::_FINANCES;
  return LOAN_REJECTION_REASON::_NONE;
}

void PalimorSimHouse::OriginateMortgage() {
  // The loan works out its own down payment, 10 % for a mortgage: a value of 200000 takes 20000
  // from the bank and finances 180000. A payment that is not finite is left out so it cannot spoil
  // the balance.
  Mortgage = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_MORTGAGE, PropertyValue());
  if (const auto life = CurrentLife::Life(); life && life->Finances && std::isfinite(Mortgage->DownPayment))
    life->Finances->BankBalance -= Mortgage->DownPayment;
}

// The signs are turned round so that an ascending sort puts the dearest house first.
int PalimorSimHouse::CompareTo(const PalimorSimHouse& other) const {
  const float mine = PropertyValue();
  const float theirs = other.PropertyValue();
  if (mine > theirs) return -1;
  if (mine < theirs) return 1;
  return 0;
}

kestrum::RandomGenerator& PalimorSimHouse::Rng() {
  // One generator serves all houses and is created on first use, so it does not depend on the
  // start-up order of other static objects.
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorSimHouse::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}
