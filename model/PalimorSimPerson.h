// The common base of every simulated person: identity, the nine attributes, occupation, pregnancy,
// death record, diseases and addictions, and the making of a random or a custom new hero.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/PersonTypes.h"

namespace kestrum {
class RandomGenerator;
}

class PalimorSimAddiction;
class PalimorSimDeath;
class PalimorSimDisease;
class PalimorSimOccupation;
class PalimorSimPersonName;
class PalimorSimPlace;

// Abstract: only its five kinds are made. There are no virtual operations; each kind hides
// IncrementAge, Die and AnnualCostOfLiving with its own, called through the concrete type. Records are
// owned through std::shared_ptr made from the concrete kind, which deletes through that kind, so the
// destructor is protected and not virtual.
class PalimorSimPerson {
 public:
  // The concrete kind, fixed when the object is made. Lets a holder of the base tell the kind
  // without virtual operations (the save file's person union needs it).
  enum class PersonKind { Child, Lover, Parent, Hero, GenericPerson };
  PersonKind Kind() const { return m_kind; }

  std::vector<std::shared_ptr<PalimorSimAddiction>> AddictionArray;  // in the order acquired
  std::vector<std::shared_ptr<PalimorSimDisease>> DiseaseArray;      // in the order contracted
  std::shared_ptr<PalimorSimPersonName> Name;
  std::shared_ptr<PalimorSimPlace> PlaceOfResidence;
  int Gender = 0;  // GENDER
  bool Alive = false;
  int Age = 0;
  int Sexuality = 0;                                 // SEXUALITY
  std::shared_ptr<PalimorSimOccupation> Occupation;  // null: not in school, work, service or prison
  int Pregnant = 0;                                  // PREGNANT
  float Att_happiness = 0.0f;
  float Att_health = 0.0f;
  float Att_intelligence = 0.0f;
  float Att_appearance = 0.0f;
  float Att_discipline = 0.0f;
  float Att_karma = 0.0f;
  float Att_homo = 0.0f;
  float Att_fertility = 0.0f;
  float Att_willpower = 0.0f;
  std::shared_ptr<PalimorSimPlace> PlaceOfBirth;
  int GenderAtBirth = 0;  // GENDER
  std::shared_ptr<PalimorSimPersonName> NameAtBirth;
  // From birth on: the planned age of death; type, sentence and cause once dead.
  std::shared_ptr<PalimorSimDeath> Death;

  // Rolls the nine attributes as whole numbers.
  void SetupAttributes();
  // Completes a new hero from PlaceOfBirth, GenderAtBirth and NameAtBirth: age 0, alive, living where
  // born, a fresh Name object equal to NameAtBirth (never custom), attributes, and a planned age of
  // death around the country's life expectancy.
  void SetupEverythingElseForNewHero();

  void IncrementAge();  // Age + 1
  void Die();           // Alive = false

  // "male"/"female", or "transgender male"/"transgender female" once Gender differs from GenderAtBirth.
  std::string GenderString() const;
  std::string GenderOffspringString() const;  // "son" or "daughter"
  // "Straight" (or "In the Closet" above Att_homo 15) while undecided or hetero, "Gay", "Bi"; else empty.
  std::string SexualityString() const;
  int Emoji() const;  // picture index for the person

  // One conception attempt: false, drawing nothing, while already pregnant; otherwise an age-based
  // chance and then a fertility roll, and on success Pregnant = pregnantType.
  bool ImpregnateAttemptWithType(int pregnantType);
  float AnnualCostOfLiving() const;  // 0; the hero and the child hide it with their own
  std::string Description() const;   // diagnostic: one "key = value" line per member

  // The person generator, shared by every kind of person.
  static kestrum::RandomGenerator& Rng();
  // A whole number n with min <= n < max from Rng(); min when max <= min.
  static int GetRandomNumber(int min, int max);

 protected:
  // Each constructor creates the two empty lists. Kinds pass their own PersonKind.
  explicit PalimorSimPerson(PersonKind kind);
  // initFromSaved: nothing more. Otherwise alive with rolled attributes, and with
  // initWithNewRandomHero a complete random new hero born in a random birthplace (throws
  // std::runtime_error when the catalogue has no birth country to offer).
  PalimorSimPerson(PersonKind kind, bool initFromSaved, bool initWithNewRandomHero);
  // The custom hero: born in a new place for city in the country of countryCode, with the caller's
  // name object as NameAtBirth. Throws std::invalid_argument when countryCode names no country or
  // there is no name.
  PalimorSimPerson(PersonKind kind, std::shared_ptr<PalimorSimPersonName> name, int gender,
                   const std::string& countryCode, const std::string& city);
  ~PalimorSimPerson() = default;

 private:
  PersonKind m_kind;
};
