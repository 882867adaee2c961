// A two-year-old child at home is due for immunisation: one of the five yearly scenarios, asked once
// a life whatever the number of children. Immunising raises karma and discipline; refusing lowers
// them and gives the obituary a sentence about the hero's principles.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"

class PalimorLife;
class PalimorSimChild;

class PalimorScenarioChildImmunization : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioChildImmunization";

  PalimorScenarioChildImmunization();
  std::string ClassName() const override { return kClassName; }

  // The class-level test of the yearly scenarios, asked before any object is made: a child to
  // immunise, and never shown before. (A static member cannot share the base's parameterless
  // signature, so it takes the life, the current one by default.)
  static bool ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife());
  // The last child of the life that is alive, living with the hero and exactly 2 years old.
  static std::shared_ptr<PalimorSimChild> GetChildToImmunize(
      std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife());
  // While the child is alive and still lives with the hero: an earlier dialog of the chain may
  // have moved the hero abroad.
  bool ScenarioStillApplies() override;

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The question and its two answers; then the base refresh.
  void RefreshScenario();
  void Show();

  std::shared_ptr<PalimorSimChild> _child;
};
