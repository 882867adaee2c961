// The profile of one of the hero's children, opened from the relationships panel. A living child's
// facts and bars, with abandoning it, putting it up for adoption up to 17 (it leaves the life's
// children for the former ones) and spending time with it; an abandoned child offers only
// reconnecting; a dead child's death, and mourning, which moves karma and happiness once a hero age.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimChild;

class PalimorScenarioProfileChild : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileChild";

  explicit PalimorScenarioProfileChild(std::shared_ptr<PalimorSimChild> theChild);
  std::string ClassName() const override { return kClassName; }

  // False once the child has left the life's children.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The living child's facts and actions, or the dead child's death; then the base refresh.
  void RefreshScenario();
  void Show();

  std::shared_ptr<PalimorSimChild> Child;
};
