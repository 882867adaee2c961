// The entry to car shopping, opened by the "Shop for Cars..." row of the assets panel, and chained by
// the partner's demand for a car when the hero may not shop. A hero who may shop gets one choice,
// which opens the city's car dealers; any other sees why not, and only the dismiss button.
#pragma once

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

  // The invitation, or the reason the hero cannot shop; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
