// The movie theatre of the activities panel. Looking for a film lets the place draw this year's
// films, yet none is ever found: the dialog says so and only closes.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataMovie;
class PalimorSimChild;

class PalimorScenarioOpportunityMovie : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioOpportunityMovie";

  PalimorScenarioOpportunityMovie();
  std::string ClassName() const override { return kClassName; }

  // Asks both availability tests, which answer false.
  bool ScenarioIsEligibleForRandomPush() override;
  void ShowFromDerived() override;

  // Asks both availability tests in an order drawn anew, then builds the dialog and the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  // Each lets the hero's place draw its films of the year and answers false: no film is offered.
  static bool NormalMovieAvailableRequiringLover(bool requiresLover);
  static bool ChildrensMovieAvailable();
  // The first child older than 3 who lives with the hero with a relationship above 5; null for none.
  static std::shared_ptr<PalimorSimChild> GetChildToGo();

  std::shared_ptr<PalimorDataMovie> _movie;
  std::string _movieTitle;
  bool _isNormalMovie = false;
  bool _isChildrensMovie = false;
  bool _goingSolo = false;
  std::shared_ptr<PalimorSimChild> _childToGo;
};
