// The hero is deported to its last place of legal residence, queued when a prison term ends where its
// immigration is not legal. For now a stand-in: a plain dialog with one "Continue" choice; the full scenario
// replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioDeportation : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioDeportation";

  PalimorScenarioDeportation();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
