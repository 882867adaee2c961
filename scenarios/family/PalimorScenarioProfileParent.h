// The profile of the hero's father or mother, opened from the relationships panel.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimParent;

class PalimorScenarioProfileParent : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileParent";

  explicit PalimorScenarioProfileParent(std::shared_ptr<PalimorSimParent> theParent);
  std::string ClassName() const override { return kClassName; }

  // False once the parent is no longer one of the life's two parents.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimParent> _parent;
};
