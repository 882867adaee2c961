// The registration list of the family, love and death scenarios: every class of the folder that can be made
// from its name alone. The classes that need the model objects they are about are made by their
// callers with those objects: PalimorScenarioDeathRelative, PalimorScenarioWedding.
// The toolbar panels make these with theirs: PalimorScenarioProfileParent, PalimorScenarioProfileLover,
// PalimorScenarioProfileChild, PalimorScenarioChildAdopt.
#pragma once

#include <span>

#include "engine/ScenarioRegistry.h"

class FamilyScenarios {
 public:
  FamilyScenarios() = delete;
  static std::span<const ScenarioRegistry::Entry> Entries();
};
