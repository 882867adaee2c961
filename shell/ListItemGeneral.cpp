// The general row: its setups and what a tap opens.
#include "shell/ListItemGeneral.h"

#include <utility>

#include "engine/ScenarioKit.h"
#include "engine/TextTrim.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenarios/career/PalimorScenarioCarSellers.h"
#include "scenarios/career/PalimorScenarioHouseSellers.h"
#include "scenarios/career/PalimorScenarioProfileCar.h"
#include "scenarios/career/PalimorScenarioProfileHouse.h"
#include "scenarios/family/PalimorScenarioChildAdopt.h"
#include "scenarios/family/PalimorScenarioLoveDate.h"
#include "scenarios/family/PalimorScenarioProfileChild.h"
#include "scenarios/family/PalimorScenarioProfileLover.h"
#include "scenarios/family/PalimorScenarioProfileParent.h"
#include "shell/GameManager.h"
#include "shell/ListRowText.h"

namespace {

// Takes the base pointer so that OnClick can build a different scenario type in each case and
// start it in one expression. The pointer is used unchecked and must not be null.
void ShowFromDerived(const std::shared_ptr<PalimorScenario>& scenario) {
  scenario->ShowFromDerived();
}

// This hero year's adoption candidate of the hero's city; null when there is none.
std::shared_ptr<PalimorSimChild> AdoptionCandidate() {
  // Null as well when there is no current hero or the hero has no city.
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && hero->PlaceOfResidence ? hero->PlaceOfResidence->GetAdopteeCandidate() : nullptr;
}

}  // namespace

// The type of the pointer selects among these four overloads, so a bare nullptr would be
// ambiguous. Each stores its object and sets the matching type; OnClick reads only the field that
// belongs to the type, so the two must change together.
void ListItemGeneral::SetupListItem(const std::string& text, const std::string& subText, int emojiIndex,
                                    std::shared_ptr<PalimorSimParent> parent) {
  SetTitle(text);
  SetSubTextInParentheses(subText);
  SetIcon(emojiIndex);
  Parent = std::move(parent);
  type = ItemType::Parent;
}

void ListItemGeneral::SetupListItem(const std::string& text, const std::string& subText, int emojiIndex,
                                    std::shared_ptr<PalimorSimLover> lover) {
  SetTitle(text);
  SetSubTextInParentheses(subText);
  SetIcon(emojiIndex);
  Lover = std::move(lover);
  type = ItemType::Lover;
}

void ListItemGeneral::SetupListItem(const std::string& text, const std::string& subText, int emojiIndex,
                                    std::shared_ptr<PalimorSimChild> child) {
  SetTitle(text);
  SetSubTextInParentheses(subText);
  SetIcon(emojiIndex);
  Child = std::move(child);
  type = ItemType::Child;
}

void ListItemGeneral::SetupListItem(const std::string& text, const std::string& subText, int emojiIndex,
                                    std::shared_ptr<PalimorSimCar> car) {
  SetTitle(text);
  SetSubTextInParentheses(subText);
  SetIcon(emojiIndex);
  Car = std::move(car);
  type = ItemType::Car;
}

// Since the sub text stays, SetTitle places the title according to whatever the row showed before.
void ListItemGeneral::SetupListItem(const std::string& text) {
  SetTitle(text);
  SetIcon(kFindLoveEmoji);
  type = ItemType::FindLove;
}

// The bool only tells this overload from the one for "Find a Date". No candidate is stored in the
// row; OnClick asks for one when tapped.
void ListItemGeneral::SetupListItem(const std::string& text, bool /*adopt*/) {
  SetTitle(text);
  SetIcon(kAdoptEmoji);
  type = ItemType::Adopt;
}

void ListItemGeneral::SetupListItem(const std::string& text, int emojiIndex,
                                    std::shared_ptr<PalimorSimHouse> house) {
  SetTitle(text);
  // Clears what the row showed before, which also moves the title to the middle.
  SetSubText("");
  SetIcon(emojiIndex);
  House = std::move(house);
  type = ItemType::House;
}

void ListItemGeneral::SetupListItem(const std::string& text, bool IsForCars, bool /*IsShopping*/) {
  SetTitle(text);
  SetIcon(IsForCars ? kCarShopEmoji : kHouseShopEmoji);
  type = IsForCars ? ItemType::ShopCar : ItemType::ShopHouse;
  // Only the house shop row gets its title moved sideways, to x 263; the car shop row keeps the
  // position it has.
  if (type == ItemType::ShopHouse)
    if (kestrum::TextLabel* title = Text.Get()) title->Owner().Rect().anchoredPosition.x = kShopHouseTitleX;
}

