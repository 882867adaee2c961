// The save tables of the persons: each kind writes its own properties, then the 21 person base
// properties, then the base's two lists. Also the name record, the person union, and the making of
// a read hero into the controller's current hero.
#include "save/PersonRecords.h"

#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupation.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "save/HealthRecords.h"
#include "save/OccupationRecords.h"
#include "save/PlaceRecords.h"
#include "shell/GameManager.h"

using kestrum::RecordTable;
using kestrum::SaveTag;
using R = kestrum::SaveRules;
using kestrum::UnionTable;

namespace {

// Builds the maps for persons and their names, and makes a hero that has been read the game
// manager's current one. The two base tables are shared by the five person kinds, each of which
// puts its own entries, if it has some, in front of them. The union picks among those kinds by
// testing the object's Kind(). The codecs for hero and person pointers wrap the tables: writing
// passes straight through, while reading ends with a step that may replace the current hero. That
// step comes after the object has been read, so the order inside both Read methods matters.
const RecordTable<PalimorSimPerson>& PersonBaseProperties() {
  using T = PalimorSimPerson;
  // Occupation is saved through the occupation union, so its value is a pair and not a plain map:
  // a student gives [3, map]. PlaceOfResidence and PlaceOfBirth may be the same record; it is then
  // written in full under both keys, the writer copying the earlier bytes where it can.
  static const RecordTable<T> table{
      {"Name", &T::Name},
      {"PlaceOfResidence", &T::PlaceOfResidence},
      {"Gender", &T::Gender, kestrum::SaveValueRule::Range(GENDER::_MALE, GENDER::_BOTH)},
      {"Alive", &T::Alive},
      {"Age", &T::Age, R::Age()},
      {"Sexuality", &T::Sexuality, kestrum::SaveValueRule::Range(SEXUALITY::_UNDECIDED, SEXUALITY::_BI)},
      {"Occupation", &T::Occupation},
      {"Pregnant", &T::Pregnant, kestrum::SaveValueRule::Range(PREGNANT::_NO, PREGNANT::_FROM_THREESOME)},
      {"Att_happiness", &T::Att_happiness, R::Percent()},
      {"Att_health", &T::Att_health, R::Percent()},
      {"Att_intelligence", &T::Att_intelligence, R::Percent()},
      {"Att_appearance", &T::Att_appearance, R::Percent()},
      {"Att_discipline", &T::Att_discipline, R::Percent()},
      {"Att_karma", &T::Att_karma, R::Percent()},
      {"Att_homo", &T::Att_homo, R::Percent()},
      {"Att_fertility", &T::Att_fertility, R::Percent()},
      {"Att_willpower", &T::Att_willpower, R::Percent()},
      {"PlaceOfBirth", &T::PlaceOfBirth},
      {"GenderAtBirth", &T::GenderAtBirth, kestrum::SaveValueRule::Range(GENDER::_MALE, GENDER::_BOTH)},
      {"NameAtBirth", &T::NameAtBirth},
      {"Death", &T::Death},
  };
  return table;
}

const RecordTable<PalimorSimPerson>& PersonBaseFields() {
  using T = PalimorSimPerson;
  // Kept apart from the 21 properties, and listed after them by each kind, so that the two lists
  // close the map.
  static const RecordTable<T> table{
      {"AddictionArray", &T::AddictionArray},
      {"DiseaseArray", &T::DiseaseArray},
  };
  return table;
}

// Turns a kind into a plain function whose address the union can store, one instance for each
// kind. The comparison is exact, so a person matches at most one of the union's five tests.
template <PalimorSimPerson::PersonKind K>
bool IsPersonKind(const PalimorSimPerson& person) {
  return person.Kind() == K;
}

// Shared by both Read methods below. An empty pointer or a missing manager makes it do nothing, so
// a nil in the file does not clear the current hero. Otherwise the manager and the caller refer to
// the same object, and later changes through either are seen by both.
void BecomeCurrentHero(const std::shared_ptr<PalimorSimHero>& hero) {
  if (hero && GameManager::Inst) GameManager::Inst->_hero_ = hero;
}

}  // namespace

