// Friends offer the hero an unusual food not offered before; drawn by the year's random draw while
// fewer than five foods were offered. Eating it may make the hero sick; refusing costs karma. Every
// showing counts as an offer.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataFood;

class PalimorScenarioOfferFood : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioOfferFood";

  PalimorScenarioOfferFood();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False in prison, and when the catalogue has no food to offer.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the food, counts it as offered and builds the dialog, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorDataFood> _offeredFood;
};
