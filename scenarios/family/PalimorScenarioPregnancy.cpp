// The hero or the partner has become pregnant, queued by the hero's year.
#include "scenarios/family/PalimorScenarioPregnancy.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioPregnancy::PalimorScenarioPregnancy() {
  ExteriorTitle = "Pregnancy";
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