const RecordTable<PalimorSimPersonName>& SaveTable(SaveTag<PalimorSimPersonName>) {
  using T = PalimorSimPersonName;
  static const RecordTable<T> table{
      {"FirstName", &T::FirstName, R::Name()},
      {"LastName", &T::LastName, R::Name()},
      {"ReversesNames", &T::ReversesNames},
      {"IsCustom", &T::IsCustom},
  };
  return table;
}

const RecordTable<PalimorSimHero>& SaveTable(SaveTag<PalimorSimHero>) {
  // A hero has no entries of its own, so the map is 21 properties and 2 lists, 23 in all. That is
  // past the 15 a one-byte map header can hold, so it takes the 16-bit form DE 00 17. The generic
  // person's map below has the same keys; the union number tells the two apart.
  static const RecordTable<PalimorSimHero> table{PersonBaseProperties(), PersonBaseFields()};
  return table;
}

const RecordTable<PalimorSimGenericPerson>& SaveTable(SaveTag<PalimorSimGenericPerson>) {
  static const RecordTable<PalimorSimGenericPerson> table{PersonBaseProperties(), PersonBaseFields()};
  return table;
}

const RecordTable<PalimorSimChild>& SaveTable(SaveTag<PalimorSimChild>) {
  using T = PalimorSimChild;
  // The three name strings are plain texts under the name rule, unlike Name and NameAtBirth in the
  // base entries, which hold name records.
  static const RecordTable<T> table{
      {"RelationshipStatus", &T::RelationshipStatus, kestrum::SaveValueRule::Range(CHILD_RELATIONSHIP_STATUS::_NORMAL, CHILD_RELATIONSHIP_STATUS::_ADOPTED_OUT)},
      {"RelationshipStrength", &T::RelationshipStrength, R::Percent()},
      {"ChildType", &T::ChildType, kestrum::SaveValueRule::Range(CHILD_TYPE::_NATURAL, CHILD_TYPE::_ADOPTED)},
      {"MovedOut", &T::MovedOut},
      {"HeroAgeAtLastSpendTime", &T::HeroAgeAtLastSpendTime, R::Age()},
      {"HeroAgeAtLastMourn", &T::HeroAgeAtLastMourn, R::Age()},
      {"FatherNameString", &T::FatherNameString, R::Name()},
      {"MotherNameString", &T::MotherNameString, R::Name()},
      {"LastNameAtBirth", &T::LastNameAtBirth, R::Name()},
      PersonBaseProperties(),
      PersonBaseFields(),
  };
  return table;
}

const RecordTable<PalimorSimLover>& SaveTable(SaveTag<PalimorSimLover>) {
  using T = PalimorSimLover;
  // RelationshipStatus here ranges over the lover's own enumeration, not the child's, though the
  // key is the same. The sixteen own entries come before the 23 shared ones, which makes 39 in the
  // map.
  static const RecordTable<T> table{
      {"RelationshipAge", &T::RelationshipAge, R::Age()},
      {"MarriageYears", &T::MarriageYears},
      {"EngagementYears", &T::EngagementYears},
      {"RelationshipStatus", &T::RelationshipStatus, kestrum::SaveValueRule::Range(LOVER_RELATIONSHIP_STATUS::_NONE, LOVER_RELATIONSHIP_STATUS::_DIVORCED)},
      {"RelationshipStrength", &T::RelationshipStrength, R::Percent()},
      {"CareerString", &T::CareerString, R::Name()},
      {"Retired", &T::Retired},
      {"HeroAgeAtLastSpendTime", &T::HeroAgeAtLastSpendTime, R::Age()},
      {"TimesCheatedOnHero", &T::TimesCheatedOnHero},
      {"TimesHadThreesome", &T::TimesHadThreesome},
      {"TimesHeroBeggedToStay", &T::TimesHeroBeggedToStay},
      {"DemandedWedding", &T::DemandedWedding},
      {"DemandedHouse", &T::DemandedHouse},
      {"DemandedCar", &T::DemandedCar},
      {"Att_craziness", &T::Att_craziness, R::Percent()},
      {"Att_money", &T::Att_money, R::Percent()},
      PersonBaseProperties(),
      PersonBaseFields(),
  };
  return table;
}

