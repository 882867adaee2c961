// The hero says what its sexuality is: drawn by the year's random draw while the hero is 14 to 24
// and undecided, or opened by the player at any time. The body and the highlighted answer follow the
// hero's same-sex attraction; answering against it costs karma, discipline and happiness, and a new
// answer while partnered costs the partner's affection (bisexual) or the partner. Dismissing the one
// the player opened costs karma and discipline while the hero is still undecided.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioSexualityDeclare : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSexualityDeclare";

  PalimorScenarioSexualityDeclare();
  std::string ClassName() const override { return kClassName; }

  void DismissSelected() override;
  // A hero of 14 to 24 who is undecided.
  bool ScenarioIsEligibleForRandomPush() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The tendency and the three answers, the band's own first; then the base refresh.
  void RefreshScenario();
  void Show();
};
