// The bank takes a house or a car, queued by the hero's year; the year relies on the removal.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimCar;
class PalimorSimHouse;

class PalimorScenarioRepossession : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioRepossession";

  explicit PalimorScenarioRepossession(std::shared_ptr<PalimorSimHouse> theHouse);
  explicit PalimorScenarioRepossession(std::shared_ptr<PalimorSimCar> theCar);
  std::string ClassName() const override { return kClassName; }

  void DismissSelected() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimHouse> _house;
  std::shared_ptr<PalimorSimCar> _car;
  // The hero's equity in the house, its value less the mortgage's balance, fixed when the bank
  // comes; 0 for a car.
  float _refund = 0.0f;

 private:
  // Takes the house or the car out of the life's belongings.
  void RemoveProperty();
};
