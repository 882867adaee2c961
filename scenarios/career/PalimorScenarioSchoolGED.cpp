// The General Equivalency Diploma exam, opened from the education list of the occupation panel.
#include "scenarios/career/PalimorScenarioSchoolGED.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioSchoolGED::PalimorScenarioSchoolGED() {
  ExteriorTitle = "Education";
  HasDismissButton = true;
  Title = "GED";
}

void PalimorScenarioSchoolGED::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "You could take the General Equivalency Diploma exam.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolGED::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolGED::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
