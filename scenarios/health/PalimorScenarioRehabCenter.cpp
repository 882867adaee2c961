// A stay at a rehab centre, opened from the activities panel.
#include "scenarios/health/PalimorScenarioRehabCenter.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioRehabCenter::PalimorScenarioRehabCenter() {
  HasDismissButton = true;
  ExteriorTitle = "Rehab";
  Title = "Rehab Center";
}

void PalimorScenarioRehabCenter::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "Get help for your addictions today.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioRehabCenter::ShowFromDerived() {
  Show();
}

void PalimorScenarioRehabCenter::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
