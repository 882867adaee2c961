// The movie theatre: the place's films are drawn, and no film is found.
#include "scenarios/leisure/PalimorScenarioOpportunityMovie.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"

namespace {

// Shows a cinema dialog that can only be closed. Both availability tests are asked for their
// effect on the hero's place, which refreshes its films, and not for their answer, which is false.
// RefreshScenario and the test for the random draw both go through them, so either one can change
// the films the place holds.
void RefreshTheFilmsWhereTheHeroLives() {
  if (const std::shared_ptr<PalimorSimPlace> place = ScenarioKit::CurrentResidence())
    place->RefreshAvailableMovies();
}

// Both tests, in one order or the other.
bool AnyFilmAvailable() {
  // Because both tests answer false, the || never stops early: whichever order is drawn, the place
  // is refreshed twice.
  if (PalimorReference::GetRandomNumber(0, 2) == 0)
    return PalimorScenarioOpportunityMovie::NormalMovieAvailableRequiringLover(false) ||
           PalimorScenarioOpportunityMovie::ChildrensMovieAvailable();
  return PalimorScenarioOpportunityMovie::ChildrensMovieAvailable() ||
         PalimorScenarioOpportunityMovie::NormalMovieAvailableRequiringLover(false);
}

}  // namespace

PalimorScenarioOpportunityMovie::PalimorScenarioOpportunityMovie() {
  ExteriorTitle = "Leisure";
  Title = "Movie Theater";
}

bool PalimorScenarioOpportunityMovie::NormalMovieAvailableRequiringLover(bool /*requiresLover*/) {
  RefreshTheFilmsWhereTheHeroLives();
  return false;
}

bool PalimorScenarioOpportunityMovie::ChildrensMovieAvailable() {
  RefreshTheFilmsWhereTheHeroLives();
  return false;
}

std::shared_ptr<PalimorSimChild> PalimorScenarioOpportunityMovie::GetChildToGo() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life) return nullptr;
  // The order of ChildArray decides between several suitable children. Both limits are exclusive,
  // so a child must be at least 4, and a relationship of exactly 5 is too weak.
  for (const auto& child : life->ChildArray)
    if (child && child->Alive && child->Age > 3 && child->IsLivingWithHero() &&
        child->RelationshipStrength > 5)
      return child;
  return nullptr;
}

bool PalimorScenarioOpportunityMovie::ScenarioIsEligibleForRandomPush() {
  // Called for the refresh alone; the scenario is never eligible, whatever the place draws.
  NormalMovieAvailableRequiringLover(false);
  ChildrensMovieAvailable();
  return false;
}

void PalimorScenarioOpportunityMovie::RefreshScenario() {
  _isNormalMovie = false;
  _isChildrensMovie = false;
  _goingSolo = false;
  // Neither test ever finds a film, so the theatre always has nothing to show.
  AnyFilmAvailable();
  // No choices are offered below, so this button is the player's only way out.
  HasDismissButton = true;
  Body = "You are unable to find an interesting new film to go see.";
  TableDictionary.Clear();
  ChoiceArray.clear();
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioOpportunityMovie::ShowFromDerived() {
  Show();
}

void PalimorScenarioOpportunityMovie::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
