// The offer to watch a rewarded video to support the game, queued by the hero's year every fifteenth
// year of age while a video is ready. Watching asks the ad manager for the video; declining does
// nothing. Neither answer changes the life.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioWatchAds : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioWatchAds";

  PalimorScenarioWatchAds();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The offer and its two answers, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
