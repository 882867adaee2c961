// The entry to house shopping, opened by the "Shop for Real Estate..." row of the assets panel, and
// chained by the partner's demand for a house when the hero may not shop. An adult gets one choice,
// which opens the city's real-estate brokers; a younger hero sees why not, and only the dismiss button.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioHouseSellers : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioHouseSellers";

  PalimorScenarioHouseSellers();
  std::string ClassName() const override { return kClassName; }

  // 18 or older; no driving licence is needed.
  static bool UserIsEligibleToGoHouseShopping();

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The invitation, or the reason the hero cannot shop; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
