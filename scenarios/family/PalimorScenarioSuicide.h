// The player's own end-of-life screen, opened from the activities panel. Its content is built when it
// is made. "Continue this life" changes nothing; "End this life", once confirmed, kills the hero on
// the spot and chains the hero's death dialog.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioSuicide : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSuicide";

  PalimorScenarioSuicide();
  std::string ClassName() const override { return kClassName; }

  // False once the hero is dead.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // Shows the content made by the constructor.
  void ShowFromDerived() override;

  void Show();
};
