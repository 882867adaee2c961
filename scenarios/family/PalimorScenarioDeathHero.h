// The hero's death: shown when the year step finds the hero dead, or chained by an outcome that
// kills the hero. Showing it counts a completed life and puts the toolbar into its Death state;
// either of its two buttons writes the last log line and opens the obituary panel.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioDeathHero : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioDeathHero";

  PalimorScenarioDeathHero();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // Counts the completed life and sets the toolbar to Death, then Show.
  void ShowFromDerived() override;

  // The cause of death and the net worth, with the two choices; then the base refresh.
  void RefreshScenario();
  // Sets the toolbar to Death, refreshes and opens the dialog.
  void Show();
};