const RecordTable<PalimorSimParent>& SaveTable(SaveTag<PalimorSimParent>) {
  using T = PalimorSimParent;
  static const RecordTable<T> table{
      {"RelationshipStrength", &T::RelationshipStrength, R::Percent()},
      {"CareerString", &T::CareerString, R::Name()},
      {"Retired", &T::Retired},
      {"TimesAskedForMoney", &T::TimesAskedForMoney},
      {"HeroAgeAtLastSpendTime", &T::HeroAgeAtLastSpendTime, R::Age()},
      {"HeroAgeAtLastMourn", &T::HeroAgeAtLastMourn, R::Age()},
      {"Att_generosity", &T::Att_generosity, R::Percent()},
      {"Att_money", &T::Att_money, R::Percent()},
      {"Att_religiousness", &T::Att_religiousness, R::Percent()},
      PersonBaseProperties(),
      PersonBaseFields(),
  };
  return table;
}

const UnionTable<PalimorSimPerson>& SaveTable(SaveTag<PalimorSimPerson>) {
  using K = PalimorSimPerson::PersonKind;
  // Each entry joins a saved number, a kind's table and the test that recognises the kind. For a
  // lover the child test fails and the lover test holds, which gives key 1. The numbers are fixed
  // by existing saves and are written out here, so reordering PersonKind does not alter them.
  static const UnionTable<PalimorSimPerson> table{
      "global::PalimorSimPerson",
      {{0, SaveTag<PalimorSimChild>{}, &IsPersonKind<K::Child>},
       {1, SaveTag<PalimorSimLover>{}, &IsPersonKind<K::Lover>},
       {2, SaveTag<PalimorSimParent>{}, &IsPersonKind<K::Parent>},
       {3, SaveTag<PalimorSimHero>{}, &IsPersonKind<K::Hero>},
       {4, SaveTag<PalimorSimGenericPerson>{}, &IsPersonKind<K::GenericPerson>}}};
  return table;
}

namespace kestrum {

void SaveCodec<std::shared_ptr<PalimorSimHero>>::Write(MessagePackWriter& w,
                                                       const std::shared_ptr<PalimorSimHero>& hero) {
  SaveTable(SaveTag<PalimorSimHero>{}).WriteShared(w, hero.get());
}

std::shared_ptr<PalimorSimHero> SaveCodec<std::shared_ptr<PalimorSimHero>>::Read(MessagePackReader& r) {
  std::shared_ptr<PalimorSimHero> hero = SaveTable(SaveTag<PalimorSimHero>{}).ReadShared(r);
  // The hero's whole map has been read by now, so code that runs while its members are being read
  // still finds the previous hero in the manager.
  BecomeCurrentHero(hero);
  return hero;
}

void SaveCodec<std::shared_ptr<PalimorSimPerson>>::Write(MessagePackWriter& w,
                                                         const std::shared_ptr<PalimorSimPerson>& person) {
  SaveTable(SaveTag<PalimorSimPerson>{}).WriteShared(w, person.get());
}

std::shared_ptr<PalimorSimPerson> SaveCodec<std::shared_ptr<PalimorSimPerson>>::Read(MessagePackReader& r) {
  std::shared_ptr<PalimorSimPerson> person = SaveTable(SaveTag<PalimorSimPerson>{}).ReadShared(r);
  // The kind is checked before the cast because static_pointer_cast makes no check at run time: on
  // a lover or a parent it would yield a hero pointer to an object that is not one. The cast
  // pointer shares ownership with person, so no second hero is made. Other kinds, and nil, are
  // returned without touching the manager.
  if (person && person->Kind() == PalimorSimPerson::PersonKind::Hero) {
    BecomeCurrentHero(std::static_pointer_cast<PalimorSimHero>(person));
  }
  return person;
}

}  // namespace kestrum
