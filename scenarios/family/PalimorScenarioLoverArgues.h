// The partner argues with the hero about a cheat, a disease the hero brought home or a request for a
// threesome; chained where the partner finds out.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataDiseaseType;

class PalimorScenarioLoverArgues : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoverArgues";

  // About the disease the hero passed on.
  explicit PalimorScenarioLoverArgues(std::shared_ptr<PalimorDataDiseaseType> theDiseaseType);
  // theReason: 0 a cheat, 1 a disease, 2 a threesome.
  explicit PalimorScenarioLoverArgues(int theReason);
  std::string ClassName() const override { return kClassName; }

  // Only while there is a partner to argue.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  int _reason = 0;
  std::shared_ptr<PalimorDataDiseaseType> _diseaseType;  // only for a disease
};
