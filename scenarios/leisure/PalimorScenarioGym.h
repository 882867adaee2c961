// A paid workout at the local gym, opened from the activities panel (from 18). The first workout of a
// year of age gains happiness and health (and looks after a long break); any workout may pass on a
// gym disease or, failing that, lead to a date. A hero too sick and weak only reads why not.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioGym : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioGym";

  PalimorScenarioGym();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The gym's name, and the cost or why the hero cannot go; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  float _cost = 0;
};
