// The hero sees a stranger insult the father, the mother, the partner or a child living at home;
// drawn by the year's random draw for an adult hero outside prison, at most five times a life.
// Forgiving the stranger raises discipline; insulting back or assaulting the stranger wins the
// relative's affection, and may bring the stranger's attack or starts the fight.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimChild;

class PalimorScenarioInsultRelative : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioInsultRelative";

  struct INSULTEE {
    enum : int { _NONE = 0, _FATHER = 1, _MOTHER = 2, _LOVER = 3, _CHILD = 4 };
  };

  PalimorScenarioInsultRelative();
  std::string ClassName() const override { return kClassName; }

  // A relative to insult, an adult hero outside prison, shown at most four times before.
  bool ScenarioIsEligibleForRandomPush() override;
  // While there is still a relative to insult: a living parent, the partner or a child at home.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Picks the insulted relative and the insult; then the base refresh.
  void RefreshScenario();
  void Show();

  int _insultee = INSULTEE::_NONE;
  int _insulteeGender = 0;
  std::string _insult;
  std::shared_ptr<PalimorSimChild> _insulteeChild;  // only for a child
};
