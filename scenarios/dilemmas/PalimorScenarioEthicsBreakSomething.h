// As a child the hero broke something of a parent's; drawn by the year's random draw, once a life,
// while a parent lives. Admitting it raises karma and discipline; denying it lowers both and the
// living parents' relationship.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataChildBreakItem;

class PalimorScenarioEthicsBreakSomething : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioEthicsBreakSomething";

  PalimorScenarioEthicsBreakSomething();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False once an earlier dialog of the chain left the hero without a living parent.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the item anew, names whose it was and builds the dialog, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorDataChildBreakItem> _brokenItem;
  std::string _parentsString;   // "parents", "mother" or "father"
  std::string _parentsPronoun;  // "their", "her" or "his"
};
