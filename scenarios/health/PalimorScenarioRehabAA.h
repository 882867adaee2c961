// An Alcoholics Anonymous meeting, opened from the activities panel for a hero over 17; free, with no
// yearly limit, and open also to a hero without addictions. Each meeting counts as an attempt to treat
// an addiction and may cure one (alcohol first, and ever more surely with the attempts); the cure
// notice follows the meeting's message.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioRehabAA : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioRehabAA";

  PalimorScenarioRehabAA();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The hero's addictions and the invitation, then the base refresh.
  void RefreshScenario();
  void Show();
};
