// The court's settlement with the former spouse, chained wherever a marriage ends; it reads the last
// former partner when it is shown, so the caller has appended the spouse by then. Its one choice
// collects what the former spouse owes, pays what the hero owes (even into debt) or finalizes the
// divorce when nothing is owed.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimLover;

class PalimorScenarioDivorceSettlement : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioDivorceSettlement";

  PalimorScenarioDivorceSettlement();
  std::string ClassName() const override { return kClassName; }

  // Only while there is a former partner to settle with.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The amount the judge sets now, with its text, row and choice; then the base refresh.
  void RefreshScenario();
  void Show();

  std::shared_ptr<PalimorSimLover> _exSpouse;  // set by the refresh
  // Set by the refresh: above 0 the former spouse pays the hero, below 0 the hero pays.
  float _settlementAmount = 0.0f;
};
