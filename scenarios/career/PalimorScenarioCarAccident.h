// A car accident in the hero's most accident-prone usable car: drawn by the year's random draw, or
// inserted by road rage. Showing it does the harm: injuries by its severity, and a pending repair on
// the car. It cannot be dismissed: paying the repair puts the car back in service, leaving it for
// later (or not being able to pay) keeps it out of service.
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

  // The more accident-prone the car, the likelier; twice as likely with an addiction.
  bool ScenarioIsEligibleForRandomPush() override;
  // While some usable car can crash: road rage inserts the accident without asking.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the severity and does its harm, then the account, the repair cost and the choices; then
  // the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimCar> _car;
  float _cost = 0.0f;        // the repair of this accident
  int _injurySentences = 0;  // 0 to 3
  std::string _narrative;    // logged when the player answers
};
