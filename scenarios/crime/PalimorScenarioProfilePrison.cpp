// The prison profile: the term, and the riot, the escape and the appeal it offers.
#include "scenarios/crime/PalimorScenarioProfilePrison.h"

#include <utility>

#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/crime/CrimeTexts.h"
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"
#include "scenarios/crime/PalimorScenarioPrisonRiot.h"
#include "scenarios/crime/PalimorScenarioSentenceAppeal.h"
#include "shell/GameManager.h"

namespace {

// Shows the hero's current term as a table and turns its choices into actions. The dialog holds
// the term it was opened for, and ChoiceSelectedAtIndex first checks that the hero still serves
// that very term. StartRiot and AttemptEscape use ages stored on the term to limit the tries, so
// those limits outlast the dialog. They insert the dialogs that follow and return a log line,
// whereas the appeal is handed to its own scenario.
std::string FirstCrimeLocation(const PalimorSimOccupationPrisoner& term) {
  if (term.CrimeArray.empty() || !term.CrimeArray[0] || !term.CrimeArray[0]->PlaceOfCrime) return "";
  return term.CrimeArray[0]->PlaceOfCrime->Description();
}

// The riot and the escape are each tried once a hero year; each answers its log line.
std::string StartRiot(PalimorScenario& profile, PalimorSimOccupationPrisoner& term, PalimorSimHero& hero) {
  // A second try at the same age falls through to the failure below and costs no karma or
  // discipline.
  if (term.AgeAtLastRiotAttempt != hero.Age) {
    term.AgeAtLastRiotAttempt = hero.Age;
    hero.ImpactKarma(-5);
    hero.ImpactDiscipline(-3);
    // The riot happens as it is made.
    ScenarioKit::InsertAhead(profile, std::make_shared<PalimorScenarioPrisonRiot>());
    // Empty because the riot writes its own log entry while it is being made.
    return "";
  }
  ScenarioKit::InsertResultWithQuip(profile,
                                    {"Troublemaker", "It's going down", "Ra ra riot", "Sound the alarms"},
                                    "You were unable to start a prison riot.");
  return "I tried to start a prison riot but failed.";
}

// Ends in one of three ways: out, caught or simply failed. Only the first try at a given age can
// end in the first two; later ones always fail, at no cost.
std::string AttemptEscape(PalimorScenario& profile, PalimorSimOccupationPrisoner& term,
                          PalimorSimHero& hero) {
  const bool firstThisYear = term.AgeAtLastEscapeAttempt != hero.Age;
  bool escaped = false;
  if (firstThisYear) {
    term.AgeAtLastEscapeAttempt = hero.Age;
    // One chance in 30. The age is stored before the draw, so a failed try uses up the year as
    // well.
    escaped = PalimorReference::GetRandomNumber(0, 30) == 0;
  }
  if (escaped) {
    hero.LeavePrisonWithDischargeType(PRISONER_DISCHARGE_TYPE::_ESCAPED);
    hero.ImpactHappiness(4);
    // A successful escape is recorded as an open crime, at the hero's age and place of residence,
    // while being caught leads straight to a sentence for it instead.
    if (const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast())
      past->OpenCrimeArray.push_back(
          std::make_shared<PalimorSimCrime>(CRIME_TYPE::_ESCAPE, hero.Age, hero.PlaceOfResidence));
    if (GameManager* game = GameManager::Inst) game->SetToolBarState(GameManager::ToolbarState::GameStarted);
    ScenarioKit::InsertResult(profile, "Escape artist", "You escaped from prison and are now on the run!");
    return "I escaped from prison and am now on the run!";
  }
  // One in four of the first tries that did not succeed, so about 24 in 100 of all first tries
  // (29/30 times 1/4).
  if (PalimorReference::GetRandomNumber(0, 4) == 0 && firstThisYear) {
    hero.ImpactHappiness(-5);
    // Inserted before the result, so the hero reads about being caught and then gets the sentence.
    ScenarioKit::InsertAhead(profile, std::make_shared<PalimorScenarioCrimeSentence>(CRIME_TYPE::_ESCAPE));
    ScenarioKit::InsertResultWithQuip(profile,
                                      {"Caught red handed", "Almost...", "Unhand me!", "So close..."},
                                      "You were caught trying to escape from prison!");
    return "I was caught trying to escape from prison!";
  }
  ScenarioKit::InsertResultWithQuip(profile,
                                    {"Back to the <br>drawing board", "But my plan <br>was foolproof...",
                                     "It worked in the movies", "It's actually pretty hard"},
                                    "You failed to escape from prison.");
  return "I tried to escape from prison but failed.";
}

}  // namespace

PalimorScenarioProfilePrison::PalimorScenarioProfilePrison(
    std::shared_ptr<PalimorSimOccupationPrisoner> thePrisoner)
    : _prisoner(std::move(thePrisoner)) {
  ExteriorTitle = "Prison";
  Title = "Sentence";
  HasDismissButton = true;
}

bool PalimorScenarioProfilePrison::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Compares the objects, not their contents: a different term, even one with equal years and
  // crimes, makes this dialog stale.
  return hero && _prisoner && hero->Occupation == _prisoner;
}

void PalimorScenarioProfilePrison::RefreshScenario() {
  Body = "";
  // Rows and choices are rebuilt from the term on each refresh, so the years shown are current and
  // nothing is listed twice.
  TableDictionary.Clear();
  ChoiceArray.clear();
  if (_prisoner) {
    TableDictionary.Set("Years Completed", std::to_string(_prisoner->YearsCompleted));
    TableDictionary.Set("Years Left", std::to_string(_prisoner->YearsLeft));
    CrimeTexts::SetCrimesRow(TableDictionary, _prisoner->CrimeArray);
    TableDictionary.Set("Location", FirstCrimeLocation(*_prisoner));
    ChoiceArray.emplace_back("Start a riot", false, true);
    ChoiceArray.emplace_back("Attempt to escape", false, true);
    // Left out once the term has been appealed. ChoiceSelectedAtIndex tests the flag again, since
    // it may have changed after the dialog was built.
    if (!_prisoner->Appealed) ChoiceArray.emplace_back("Appeal my sentence", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfilePrison::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfilePrison::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioProfilePrison::ChoiceSelectedAtIndex(int indexZI) {
  // The term may have ended while the dialog was open; then there is nothing to act on.
  if (!ScenarioStillApplies()) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // The hero can be dereferenced without another test because ScenarioStillApplies has just found
  // one.
  PalimorSimHero& hero = *ScenarioKit::CurrentHero();
  std::string line;
  if (key.find("riot") != std::string::npos)
    line = StartRiot(*this, *_prisoner, hero);
  else if (key.find("escape") != std::string::npos)
    line = AttemptEscape(*this, *_prisoner, hero);
  else if (key.find("appeal") != std::string::npos && !_prisoner->Appealed)
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioSentenceAppeal>(_prisoner));
  // The line is empty after a started riot or a chosen appeal.
  ScenarioKit::RefreshAndLog(line);
}
