// The hero is pulled over for driving under the influence of the drug it is addicted to; drawn by
// the year's random draw while the hero has a usable car. It cannot be dismissed: lying may get the
// hero off, admitting it always ends in an arrest, crying may move the officer. An arrest chains the
// sentence for driving under the influence after the result message.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataDrug;

class PalimorScenarioCarDUI : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioCarDUI";

  PalimorScenarioCarDUI();
  std::string ClassName() const override { return kClassName; }

  // The drug of the hero's first alcohol addiction, else of the first addiction to a drug that tests
  // find; null without one.
  static std::shared_ptr<PalimorDataDrug> DuiDrug();

  bool ScenarioIsEligibleForRandomPush() override;
  // While there is a drug to have driven under.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The stop and the three answers; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorDataDrug> _drug;
};
