// The lists of the toolbar panels as a player sees and taps them: the rows of a list with their
// title, sub text, price and enabled look, a tap on one row (scrolled into view first), the panels
// opened from their toolbar buttons, and a hero living in a real city of the catalogue.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "tests/support/TestGame.h"

class PalimorSimPlace;

namespace kestrum::test {

struct PanelRow {
  std::string title;
  std::string subText;  // "" for an entry without one
  std::string price;    // "" for a row without one
  bool enabled = true;  // takes taps; a disabled entry is greyed
  bool nextArrow = false;
};

// Every shown row of a list container, top to bottom; spacer rows are left out.
std::vector<PanelRow> ReadPanelRows(const Handle<SceneObject>& container);
std::vector<std::string> PanelRowTitles(const Handle<SceneObject>& container);
// The shown row of the container with that title; HarnessError when there is none.
SceneObject& PanelRowTitled(const Handle<SceneObject>& container, const std::string& title);
// Scrolls the row's list until the row can be pressed, then presses it.
void TapPanelRow(TestGame& game, SceneObject& row);
void TapPanelRow(TestGame& game, const Handle<SceneObject>& container, const std::string& title);
// A toolbar button pressed and the panel's slides run to their end.
void OpenToolbarPanel(TestGame& game, const char* toolbarButton);
// Long enough for a nested list to slide in or out.
void SettleLists(TestGame& game);

// The hero of the current life moves to the first city of the shipped country `countryCode`, with
// its companies and markets; the life gets a past when it has none.
PalimorSimPlace& LiveInRealCity(TestGame& game, const std::string& countryCode = "us");

}  // namespace kestrum::test
