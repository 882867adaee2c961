// The screen of the hero's current military service, opened by the occupation button.
#include "scenarios/career/PalimorScenarioProfileMilitary.h"

#include <utility>

#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioProfileMilitary::PalimorScenarioProfileMilitary(
    std::shared_ptr<PalimorSimOccupationMilitary> theMilitary)
    : _military(std::move(theMilitary)) {
  ExteriorTitle = "Military";
  HasDismissButton = true;
  if (_military) CustomEmojiIndex = PalimorEmojiHub::EmojiForMilitaryBranch(_military->MilitaryBranch);
}

bool PalimorScenarioProfileMilitary::ScenarioStillApplies() {
  return ScenarioPlaceholder::HeroStillHolds(_military);
}

void PalimorScenarioProfileMilitary::RefreshScenario() {
  const std::string branch =
      _military ? PalimorDataHub::GetStringForMilitaryBranch(_military->MilitaryBranch) : "";
  ScenarioPlaceholder::Fill(*this, branch.empty() ? "Military" : branch, "Your service goes on.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileMilitary::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileMilitary::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
