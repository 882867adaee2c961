// The registration list of the dilemmas (smuggling, found drugs, witnessed crimes, ethical and best-friend
// dilemmas): every class of the folder, each made from its name alone.
#pragma once

#include <span>

#include "engine/ScenarioRegistry.h"

class DilemmaScenarios {
 public:
  DilemmaScenarios() = delete;
  static std::span<const ScenarioRegistry::Entry> Entries();
};
