// The hero's father or mother: relationship, career text, retirement, generosity, money and
// religiousness, the yearly step, the inheritance and the answers to the parent profile's requests.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/PalimorSimPerson.h"

class PalimorDataBirthCircumstance;

class PalimorSimParent : public PalimorSimPerson {
 public:
  float RelationshipStrength = 0.0f;  // 0..100
  // Null until a career has been looked for; empty when none was found.
  std::optional<std::string> CareerString;
  bool Retired = false;
  int TimesAskedForMoney = 0;
  int HeroAgeAtLastSpendTime = 0;
  int HeroAgeAtLastMourn = 0;
  float Att_generosity = 0.0f;
  float Att_money = 0.0f;  // how wealthy
  float Att_religiousness = 0.0f;

  PalimorSimParent();
  // Only the person constructor of the same shape.
  PalimorSimParent(bool initFromSaved, bool initWithNewRandomHero);
  // The father of a new hero: a man of the hero's birth family name.
  explicit PalimorSimParent(std::shared_ptr<PalimorSimPerson> hero);
  // The mother, made after the father. heroFather is null and fatherType 3 when there is no father;
  // her age is kept inside the birth circumstance's range, and a married mother takes after the father.
  PalimorSimParent(std::shared_ptr<PalimorSimPerson> hero, std::shared_ptr<PalimorSimParent> heroFather,
                   int fatherType, std::shared_ptr<PalimorDataBirthCircumstance> birthCircumstance);

  void SetupMoneyAttribute();  // one of four wealth bands, each equally likely
  // Within 10 below to 9 above the other parent's value, clamped to 0..100.
  static float GetAttributeOfSimilarValueToOtherParentAttribute(float otherParentAttribute);
  // The common end of the father and mother constructors: residence, planned death, retirement.
  void InitEverythingElseAsParentOfHero(std::shared_ptr<PalimorSimPerson> hero);
  // Asks the life for a job for this parent; keeps CareerString when none comes.
  void TryToFindCareer();
  // The career text of profiles and the birth log ("Retired", "Student", "Unemployed", ...), looking
  // for a career first while none has been looked for and the parent is not rich.
  std::string GetCareerStringWithIndefiniteArticle(bool useArticle);

  // Hides the person's Die: the last parent to die leaves an inheritance by wealth and relationship.
  void Die();
  void ImpactRelationshipStrength(int impactScore);
  // Hides the person's step: ages, wears the relationship at fixed hero ages, may retire.
  void IncrementAge();

  float WillingnessToFundSchoolScore() const;
  // The money handed over, or 0; a paid request blocks new ones for three hero years.
  float AskForMoneyAmount();
  // The same answer for every request within one hero age.
  bool WillAgreeToSpendTime();

 private:
  // Answers remembered for one hero age; not saved, so a load forgets them.
  int _heroAgeAtLastMoneyRequest = 0;
  int _heroAgeAtLastSpendTimeRequest = 0;
  bool _lastSpendTimeRequestOutcome = false;
};
