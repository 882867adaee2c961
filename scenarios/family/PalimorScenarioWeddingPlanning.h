// The wedding plan, chained by the partner profile's and the wedding demand's plan choices and by the
// wedding's "Edit the plan". Two drop-downs pick a venue of the hero's city and a honeymoon (or none);
// "Select plan" chains the wedding with that venue and destination. Dismissing it plans nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/PalimorScenario.h"

class PalimorScenarioWeddingPlanning : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioWeddingPlanning";

  PalimorScenarioWeddingPlanning();
  std::string ClassName() const override { return kClassName; }

  // Only while the hero is engaged to a current partner.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI, const std::vector<std::string>& inputFieldStrings,
                             const std::vector<std::string>& dropDownStrings) override;
  void ShowFromDerived() override;

  // The two drop-downs from this hero age's venues and destinations; then the base refresh.
  void RefreshScenario();
  void Show();
};
