// The profile of one of the hero's children, opened from the relationships panel.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimChild;

class PalimorScenarioProfileChild : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileChild";

  explicit PalimorScenarioProfileChild(std::shared_ptr<PalimorSimChild> theChild);
  std::string ClassName() const override { return kClassName; }

  // False once the child has left the life's children.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimChild> _child;
};
