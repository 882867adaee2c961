// The adoption office, opened from the relationships panel with this year's candidate of the city.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimChild;

class PalimorScenarioChildAdopt : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioChildAdopt";

  explicit PalimorScenarioChildAdopt(std::shared_ptr<PalimorSimChild> theChild);
  std::string ClassName() const override { return kClassName; }

  // False once the candidate has joined the family some other way.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  // The candidate, kept one time in three; null otherwise.
  std::shared_ptr<PalimorSimChild> _child;
};
