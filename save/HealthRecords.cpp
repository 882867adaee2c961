// The save tables of the death, disease, doctor, addiction and crime records.
#include "save/HealthRecords.h"

#include "data/PalimorDataAnimal.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "data/PalimorDataWitchRemedy.h"
#include "model/CrimeTypes.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimDoctor.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "save/CatalogueRecords.h"
#include "save/PersonRecords.h"
#include "save/PlaceRecords.h"

using kestrum::RecordTable;
using kestrum::SaveTag;
using R = kestrum::SaveRules;

// The members after DescriptiveSentence that name a drug, disease, animal, remedy or surgery are
// catalogue records, saved through the tables of CatalogueRecords.h, so a death keeps a full copy
// of its cause.
const RecordTable<PalimorSimDeath>& SaveTable(SaveTag<PalimorSimDeath>) {
  using T = PalimorSimDeath;
  // DeathType is checked against 24 named values, 9 general causes and 15 failed rescues, and not
  // against a span. A new cause of death must be added to this list as well as to the enum, or it
  // stays outside the rule.
  static const RecordTable<T> table{
      {"DeathType", &T::DeathType, kestrum::SaveValueRule::OneOf({DEATH_TYPE::_NATURAL, DEATH_TYPE::_DISEASE, DEATH_TYPE::_FLUKE, DEATH_TYPE::_KILLED, DEATH_TYPE::_OVERDOSE, DEATH_TYPE::_ANIMAL, DEATH_TYPE::_POISON, DEATH_TYPE::_SUICIDE, DEATH_TYPE::_PLASTIC_SURGERY, DEATH_TYPE::_FAILED_RESCUE_DROWNING, DEATH_TYPE::_FAILED_RESCUE_TRAIN_TRACKS, DEATH_TYPE::_FAILED_RESCUE_FIRE, DEATH_TYPE::_FAILED_RESCUE_SUICIDE, DEATH_TYPE::_FAILED_RESCUE_STABBING, DEATH_TYPE::_FAILED_RESCUE_CHILD_TREE, DEATH_TYPE::_FAILED_RESCUE_MUGGING, DEATH_TYPE::_FAILED_RESCUE_CAR_WRECK, DEATH_TYPE::_FAILED_RESCUE_UNCONSCIOUS_PERSON, DEATH_TYPE::_FAILED_RESCUE_BANK_ROBBERY, DEATH_TYPE::_FAILED_RESCUE_OVERDOSE, DEATH_TYPE::_FAILED_RESCUE_HEART_ATTACK, DEATH_TYPE::_FAILED_RESCUE_SNAKE, DEATH_TYPE::_FAILED_RESCUE_DOG_MAULING, DEATH_TYPE::_FAILED_RESCUE_GORILLA})},
      {"DescriptiveSentence", &T::DescriptiveSentence},
      {"OverdoseDrug", &T::OverdoseDrug},
      {"FatalDisease", &T::FatalDisease},
      {"KillerAnimal", &T::KillerAnimal},
      {"FatalWitchRemedy", &T::FatalWitchRemedy},
      {"FatalPlasticSurgery", &T::FatalPlasticSurgery},
      {"AgeAtDeath", &T::AgeAtDeath, R::Age()},
      {"Inheritence", &T::Inheritence},
  };
  return table;
}

// DiseaseType brings the whole catalogue record with it, while YearsSuffered and BodyPart belong
// to this one case of the disease.
const RecordTable<PalimorSimDisease>& SaveTable(SaveTag<PalimorSimDisease>) {
  using T = PalimorSimDisease;
  static const RecordTable<T> table{
      {"YearsSuffered", &T::YearsSuffered},
      {"DiseaseType", &T::DiseaseType},
      {"BodyPart", &T::BodyPart, R::Name()},
  };
  return table;
}

// Name has no text rule here, unlike the Name of the catalogue tables. Both Att_ members go
// through R::Percent().
const RecordTable<PalimorSimDoctor>& SaveTable(SaveTag<PalimorSimDoctor>) {
  using T = PalimorSimDoctor;
  static const RecordTable<T> table{
      {"Name", &T::Name},
      {"Gender", &T::Gender, kestrum::SaveValueRule::Range(GENDER::_MALE, GENDER::_BOTH)},
      {"Att_cost", &T::Att_cost, R::Percent()},
      {"Att_competence", &T::Att_competence, R::Percent()},
  };
  return table;
}

// The drug is saved as a record, not as a name to look up, so the addiction can be read back
// without the drug catalogue.
const RecordTable<PalimorSimAddiction>& SaveTable(SaveTag<PalimorSimAddiction>) {
  using T = PalimorSimAddiction;
  static const RecordTable<T> table{
      {"YearsSuffered", &T::YearsSuffered},
      {"Drug", &T::Drug},
  };
  return table;
}

// The crime type's range starts at _NONE, so a crime without a type still fits the rule.
// PlaceOfCrime is a record of its own, and the place's fields are described by its own table, not
// here.
const RecordTable<PalimorSimCrime>& SaveTable(SaveTag<PalimorSimCrime>) {
  using T = PalimorSimCrime;
  static const RecordTable<T> table{
      {"CrimeType", &T::CrimeType, kestrum::SaveValueRule::Range(CRIME_TYPE::_NONE, CRIME_TYPE::_DATING_A_MINOR)},
      {"AgeAtTimeOfCrime", &T::AgeAtTimeOfCrime, R::Age()},
      {"PlaceOfCrime", &T::PlaceOfCrime},
  };
  return table;
}
