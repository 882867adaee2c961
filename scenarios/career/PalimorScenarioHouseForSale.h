// One house of a broker's stock, opened from the stock list of the assets panel: its facts, and
// buying it with a mortgage or with cash. A refused mortgage shows the reason; cash the hero cannot
// pay shows the cannot-afford message; a purchase moves the house from the stock to the hero's houses.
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
  // While the house is still in a broker stock of the hero's place: once bought it is on offer no more.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The price, rooms, age and monthly costs, the condition bar and the two ways to pay; then the
  // base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves; a dialog made
  // without a house is never shown.
  void Show();

  std::shared_ptr<PalimorSimHouse> House;
};
