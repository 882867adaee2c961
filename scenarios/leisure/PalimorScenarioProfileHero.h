// The living hero's fact sheet, opened by the hero bar and by the occupation button of a small child:
// the name, a table of facts, the four attribute bars and, from 13, the way to the finances screen.
// It changes nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimHero;

class PalimorScenarioProfileHero : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileHero";

  explicit PalimorScenarioProfileHero(std::shared_ptr<PalimorSimHero> theHero);
  std::string ClassName() const override { return kClassName; }

  // False once the hero is dead.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The facts and bars as the hero stands now, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimHero> _hero;
};
