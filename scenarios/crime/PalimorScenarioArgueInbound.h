// Someone starts an argument with the hero (inserted by the club, a found object, a witnessed crime).
// Walking away ends it; arguing back costs karma and discipline and may turn into an attack on the
// hero; assaulting the arguer starts a fight.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioArgueInbound : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioArgueInbound";

  // who starts a sentence ("He", "The bouncer"); reason completes "because you ...".
  PalimorScenarioArgueInbound(int gender, const std::string& who, const std::string& reason);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The base refresh and Show: the dialog was built when it was made.
  void Show();

  int _arguerGender = 0;
  std::string _narrative;  // the start of the log line
};
