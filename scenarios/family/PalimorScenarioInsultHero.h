// Someone insults the hero: the father or mother on bad terms, a partner prone to craziness, a
// stranger, or in prison another prisoner; drawn by the year's random draw, at most ten times a
// life, and every showing costs happiness. Forgiving raises discipline, insulting back lowers it and
// may bring the insulter's attack, assaulting the insulter starts the fight.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioInsultHero : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioInsultHero";

  struct INSULTER {
    enum : int {
      _NONE = 0,
      _FATHER = 1,
      _MOTHER = 2,
      _LOVER = 3,
      _RANDOM = 4,
      _COWORKER = 5,
      _CLASSMATE = 6,
      _PRISONER = 7
    };
  };

  PalimorScenarioInsultHero();
  std::string ClassName() const override { return kClassName; }

  // An adult hero, shown fewer than ten times.
  bool ScenarioIsEligibleForRandomPush() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Costs happiness, picks the insulter and the insult; then the base refresh.
  void RefreshScenario();
  void Show();

  int _insulter = INSULTER::_NONE;
  int _personGender = 0;
  std::string _insult;
};
