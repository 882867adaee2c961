// Small pieces of a hand-built life for the scenario tests: places in named countries, occupations,
// relatives, belongings and presentation-log entries.
#pragma once

#include <memory>
#include <string>

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "engine/PalimorLife.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimCarRepair.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimEmigration.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"

namespace kestrum::test::fixtures {

// Makes a new country record and a new place on each call, so two calls with the same name share
// nothing and may carry different ages. The city is named after the country: "Home" gives "Home
// City".
inline std::shared_ptr<PalimorSimPlace> PlaceIn(const std::string& country, int schoolLeavingAge = 18,
                                                int drivingAge = 16) {
  auto data = std::make_shared<PalimorDataCountry>();
  data->Name = country;
  data->SchoolLeavingAge = schoolLeavingAge;
  data->DrivingAge = drivingAge;
  auto place = std::make_shared<PalimorSimPlace>();
  place->City = country + " City";
  place->Country = data;
  return place;
}

// A past, and a residence in "Home" (school-leaving age 18, driving age 16).
inline void Settle(PalimorLife& life) {
  // Made through Make, so the model, which reads the controller's past, sees this one.
  if (!life.Past) life.Past = PalimorSimPast::Make();
  // The residence has to be settled before the birthplace, which borrows it when missing; in the
  // other order a fresh hero would end up without a birthplace. Places that a test set beforehand
  // are kept.
  if (!life.Hero->PlaceOfResidence) life.Hero->PlaceOfResidence = PlaceIn("Home");
  if (!life.Hero->PlaceOfBirth) life.Hero->PlaceOfBirth = life.Hero->PlaceOfResidence;
}

// Passes the name on exactly as given, once per round; zero or a negative count logs nothing.
inline void Presented(PalimorLife& life, const std::string& className, int times) {
  for (int i = 0; i < times; ++i)
    life.LogScenarioPresentation(className);
}

// The previous occupation is simply replaced. It is not filed in the life's past, so a test that
// needs a history must add one itself.
inline void PutInPrison(PalimorSimHero& hero) {
  hero.Occupation = std::make_shared<PalimorSimOccupationPrisoner>();
}

// The returned record is the very object the hero holds, so a test can go on to set years, tuition
// or a major on it after the call.
inline std::shared_ptr<PalimorSimOccupationStudent> PutInSchool(PalimorSimHero& hero, int schoolType) {
  auto student = std::make_shared<PalimorSimOccupationStudent>();
  student->SchoolType = schoolType;
  student->SchoolStatus = SCHOOL_STATUS::_IN_PROGRESS;
  hero.Occupation = student;
  return student;
}

// Builds the chain from the inside out: the career data, the job that points to it, then the
// employee record that points to the job.
inline std::shared_ptr<PalimorSimOccupationEmployee> GiveJob(PalimorSimHero& hero,
                                                             const std::string& career = "Clerk",
                                                             bool couldUpsetParents = false, int years = 0) {
  auto data = std::make_shared<PalimorDataCareer>();
  data->Career = career;
  data->CouldUpsetParents = couldUpsetParents;
  auto job = std::make_shared<PalimorSimJob>();
  job->Career = data;
  auto employee = std::make_shared<PalimorSimOccupationEmployee>();
  employee->Job = job;
  employee->YearsCompleted = years;
  hero.Occupation = employee;
  return employee;
}

inline std::shared_ptr<PalimorSimOccupationMilitary> PutInMilitary(PalimorSimHero& hero) {
  auto military = std::make_shared<PalimorSimOccupationMilitary>();
  hero.Occupation = military;
  return military;
}

// Fills the life's single lover slot, so a second call replaces the first lover. The name is the
// same each time.
inline std::shared_ptr<PalimorSimLover> AddLover(PalimorLife& life, int gender,
                                                 int status = LOVER_RELATIONSHIP_STATUS::_DATING,
                                                 float strength = 50, float craziness = 0) {
  auto lover = std::make_shared<PalimorSimLover>();
  lover->Alive = true;
  lover->Gender = gender;
  lover->RelationshipStatus = status;
  lover->RelationshipStrength = strength;
  lover->Att_craziness = craziness;
  lover->Name = std::make_shared<PalimorSimPersonName>("Robin", "Vale", false);
  life.Lover = lover;
  return lover;
}

// Gender picks the slot: _FEMALE fills Mother and any other value fills Father, replacing whoever
// was there. With alive false the slot still holds a parent, marked as dead, rather than being
// empty.
inline std::shared_ptr<PalimorSimParent> AddParent(PalimorLife& life, int gender, bool alive = true) {
  auto parent = std::make_shared<PalimorSimParent>();
  parent->Gender = gender;
  parent->Alive = alive;
  (gender == GENDER::_FEMALE ? life.Mother : life.Father) = parent;
  return parent;
}

// A living child in the hero's country of residence (Settle first).
inline std::shared_ptr<PalimorSimChild> AddChild(PalimorLife& life, int age, float strength = 50,
                                                 float smarts = 50) {
  auto child = std::make_shared<PalimorSimChild>();
  child->Alive = true;
  child->Age = age;
  child->RelationshipStrength = strength;
  child->Att_intelligence = smarts;
  // The child shares the hero's current place object. Giving the hero another place later leaves
  // the child where it was.
  child->PlaceOfResidence = life.Hero->PlaceOfResidence;
  life.ChildArray.push_back(child);
  return child;
}

inline std::shared_ptr<PalimorSimCar> AddCar(PalimorLife& life, bool underRepair = false) {
  auto car = std::make_shared<PalimorSimCar>();
  if (underRepair) car->ActiveRepair = std::make_shared<PalimorSimCarRepair>();
  life.CarArray.push_back(car);
  return car;
}

inline std::shared_ptr<PalimorSimHouse> AddHouse(PalimorLife& life) {
  auto house = std::make_shared<PalimorSimHouse>();
  life.HouseArray.push_back(house);
  return house;
}

// Two addictions made with the same drug name still have separate drug records, so changing one
// leaves the other alone.
inline void AddAddiction(PalimorSimHero& hero, const std::string& drugName, bool showsInTests) {
  auto drug = std::make_shared<PalimorDataDrug>();
  drug->Name = drugName;
  drug->SusceptibleToDrugTests = showsInTests;
  auto addiction = std::make_shared<PalimorSimAddiction>();
  addiction->Drug = drug;
  hero.AddictionArray.push_back(addiction);
}

// The disease belongs to nobody until the caller attaches it. The three impact scores are plain
// ints in the order health, happiness, looks, so swapped arguments would still compile.
inline std::shared_ptr<PalimorSimDisease> MakeDisease(const std::string& name, int health, int happiness,
                                                      int looks, int seriousness = 3,
                                                      bool singleYear = false) {
  auto type = std::make_shared<PalimorDataDiseaseType>();
  type->Name = name;
  type->HealthImpactScore = health;
  type->HappinessImpactScore = happiness;
  type->AppearanceImpactScore = looks;
  type->SeriousnessScore = seriousness;
  type->SingleYearDisease = singleYear;
  auto disease = std::make_shared<PalimorSimDisease>();
  disease->DiseaseType = type;
  return disease;
}

}  // namespace kestrum::test::fixtures
