// The movie theatre, opened from the activities panel.
#include "scenarios/health/PalimorScenarioOpportunityMovie.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

// Reports that no film is worth seeing, in a dialog that can be dismissed. RefreshScenario reuses
// the title set here, and Show calls it before the base class displays the dialog.
PalimorScenarioOpportunityMovie::PalimorScenarioOpportunityMovie() {
  HasDismissButton = true;
  ExteriorTitle = "Leisure";
  Title = "Movie Theater";
}

void PalimorScenarioOpportunityMovie::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "You are unable to find an interesting new film to go see.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioOpportunityMovie::ShowFromDerived() {
  Show();
}

void PalimorScenarioOpportunityMovie::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
