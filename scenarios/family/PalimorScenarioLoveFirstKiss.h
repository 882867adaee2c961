// A schoolmate offers the hero a first kiss: drawn by the year's random draw, once in a life, for a
// schoolchild of ten or more who never had a partner. The hero kisses with or without tongue (a
// result message with the experience, discipline and happiness gained) or runs away, which costs
// some happiness and discipline when the schoolmate was good-looking.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimLover;

class PalimorScenarioLoveFirstKiss : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoveFirstKiss";

  PalimorScenarioLoveFirstKiss();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // A new schoolmate, the looks and the three answers; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimLover> _kissee;
};
