// The plain dialog of a scenario class whose full content is still to come: its title, one neutral
// sentence and a single "Continue" choice, so the year can show it and the player can answer it.
#pragma once

#include <string>

class PalimorScenario;
class PalimorSimChild;
class PalimorSimHero;

class ScenarioPlaceholder {
 public:
  ScenarioPlaceholder() = delete;

  static constexpr const char* kContinue = "Continue";

  // Sets the title and body and replaces the choices with the one "Continue" button.
  static void Fill(PalimorScenario& scenario, const std::string& title, const std::string& body);

  // The school type of the hero's current enrolment; 0 when the hero is not in school.
  static int CurrentSchoolType(const PalimorSimHero& hero);
  // The child's relationship without "adopted ", capitalised: "Son" or "Daughter".
  static std::string ChildCaption(const PalimorSimChild& child);
};
