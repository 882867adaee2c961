// The save tables of the death, disease, doctor, addiction and crime records.
#include "save/HealthRecords.h"

#include "data/PalimorDataAnimal.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "data/PalimorDataWitchRemedy.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimDoctor.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "save/CatalogueRecords.h"
#include "save/PersonRecords.h"
#include "save/PlaceRecords.h"

using kestrum::RecordTable;
using kestrum::SaveTag;

const RecordTable<PalimorSimDeath>& SaveTable(SaveTag<PalimorSimDeath>) {
  using T = PalimorSimDeath;
  static const RecordTable<T> table{
      {"DeathType", &T::DeathType},
      {"DescriptiveSentence", &T::DescriptiveSentence},
      {"OverdoseDrug", &T::OverdoseDrug},
      {"FatalDisease", &T::FatalDisease},
      {"KillerAnimal", &T::KillerAnimal},
      {"FatalWitchRemedy", &T::FatalWitchRemedy},
      {"FatalPlasticSurgery", &T::FatalPlasticSurgery},
      {"AgeAtDeath", &T::AgeAtDeath},
      {"Inheritence", &T::Inheritence},
  };
  return table;
}

const RecordTable<PalimorSimDisease>& SaveTable(SaveTag<PalimorSimDisease>) {
  using T = PalimorSimDisease;
  static const RecordTable<T> table{
      {"YearsSuffered", &T::YearsSuffered},
      {"DiseaseType", &T::DiseaseType},
      {"BodyPart", &T::BodyPart},
  };
  return table;
}

const RecordTable<PalimorSimDoctor>& SaveTable(SaveTag<PalimorSimDoctor>) {
  using T = PalimorSimDoctor;
  static const RecordTable<T> table{
      {"Name", &T::Name},
      {"Gender", &T::Gender},
      {"Att_cost", &T::Att_cost},
      {"Att_competence", &T::Att_competence},
  };
  return table;
}

const RecordTable<PalimorSimAddiction>& SaveTable(SaveTag<PalimorSimAddiction>) {
  using T = PalimorSimAddiction;
  static const RecordTable<T> table{
      {"YearsSuffered", &T::YearsSuffered},
      {"Drug", &T::Drug},
  };
  return table;
}

const RecordTable<PalimorSimCrime>& SaveTable(SaveTag<PalimorSimCrime>) {
  using T = PalimorSimCrime;
  static const RecordTable<T> table{
      {"CrimeType", &T::CrimeType},
      {"AgeAtTimeOfCrime", &T::AgeAtTimeOfCrime},
      {"PlaceOfCrime", &T::PlaceOfCrime},
  };
  return table;
}
