// The child: its texts, whether it lives with the hero, its cost of living, the yearly step and its
// answers to the child profile's requests.
#include "model/PalimorSimChild.h"

#include <algorithm>

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorReference.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PriceIndex.h"

namespace {

// Null tells a missing place or country from a country with an empty name. The pointer leads into
// the country record and is valid only while that record lives.
const std::string* CountryNameOf(const std::shared_ptr<PalimorSimPlace>& place) {
  return place && place->Country ? &place->Country->Name : nullptr;
}

// The remembered request ages also start at 0, so a first request at hero age 0, or without a
// hero, returns the stored false and draws nothing.
int HeroAge() {
  const auto hero = CurrentLife::Hero();
  return hero ? hero->Age : 0;
}

}  // namespace

PalimorSimChild::PalimorSimChild() : PalimorSimPerson(PersonKind::Child) {}

PalimorSimChild::PalimorSimChild(bool initFromSaved, bool initWithNewRandomHero)
    : PalimorSimPerson(PersonKind::Child, initFromSaved, initWithNewRandomHero) {}

std::string PalimorSimChild::RelationshipStatusString() const {
  return std::string(ChildType == CHILD_TYPE::_ADOPTED ? "adopted " : "") +
         (Gender == GENDER::_FEMALE ? "daughter" : "son");
}

bool PalimorSimChild::IsLivingWithHero() const {
  if (RelationshipStatus == CHILD_RELATIONSHIP_STATUS::_ABANDONED ||
      RelationshipStatus == CHILD_RELATIONSHIP_STATUS::_ADOPTED_OUT || MovedOut)
    return false;
  // Same country is enough: a child in another city of it still lives with the hero.
  const auto hero = CurrentLife::Hero();
  const std::string* mine = CountryNameOf(PlaceOfResidence);
  const std::string* heros = hero ? CountryNameOf(hero->PlaceOfResidence) : nullptr;
  // A missing country on either side counts as living apart; two unknown countries never match.
  return mine && heros && *mine == *heros;
}

bool PalimorSimChild::IsChildWithCurrentLover() const {
  const auto life = CurrentLife::Life();
  if (!life || !life->Lover) return false;
  const std::string loverName = life->Lover->Name ? life->Lover->Name->FullName() : std::string();
  // The tests for empty names keep an unknown parent from matching a partner who has no name,
  // since both would be empty strings.
  return (!MotherNameString.empty() && MotherNameString == loverName) ||
         (!FatherNameString.empty() && FatherNameString == loverName);
}

float PalimorSimChild::AnnualCostOfLiving() const {
  if (Age > 17 || RelationshipStatus == CHILD_RELATIONSHIP_STATUS::_ABANDONED) return 0.0f;
  // The hero's country sets the price, wherever the child lives.
  const auto hero = CurrentLife::Hero();
  const auto country = hero && hero->PlaceOfResidence ? hero->PlaceOfResidence->Country : nullptr;
  // The base is 2000 a year: with a cost factor of 1.1 and a price index of 1, the child costs
  // 2200.
  return CurrentLife::CostAdjustment() * 2000.0f * PriceIndex::AgainstUSCapped(country, 1.25f);
}

void PalimorSimChild::ImpactRelationshipStrength(int impactScore) {
  const int points = PalimorReference::AttributeAdjustmentPointsForImpactScore(impactScore);
  // The fraction is dropped before the points are added, so 50.7 with 3 points becomes 53, and the
  // clamp then keeps the result within 0 to 100.
  const int value = PalimorReference::SafeTruncateToInt(RelationshipStrength) + points;
  RelationshipStrength = static_cast<float>(std::clamp(value, 0, 100));
}

void PalimorSimChild::IncrementAge() {
  // The person's step runs first, so the age tests below see the new age: the drift begins in the
  // year the child turns 9.
  PalimorSimPerson::IncrementAge();
  if (Age > 8) {
    const int r = GetRandomNumber(0, 4);
    // Of the draws 0 to 3, 0 passes -1, 2 passes -2, and 1 and 3 pass 1, so the score is positive
    // half the time. These are impact scores, which ImpactRelationshipStrength turns into points.
    ImpactRelationshipStrength(r == 0 ? -1 : r == 2 ? -2 : 1);
  }
  // From 18 on there is a one in five chance each year. The draw comes last in the condition, so a
  // younger or departed child uses up no random number.
  if (!MovedOut && Age > 17 && GetRandomNumber(0, 5) == 0) {
    MovedOut = true;
    // The move is already recorded here, so it holds even without a life or a log to report it.
    if (const auto life = CurrentLife::Life(); life && life->LifeLog) {
      const std::string first = Name ? Name->FirstName : std::string();
      life->LifeLog->Log("My " + RelationshipStatusString() + ", " + first + ", moved out.");
    }
  }
}

bool PalimorSimChild::WillAgreeToSpendTime() {
  const int heroAge = HeroAge();
  // A change in relationship strength has no effect on the answer until the hero's age changes.
  if (_heroAgeAtLastSpendTimeRequest == heroAge) return _lastSpendTimeRequestOutcome;
  bool agrees = false;
  // Strength 25 or more always agrees, 10 up to 25 agrees half the time, and below 10 always
  // refuses.
  if (RelationshipStrength >= 25.0f)
    agrees = true;
  else if (RelationshipStrength >= 10.0f)
    agrees = GetRandomNumber(0, 2) == 0;
  _lastSpendTimeRequestOutcome = agrees;
  _heroAgeAtLastSpendTimeRequest = heroAge;
  return agrees;
}

bool PalimorSimChild::WillAgreeToReconnect() {
  const int heroAge = HeroAge();
  if (_heroAgeAtLastReconnectRequest == heroAge) return _lastReconnectRequestOutcome;
  // The draw runs from 0 to 499 and must be below the hero's happiness: a happiness of 50 wins on
  // 0 to 49, a 10% chance. The child's relationship strength plays no part.
  const int r = GetRandomNumber(0, 500);
  const auto hero = CurrentLife::Hero();
  const bool agrees = hero && hero->Att_happiness > static_cast<float>(r);
  _lastReconnectRequestOutcome = agrees;
  _heroAgeAtLastReconnectRequest = heroAge;
  return agrees;
}
