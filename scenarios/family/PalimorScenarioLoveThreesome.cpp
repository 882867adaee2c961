// Setting up a threesome with the partner, opened from the activities panel.
#include "scenarios/family/PalimorScenarioLoveThreesome.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

// Opening goes from ShowFromDerived to Show, which has RefreshScenario fill in the dialog and run
// the base refresh before the base class shows it. The title is set once here and read again at
// each refresh, so this constructor is the place to change it.
PalimorScenarioLoveThreesome::PalimorScenarioLoveThreesome() {
  HasDismissButton = true;
  ExteriorTitle = "Love";
  Title = "Threesome";
  DismissSelectedCallback = true;
}

bool PalimorScenarioLoveThreesome::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && life->Lover;
}

void PalimorScenarioLoveThreesome::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "You could invite someone to join you and your partner.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoveThreesome::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoveThreesome::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
