// The parent: the father's and the mother's set-up from the hero and the birth circumstance, the
// planned death, the career text, the yearly step, the inheritance and the answers to requests.
#include "model/PalimorSimParent.h"

#include <algorithm>
#include <stdexcept>

#include "data/PalimorDataBirthCircumstance.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorReference.h"
#include "model/CurrentLife.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"

namespace {

std::shared_ptr<PalimorDataCountry> BirthCountryOf(const std::shared_ptr<PalimorSimPerson>& hero) {
  // Both hero-based constructors call this first, so a null hero is rejected before they
  // dereference it for the family name.
  if (!hero) throw std::invalid_argument("A parent is made for a hero.");
  return hero->PlaceOfBirth ? hero->PlaceOfBirth->Country : nullptr;
}

std::string BirthLastNameOf(const PalimorSimPerson& hero) {
  // Without a birth name the family name is empty rather than an error.
  return hero.NameAtBirth ? hero.NameAtBirth->LastName : std::string();
}

float Whole(int value) {
  return static_cast<float>(value);
}

int HeroAge() {
  const auto hero = CurrentLife::Hero();
  return hero ? hero->Age : 0;
}

}  // namespace

PalimorSimParent::PalimorSimParent() : PalimorSimPerson(PersonKind::Parent) {}

PalimorSimParent::PalimorSimParent(bool initFromSaved, bool initWithNewRandomHero)
    : PalimorSimPerson(PersonKind::Parent, initFromSaved, initWithNewRandomHero) {}

PalimorSimParent::PalimorSimParent(std::shared_ptr<PalimorSimPerson> hero)
    : PalimorSimPerson(PersonKind::Parent, false, false) {
  // A missing country is allowed: the first name is then empty and the name order is not reversed.
  const auto country = BirthCountryOf(hero);
  const std::string first = country ? country->GetRandomFirstNameForGender(GENDER::_MALE) : std::string();
  Name = std::make_shared<PalimorSimPersonName>(first, BirthLastNameOf(*hero),
                                                country && country->ReversesNames);
  Gender = GENDER::_MALE;
  // One father in three is 40 to 69, the rest 18 to 47.
  const int base = GetRandomNumber(0, 3) == 2 ? 40 : 18;
  Age = base + GetRandomNumber(0, 30);
  Att_generosity = Whole(GetRandomNumber(0, 101));
  // The money roll favours no middle value; it picks one of four bands first.
  SetupMoneyAttribute();
  Att_religiousness = Whole(GetRandomNumber(0, 100));
  Att_happiness = Whole(40 + GetRandomNumber(0, 61));
  // A father starts at health 80 to 100, while a mother's range below begins at 40.
  Att_health = Whole(80 + GetRandomNumber(0, 21));
  InitEverythingElseAsParentOfHero(hero);
}

