// The arrest for the hero's open crimes in the country of residence: queued by the year step, drawn
// at random, and inserted where an outcome meets the police. Shown, it costs happiness; either answer
// (cooperate or resist) moves discipline, and the sentence for the open crimes follows.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioCrimeCapture : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioCrimeCapture";

  PalimorScenarioCrimeCapture();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False once an earlier dialog of the chain closed the open crimes, moved the hero away from them
  // or put the hero in prison.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The custody text and the crimes row, and the happiness it costs; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
