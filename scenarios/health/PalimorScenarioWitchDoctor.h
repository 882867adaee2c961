// The witch doctor, opened from the activities panel for a hero over 17: one remedy of the catalogue,
// drawn the first time in each year of the hero's age and offered again at the same price all that
// year. Taken and paid for, it may cure the disease it is known for or the gravest one, whose cure
// notice follows; if it cures nothing it may harm the hero, even to death. Refusing or dismissing
// only logs the offer.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioWitchDoctor : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioWitchDoctor";

  PalimorScenarioWitchDoctor();
  std::string ClassName() const override { return kClassName; }

  void DismissSelected() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;
  // While a remedy is on offer (the catalogue has one).
  bool ScenarioStillApplies() override;

  // The remedy of this year of age, drawn when there is none yet, and its price; then the base refresh.
  void RefreshScenario();
  void Show();
};
