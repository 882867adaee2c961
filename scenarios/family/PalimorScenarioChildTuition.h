// A child of its country's school-leaving age asks the hero to pay for an undergraduate degree: one of
// the five yearly scenarios, not within four years of the hero's last refusal. Paying the whole
// degree wins the child's affection, happiness, discipline and karma; refusing, or not having the
// money, costs them and starts the four years again. The degree itself is only shown, never begun.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"

class PalimorLife;
class PalimorSimChild;

class PalimorScenarioChildTuition : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioChildTuition";

  PalimorScenarioChildTuition();
  std::string ClassName() const override { return kClassName; }

  // The class-level test of the yearly scenarios, asked before any object is made: a college-bound
  // child, and more than four years since the last refusal. (A static member cannot share the
  // base's parameterless signature, so it takes the life, the current one by default.)
  static bool ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife());
  // Among the living children of exactly their country's school-leaving age, with smarts above 40,
  // living with the hero and a relationship above 5, one drawn at random; null when there is none.
  static std::shared_ptr<PalimorSimChild> GetCollegeBoundChild(
      std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife());
  // While the child is alive and still lives with the hero (an earlier dialog of the chain may
  // have moved the hero abroad), and the catalogue knows an undergraduate college to price.
  bool ScenarioStillApplies() override;

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the major and prices the degree; then the base refresh.
  void RefreshScenario();
  void Show();

  int _major = 0;
  float _tuitionCost = 0;
  std::shared_ptr<PalimorSimChild> _child;
};
