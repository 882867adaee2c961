// The person base: its constructors (empty, random, random new hero, custom hero), the attribute
// rolls, the person texts, conception and the person generator.
#include "model/PalimorSimPerson.h"

#include <sstream>
#include <stdexcept>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimOccupation.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "platform/random/RandomGenerator.h"

// Builds persons in three ways, from blank to a complete newborn hero, and supplies the rolls and
// texts shared by derived types such as the parent. Both new-hero constructors first settle
// birthplace, birth gender and birth name, then call SetupEverythingElseForNewHero, which derives
// the living state from them. All draws go through one shared generator whose upper bound is
// exclusive. Ageing, dying and conceiving change only the person's own fields; wider consequences
// are left to the callers or derived types.
PalimorSimPerson::PalimorSimPerson(PersonKind kind) : m_kind(kind) {}

PalimorSimPerson::PalimorSimPerson(PersonKind kind, bool initFromSaved, bool initWithNewRandomHero)
    : m_kind(kind) {
  // A person to be loaded gets only its kind here, and no random numbers are drawn for it.
  if (initFromSaved) return;
  Alive = true;
  // For a new hero these values are rolled again in SetupEverythingElseForNewHero; for any other
  // new person they are the final ones.
  SetupAttributes();
  if (!initWithNewRandomHero) return;

  PlaceOfBirth = PalimorDataHub::GetRandomBirthPlaceForNewLife();
  // Checked before the country is dereferenced for the names; the exception means no half-built
  // hero exists.
  if (!PlaceOfBirth || !PlaceOfBirth->Country) {
    throw std::runtime_error("The catalogue holds no birth country for a new life.");
  }
  const PalimorDataCountry& country = *PlaceOfBirth->Country;
  // Gives 0 or 1, and has to precede the first name, which is picked for that gender.
  GenderAtBirth = GetRandomNumber(0, 2);
  const std::string first = country.GetRandomFirstNameForGender(GenderAtBirth);
  const std::string last = country.GetRandomLastNameAndCanBeCustom(false);
  NameAtBirth = std::make_shared<PalimorSimPersonName>(first, last, country.ReversesNames);
  Sexuality = SEXUALITY::_UNDECIDED;
  SetupEverythingElseForNewHero();
}

// An unknown country code or a null name throws before anything is set up. The gender is stored as
// given, without a range check.
PalimorSimPerson::PalimorSimPerson(PersonKind kind, std::shared_ptr<PalimorSimPersonName> name, int gender,
                                   const std::string& countryCode, const std::string& city)
    : m_kind(kind) {
  auto country = PalimorDataHub::GetCountryForCountryCode(countryCode);
  if (!country) throw std::invalid_argument("No country has the code \"" + countryCode + "\".");
  if (!name) throw std::invalid_argument("A custom hero needs a name.");
  PlaceOfBirth = std::make_shared<PalimorSimPlace>(city, std::move(country));
  GenderAtBirth = gender;
  NameAtBirth = std::move(name);
  Sexuality = SEXUALITY::_UNDECIDED;
  SetupEverythingElseForNewHero();
}

void PalimorSimPerson::SetupAttributes() {
  Att_happiness = static_cast<float>(GetRandomNumber(0, 101));
  Att_health = static_cast<float>(GetRandomNumber(0, 101));
  Att_intelligence = static_cast<float>(GetRandomNumber(0, 101));
  Att_appearance = static_cast<float>(GetRandomNumber(0, 101));
  Att_discipline = static_cast<float>(GetRandomNumber(0, 101));
  Att_karma = static_cast<float>(GetRandomNumber(0, 101));
  // Three people in four feel next to no same-sex attraction.
  const int homoBound = GetRandomNumber(0, 4) != 0 ? 10 : 101;
  // Yields 0 to 9 for three people in four and 0 to 100 for the rest.
  Att_homo = static_cast<float>(GetRandomNumber(0, homoBound));
  // Four people in five get 90 to 100, the fifth anything from 0 to 100. Only the chosen branch
  // draws a number.
  Att_fertility = GetRandomNumber(0, 5) != 0 ? static_cast<float>(90 + GetRandomNumber(0, 11))
                                             : static_cast<float>(GetRandomNumber(0, 101));
  Att_willpower = static_cast<float>(GetRandomNumber(0, 101));
}

// Requires PlaceOfBirth, GenderAtBirth and NameAtBirth to be set already, as name, residence,
// gender and lifespan are all derived from them.
void PalimorSimPerson::SetupEverythingElseForNewHero() {
  const bool reverses = PlaceOfBirth && PlaceOfBirth->Country && PlaceOfBirth->Country->ReversesNames;
  // A separate object: the hero's own name is never marked custom, even when the birth name was.
  Name = NameAtBirth
             ? std::make_shared<PalimorSimPersonName>(NameAtBirth->FirstName, NameAtBirth->LastName, reverses)
             : std::make_shared<PalimorSimPersonName>();
  Age = 0;
  Alive = true;
  // Residence and birthplace are the same shared object at first, so a move should assign a new
  // place, not edit this one.
  PlaceOfResidence = PlaceOfBirth;
  Gender = GenderAtBirth;
  AddictionArray.clear();
  DiseaseArray.clear();
  Pregnant = PREGNANT::_NO;
  SetupAttributes();
  // Must follow SetupAttributes, which would overwrite it: a hero starts with happiness 50 to 99
  // and health 80 to 99, while the other attributes keep their full spread.
  Att_happiness = static_cast<float>(50 + GetRandomNumber(0, 50));
  Att_health = static_cast<float>(80 + GetRandomNumber(0, 20));
  Death = std::make_shared<PalimorSimDeath>(0);
  const int lifeExpectancy = PlaceOfResidence && PlaceOfResidence->Country
                                 ? PlaceOfResidence->Country->GetLifeExpectancyForGender(Gender)
                                 : 0;
  // Shifts the expectancy by -8 to +7 years: with 76, the planned age is 68 to 83. Residence and
  // gender must be set before the lookup.
  Death->AgeAtDeath = lifeExpectancy + GetRandomNumber(0, 16) - 8;
}

