// The persons a life meets and the jobs of its relatives: dating candidates, newborns, adoption
// children, random people, and the job search by a score that partners and parents go through.
#include <functional>
#include <stdexcept>

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "model/CurrentLife.h"
#include "model/DeathTypes.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "platform/services/PlatformLog.h"

namespace {

// Draws of a candidate's name before a shared family name is let stand; a country offers enough
// family names for this never to matter.
constexpr int kMaxCandidateNameDraws = 1000;

int Draw(int min, int max) {
  return PalimorLife::GetRandomNumber(min, max);
}

// What the generators read of the current hero; a life without one reads as a boy of 0 nowhere.
struct HeroFacts {
  int age = 0;
  int gender = GENDER::_MALE;
  int sexuality = SEXUALITY::_UNDECIDED;
  std::shared_ptr<PalimorSimPlace> place;
  std::shared_ptr<PalimorDataCountry> country;
  std::string fullName;
  std::string lastName;
};

HeroFacts ReadHero() {
  HeroFacts facts;
  const auto hero = CurrentLife::Hero();
  if (!hero) return facts;
  facts.age = hero->Age;
  facts.gender = hero->Gender;
  facts.sexuality = hero->Sexuality;
  facts.place = hero->PlaceOfResidence;
  facts.country = facts.place ? facts.place->Country : nullptr;
  if (hero->Name) {
    facts.fullName = hero->Name->FullName();
    facts.lastName = hero->Name->LastName;
  }
  return facts;
}

std::shared_ptr<PalimorSimPersonName> NameFrom(const std::shared_ptr<PalimorDataCountry>& country, int gender,
                                               bool canBeCustom) {
  if (!country) return std::make_shared<PalimorSimPersonName>();
  return country->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(gender, canBeCustom, true);
}

int LifeExpectancy(const std::shared_ptr<PalimorDataCountry>& country, int gender) {
  return country ? country->GetLifeExpectancyForGender(gender) : 0;
}

// Most people die within eight years of their life expectancy, of disease when before it; one in
// fifteen dies by a fluke at the age `flukeAge` gives. Either way some year after `age`: the year
// step lets a person die only when the age reaches the planned one.
std::shared_ptr<PalimorSimDeath> PlannedDeath(int lifeExpectancy, int age, const std::function<int()>& flukeAge) {
  auto death = std::make_shared<PalimorSimDeath>(DEATH_TYPE::_NATURAL);
  int type = DEATH_TYPE::_FLUKE;
  if (Draw(0, 15) != 0) {
    death->AgeAtDeath = lifeExpectancy + Draw(0, 16) - 8;
    if (death->AgeAtDeath <= age) death->AgeAtDeath = age + 1;
    type = death->AgeAtDeath < lifeExpectancy ? DEATH_TYPE::_DISEASE : DEATH_TYPE::_NATURAL;
  } else {
    death->AgeAtDeath = flukeAge();
    if (death->AgeAtDeath <= age) death->AgeAtDeath = age + 1;
  }
  death->UpdateDeathType(type);
  return death;
}

std::string FullNameOf(const PalimorSimPerson& person) {
  return person.Name ? person.Name->FullName() : std::string();
}

std::string LastNameOf(const PalimorSimPerson& person) {
  return person.Name ? person.Name->LastName : std::string();
}

// Whether the person meets the career's own limits of gender, age, smarts and looks (0: no limit).
bool Fits(const PalimorDataCareer& career, const PalimorSimPerson& person) {
  return (career.Gender == GENDER::_BOTH || career.Gender == person.Gender) &&
         (career.MaxAge == 0 || career.MaxAge >= person.Age) &&
         (career.MinIntelligence == 0 || static_cast<float>(career.MinIntelligence) <= person.Att_intelligence) &&
         (career.MinAppearance == 0 || static_cast<float>(career.MinAppearance) <= person.Att_appearance);
}

}  // namespace

