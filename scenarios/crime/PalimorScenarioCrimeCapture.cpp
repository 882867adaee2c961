// The arrest for the hero's open crimes where it lives, and how the hero behaves.
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"

#include <vector>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPast.h"
#include "scenarios/crime/CrimeTexts.h"
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"

namespace {

// Gives an empty list when there is no current past, so callers need no null test of their own.
std::vector<std::shared_ptr<PalimorSimCrime>> OpenCrimesWhereTheHeroLives() {
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  return past ? past->GetOpenCrimesInPlaceOfResidence() : std::vector<std::shared_ptr<PalimorSimCrime>>{};
}

}  // namespace

PalimorScenarioCrimeCapture::PalimorScenarioCrimeCapture() {
  ExteriorTitle = "Crime";
  // The player has to answer: the sentence is inserted in ChoiceSelectedAtIndex, not when the
  // dialog is shown.
  HasDismissButton = false;
}

bool PalimorScenarioCrimeCapture::ScenarioIsEligibleForRandomPush() {
  return ScenarioKit::CurrentHero() && !OpenCrimesWhereTheHeroLives().empty();
}

// The random draw does not look at prison, so the test is added here: a hero already serving a
// term is not arrested again.
bool PalimorScenarioCrimeCapture::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison() && ScenarioIsEligibleForRandomPush();
}

void PalimorScenarioCrimeCapture::RefreshScenario() {
  Title = "Capture";
  Body = "You have been handcuffed and taken into " + CrimeTexts::ResidenceDemonym() +
         " custody.\n\nHow will you behave?";
  // Happiness falls on every run of this method, so calling it again just to rebuild the text
  // would charge the hero a second time.
  if (const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero()) hero->ImpactHappiness(-4);
  // Emptied first so that a row from an earlier run does not stay beside the new one.
  TableDictionary.Clear();
  CrimeTexts::SetCrimesRow(TableDictionary, OpenCrimesWhereTheHeroLives());
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Cooperate with authorities", false, true);
  ChoiceArray.emplace_back("Resist arrest", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCrimeCapture::ShowFromDerived() {
  Show();
}

void PalimorScenarioCrimeCapture::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioCrimeCapture::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  // The words searched for below come from the option texts in RefreshScenario. An option reworded
  // without "cooperate" or "resist" would no longer move discipline or add its sentence to the
  // log.
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line = "I was captured by " + CrimeTexts::ResidenceDemonym() + " authorities.";
  if (key.find("cooperate") != std::string::npos) {
    hero->ImpactDiscipline(1);
    line += " I cooperated during my arrest.";
  } else if (key.find("resist") != std::string::npos) {
    hero->ImpactDiscipline(-1);
    line += " I resisted arrest.";
  }
  // _NONE brings no new crime, so the sentence judges the open crimes alone. It follows whichever
  // answer was given.
  ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioCrimeSentence>(CRIME_TYPE::_NONE));
  ScenarioKit::RefreshAndLog(line);
}
