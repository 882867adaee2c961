// A child of 4 to 18 living at home asks for money for a wish of its age; drawn by the year's random
// draw, at most three times a life. Paying wins the child's affection, discipline and karma;
// refusing, or not having the money, costs them.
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

  // Among the living children aged 4 to 18, living with the hero, with a relationship above 5 and a
  // wish in the catalogue for their age, one drawn at random; null when there is none.
  static std::shared_ptr<PalimorSimChild> GetChildToDemand();

  // A child to ask, and shown fewer than three times.
  bool ScenarioIsEligibleForRandomPush() override;
  // While the child is alive, at home and has a wish for its age.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the wish and the sum again; then the base refresh.
  void RefreshScenario();
  void Show();

  std::string _demandString;
  float _demandAmount = 0;
  std::shared_ptr<PalimorSimChild> _child;
};
