// A visit to the city's library, opened from the activities panel.
#include "scenarios/health/PalimorScenarioLibrary.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

// Invites the hero to the library in a dialog that can be dismissed. The title set here is read
// back by RefreshScenario, which Show runs before the base class displays the dialog.
PalimorScenarioLibrary::PalimorScenarioLibrary() {
  HasDismissButton = true;
  ExteriorTitle = "Leisure";
  Title = "Library";
}

void PalimorScenarioLibrary::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "Visit the library today!");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLibrary::ShowFromDerived() {
  Show();
}

void PalimorScenarioLibrary::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
