// One house, on offer at a broker or owned by the hero: its value, upkeep, name for texts, yearly
// ageing and the mortgage test.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/FinanceTypes.h"

namespace kestrum {
class RandomGenerator;
}

class PalimorDataHouseType;
class PalimorSimLoan;
class PalimorSimPlace;

class PalimorSimHouse {
 public:
  int Age = 0;
  int YearsOwnedByHero = 0;
  float Condition = 0.0f;  // 0..100; only ever falls
  // A place of the house's own, with the country and city of the market that offered it.
  std::shared_ptr<PalimorSimPlace> Place;
  std::shared_ptr<PalimorDataHouseType> Type;
  std::optional<std::string> ChosenTypeName;    // the type's name or an alternate one
  std::optional<std::string> ChosenDescriptor;  // empty for none
  int Bedrooms = 0;
  int Bathrooms = 0;
  float ValueAdj = 0.0f;                     // 0.86..1.15
  std::shared_ptr<PalimorSimLoan> Mortgage;  // null without one
  int PartiesThrown = 0;
  int AgeAtLastHouseParty = 0;  // hero ages
  int AgeAtLastSellAttempt = 0;
  bool RepossessionWarningInEffect = false;

  // Both leave every member empty.
  PalimorSimHouse();
  explicit PalimorSimHouse(bool initFromSaved);
  // A broker's offer of the type; the market sets Place.
  explicit PalimorSimHouse(std::shared_ptr<PalimorDataHouseType> theType);

  // The price of an offer, what a sale brings and the house's share of the hero's assets. Grows with
  // the hero's age past 18 for types that gain value, whoever owns the house.
  float PropertyValue() const;
  float MonthlyExpense() const;  // 1 % of the value a year
  // "[descriptor ]name[ home]", optionally title-cased and with "{br}br/{ba}ba " in front.
  std::string HouseStringWithSpecsWithDescriptorIsCapitalized(bool specs, bool descriptor,
                                                              bool capitalized) const;
  std::string Description() const;  // the name with specs and descriptor, then the price
  void IncrementAge();              // ages the house and wears its condition from age 10
  // LOAN_REJECTION_REASON; the number of mortgages is tested only when the balance covers the price.
  int MortgageRejectionReason() const;
  // A 30-year mortgage on the value; the down payment leaves the bank at once, tested or not.
  void OriginateMortgage();
  // The natural order: negative when this house sorts first (the higher value), 0 for equal values.
  int CompareTo(const PalimorSimHouse& other) const;

  static kestrum::RandomGenerator& Rng();
  // A whole number n with min <= n < max from Rng(); min when max <= min.
  static int GetRandomNumber(int min, int max);
};
