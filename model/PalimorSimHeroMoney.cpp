// The hero's yearly cost of living and the yearly drift of health, happiness, smarts and looks.
#include <algorithm>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupation.h"
#include "model/PalimorSimPlace.h"
#include "model/PriceIndex.h"

namespace {

// Yields null for a hero with no residence, so both callers must cope with a missing country.
std::shared_ptr<PalimorDataCountry> ResidenceCountry(const PalimorSimHero& hero) {
  return hero.PlaceOfResidence ? hero.PlaceOfResidence->Country : nullptr;
}

}  // namespace

float PalimorSimHero::AnnualCostOfLiving() const {
  // This return also protects the next line, which reads Occupation without a null check and
  // relies on one being set whenever either test is true.
  if (Age < 18 || (!CurrentlyHasAJob() && !CurrentlyInTheMilitary())) return 0.0f;
  const float salary = Occupation->Salary;
  // The factor applies to the whole salary, so the base cost steps down at each limit: just under
  // 15000 gives about 9750, while 15000 gives 8250.
  const float factor = salary < 15000.0f ? 0.65f : salary < 50000.0f ? 0.55f : 0.5f;
  const auto country = ResidenceCountry(*this);
  const float cost = salary * factor * PriceIndex::AgainstUSCapped(country, 1.2f);

  const float net = salary * (1.0f - PalimorDataHub::GetTaxRateForUnadjustedIncomeInCountry(salary, country));
  const auto life = CurrentLife::Life();
  const float payments = life && life->Finances ? 12.0f * life->Finances->MonthlyLoanPayments() : 0.0f;
  // When the pay cannot cover the cost and the loans, the hero lives on what the loans leave; when
  // the loans alone eat the pay, the full cost stands.
  float result = cost;
  // With a net pay of 30000, a cost of 22000 and 12000 of loan payments, 28500 falls short of
  // 34000, so the result is (30000 - 12000) * 0.95 = 17100.
  if (net * 0.95f < cost + payments && net > payments) result = (net - payments) * 0.95f;
  return std::min(result, CurrentLife::CostAdjustment() * 125000.0f);
}

void PalimorSimHero::AnnualAttributeAdjustment() {
  const auto country = ResidenceCountry(*this);
  const int lifeExpectancy =
      country ? (Gender == GENDER::_FEMALE ? country->LifeExpectancyFemale : country->LifeExpectancyMale) : 0;
  const float age = static_cast<float>(Age);

  int health = 0;
  // For an expectancy of 80 the limit is 60: below it health moves only when happiness is above 80
  // or at most 20, from it on health falls unless happiness is above 80. Without a country the
  // expectancy is 0, so any age takes the second branch.
  if (0.75f * static_cast<float>(lifeExpectancy) > age) {
    if (Att_happiness > 80.0f)
      health = AttributeImpactSkewPositive();
    else if (Att_happiness <= 20.0f)
      health = AttributeImpactSkewNegative();
  } else if (Att_happiness <= 80.0f) {
    health = AttributeImpactSkewNegative();
  }
  ImpactHealth(health);

  const auto life = CurrentLife::Life();
  const auto lover = life ? life->Lover : nullptr;
  const bool married = lover && lover->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED;
  bool good = married && lover->RelationshipStrength > 50.0f;
  if (life) {
    for (const auto& child : life->ChildArray)
      if (child && child->IsLivingWithHero() && child->RelationshipStrength > 20.0f) good = true;
  }
  const auto finances = life ? life->Finances : nullptr;
  if (finances && finances->Assets() + finances->Liabilities() > 100000.0f) good = true;
  if (Att_intelligence + Att_appearance > 150.0f) good = true;
  // Good and bad signs do not add up: one of each leaves happiness alone, however many there are.
  // A marriage with a strength from 20 to 50 counts for neither side.
  const bool bad = (married && lover->RelationshipStrength < 20.0f) ||
                   (finances && finances->BankBalance < -25000.0f) || Att_health < 20.0f ||
                   Att_intelligence + Att_appearance < 50.0f || CurrentlyInPrison();
  int happiness = 0;
  if (good && !bad)
    happiness = AttributeImpactSkewPositive();
  else if (bad && !good)
    happiness = AttributeImpactSkewNegative();
  ImpactHappiness(happiness);

  // With an expectancy of 80, smarts hold through age 71; from 72 on they decline unless health is
  // above 70. This step never raises them.
  const bool sharp = 0.9f * static_cast<float>(lifeExpectancy) > age || Att_health > 70.0f;
  ImpactIntelligence(sharp ? 0 : AttributeImpactSkewNegative());

  const int limit = Gender == GENDER::_MALE ? 50 : 40;
  int looks = 0;
  // Poor health comes first and overrides the gain of ages 18 to 29. In fair health, looks stay
  // put before 14 and from 30 up to the limit.
  if (Att_health < 30.0f)
    looks = AttributeImpactSkewNegative();
  else if (Age >= 14 && Age <= 17)
    looks = AttributeImpactSkewNegative();
  else if (Age >= 18 && Age <= 29)
    looks = AttributeImpactSkewPositive();
  else if (Age >= limit)
    looks = AttributeImpactSkewNegative();
  ImpactAppearance(looks);
}
