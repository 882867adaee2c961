// The life's presentation log: which scenario classes were shown, and at what age of the hero.
#include <climits>

#include "engine/PalimorLife.h"
#include "engine/PalimorScenario.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/PalimorSimHero.h"
#include "platform/text/LetterCase.h"

// Builds a list of showings in the order they happen, each stamped with the hero's age (0 without
// a hero); the queries below derive counts and gaps from that list alone, matching names without
// regard to ASCII case.
void PalimorLife::LogScenarioPresentation(const std::string& scenarioName) {
  ScenarioLogArray.push_back(std::make_shared<PalimorScenarioTimestamp>(scenarioName, Hero ? Hero->Age : 0));
}

int PalimorLife::PresentedCountForScenario(const std::string& scenarioName) const {
  int count = 0;
  for (const auto& entry : ScenarioLogArray)
    if (entry && kestrum::EqualIgnoringAsciiCase(entry->ScenarioName, scenarioName)) ++count;
  return count;
}

int PalimorLife::YearsSinceScenario(const PalimorScenario& scenario) const {
  return YearsSinceScenario(scenario.ClassName());
}

int PalimorLife::YearsSinceScenario(const std::string& scenarioName) const {
  // Walks from the newest entry back, so the first match is the latest showing.
  for (auto it = ScenarioLogArray.rbegin(); it != ScenarioLogArray.rend(); ++it) {
    if (!*it || !kestrum::EqualIgnoringAsciiCase((*it)->ScenarioName, scenarioName)) continue;
    const long long years = static_cast<long long>(Hero ? Hero->Age : 0) - (*it)->HeroAge;
    if (years > INT_MAX) return INT_MAX;
    if (years < INT_MIN) return INT_MIN;
    return static_cast<int>(years);
  }
  // Never shown counts as the longest possible gap, which passes GetRandomPushScenario's two-year
  // test.
  return INT_MAX;
}