PalimorSimParent::PalimorSimParent(std::shared_ptr<PalimorSimPerson> hero,
                                   std::shared_ptr<PalimorSimParent> heroFather, int fatherType,
                                   std::shared_ptr<PalimorDataBirthCircumstance> birthCircumstance)
    : PalimorSimPerson(PersonKind::Parent, false, false) {
  const auto country = BirthCountryOf(hero);
  // Unmarried parents need not share a family name.
  const bool unmarried = fatherType == FATHER_TYPE::_RELATIONSHIP || fatherType == FATHER_TYPE::_FLING;
  // An unmarried mother gets a random family name from the birth country, or an empty one when
  // there is no country.
  const std::string last = unmarried
                               ? (country ? country->GetRandomLastNameAndCanBeCustom(false) : std::string())
                               : BirthLastNameOf(*hero);
  const std::string first = country ? country->GetRandomFirstNameForGender(GENDER::_FEMALE) : std::string();
  Name = std::make_shared<PalimorSimPersonName>(first, last, country && country->ReversesNames);
  Gender = GENDER::_FEMALE;

  // With a father of 40 or younger, five draws in six place the mother near his age: for a father
  // of 30 she is 27 to 32. Otherwise she is 18 to 42.
  if (heroFather && GetRandomNumber(0, 6) <= 4 && heroFather->Age <= 40) {
    Age = heroFather->Age - 3 + GetRandomNumber(0, 6);
  } else {
    Age = 18 + GetRandomNumber(0, 25);
  }
  // An age outside the circumstance's limits is drawn afresh within them instead of being moved to
  // the nearest limit. The + 1 makes the highest age reachable: limits of 15 and 17 give 15, 16 or
  // 17.
  if (birthCircumstance && (Age < birthCircumstance->MinMotherAge || Age > birthCircumstance->MaxMotherAge)) {
    Age = birthCircumstance->MinMotherAge +
          GetRandomNumber(0, birthCircumstance->MaxMotherAge - birthCircumstance->MinMotherAge + 1);
  }
  // A mother of 17 or younger gets a father of the same age. This changes the father object that
  // was passed in, so the caller sees his new age.
  if (heroFather && Age <= 17) heroFather->Age = Age;

  if (heroFather && fatherType == FATHER_TYPE::_MARRIED) {
    // A married mother takes after the father.
    Att_generosity = GetAttributeOfSimilarValueToOtherParentAttribute(heroFather->Att_generosity);
    Att_money = GetAttributeOfSimilarValueToOtherParentAttribute(heroFather->Att_money);
    Att_religiousness = GetAttributeOfSimilarValueToOtherParentAttribute(heroFather->Att_religiousness);
    Att_happiness = GetAttributeOfSimilarValueToOtherParentAttribute(heroFather->Att_happiness);
    // Health is the one attribute in this branch that does not follow the father's.
    Att_health = Whole(40 + GetRandomNumber(0, 61));
    Att_intelligence = GetAttributeOfSimilarValueToOtherParentAttribute(heroFather->Att_intelligence);
    Att_appearance = GetAttributeOfSimilarValueToOtherParentAttribute(heroFather->Att_appearance);
  } else {
    // Here happiness, intelligence and appearance are not rolled and stay as the person
    // constructor left them.
    Att_generosity = Whole(GetRandomNumber(0, 101));
    SetupMoneyAttribute();
    Att_religiousness = Whole(GetRandomNumber(0, 100));
    Att_health = Whole(40 + GetRandomNumber(0, 61));
  }
  // This must come last, because the planned death and the retirement depend on the age and gender
  // set above.
  InitEverythingElseAsParentOfHero(hero);
}

void PalimorSimParent::SetupMoneyAttribute() {
  // Each band has one chance in four: 0 to 17, 18 to 49, 50 to 84, and 85 to 100. The bands differ
  // in width, so a quarter of these parents are at 85 or more.
  switch (GetRandomNumber(0, 4)) {
    case 0:
      Att_money = Whole(GetRandomNumber(0, 18));
      break;
    case 1:
      Att_money = Whole(18 + GetRandomNumber(0, 32));
      break;
    case 2:
      Att_money = Whole(50 + GetRandomNumber(0, 35));
      break;
    default:
      Att_money = Whole(85 + GetRandomNumber(0, 16));
      break;
  }
}

float PalimorSimParent::GetAttributeOfSimilarValueToOtherParentAttribute(float otherParentAttribute) {
  // The shift is -10 to +9: a value of 60 gives 50 to 69. A value of 4 could reach -6, which the
  // clamp below turns into 0.
  const int value = static_cast<int>(otherParentAttribute) - 10 + GetRandomNumber(0, 20);
  return Whole(std::clamp(value, 0, 100));
}

