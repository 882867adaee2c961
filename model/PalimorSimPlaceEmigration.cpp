// The place as a destination: whether it admits the hero, one answer per hero year, and what moving
// here costs.
#include <algorithm>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"

namespace {

// FIXME: the hero's net worth is PalimorSimFinances::NetWorth(), which has no body yet; until it has,
// the bank balance stands in for it (the two agree while the hero owns no car or house and owes no
// loan).
float HeroNetWorth() {
  const auto life = CurrentLife::Life();
  return life && life->Finances ? life->Finances->BankBalance : 0.0f;
}

// Whether the hero may enter; the memo of the year is kept by the caller.
bool DecidePermission(PalimorSimPlace& place, const std::shared_ptr<PalimorSimPlace>& self) {
  const auto hero = CurrentLife::Hero();
  const auto past = CurrentLife::Past();
  if (hero && hero->CurrentlyInTheMilitary()) return false;
  // Going home is always allowed, and so is going where the hero is wanted for open crimes.
  const bool birthplace = hero && hero->PlaceOfBirth && hero->PlaceOfBirth->IsTheSamePlaceAs(self);
  if (birthplace || (past && !past->GetOpenCrimesInPlace(self).empty())) return true;

  const bool criminalRecord = past && past->HasCriminalRecordInAnyCountry();
  const int strictness = place.Country ? place.Country->Strictness : 0;
  if (criminalRecord || 1 + PalimorSimPlace::GetRandomNumber(0, 5) < strictness) {
    // Restricted entry: only the rich get in.
    return HeroNetWorth() > static_cast<float>(250000 + PalimorSimPlace::GetRandomNumber(0, 500000));
  }
  return true;
}

}  // namespace

bool PalimorSimPlace::WillPermitHeroToEmigrate() {
  const auto hero = CurrentLife::Hero();
  const int heroAge = hero ? hero->Age : 0;
  if (heroAge == AgeAtLastEmigrationPermission) return LastEmigrationPermission;
  // A non-owning handle on this place for the lookups that take one; nothing keeps it.
  const std::shared_ptr<PalimorSimPlace> self(std::shared_ptr<PalimorSimPlace>(), this);
  LastEmigrationPermission = DecidePermission(*this, self);
  AgeAtLastEmigrationPermission = heroAge;
  return LastEmigrationPermission;
}

float PalimorSimPlace::CostToEmigrate() const {
  const auto hero = CurrentLife::Hero();
  const auto home = hero && hero->PlaceOfResidence ? hero->PlaceOfResidence->Country : nullptr;
  const bool sameContinent = home && Country && home->Continent == Country->Continent;
  const float base = sameContinent ? 1250.0f : 2500.0f;
  // Prices are relative to the "us" country's; without a usable one the base is not scaled.
  const auto us = PalimorDataHub::GetCountryForCountryCode("us");
  const float price = Country ? Country->PriceOfCoke : 0.0f;
  const float scale = us && us->PriceOfCoke > 0.0f ? price / us->PriceOfCoke : 1.0f;
  return std::max(base * scale, 750.0f) * CurrentLife::CostAdjustment();
}
