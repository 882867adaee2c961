// The registration list of the school, work, money and property scenarios: every class of the folder that can
// be made from its name alone. The classes that need the model objects they are about are made by their
// callers with those objects: PalimorScenarioSchoolGraduate, PalimorScenarioSchoolFund,
// PalimorScenarioMilitaryTermination,
// PalimorScenarioJobTermination, PalimorScenarioRepossession, PalimorScenarioRepossessionWarning,
// PalimorScenarioCarScrap, PalimorScenarioCarRepair, and the repair outcome the repair and the accident
// chain, PalimorScenarioCarRepairOutcome.
// The toolbar panels make these with theirs: PalimorScenarioProfileSchool,
// PalimorScenarioSchoolPostUniversity, PalimorScenarioProfileJob, PalimorScenarioJobApply,
// PalimorScenarioProfileMilitary, PalimorScenarioMilitaryApply, PalimorScenarioCarForSale,
// PalimorScenarioProfileCar, PalimorScenarioHouseForSale, PalimorScenarioProfileHouse.
#pragma once

#include <span>

#include "engine/ScenarioRegistry.h"

class CareerScenarios {
 public:
  CareerScenarios() = delete;
  static std::span<const ScenarioRegistry::Entry> Entries();
};
