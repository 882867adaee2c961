// The registration list of the health scenarios (diseases and doctors, alternative medicine, addictions,
// plastic surgery): every class of the folder that can be made from its name alone. The classes that need
// the model objects they are about are made by their callers with those objects:
// PalimorScenarioDiseaseContract, PalimorScenarioDiseaseCure, PalimorScenarioAddictionContract,
// PalimorScenarioAddictionCure, PalimorScenarioDoctorTreatments, PalimorScenarioPlasticSurgery.
// The toolbar panels make these with theirs: PalimorScenarioAlternativeDoctors,
// PalimorScenarioPlasticSurgeons.
#pragma once

#include <span>

#include "engine/ScenarioRegistry.h"

class HealthScenarios {
 public:
  HealthScenarios() = delete;
  static std::span<const ScenarioRegistry::Entry> Entries();
};