// A dealer or broker row holds no model object, only the number and name that OnClick passes on to
// fill the stock list.
void ListItemGeneral::SetupListItem(const std::string& text, bool isCarDealer, bool /*IsShopping*/,
                                    int listIndexToOpen) {
  SetTitle(text);
  SetSubText("");
  SetIcon(isCarDealer ? kCarShopEmoji : kHouseShopEmoji);
  DealerListIndexToOpen = listIndexToOpen;
  DealerName = text;
  type = isCarDealer ? ItemType::CarDealer : ItemType::HouseBroker;
  // The arrow marks a row that leads to a further list instead of a dialog. Rows without such a
  // child are left as they are.
  if (kestrum::SceneObject* arrow = Owner().FindChild("itemNextArrow")) arrow->SetActive(true);
}

// Most types build a new scenario on each tap from the object stored at setup. CarDealer and
// HouseBroker instead have the GameManager fill another list, and do nothing while
// GameManager::Inst is null.
void ListItemGeneral::OnClick() {
  switch (type) {
    case ItemType::Parent:
      return ShowFromDerived(std::make_shared<PalimorScenarioProfileParent>(Parent));
    case ItemType::Lover:
      return ShowFromDerived(std::make_shared<PalimorScenarioProfileLover>(Lover));
    case ItemType::Child:
      return ShowFromDerived(std::make_shared<PalimorScenarioProfileChild>(Child));
    case ItemType::FindLove:
      return ShowFromDerived(std::make_shared<PalimorScenarioLoveDate>());
    case ItemType::Adopt:
      // The candidate is fetched at the tap, not when the row was built, and may be null, which is
      // passed on to the scenario.
      return ShowFromDerived(std::make_shared<PalimorScenarioChildAdopt>(AdoptionCandidate()));
    case ItemType::Car:
      return ShowFromDerived(std::make_shared<PalimorScenarioProfileCar>(Car));
    case ItemType::ShopCar:
      return ShowFromDerived(std::make_shared<PalimorScenarioCarSellers>());
    case ItemType::CarDealer:
      if (GameManager::Inst) GameManager::Inst->PopulateCarsForSaleList(DealerListIndexToOpen, DealerName);
      return;
    case ItemType::ShopHouse:
      return ShowFromDerived(std::make_shared<PalimorScenarioHouseSellers>());
    case ItemType::House:
      return ShowFromDerived(std::make_shared<PalimorScenarioProfileHouse>(House));
    case ItemType::HouseBroker:
      if (GameManager::Inst)
        GameManager::Inst->PopulateRealEstateForSaleList(DealerListIndexToOpen, DealerName);
      return;
  }
}

// Points the clone's handles at its own labels and picture; otherwise setting up the clone would
// write into the row it was copied from. The model pointers need no remapping, as they aren't
// scene objects.
void ListItemGeneral::OnCloned(const kestrum::CloneMap& map) {
  Text = map.Remap(Text);
  SubText = map.Remap(SubText);
  Icon = map.Remap(Icon);
}

// Both this and SetSubText place the title again after their change, so a setup may call them in
// either order.
void ListItemGeneral::SetTitle(const std::string& text) {
  ListRowText::Show(Text, TrimWhiteSpace(text));
  CentreTitleWithoutSubText();
}

void ListItemGeneral::SetSubTextInParentheses(const std::string& subText) {
  SetSubText(ListRowText::InParentheses(subText));
}

void ListItemGeneral::SetSubText(const std::string& shown) {
  ListRowText::Show(SubText, shown);
  CentreTitleWithoutSubText();
}

void ListItemGeneral::SetIcon(int emojiIndex) {
  ListRowText::ShowEmoji(Icon, emojiIndex);
}

// Height of the title: 18 above a non-empty sub text, 0 without one. A row that has no sub text
// label at all counts as having an empty one.
void ListItemGeneral::CentreTitleWithoutSubText() {
  kestrum::TextLabel* title = Text.Get();
  if (!title) return;
  const bool noSubText = !SubText.Get() || SubText->Text().empty();
  title->Owner().Rect().anchoredPosition.y = noSubText ? 0 : kTitleYAboveSubText;
}
