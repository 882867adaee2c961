// The plain dialog of a scenario class whose full content is still to come: its title, one neutral
// sentence and a single "Continue" choice, so the year can show it and the player can answer it;
// and the model readings several stand-ins share.
#pragma once

#include <memory>
#include <string>

class PalimorScenario;
class PalimorSimCar;
class PalimorSimChild;
class PalimorSimHero;
class PalimorSimOccupation;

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

  // What the still-applies tests read of the current life; each is false without one.
  // The hero or the life's partner is pregnant.
  static bool SomeoneIsPregnant();
  // The car is still one of the life's cars.
  static bool StillOwned(const std::shared_ptr<PalimorSimCar>& car);
  // The child is alive and still lives with the hero.
  static bool StillLivesWithHero(const std::shared_ptr<PalimorSimChild>& child);
  // The hero's occupation is still this very job, service or enrolment (ScenarioKit::HeroStillHolds).
  static bool HeroStillHolds(const std::shared_ptr<PalimorSimOccupation>& occupation);
};
