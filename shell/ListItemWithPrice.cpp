// The priced row: its setups and what a tap opens.
#include "shell/ListItemWithPrice.h"

#include <utility>

#include "engine/TextTrim.h"
#include "platform/scene/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenarios/career/PalimorScenarioCarForSale.h"
#include "scenarios/career/PalimorScenarioHouseForSale.h"
#include "scenarios/career/PalimorScenarioJobApply.h"
#include "shell/ListRowText.h"

// The three setups differ only in the object they keep, and the pointer's type selects among them.
// Each sets type together with its object, since OnClick uses type to decide which pointer to
// read.
void ListItemWithPrice::SetupListItem(const std::string& text, const std::string& subText,
                                      const std::string& secText, int emojiIndex,
                                      std::shared_ptr<PalimorSimJob> job) {
  SetTexts(text, subText, secText, emojiIndex);
  Job = std::move(job);
  type = ItemType::Job;
}

void ListItemWithPrice::SetupListItem(const std::string& text, const std::string& subText,
                                      const std::string& secText, int emojiIndex,
                                      std::shared_ptr<PalimorSimCar> car) {
  SetTexts(text, subText, secText, emojiIndex);
  Car = std::move(car);
  type = ItemType::CarForSale;
}

void ListItemWithPrice::SetupListItem(const std::string& text, const std::string& subText,
                                      const std::string& secText, int emojiIndex,
                                      std::shared_ptr<PalimorSimHouse> house) {
  SetTexts(text, subText, secText, emojiIndex);
  House = std::move(house);
  type = ItemType::HouseForSale;
}

// Every tap builds a new scenario around the stored object. A type outside the three cases leaves
// the pointer null, and the check at the end then makes the tap do nothing.
void ListItemWithPrice::OnClick() {
  std::shared_ptr<PalimorScenario> scenario;
  switch (type) {
    case ItemType::Job:
      scenario = std::make_shared<PalimorScenarioJobApply>(Job);
      break;
    case ItemType::CarForSale:
      scenario = std::make_shared<PalimorScenarioCarForSale>(Car);
      break;
    case ItemType::HouseForSale:
      scenario = std::make_shared<PalimorScenarioHouseForSale>(House);
      break;
  }
  if (scenario) scenario->ShowFromDerived();
}

// All four handles must be remapped, the price label included, or a clone would write its texts
// into the row it came from.
void ListItemWithPrice::OnCloned(const kestrum::CloneMap& map) {
  Text = map.Remap(Text);
  SubText = map.Remap(SubText);
  SecondaryText = map.Remap(SecondaryText);
  Icon = map.Remap(Icon);
}

// Shared by the three setups, so their rows are formatted alike. All texts and the picture are set
// on each call; nothing from an earlier setup stays visible. Unlike the general row, the title
// isn't moved when the sub text is empty.
void ListItemWithPrice::SetTexts(const std::string& text, const std::string& subText,
                                 const std::string& secText, int emojiIndex) {
  ListRowText::Show(Text, TrimWhiteSpace(text));
  ListRowText::Show(SubText, ListRowText::InParentheses(subText));
  ListRowText::Show(SecondaryText, TrimWhiteSpace(secText));
  ListRowText::ShowEmoji(Icon, emojiIndex);
}
