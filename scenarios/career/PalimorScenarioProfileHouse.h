// The profile of one of the hero's houses, opened from the owned houses of the assets panel: its
// facts and mortgage, a house party (only in the country the hero lives in) and the yearly attempt
// to sell it, which finds a buyer three times in five and pays off the mortgage from the price.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimHouse;

class PalimorScenarioProfileHouse : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileHouse";

  explicit PalimorScenarioProfileHouse(std::shared_ptr<PalimorSimHouse> theHouse);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // False once the house is no longer the hero's.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The house's rows, its mortgage when it has one, the condition bar and the two actions; then the
  // base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves; a dialog made
  // without a house is never shown.
  void Show();

  std::shared_ptr<PalimorSimHouse> House;
};
