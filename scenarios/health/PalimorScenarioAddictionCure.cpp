// The notice of a cured addiction and what its dismissal gives back.
#include "scenarios/health/PalimorScenarioAddictionCure.h"

#include <utility>

#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/HeroAddictions.h"

namespace {

// Announces a cure that has already happened and, on dismissal, pays out what follows from it. By
// the time it is shown the hero's list no longer has the addiction, so everything it says is read
// from its own pointer. Health, happiness, discipline, the log line and the obituary sentence all
// wait for DismissSelected; building or showing the notice changes none of them.
constexpr int kResolve = 4;  // the discipline a beaten addiction gives

}  // namespace

PalimorScenarioAddictionCure::PalimorScenarioAddictionCure(std::shared_ptr<PalimorSimAddiction> theAddiction)
    : _addiction(std::move(theAddiction)) {
  DismissSelectedCallback = true;
  HasDismissButton = true;
  ExteriorTitle = "Addiction";
}

bool PalimorScenarioAddictionCure::ScenarioStillApplies() {
  // The null test is not redundant: Holds is false for a null addiction, so its negation alone
  // would let an empty notice through.
  return _addiction && !HeroAddictions::Holds(_addiction);
}

void PalimorScenarioAddictionCure::RefreshScenario() {
  if (_addiction) {
    Title = PalimorReference::CapitalizeString(_addiction->AddictionString());
    Body = "You are no longer addicted to " + _addiction->AddictionString() + ".";
  }
  ChoiceArray.clear();
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioAddictionCure::ShowFromDerived() {
  Show();
}

void PalimorScenarioAddictionCure::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioAddictionCure::DismissSelected() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !_addiction) return;
  const std::string drug = _addiction->AddictionString();
  // The gains are applied before RefreshAndLog, so that the refresh comes after the hero's values
  // have changed.
  HeroAddictions::GiveBackYearlyToll(*hero, *_addiction);
  hero->ImpactDiscipline(kResolve);
  ScenarioKit::RefreshAndLog("I am cured of my addiction to " + drug + ".");
  // Two separate draws choose the wording, giving four variants, such as "A man of resilience, he
  // once beat an addiction to" and the drug.
  ScenarioKit::AppendObituarySentence(
      "A {0} of {1}, {2} once {3} an addiction to {4}.",
      {ScenarioKit::ManOrWoman(hero->Gender),
       PalimorReference::GetRandomNumber(0, 2) != 0 ? "mental fortitude" : "resilience",
       ScenarioKit::HeOrShe(hero->Gender), PalimorReference::GetRandomNumber(0, 2) != 0 ? "defeated" : "beat",
       drug});
}
