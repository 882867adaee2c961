// Planning a vacation or a cruise, opened from the vacation list of the activities panel.
#include "scenarios/health/PalimorScenarioVacationPlanning.h"

#include "engine/PalimorEmojiHub.h"
#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

// One flag, given at construction, picks the title, body and emoji for a cruise or a vacation.
// Refreshing passes the stored title and body back in to refill the dialog, so both must be set
// before the first showing. Both show methods refresh first.
PalimorScenarioVacationPlanning::PalimorScenarioVacationPlanning(bool isCruise) : _isCruise(isCruise) {
  HasDismissButton = true;
  ExteriorTitle = "Travel";
  Title = _isCruise ? "Cruise Planning" : "Vacation Planning";
  Body = _isCruise ? "Plan a cruise today!" : "Plan a vacation today!";
  CustomEmojiIndex = PalimorEmojiHub::EmojiForVacationAndIsCruise(_isCruise);
}

void PalimorScenarioVacationPlanning::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, Body);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioVacationPlanning::ShowFromDerived() {
  Show();
}

void PalimorScenarioVacationPlanning::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
