// The choice of a local plastic surgeon for one procedure, opened from the plastic surgery list of
// the activities panel for a hero over 17 (the panel decides who may have the procedure). The chosen
// surgeon's offer follows; there is no fee.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorScenario.h"

class PalimorDataPlasticSurgery;
class PalimorSimDoctor;

class PalimorScenarioPlasticSurgeons : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioPlasticSurgeons";

  // Needs a procedure: a launcher that finds none builds no dialog.
  explicit PalimorScenarioPlasticSurgeons(std::shared_ptr<PalimorDataPlasticSurgery> thePlasticSurgery);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;
  // While there is a procedure to have and a surgeon to perform it.
  bool ScenarioStillApplies() override;

  // The procedure and one button per local surgeon, then the base refresh.
  void RefreshScenario();
  void Show();

  std::shared_ptr<PalimorDataPlasticSurgery> _plasticSurgery;
  std::vector<std::shared_ptr<PalimorSimDoctor>> _surgeons;  // in the order of the buttons
};
