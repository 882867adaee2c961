// The entry to car shopping, opened by the "Shop for Cars..." row of the assets panel.
// For now a stand-in: one "Continue" choice that opens the city's car dealers when the hero may shop.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioCarSellers : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioCarSellers";

  PalimorScenarioCarSellers();
  std::string ClassName() const override { return kClassName; }

  // 18 or older and holding a driving licence.
  static bool UserIsEligibleToGoCarShopping();

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
