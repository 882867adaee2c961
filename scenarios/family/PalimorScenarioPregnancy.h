// The hero or the partner has become pregnant: queued by the hero's year, or chained by the outcome
// that caused it. Showing it costs happiness when the baby is not the hero's own. "Keep the baby" and
// "Get an abortion" may be overruled by an unmarried, very erratic partner; an abortion ends the
// pregnancy and costs happiness and karma.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioPregnancy : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioPregnancy";

  struct PREGNANCY_TYPE {
    enum : int { _HERO_LEGIT = 0, _HERO_NOT_LEGIT = 1, _LOVER_LEGIT = 2, _LOVER_NOT_LEGIT = 3 };
  };

  PalimorScenarioPregnancy();
  std::string ClassName() const override { return kClassName; }

  // Only while the hero or the current partner is pregnant.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The news by who is pregnant and by whom; then the base refresh.
  void RefreshScenario();
  void Show();

  int _pregnancyType = PREGNANCY_TYPE::_HERO_LEGIT;  // set by the refresh
};
