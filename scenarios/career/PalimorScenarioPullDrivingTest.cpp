// The driving test the player asks for, opened from the activities panel.
#include "scenarios/career/PalimorScenarioPullDrivingTest.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioPullDrivingTest::PalimorScenarioPullDrivingTest() {
  HasDismissButton = true;
  ExteriorTitle = "Driver";
  Title = "Driving License";
}

void PalimorScenarioPullDrivingTest::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "You could take the driving test.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioPullDrivingTest::ShowFromDerived() {
  Show();
}

void PalimorScenarioPullDrivingTest::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