// Does not compare the new age with Death->AgeAtDeath; acting on the planned age is up to the
// caller.
void PalimorSimPerson::IncrementAge() {
  Age += 1;
}

// Clears only the flag, leaving Death and the other fields as they are. PalimorSimParent hides
// this method with its own, which also deals with the inheritance.
void PalimorSimPerson::Die() {
  Alive = false;
}

std::string PalimorSimPerson::GenderString() const {
  // Equal current and birth genders give the plain word; otherwise the current gender is named
  // with the transgender prefix.
  if (Gender == GenderAtBirth) return Gender == GENDER::_MALE ? "male" : "female";
  return Gender == GENDER::_MALE ? "transgender male" : "transgender female";
}

std::string PalimorSimPerson::GenderOffspringString() const {
  return Gender == GENDER::_MALE ? "son" : "daughter";
}

std::string PalimorSimPerson::SexualityString() const {
  switch (Sexuality) {
    case SEXUALITY::_UNDECIDED:
    case SEXUALITY::_HETERO:
      // Undecided and hetero persons share this rule: an Att_homo of 10 reads as straight, 40 as
      // in the closet, and 15 itself still as straight.
      return Att_homo <= 15.0f ? "Straight" : "In the Closet";
    case SEXUALITY::_HOMO:
      return "Gay";
    case SEXUALITY::_BI:
      return "Bi";
    default:
      return "";
  }
}

int PalimorSimPerson::Emoji() const {
  return PalimorEmojiHub::EmojiForPerson(*this);
}

// Returns true only when this call started the pregnancy; an existing one is never overwritten.
bool PalimorSimPerson::ImpregnateAttemptWithType(int pregnantType) {
  if (Pregnant != PREGNANT::_NO) return false;
  // Ages below 13 or above 54 keep 0, which no roll can fall under, so the attempt fails.
  int chance = 0;
  if (Age >= 13 && Age <= 17)
    chance = 40;
  else if (Age >= 18 && Age <= 34)
    chance = 70;
  else if (Age >= 35 && Age <= 39)
    chance = 40;
  else if (Age >= 40 && Age <= 44)
    chance = 25;
  else if (Age >= 45 && Age <= 49)
    chance = 10;
  else if (Age >= 50 && Age <= 54)
    chance = 3;
  // The fertility roll is drawn only when the age roll passes.
  if (chance > GetRandomNumber(0, 100) && Att_fertility > static_cast<float>(GetRandomNumber(0, 100))) {
    Pregnant = pregnantType;
    return true;
  }
  return false;
}

float PalimorSimPerson::AnnualCostOfLiving() const {
  return 0.0f;
}

std::string PalimorSimPerson::Description() const {
  // Name, place, occupation and death may each be unset, so they print as "null" instead of being
  // dereferenced.
  auto name = [](const std::shared_ptr<PalimorSimPersonName>& n) {
    return n ? n->FullName() : std::string("null");
  };
  auto place = [](const std::shared_ptr<PalimorSimPlace>& p) {
    return p ? p->Description() : std::string("null");
  };
  std::ostringstream text;
  text << "AddictionArray = " << AddictionArray.size() << " addiction(s)\n"
       << "DiseaseArray = " << DiseaseArray.size() << " disease(s)\n"
       << "Name = " << name(Name) << "\n"
       << "PlaceOfResidence = " << place(PlaceOfResidence) << "\n"
       << "Gender = " << Gender << "\n"
       << "Alive = " << (Alive ? "true" : "false") << "\n"
       << "Age = " << Age << "\n"
       << "Sexuality = " << Sexuality << "\n"
       << "Occupation = " << (Occupation ? std::to_string(Occupation->OccupationType) : std::string("null"))
       << "\n"
       << "Pregnant = " << Pregnant << "\n"
       << "Att_happiness = " << Att_happiness << "\n"
       << "Att_health = " << Att_health << "\n"
       << "Att_intelligence = " << Att_intelligence << "\n"
       << "Att_appearance = " << Att_appearance << "\n"
       << "Att_discipline = " << Att_discipline << "\n"
       << "Att_karma = " << Att_karma << "\n"
       << "Att_homo = " << Att_homo << "\n"
       << "Att_fertility = " << Att_fertility << "\n"
       << "Att_willpower = " << Att_willpower << "\n"
       << "PlaceOfBirth = " << place(PlaceOfBirth) << "\n"
       << "GenderAtBirth = " << GenderAtBirth << "\n"
       << "NameAtBirth = " << name(NameAtBirth) << "\n"
       << "Death = " << (Death ? std::to_string(Death->AgeAtDeath) : std::string("null")) << "\n";
  return text.str();
}

kestrum::RandomGenerator& PalimorSimPerson::Rng() {
  // Created on the first call and then shared by all persons, so every draw advances the same
  // sequence and adding or removing one shifts the later results.
  static kestrum::RandomGenerator generator;
  return generator;
}

// The minimum can come up, the maximum cannot: (0, 101) covers 0 to 100.
int PalimorSimPerson::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}