std::shared_ptr<PalimorSimLover> PalimorLife::GenerateLoverCandidate() {
  const HeroFacts hero = ReadHero();
  auto lover = std::make_shared<PalimorSimLover>(false, false);
  const int otherGender = hero.gender == GENDER::_MALE ? GENDER::_FEMALE : GENDER::_MALE;
  switch (hero.sexuality) {
    case SEXUALITY::_UNDECIDED:
    case SEXUALITY::_HETERO:
      lover->Gender = otherGender;
      lover->Sexuality = SEXUALITY::_HETERO;
      break;
    case SEXUALITY::_HOMO:
      lover->Gender = hero.gender;
      lover->Sexuality = SEXUALITY::_HOMO;
      break;
    case SEXUALITY::_BI:
      lover->Gender = Draw(0, 2) == 0 ? hero.gender : otherGender;
      lover->Sexuality = SEXUALITY::_BI;
      break;
    default:
      lover->Gender = GENDER::_MALE;
      lover->Sexuality = SEXUALITY::_HETERO;
      break;
  }

  // A candidate who shares the hero's family name would read as a relative.
  lover->Name = NameFrom(hero.country, lover->Gender, true);
  int draws = 1;
  while (!hero.lastName.empty() && lover->Name->LastName == hero.lastName && draws < kMaxCandidateNameDraws) {
    lover->Name = NameFrom(hero.country, lover->Gender, true);
    ++draws;
  }
  if (!hero.lastName.empty() && lover->Name->LastName == hero.lastName) {
    kestrum::PlatformLog::Error("Every family name drawn for a dating candidate was the hero's own; the country has "
                                "too few family names.");
  }
  lover->PlaceOfResidence = hero.place;

  const int firstOffset = Draw(0, 16);
  int offset = 0;
  if (hero.age < 18) {
    offset = Draw(0, 4) - 2;
  } else if (hero.age <= 30) {
    offset = firstOffset - 8;
  } else {
    offset = Draw(0, 3) <= 1 ? Draw(0, 20) - 10 : Draw(0, 40) - 20;
  }
  lover->Age = (hero.age > 80 ? 75 : hero.age) + offset;
  if (hero.age >= 18 && lover->Age <= 15) lover->Age = 16;

  const int lifeExpectancy = LifeExpectancy(hero.country, lover->Gender);
  const int age = lover->Age;
  lover->Death = PlannedDeath(lifeExpectancy, age, [&] {
    const int span = lifeExpectancy - age >= 2 ? lifeExpectancy - age : 1;
    return age + Draw(0, span) + 1;
  });
  lover->Retired = hero.country && age >= hero.country->GetRetirementAgeForGender(lover->Gender);
  return lover;
}

std::shared_ptr<PalimorSimChild> PalimorLife::GenerateChildWithParents(
    const std::vector<std::shared_ptr<PalimorSimPerson>>& parentsArray) {
  if (parentsArray.size() < 2 || !parentsArray[0] || !parentsArray[1]) {
    throw std::invalid_argument("A child is made of two parents.");
  }
  const PalimorSimPerson& first = *parentsArray[0];
  const PalimorSimPerson& second = *parentsArray[1];
  const HeroFacts hero = ReadHero();

  auto child = std::make_shared<PalimorSimChild>(false, false);
  child->RelationshipStatus = CHILD_RELATIONSHIP_STATUS::_NORMAL;
  child->RelationshipStrength = 100.0f;
  child->ChildType = CHILD_TYPE::_NATURAL;
  child->Gender = Draw(0, 2) != 0 ? GENDER::_FEMALE : GENDER::_MALE;
  child->Alive = true;
  child->Age = 0;
  child->PlaceOfBirth = hero.place;
  child->PlaceOfResidence = hero.place;

  // The family name comes from the father's side.
  const bool motherFirst = first.Gender == GENDER::_FEMALE;
  child->MotherNameString = FullNameOf(motherFirst ? first : second);
  child->FatherNameString = FullNameOf(motherFirst ? second : first);
  child->LastNameAtBirth = LastNameOf(motherFirst ? second : first);

  const int lifeExpectancy = LifeExpectancy(hero.country, child->Gender);
  child->Death = PlannedDeath(lifeExpectancy, 0, [&] { return Draw(0, lifeExpectancy) + 1; });

  child->Att_happiness = 100.0f;
  child->Att_health = 100.0f;
  child->Att_karma = 50.0f;
  child->Att_intelligence = (first.Att_intelligence + second.Att_intelligence) / 2.0f;
  child->Att_appearance = (first.Att_appearance + second.Att_appearance) / 2.0f;
  child->Att_discipline = (first.Att_discipline + second.Att_discipline) / 2.0f;

  // The hero is not this child's parent of the hero's gender.
  const std::string& heroSide = hero.gender == GENDER::_MALE ? child->FatherNameString : child->MotherNameString;
  if ((hero.gender == GENDER::_MALE || hero.gender == GENDER::_FEMALE) && heroSide != hero.fullName) {
    child->ChildType = CHILD_TYPE::_ADOPTED;
  }
  return child;
}

