// The hero's social-media account, opened from the activities panel. Without an account the hero can
// join; with one, post a status update for likes and followers (gains once a year of age), or delete
// the account, which discards its counts.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioSocialMedia : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSocialMedia";

  PalimorScenarioSocialMedia();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The account's counts and choices, or the invitation to join; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
