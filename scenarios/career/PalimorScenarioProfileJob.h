// The screen of the hero's current job, opened by the occupation button while employed. Its choices
// browse the city's other offers, resign (or, from the country's retirement age, retire) after a
// confirmation, and ask for a promotion or, at the top of a track with nowhere to go, a raise.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimOccupationEmployee;

class PalimorScenarioProfileJob : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileJob";

  explicit PalimorScenarioProfileJob(std::shared_ptr<PalimorSimOccupationEmployee> theEmployee);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // False once this employment is no longer the hero's occupation.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The employment's rows and the three choices; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimOccupationEmployee> _employee;
};
