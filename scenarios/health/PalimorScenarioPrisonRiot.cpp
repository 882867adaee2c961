// The prison riot.
#include "scenarios/health/PalimorScenarioPrisonRiot.h"


// Shows a fixed notice about a riot the hero has set off. The text is set again on each refresh,
// and both show methods refresh first.
PalimorScenarioPrisonRiot::PalimorScenarioPrisonRiot() {
  FeedbackStyleScenario = true;
  ExteriorTitle = "Prison";
  Title = "Riot";
}

void PalimorScenarioPrisonRiot::RefreshScenario() {
  Body = "You started a prison riot!";
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioPrisonRiot::ShowFromDerived() {
  Show();
}

void PalimorScenarioPrisonRiot::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
