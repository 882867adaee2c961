// The parent of the other gender (the mother of a son, the father of a daughter) is upset to learn of
// the hero's career; drawn by the year's random draw, once per life, within the first ten years of a
// career that could upset parents. Every answer costs happiness; the hero argues, apologises, or
// quits the job to please the parent.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimParent;

class PalimorScenarioJobUpsetsParent : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioJobUpsetsParent";

  PalimorScenarioJobUpsetsParent();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // While the hero still has a job and the parent lives: a dismissal earlier in the chain ends it.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The parent's discovery and the three answers; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimParent> _parent;  // none when the hero has no such parent
};
