// The entry to house shopping, opened by the "Shop for Real Estate..." row of the assets panel.
// For now a stand-in: one "Continue" choice that opens the city's real-estate brokers when the hero may shop.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioHouseSellers : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioHouseSellers";

  PalimorScenarioHouseSellers();
  std::string ClassName() const override { return kClassName; }

  // 18 or older.
  static bool UserIsEligibleToGoHouseShopping();

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
