// Enrolment in community college, opened from the education list of the occupation panel.
#include "scenarios/career/PalimorScenarioSchoolCC.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioSchoolCC::PalimorScenarioSchoolCC() {
  ExteriorTitle = "Education";
  HasDismissButton = true;
  Title = "Community College";
}

void PalimorScenarioSchoolCC::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "You could enroll in community college.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolCC::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolCC::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
