// The hero or the partner has become pregnant, queued by the hero's year.
#include "scenarios/family/PalimorScenarioPregnancy.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioPregnancy::PalimorScenarioPregnancy() {
  ExteriorTitle = "Pregnancy";
}

bool PalimorScenarioPregnancy::ScenarioStillApplies() {
  return ScenarioPlaceholder::SomeoneIsPregnant();
}

void PalimorScenarioPregnancy::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Pregnant", "A baby is on the way.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioPregnancy::ShowFromDerived() {
  Show();
}

void PalimorScenarioPregnancy::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
