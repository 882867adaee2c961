// The appeal of a prison term.
#include "scenarios/health/PalimorScenarioSentenceAppeal.h"

#include <utility>

#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "scenarios/ScenarioPlaceholder.h"

// Asks which law firm should handle the appeal. The dialog is filled once, at construction, so
// showing it needs only the base refresh. It applies while the very sentence object it holds is
// still the hero's occupation and is not marked as appealed; a different sentence object makes it
// out of date.
PalimorScenarioSentenceAppeal::PalimorScenarioSentenceAppeal(
    std::shared_ptr<PalimorSimOccupationPrisoner> thePrisoner)
    : _prisoner(std::move(thePrisoner)) {
  ExteriorTitle = "Prison";
  HasDismissButton = true;
  ScenarioPlaceholder::Fill(*this, "Appeal", "Which local law firm will you hire to appeal your sentence?");
}

bool PalimorScenarioSentenceAppeal::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && _prisoner && hero->Occupation == _prisoner && !_prisoner->Appealed;
}

void PalimorScenarioSentenceAppeal::ChoiceSelectedAtIndex(int /*indexZI*/) {
  ScenarioKit::RefreshAndLog("");
}

void PalimorScenarioSentenceAppeal::ShowFromDerived() {
  Show();
}

void PalimorScenarioSentenceAppeal::Show() {
  PalimorScenario::RefreshScenario();
  PalimorScenario::Show();
}
