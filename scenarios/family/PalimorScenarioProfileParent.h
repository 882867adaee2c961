// The profile of the hero's father or mother, opened from the relationships panel. A living parent's
// facts and bars, and from the hero's sixth year on the requests for money (a gift or a refusal, which
// both cost relationship) and for time together; a dead parent's death, and mourning, which moves
// karma and happiness once per hero age.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimParent;

class PalimorScenarioProfileParent : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileParent";

  explicit PalimorScenarioProfileParent(std::shared_ptr<PalimorSimParent> theParent);
  std::string ClassName() const override { return kClassName; }

  // False once the parent is no longer one of the life's two parents.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The living parent's facts and requests, or the dead parent's death; then the base refresh.
  void RefreshScenario();
  void Show();

  std::shared_ptr<PalimorSimParent> _parent;
};