std::shared_ptr<PalimorSimChild> PalimorLife::GenerateAdoptionChild() {
  const auto father = GenerateRandomPersonOfGenderAndCanBeCustom(GENDER::_MALE, false);
  const auto mother = GenerateRandomPersonOfGenderAndCanBeCustom(GENDER::_FEMALE, false);
  auto child = GenerateChildWithParents({father, mother});
  child->Name = NameFrom(ReadHero().country, child->Gender, true);
  child->Age = Draw(0, 7) + 1;
  if (child->Death->AgeAtDeath <= child->Age) child->Death->AgeAtDeath = child->Age + 1;
  // The birth parents stay unnamed; the family name they gave stays.
  child->FatherNameString.clear();
  child->MotherNameString.clear();
  return child;
}

std::shared_ptr<PalimorSimGenericPerson> PalimorLife::GenerateRandomPersonOfGenderAndCanBeCustom(int gender,
                                                                                                 bool canBeCustom) {
  const HeroFacts hero = ReadHero();
  auto person = std::make_shared<PalimorSimGenericPerson>(false, false);
  person->Gender = gender;
  person->Sexuality = SEXUALITY::_HETERO;
  person->PlaceOfBirth = hero.place;
  person->PlaceOfResidence = hero.place;
  person->Name = NameFrom(hero.country, gender, canBeCustom);
  person->Age = hero.age + Draw(0, 20) - 10;
  if (person->Age <= 15) person->Age = 16;
  return person;
}

std::shared_ptr<PalimorSimJob> PalimorLife::GenerateJobForLover(const PalimorSimLover& lover) {
  return GenerateJobForPersonWithCareerAttributeScore(lover,
                                                      (lover.Att_intelligence + (100.0f - lover.Att_craziness)) * 0.5f);
}

std::shared_ptr<PalimorSimJob> PalimorLife::GenerateJobForParent(const PalimorSimParent& parent) {
  return GenerateJobForPersonWithCareerAttributeScore(parent, parent.Att_money);
}

std::shared_ptr<PalimorSimJob> PalimorLife::GenerateJobForPersonWithCareerAttributeScore(
    const PalimorSimPerson& person, float careerAttributeScore) {
  // No career takes anyone of 18 or younger, so there is nothing to look for.
  if (person.Age <= 18) return nullptr;

  int level = SCHOOL_TYPE::_HIGH;
  bool graduate = false;
  if (careerAttributeScore > 80.0f && person.Age > 24) {
    level = SCHOOL_TYPE::_PHARMACY + Draw(0, 8);  // one of the schools after university
    graduate = true;
  } else if (careerAttributeScore > 50.0f && person.Age > 20) {
    level = SCHOOL_TYPE::_UNDERGRADUATE;
  }

  // The careers drawn, in the order the search found them; the job is made for the one chosen.
  std::vector<std::shared_ptr<PalimorDataCareer>> careers;
  if (person.Att_appearance > 80.0f && person.Age < 30) {
    for (int draw = 0; draw < 5; ++draw) {
      if (auto career = PalimorDataHub::GetRandomCareerForAppearance(static_cast<int>(person.Att_appearance)))
        careers.push_back(std::move(career));
    }
  }
  // Up to 500 weighted draws from a career set that stays as it is meanwhile.
  const PalimorDataHub::CareerDraw randomCareer;
  for (int draw = 0; draw < 250 && careers.size() <= 70; ++draw) {
    const auto& career = randomCareer.Next();
    if (career && career->RequiredEducation == level) careers.push_back(career);
  }
  if (careers.size() < 100) {
    for (int draw = 0; draw < 250 && careers.size() <= 100; ++draw) {
      const auto& career = randomCareer.Next();
      if (!career) continue;
      const int education = career->RequiredEducation;
      const bool wanted = graduate ? education == SCHOOL_TYPE::_UNDERGRADUATE
                                   : education == SCHOOL_TYPE::_HIGH || education == SCHOOL_TYPE::_COMMUNITY_COLLEGE;
      if (wanted) careers.push_back(career);
    }
  }

  for (const auto& career : PalimorReference::RandomizeOrderOfMutableArray(careers)) {
    if (!Fits(*career, person)) continue;
    auto job = std::make_shared<PalimorSimJob>(false);
    job->Career = career;
    job->SeniorityTrackPositionZI = career->EstimatedSeniorityTrackPositionZIForAge(person.Age);
    job->Company = person.PlaceOfResidence ? person.PlaceOfResidence->GetRandomCompanyForCompanyType(career->CompanyType)
                                           : nullptr;
    return job;
  }
  return nullptr;
}
