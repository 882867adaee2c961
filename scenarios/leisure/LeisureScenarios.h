// The registration list of the leisure scenarios (gym, library, lottery, social media, offers, outings,
// trips, the rewarded-video offer): every class of the folder that can be made from its name alone. The
// trips a vacation plan chains are made by it: PalimorScenarioVacationFamily, PalimorScenarioVacation.
// The toolbar makes these with theirs: PalimorScenarioProfileHero, PalimorScenarioVacationPlanning.
#pragma once

#include <span>

#include "engine/ScenarioRegistry.h"

class LeisureScenarios {
 public:
  LeisureScenarios() = delete;
  static std::span<const ScenarioRegistry::Entry> Entries();
};
