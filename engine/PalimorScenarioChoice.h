// One choice button of a scenario dialog: its text, its look, an optional confirmation question and
// whether pressing it first closes the open toolbar panels.
#pragma once

#include <string>
#include <utility>

class PalimorScenarioChoice {
public:
  std::string Title;  // the dialog trims it; outcomes recognise the button by key words in it
  bool IsDefaultStyle = false;
  std::string ConfirmationString;  // empty: no confirmation
  bool CollapseAnyOpenListsWhenSelected = false;

  PalimorScenarioChoice() = default;
  // No confirmation.
  PalimorScenarioChoice(std::string theTitle, bool isDefaultStyle, bool collapseList)
      : Title(std::move(theTitle)), IsDefaultStyle(isDefaultStyle), CollapseAnyOpenListsWhenSelected(collapseList) {}
  // With a confirmation question; such a choice always closes the open panels.
  PalimorScenarioChoice(std::string theTitle, std::string theConfirmation, bool isDefaultStyle)
      : Title(std::move(theTitle)),
        IsDefaultStyle(isDefaultStyle),
        ConfirmationString(std::move(theConfirmation)),
        CollapseAnyOpenListsWhenSelected(true) {}
  // A string literal as the confirmation would otherwise convert to bool and pick the first form.
  PalimorScenarioChoice(std::string theTitle, const char* theConfirmation, bool isDefaultStyle)
      : PalimorScenarioChoice(std::move(theTitle), std::string(theConfirmation ? theConfirmation : ""),
                              isDefaultStyle) {}

  bool RequiresConfirmation() const { return !ConfirmationString.empty(); }
};
