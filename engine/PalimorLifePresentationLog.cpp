// The life's presentation log: which scenario classes were shown, and at what age of the hero.
#include <cctype>
#include <climits>

#include "engine/PalimorLife.h"
#include "engine/PalimorScenario.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/PalimorSimHero.h"

namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

void PalimorLife::LogScenarioPresentation(const std::string& scenarioName) {
  ScenarioLogArray.push_back(std::make_shared<PalimorScenarioTimestamp>(scenarioName, Hero ? Hero->Age : 0));
}

int PalimorLife::PresentedCountForScenario(const std::string& scenarioName) const {
  int count = 0;
  for (const auto& entry : ScenarioLogArray)
    if (entry && SameNameIgnoringCase(entry->ScenarioName, scenarioName)) ++count;
  return count;
}

int PalimorLife::YearsSinceScenario(const PalimorScenario& scenario) const {
  return YearsSinceScenario(scenario.ClassName());
}

int PalimorLife::YearsSinceScenario(const std::string& scenarioName) const {
  for (auto it = ScenarioLogArray.rbegin(); it != ScenarioLogArray.rend(); ++it) {
    if (!*it || !SameNameIgnoringCase((*it)->ScenarioName, scenarioName)) continue;
    const long long years = static_cast<long long>(Hero ? Hero->Age : 0) - (*it)->HeroAge;
    if (years > INT_MAX) return INT_MAX;
    if (years < INT_MIN) return INT_MIN;
    return static_cast<int>(years);
  }
  return INT_MAX;
}