void PalimorSimParent::InitEverythingElseAsParentOfHero(std::shared_ptr<PalimorSimPerson> hero) {
  Alive = true;
  // The parent starts out living where the hero was born and shares that place object.
  PlaceOfResidence = hero ? hero->PlaceOfBirth : nullptr;
  DiseaseArray.clear();
  const auto country = PlaceOfResidence ? PlaceOfResidence->Country : nullptr;
  // Without a country the expectancy is 0, and the corrections below then put the death in the
  // next year.
  const int lifeExpectancy = country ? country->GetLifeExpectancyForGender(Gender) : 0;

  Death = std::make_shared<PalimorSimDeath>(0);
  int deathType = DEATH_TYPE::_NATURAL;
  // Fourteen parents in fifteen die around the life expectancy, from 8 years before it to 7 after:
  // 72 to 87 for an expectancy of 80.
  if (GetRandomNumber(0, 15) != 0) {
    Death->AgeAtDeath = lifeExpectancy + GetRandomNumber(0, 16) - 8;
    // The death must lie ahead, so a parent who has already outlived the drawn age dies at the
    // next one.
    if (Death->AgeAtDeath <= Age) Death->AgeAtDeath = Age + 1;
    // The type is chosen after that correction so that it fits the final age: with an expectancy
    // of 80, death at 75 is by disease and at 80 natural.
    deathType = Death->AgeAtDeath < lifeExpectancy ? DEATH_TYPE::_DISEASE : DEATH_TYPE::_NATURAL;
  } else {
    // A fluke: some year from the next one up to the life expectancy.
    const int span = lifeExpectancy - Age >= 2 ? lifeExpectancy - Age : 1;
    // A parent of 40 with an expectancy of 80 dies between 41 and 80. With less than two years to
    // go the span is 1, which leaves only the next year.
    Death->AgeAtDeath = Age + 1 + GetRandomNumber(0, span);
    deathType = DEATH_TYPE::_FLUKE;
  }
  Death->UpdateDeathType(deathType);

  // A parent old enough at the hero's birth starts retired, and the yearly step then does not log
  // it.
  Retired = country && Age >= country->GetRetirementAgeForGender(Gender);
  RelationshipStrength = 100.0f;
}

void PalimorSimParent::TryToFindCareer() {
  // FIXME: the job is PalimorLife::GenerateJobForParent(this parent), which the life does not offer
  // yet; until it does no job is found, and a parent without a job keeps CareerString as it is.
  const std::shared_ptr<PalimorSimJob> job;
  if (!job) return;
  CareerString = job->Career ? job->Career->Career : std::string();
}

std::string PalimorSimParent::GetCareerStringWithIndefiniteArticle(bool useArticle) {
  if (!CareerString && Att_money < 95.0f) TryToFindCareer();
  // A null and an empty career both count as having none.
  const bool hasCareer = CareerString && !CareerString->empty();
  auto withArticle = [useArticle](const std::string& text) {
    return useArticle ? PalimorReference::AddIndefiniteArticleToString(text) : text;
  };
  // These words describe a state and not a job, so the form with an article needs a noun after it;
  // without the article the bare word is returned.
  auto asPerson = [useArticle](const std::string& text) {
    return useArticle ? PalimorReference::AddIndefiniteArticleToString(text) + " Person" : text;
  };
  // Retirement comes first, so a retired parent never shows as a student or as unemployed.
  if (Retired) return hasCareer ? withArticle("Retired " + *CareerString) : asPerson("Retired");
  if (hasCareer) return withArticle(*CareerString);
  // Up to 18 a parent without a career is a student; from 19 to 22 an intelligence of at least 40
  // is needed too.
  if (Age <= 22 && (Att_intelligence >= 40.0f || Age <= 18)) return withArticle("Student");
  return asPerson(Att_money >= 90.0f ? "Independently Wealthy" : "Unemployed");
}

void PalimorSimParent::Die() {
  // This has to come before the check below, or this parent would be counted as the survivor and
  // no inheritance would be set.
  Alive = false;
  const auto life = CurrentLife::Life();
  // Without a life there is no other parent to find, and this one is treated as the last.
  if (life) {
    const bool otherAlive = (life->Father && life->Father->Alive) || (life->Mother && life->Mother->Alive);
    if (otherAlive) return;
  }
  // The last parent to die leaves an inheritance by wealth, shared by how close the hero was.
  int base = 0;
  // Each test relies on the ones before it for its lower limit. Att_money 60 draws 65000 to
  // 164999, and below 10 nothing is left.
  if (Att_money < 10.0f)
    base = 0;
  else if (Att_money < 20.0f)
    base = GetRandomNumber(0, 5000);
  else if (Att_money < 40.0f)
    base = 5000 + GetRandomNumber(0, 15000);
  else if (Att_money < 50.0f)
    base = 15000 + GetRandomNumber(0, 50000);
  else if (Att_money < 65.0f)
    base = 65000 + GetRandomNumber(0, 100000);
  else if (Att_money < 75.0f)
    base = 165000 + GetRandomNumber(0, 200000);
  else if (Att_money < 93.0f)
    base = 365000 + GetRandomNumber(0, 200000);
  else
    base = 500000 + GetRandomNumber(0, 500000);
  if (!Death) Death = std::make_shared<PalimorSimDeath>(0);
  // Strength works as a percentage: a draw of 100000 at strength 80 leaves 80000.
  Death->Inheritence = static_cast<float>(base) * RelationshipStrength / 100.0f;
}

