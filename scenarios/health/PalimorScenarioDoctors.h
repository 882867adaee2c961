// The medical consultation, opened from the activities panel at any age: the player picks one of the
// two doctors of the hero's residence and pays the fee (none under 18); that doctor's diagnosis and
// treatments follow. Dismissing it costs nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorScenario.h"

class PalimorSimDoctor;

class PalimorScenarioDoctors : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioDoctors";

  PalimorScenarioDoctors();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;
  // While the residence has a doctor to consult.
  bool ScenarioStillApplies() override;

  // The fee and one button per local doctor, then the base refresh.
  void RefreshScenario();
  void Show();

  float _consultationFee = 0;
  std::vector<std::shared_ptr<PalimorSimDoctor>> _doctors;  // in the order of the buttons
};
