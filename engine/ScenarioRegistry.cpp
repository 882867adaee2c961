// The registry and the game's registration lists.
#include "engine/ScenarioRegistry.h"

#include "engine/PalimorScenario.h"
#include "scenarios/career/CareerScenarios.h"
#include "scenarios/crime/CrimeScenarios.h"
#include "scenarios/dilemmas/DilemmaScenarios.h"
#include "scenarios/family/FamilyScenarios.h"
#include "scenarios/health/HealthScenarios.h"
#include "scenarios/leisure/LeisureScenarios.h"

namespace {

// The engine's own classes that can be made from their name alone. (The cannot-afford message needs
// its arguments, so it is not here.)
const ScenarioRegistry::Entry kEngineScenarios[] = {
    ScenarioRegistry::Register<PalimorScenario>(),
};

}  // namespace

void ScenarioRegistry::Add(std::span<const Entry> entries) {
  for (const Entry& entry : entries) {
    // Checked before Find, which builds a std::string from the name and must not be given a null
    // pointer.
    if (!entry.className || !entry.make) {
      m_problems.push_back("a registration without a name or a factory");
      continue;
    }
    if (Find(entry.className)) {
      m_problems.push_back(std::string("scenario class registered twice: ") + entry.className);
      continue;
    }
    // The place is the index the entry is about to get, so this must run before push_back: with
    // three entries stored, the new one gets 3. The key is a view of the name's characters, not a
    // copy, so the name must outlive the registry.
    m_places.emplace(entry.className, m_entries.size());
    m_entries.push_back(entry);
  }
}

const ScenarioRegistry::Entry* ScenarioRegistry::Find(const std::string& className) const {
  const auto place = m_places.find(className);
  // The pointer leads into `m_entries`, and a later Add may move the entries, so it should not be
  // kept.
  return place == m_places.end() ? nullptr : &m_entries[place->second];
}

std::shared_ptr<PalimorScenario> ScenarioRegistry::Create(const std::string& className) const {
  const Entry* entry = Find(className);
  // The factory runs on every call, so each caller gets a new scenario.
  return entry ? entry->make() : nullptr;
}

bool ScenarioRegistry::Contains(const std::string& className) const { return Find(className) != nullptr; }

std::vector<std::string> ScenarioRegistry::ClassNames() const {
  std::vector<std::string> names;
  for (const Entry& entry : m_entries) names.emplace_back(entry.className);
  return names;
}

const ScenarioRegistry& ScenarioRegistry::Game() {
  // Built once, on the first call, and constant afterwards. The order of the lists decides which
  // entry wins when two share a name.
  static const ScenarioRegistry registry = [] {
    ScenarioRegistry r;
    r.Add(kEngineScenarios);
    r.Add(FamilyScenarios::Entries());
    r.Add(CareerScenarios::Entries());
    r.Add(HealthScenarios::Entries());
    r.Add(CrimeScenarios::Entries());
    r.Add(LeisureScenarios::Entries());
    r.Add(DilemmaScenarios::Entries());
    return r;
  }();
  return registry;
}
