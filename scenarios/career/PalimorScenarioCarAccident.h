// A car accident in the hero's most accident-prone car; drawn by the year's random draw.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimCar;

class PalimorScenarioCarAccident : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioCarAccident";

  PalimorScenarioCarAccident();
  std::string ClassName() const override { return kClassName; }

  // The usable car (no pending repair) whose model is most accident-prone, the first on a tie; null
  // when no usable car scores above 0.
  static std::shared_ptr<PalimorSimCar> GetMostAccidentProneCar();
  // The car model's accident proneness, 0 to 100; 0 for a car without a model.
  static float AccidentPronenessScore(const PalimorSimCar& car);

  bool ScenarioIsEligibleForRandomPush() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
