// Counting and printing the classes the lives reached.
#include "tools/autoplay/ScenarioClassTable.h"

#include <cstdio>
#include <set>

// Copying the names into a set drops repeats, so a class shown five times in one life adds 1, not
// 5.
void ScenarioClassTable::CountLife(const std::vector<std::string>& presentedClassNames) {
  for (const std::string& name : std::set<std::string>(presentedClassNames.begin(), presentedClassNames.end()))
    ++m_livesShowing[name];
}

std::vector<ScenarioClassTable::Row> ScenarioClassTable::Rows(
    const std::vector<std::string>& registeredClassNames) const {
  std::vector<Row> rows;
  // Serves only the membership test below; the rows follow the vector, since the set would sort
  // them by name.
  const std::set<std::string> registered(registeredClassNames.begin(), registeredClassNames.end());
  for (const std::string& name : registeredClassNames) {
    // A lookup with find adds no entry, so this method can stay const; a class without one gets 0.
    const auto it = m_livesShowing.find(name);
    rows.push_back({name, it == m_livesShowing.end() ? 0 : it->second, true});
  }
  // The map runs in name order, so the unregistered rows come out alphabetically.
  for (const auto& [name, lives] : m_livesShowing)
    if (!registered.count(name)) rows.push_back({name, lives, false});
  return rows;
}

std::string ScenarioClassTable::Format(const std::vector<std::string>& registeredClassNames) const {
  std::string text = "scenario classes, by lives in which each was shown (* not in the registry):\n";
  int neverShown = 0;
  for (const Row& row : Rows(registeredClassNames)) {
    char line[160];
    std::snprintf(line, sizeof line, "  %6d  %s%s\n", row.lives, row.className.c_str(), row.registered ? "" : " *");
    text += line;
    if (row.registered && row.lives == 0) ++neverShown;
  }
  // With three registered classes and one of them shown, this reads "2 of 3"; unregistered rows
  // count in neither number.
  text += "registered classes never shown: " + std::to_string(neverShown) + " of " +
          std::to_string(registeredClassNames.size()) + "\n";
  return text;
}
