// The profile of the hero's partner, opened from the partner's row of the relationships panel: the
// partner's facts and five bars, and the actions of the relationship's state. A dating partner can be
// left, proposed to, asked for a baby or taken out; an engaged one left, the engagement called off,
// the wedding planned or a baby asked for; a spouse divorced (the settlement next), the vows renewed,
// a baby asked for or taken out. Each answer tells its outcome in a message or the dialog it chains.
// A partner who is no longer the life's partner (a row left from before a break-up) shows the facts
// with no actions; the player closes the profile with the dismiss button.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimLover;

class PalimorScenarioProfileLover : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileLover";

  explicit PalimorScenarioProfileLover(std::shared_ptr<PalimorSimLover> theLover);
  std::string ClassName() const override { return kClassName; }

  // False once this partner is no longer the life's partner.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The facts, the bars and, for the life's partner, the choices of the state; then the base refresh.
  void RefreshScenario();
  // Shows nothing without a partner to show.
  void Show();

  std::shared_ptr<PalimorSimLover> _lover;
};
