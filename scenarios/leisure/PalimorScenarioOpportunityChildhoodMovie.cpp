// A children's film with friends: going or staying home.
#include "scenarios/leisure/PalimorScenarioOpportunityChildhoodMovie.h"

#include <vector>

#include "data/PalimorDataMovie.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"

// Invites the hero to the children's film held by the place of residence and settles the answer.
// RefreshScenario copies the film and its title from the place, then draws who invites and how the
// sentence runs. ChoiceSelectedAtIndex reuses those members, so the result and the log speak of
// the same film and inviters as the dialog. The film itself is drawn by the place, which
// MovieAvailable can ask for; the refresh only reads what is there.
PalimorScenarioOpportunityChildhoodMovie::PalimorScenarioOpportunityChildhoodMovie() {
  ExteriorTitle = "Childhood";
  Title = "Movie Theater";
  HasDismissButton = false;
}

bool PalimorScenarioOpportunityChildhoodMovie::MovieAvailable() {
  if (const std::shared_ptr<PalimorSimPlace> place = ScenarioKit::CurrentResidence())
    place->RefreshAvailableMovies();
  return false;
}

bool PalimorScenarioOpportunityChildhoodMovie::ScenarioIsEligibleForRandomPush() {
  return false;
}

bool PalimorScenarioOpportunityChildhoodMovie::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimPlace> place = ScenarioKit::CurrentResidence();
  // Only looks at the film the place already holds and does not draw one, so the place's films
  // must have been refreshed earlier.
  return place && place->AvailableChildrensMovie;
}

void PalimorScenarioOpportunityChildhoodMovie::RefreshScenario() {
  const std::shared_ptr<PalimorSimPlace> place = ScenarioKit::CurrentResidence();
  _movie = place ? place->AvailableChildrensMovie : nullptr;
  // The title is held apart from the film and may be missing, in which case the text is left with
  // an empty title.
  _movieTitle =
      place && place->AvailableChildrensMovieTitle ? *place->AvailableChildrensMovieTitle : std::string();
  // Emptied before the test for a film, so a dialog without one does not keep the rows and buttons
  // of an earlier showing.
  TableDictionary.Clear();
  ChoiceArray.clear();
  if (!_movie) {
    // Only a direct Show without a film gets here: let the player close it.
    HasDismissButton = true;
    PalimorScenario::RefreshScenario();
    return;
  }
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Without a hero the wording falls back to the one for a boy.
  const bool girl = hero && hero->Gender == GENDER::_FEMALE;
  // Three of the four inviters are groups; only the neighbour next door replaces this with "him"
  // or "her".
  _inviterPronoun = "them";
  switch (PalimorReference::GetRandomNumber(0, 4)) {
    case 0:
      // The marker stays in the stored text because the dialog needs "some of your friends from
      // school" and the log "some of my friends from school".
      _inviterString = "some of <pronoun> friends from school";
      break;
    case 1:
      _inviterString =
          ScenarioKit::Fill("some of the {0} in <pronoun> neighborhood", {girl ? "girls" : "boys"});
      break;
    case 2:
      _inviterString = ScenarioKit::Fill("the {0} next door", {girl ? "boy" : "girl"});
      _inviterPronoun = girl ? "him" : "her";
      break;
    default:
      _inviterString = ScenarioKit::Fill("the cool {0} at school", {girl ? "girls" : "kids"});
      break;
  }
  // The pronoun also decides the verb: "them" takes "have" and "ask", a single inviter "has" and
  // "asks".
  const bool many = _inviterPronoun == "them";
  const std::string verb = PalimorReference::GetRandomNumber(0, 2) == 0
                               ? ScenarioKit::Fill("{0} invited you", {many ? "have" : "has"})
                               : ScenarioKit::Fill("{0} if you want", {many ? "ask" : "asks"});
  // Each phrase must read on after "to go". A girl invited by the neighbour may get "The boy next
  // door asks if you want to go to the movies with him."
  const std::string activity = ScenarioKit::DrawQuip({"see the hot new kids movie with " + _inviterPronoun,
                                                     "to the movies", "to the movies with " + _inviterPronoun,
                                                     "catch a flick with " + _inviterPronoun});
  Body = PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::Fill(
             "{0} {1} to go {2}.", {ScenarioKit::WithPronoun(_inviterString, "your"), verb, activity})) +
         "\n\nWhat will you do?";
  TableDictionary.Set("Film", _movieTitle);
  TableDictionary.Set("Genre", _movie->GenreString());
  // The word "yeah" marks acceptance in ChoiceSelectedAtIndex, so it must stay in this title and
  // out of the refusals below.
  ChoiceArray.emplace_back("Yeah, I'll go with " + _inviterPronoun, false, true);
  ChoiceArray.emplace_back(ScenarioKit::DrawQuip({"I'd rather stay home", "That sounds boring",
                                                 "Tell " + _inviterPronoun + " no", "Maybe next time"}),
                           false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioOpportunityChildhoodMovie::ShowFromDerived() {
  Show();
}

void PalimorScenarioOpportunityChildhoodMovie::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioOpportunityChildhoodMovie::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Without a film there was no invitation to answer, and _movie is read further down.
  if (!life || !life->Hero || !_movie) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string mine = ScenarioKit::WithPronoun(_inviterString, "my");
  std::string line;
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("yeah") != std::string::npos) {
    hero.ImpactHappiness(3);
    hero.ImpactDiscipline(3);
    hero.ImpactKarma(3);
    // Records the film's own Title, while the texts use the title taken from the place.
    life->WatchedMoviesArray.push_back(_movie->Title);
    // The inserted result is handed back, so the enjoyment bar, drawn from 0 to 100, can be added
    // to it directly.
    ScenarioKit::InsertResultWithQuip(
        *this,
        {"Wicked flick", "Yea that was cool, I guess", "The main character was hot", "The soundtrack though",
         "I could be an actor", "Sneak into another?"},
        ScenarioKit::Fill("You went with {0} to the theater to see {1}.",
                          {ScenarioKit::WithPronoun(_inviterString, "your"), _movieTitle}))
        ->BarGraphArray.emplace_back("Your Enjoyment", PalimorReference::GetRandomNumber(0, 101));
    line = ScenarioKit::Fill("I went with {0} to go see {1}.", {mine, _movieTitle});
  } else {
    // Whatever does not contain "yeah" counts as a refusal, so the four refusal titles need no
    // tests of their own.
    hero.ImpactHappiness(-2);
    hero.ImpactDiscipline(-2);
    hero.ImpactKarma(-2);
    line = ScenarioKit::Fill("I told {0} I wasn't interested in going to see {1} with {2}.",
                             {mine, _movieTitle, _inviterPronoun});
  }
  ScenarioKit::RefreshAndLog(line);
}
