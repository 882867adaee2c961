// A child living with the hero asks for something; drawn by the year's random draw, at most three times.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimChild;

class PalimorScenarioChildDemands : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioChildDemands";

  PalimorScenarioChildDemands();
  std::string ClassName() const override { return kClassName; }

  // Among the living children aged 4 to 18, living with the hero and with a relationship above 5,
  // one drawn at random; null when there is none.
  static std::shared_ptr<PalimorSimChild> GetChildToDemand();

  bool ScenarioIsEligibleForRandomPush() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimChild> _child;
};
