// A two-year-old child is due for immunisation; one of the five yearly scenarios, once per life.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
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

  // The class-level test of the yearly scenarios, asked before any object is made. (A static
  // member cannot share the base's parameterless signature, so it takes the life, the current one
  // by default.)
  static bool ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife());
  // The last child of the life that is alive, living with the hero and exactly 2 years old.
  static std::shared_ptr<PalimorSimChild> GetChildToImmunize(
      std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife());
  // While the child is alive and still lives with the hero: an earlier dialog of the chain may
  // have moved the hero abroad.
  bool ScenarioStillApplies() override;

  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimChild> _child;
};
