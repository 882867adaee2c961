// The profile of one of the hero's houses, opened from the owned houses of the assets panel.
#include "scenarios/career/PalimorScenarioProfileHouse.h"

#include <algorithm>
#include <utility>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHouse.h"
#include "scenarios/ScenarioPlaceholder.h"

// Gives an owned house its title and emoji once, at construction, and fills in the dialog again
// before each showing. The scenario applies only while this same house object, compared by
// pointer, is in the current life's HouseArray.
PalimorScenarioProfileHouse::PalimorScenarioProfileHouse(std::shared_ptr<PalimorSimHouse> theHouse)
    : House(std::move(theHouse)) {
  ExteriorTitle = "House";
  HasDismissButton = true;
  if (!House) return;
  Title = House->HouseStringWithSpecsWithDescriptorIsCapitalized(false, true, true);
  CustomEmojiIndex = PalimorEmojiHub::EmojiForHouse(*House);
}

bool PalimorScenarioProfileHouse::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && House &&
         std::find(life->HouseArray.begin(), life->HouseArray.end(), House) != life->HouseArray.end();
}

void PalimorScenarioProfileHouse::RefreshScenario() {
  // A dialog built without a house gets no title from the constructor, so an empty one is replaced
  // by a plain word here.
  ScenarioPlaceholder::Fill(*this, Title.empty() ? "House" : Title, "One of your homes.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileHouse::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileHouse::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
