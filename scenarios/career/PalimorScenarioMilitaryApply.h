// The recruiting office of one military branch, opened from the military list of the occupation panel.
// For now a stand-in: one "Enlist" choice that enlists a hero of 18 to 35 at the first enlisted grade.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioMilitaryApply : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioMilitaryApply";

  explicit PalimorScenarioMilitaryApply(int theBranch);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  int _militaryBranch;
};