void PalimorSimParent::ImpactRelationshipStrength(int impactScore) {
  // The old strength loses its fraction before the points are added, and the sum is then held
  // within 0 to 100.
  const int strength = static_cast<int>(RelationshipStrength) +
                       PalimorReference::AttributeAdjustmentPointsForImpactScore(impactScore);
  RelationshipStrength = Whole(std::clamp(strength, 0, 100));
}

void PalimorSimParent::IncrementAge() {
  Age += 1;
  // The year step runs before the hero's own, so this is the hero's age of last year.
  const int heroAge = HeroAge();
  // The bond loosens at 13, 18, 23 and so on up to 53, nine times in all.
  if (heroAge >= 13 && heroAge <= 53 && (heroAge - 13) % 5 == 0) ImpactRelationshipStrength(-1);

  const auto country = PlaceOfResidence ? PlaceOfResidence->Country : nullptr;
  // The Retired test makes the retirement happen, and be logged, only once. Without a country
  // there is no retirement age to compare with.
  if (!Retired && country && Age >= country->GetRetirementAgeForGender(Gender)) {
    Retired = true;
    const auto life = CurrentLife::Life();
    if (life && life->LifeLog) {
      life->LifeLog->Log(std::string("My ") + (Gender == GENDER::_FEMALE ? "mother" : "father") +
                         " retired.");
    }
  }
}

float PalimorSimParent::WillingnessToFundSchoolScore() const {
  // A plain average, so one strong side can make up for a weak one: 30, 90 and 60 give 60.
  return (Att_generosity + Att_money + RelationshipStrength) / 3.0f;
}

float PalimorSimParent::AskForMoneyAmount() {
  const int heroAge = HeroAge();
  // Zero means nothing has been given yet. After a gift at hero age 20, requests at 21 and 22 get
  // nothing and 23 is the next chance.
  if (_heroAgeAtLastMoneyRequest != 0 && heroAge - _heroAgeAtLastMoneyRequest < 3) return 0.0f;
  // A parent this ungenerous gives nothing, however rich or close. These refusals are not
  // recorded, so they do not start the three-year wait.
  if (Att_generosity < 10.0f) return 0.0f;
  if ((Att_generosity + RelationshipStrength + Att_money) / 3.0f < 20.0f) return 0.0f;

  // The base rises with the hero's age and is multiplied by a factor for the parent's wealth; the
  // starting factor of 1000 remains for Att_money 98 and above.
  const int base = heroAge < 19 ? 2 : (heroAge <= 29 ? 20 : 50);
  int factor = 1000;
  if (Att_money < 10.0f)
    factor = 1;
  else if (Att_money < 30.0f)
    factor = 2;
  else if (Att_money < 50.0f)
    factor = 4;
  else if (Att_money < 70.0f)
    factor = 10;
  else if (Att_money < 90.0f)
    factor = 30;
  else if (Att_money < 98.0f)
    factor = 50;
  // The draw of 0 to 20 varies the gift between 90 and 110 percent. A hero of 25 with a parent at
  // Att_money 60 has 20 * 10 = 200 and receives 180 to 220.
  const int r = GetRandomNumber(0, 21);
  _heroAgeAtLastMoneyRequest = heroAge;
  return static_cast<float>(base * factor) * static_cast<float>(r + 90) / 100.0f;
}

bool PalimorSimParent::WillAgreeToSpendTime() {
  const int heroAge = HeroAge();
  // The answer may rest on a draw, so it is kept for the whole hero age and asking again cannot
  // change it.
  if (_heroAgeAtLastSpendTimeRequest == heroAge) return _lastSpendTimeRequestOutcome;
  bool agrees = false;
  // From strength 25 the parent always agrees, from 10 up to 25 half the time, and below 10 never.
  if (RelationshipStrength >= 25.0f)
    agrees = true;
  else if (RelationshipStrength >= 10.0f)
    agrees = GetRandomNumber(0, 2) == 0;
  _lastSpendTimeRequestOutcome = agrees;
  _heroAgeAtLastSpendTimeRequest = heroAge;
  return agrees;
}
