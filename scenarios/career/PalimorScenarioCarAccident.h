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
  // FIXME: the score is the car model's PalimorDataCarModel::AccidentPronenessScore, whose record is
  // not on main yet; until it is, every car scores 0, so no car is accident-prone.
  static int AccidentPronenessScore(const PalimorSimCar& car);

  bool ScenarioIsEligibleForRandomPush() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
