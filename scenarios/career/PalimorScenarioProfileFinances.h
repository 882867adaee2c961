// The hero's finances, opened from the hero's profile: the bank balance, the income of a job or a
// service with its tax rate, the monthly outflow, assets, liabilities and net worth. No choices; the
// dismiss button closes it.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioProfileFinances : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileFinances";

  PalimorScenarioProfileFinances();
  std::string ClassName() const override { return kClassName; }

  // While the life has a hero to show.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The rows from the finances as they stand now; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  // A tax rate (a fraction of the income) as the finances show it: a percentage with one decimal,
  // "16.5%".
  static std::string TaxRateText(float rate);
};
