// Friends offer the hero a drink or a cocktail not offered before; drawn by the year's random draw
// while fewer than five drinks were offered, and chained by the club. Accepting may make the hero
// addicted to alcohol; declining builds discipline. Every showing counts as an offer.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioOfferAlcohol : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioOfferAlcohol";

  PalimorScenarioOfferAlcohol();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False once an earlier dialog of the chain put the hero in prison.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the drink, counts it as offered and builds the dialog, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::string _offeredAlcohol;  // a cocktail in its plural
  bool _isCocktail = false;
};
