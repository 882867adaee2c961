// Scenario classes by name: the random draw and the tests create a scenario from its class name.
// One explicit registration list per scenario folder (no self-registering statics, which a static
// library may drop); each entry reads the class's own name constant, so key and class cannot drift.
//
//   const ScenarioRegistry::Entry kFamilyScenarios[] = {
//       ScenarioRegistry::Register<PalimorScenarioLoveDate>(),
//       ...
//   };
// and that list added to ScenarioRegistry::Game() in ScenarioRegistry.cpp.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class PalimorScenario;

class ScenarioRegistry {
public:
  using Factory = std::shared_ptr<PalimorScenario> (*)();
  struct Entry {
    const char* className;
    Factory make;
  };

  // Creates the class with its parameterless constructor (which also makes its hidden dialog).
  template <class T>
  static std::shared_ptr<PalimorScenario> Make() {
    return std::make_shared<T>();
  }
  template <class T>
  static constexpr Entry Register() {
    return Entry{T::kClassName, &Make<T>};
  }

  ScenarioRegistry() = default;
  // Adds a folder's list. A name already present is reported in Problems() and the first kept.
  void Add(std::span<const Entry> entries);

  // Null for a name that is not registered. The name must match exactly.
  std::shared_ptr<PalimorScenario> Create(const std::string& className) const;
  bool Contains(const std::string& className) const;
  // In registration order.
  std::vector<std::string> ClassNames() const;
  const std::vector<std::string>& Problems() const { return m_problems; }

  // Every scenario class of the game.
  static const ScenarioRegistry& Game();

private:
  const Entry* Find(const std::string& className) const;

  std::vector<Entry> m_entries;
  // Each entry's place by its name: the random draw makes a few scenarios by name every year.
  std::unordered_map<std::string_view, size_t> m_places;
  std::vector<std::string> m_problems;
};
