// Reading and tapping the rows of the toolbar panels.
#include "tests/support/PanelRows.h"

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "shell/ListItemGeneral.h"
#include "shell/ListItemWithPrice.h"

namespace kestrum::test {
namespace {

// An empty handle reads as an empty string, so a row that lacks one of its labels can still be
// read.
std::string Shown(const Handle<TextLabel>& label) {
  return label.Get() ? label->DisplayedText() : std::string();
}

// Gives an empty string both when the child is missing and when it has no label on it.
std::string ChildText(const SceneObject& row, const char* child) {
  const SceneObject* object = row.FindChild(child);
  const auto* label = object ? object->GetComponent<TextLabel>() : nullptr;
  return label ? label->DisplayedText() : std::string();
}

// A row queued for destruction can still be among the list's children; without the second test, a
// list just rebuilt could give its old rows along with the new.
bool IsShown(const SceneObject& object) {
  return object.ActiveInHierarchy() && !object.IsQueuedForDestroy();
}

// Rows with a title: the built rows and the fixed entries; spacers have none.
bool ReadRow(const SceneObject& row, PanelRow& out) {
  // The kind of row is decided by the first match. The price is filled in only for a priced row
  // and stays empty for the others.
  if (const auto* item = row.GetComponent<ListItemGeneral>()) {
    out.title = Shown(item->Text);
    out.subText = Shown(item->SubText);
  } else if (const auto* priced = row.GetComponent<ListItemWithPrice>()) {
    out.title = Shown(priced->Text);
    out.subText = Shown(priced->SubText);
    out.price = Shown(priced->SecondaryText);
  } else if (row.FindChild("ItemText")) {
    out.title = ChildText(row, "ItemText");
  } else {
    return false;
  }
  const auto* button = row.GetComponent<Button>();
  // A row without a button counts as not enabled.
  out.enabled = button && button->IsInteractable();
  const SceneObject* arrow = row.FindChild("itemNextArrow");
  // The arrow's own switch is enough here, since callers have already checked that the row itself
  // is shown.
  out.nextArrow = arrow && arrow->ActiveSelf();
  return true;
}

}  // namespace

std::vector<PanelRow> ReadPanelRows(const Handle<SceneObject>& container) {
  SceneObject* list = container.Get();
  if (!list) throw HarnessError("the list container is gone");
  std::vector<PanelRow> rows;
  for (const auto& child : list->Children()) {
    // A fresh row for each child keeps a price or subtext from carrying over from the row before.
    PanelRow row;
    if (IsShown(*child) && ReadRow(*child, row)) rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> PanelRowTitles(const Handle<SceneObject>& container) {
  std::vector<std::string> titles;
  for (const PanelRow& row : ReadPanelRows(container))
    titles.push_back(row.title);
  return titles;
}

// When titles repeat, the first shown row in list order is returned. The reference is to the
// scene's own object, so look the row up again after the list is rebuilt.
SceneObject& PanelRowTitled(const Handle<SceneObject>& container, const std::string& title) {
  SceneObject* list = container.Get();
  if (!list) throw HarnessError("the list container is gone");
  for (const auto& child : list->Children()) {
    PanelRow row;
    if (IsShown(*child) && ReadRow(*child, row) && row.title == title) return *child;
  }
  throw HarnessError("no row \"" + title + "\" in " + list->Name());
}

void TapPanelRow(TestGame& game, SceneObject& row) {
  game.Harness().ClickScrolledIntoView(row);
}

void TapPanelRow(TestGame& game, const Handle<SceneObject>& container, const std::string& title) {
  TapPanelRow(game, PanelRowTitled(container, title));
}

void OpenToolbarPanel(TestGame& game, const char* toolbarButton) {
  game.Harness().Click(toolbarButton);
  game.AdvanceSeconds(1.1);
}

void SettleLists(TestGame& game) {
  game.AdvanceSeconds(0.4);
}

PalimorSimPlace& LiveInRealCity(TestGame& game, const std::string& countryCode) {
  PalimorLife& life = game.Life();
  // A past that already exists is kept; one is made only where there is none.
  if (!life.Past) life.Past = PalimorSimPast::Make();
  const auto country = PalimorDataHub::GetCountryForCountryCode(countryCode);
  // The test for an empty city list has to come before front(), which is undefined on an empty
  // container.
  if (!country || country->Cities.empty()) throw HarnessError("no shipped country " + countryCode);
  auto home = std::make_shared<PalimorSimPlace>(country->Cities.front(), country);
  // One place object serves as both residence and birthplace, so a change made through the
  // returned reference shows in both.
  game.Hero().PlaceOfResidence = home;
  game.Hero().PlaceOfBirth = home;
  return *home;
}

}  // namespace kestrum::test
