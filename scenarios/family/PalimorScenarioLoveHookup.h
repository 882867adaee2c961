// A one-night stand with the next dating candidate of the hero's city: drawn by the year's random
// draw (at most three times in a life), opened by the player, or chained by a night at a club. None
// left: a "No luck" message. Refusing changes nothing. Hooking up counts a sexual partner (and, with a
// partner, a cheat), and then in this order may make a female hero pregnant, give the hero a sexually
// transmitted disease (more likely with bad karma; the partner may find out) or let the partner find
// out the cheat; without a disease caught the hero may pass one of its own on. The result message
// shows first, then the pregnancy or the disease notice, then the partner's argument.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimLover;

class PalimorScenarioLoveHookup : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoveHookup";

  PalimorScenarioLoveHookup();
  std::string ClassName() const override { return kClassName; }

  // Presented at most twice before, 18 to 55, not in prison.
  bool ScenarioIsEligibleForRandomPush() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the candidate and tells the offer; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimLover> _lover;  // the candidate; null when the city has none left
};
