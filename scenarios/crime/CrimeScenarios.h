// The registration list of the arrest, prison, fight and street-encounter scenarios: every class of the
// folder that can be made from its name alone. The others are made by their callers with what they are
// about: PalimorScenarioCrimeSentence (the crime), PalimorScenarioSentenceAppeal and PalimorScenarioPrisonRiot
// (chained by the prison profile), PalimorScenarioArgueInbound, PalimorScenarioAttackInbound and
// PalimorScenarioAttackOutbound (who quarrels or fights). The occupation button makes
// PalimorScenarioProfilePrison with the hero's prison term.
#pragma once

#include <span>

#include "engine/ScenarioRegistry.h"

class CrimeScenarios {
 public:
  CrimeScenarios() = delete;
  static std::span<const ScenarioRegistry::Entry> Entries();
};
