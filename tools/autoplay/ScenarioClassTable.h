// Which scenario classes a run reached: for every class, the number of lives whose presentation
// log holds it at least once. Registered classes come first, in registration order, shown or not;
// after them the classes that were shown without being registered (those made with arguments).
#pragma once

#include <map>
#include <string>
#include <vector>

class ScenarioClassTable {
 public:
  struct Row {
    std::string className;
    int lives = 0;
    bool registered = true;
    bool operator==(const Row&) const = default;
  };

  // Counts one life from the class names of its presentation log, repeats included.
  void CountLife(const std::vector<std::string>& presentedClassNames);

  std::vector<Row> Rows(const std::vector<std::string>& registeredClassNames) const;
  // One line per row, "  <lives>  <class>", unregistered ones marked, then how many registered
  // classes no life reached.
  std::string Format(const std::vector<std::string>& registeredClassNames) const;

 private:
  std::map<std::string, int> m_livesShowing;
};
