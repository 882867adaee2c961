// A child hero is invited by friends or neighbours to this year's children's film. Going pleases the
// hero and counts the film as watched; turning them down costs a little. Nothing in the game brings
// it yet: the random draw never picks it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataMovie;

class PalimorScenarioOpportunityChildhoodMovie : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioOpportunityChildhoodMovie";

  PalimorScenarioOpportunityChildhoodMovie();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False when the hero's place has no children's film.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The place's children's film and the inviters drawn anew, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  // Lets the hero's place draw its films of the year and answers false.
  static bool MovieAvailable();

  std::shared_ptr<PalimorDataMovie> _movie;
  std::string _movieTitle;
  std::string _inviterString;   // may hold "<pronoun>"
  std::string _inviterPronoun;  // "them", "him" or "her"
};
