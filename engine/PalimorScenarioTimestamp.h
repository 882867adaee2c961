// One entry of the life's presentation log: the class name of a shown scenario and the hero's age at
// the time. Saved with the life.
#pragma once

#include <string>
#include <utility>

class PalimorScenarioTimestamp {
public:
  std::string ScenarioName;
  int HeroAge = 0;

  PalimorScenarioTimestamp() = default;
  PalimorScenarioTimestamp(std::string scenarioName, int heroAge) : ScenarioName(std::move(scenarioName)), HeroAge(heroAge) {}

  // "Age {0}: {1}".
  std::string Description() const { return "Age " + std::to_string(HeroAge) + ": " + ScenarioName; }
  void Save() {}
};
