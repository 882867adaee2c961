// One house of a broker's stock, opened from the stock list of the assets panel.
// For now a stand-in: its one choice buys the house with cash.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimHouse;

class PalimorScenarioHouseForSale : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioHouseForSale";

  explicit PalimorScenarioHouseForSale(std::shared_ptr<PalimorSimHouse> theHouse);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // False once the house has left every broker stock of the hero's place (bought already).
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimHouse> House;
};
