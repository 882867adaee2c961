// Lottery tickets against the jackpot of the hero's place, opened from the activities panel.
#include "scenarios/health/PalimorScenarioLottery.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioLottery::PalimorScenarioLottery() {
  HasDismissButton = true;
  ExteriorTitle = "Leisure";
  Title = "Lottery";
}

void PalimorScenarioLottery::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "Buy a lottery ticket today!");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLottery::ShowFromDerived() {
  Show();
}

void PalimorScenarioLottery::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
