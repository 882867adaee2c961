// A parent, a friend or the partner confronts a hero who is not openly gay or bisexual about its
// sexuality; drawn by the year's random draw once in a life, or up to five times for a strong
// attraction. The hero denies it or argues, which costs karma, discipline and happiness, or comes
// out, which makes the hero homosexual and costs a partner some affection.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioSexualityChallenge : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSexualityChallenge";

  struct QUESTIONER {
    enum : int { _NONE = 0, _FATHER = 1, _MOTHER = 2, _LOVER = 3, _FRIEND = 4 };
  };

  PalimorScenarioSexualityChallenge();
  std::string ClassName() const override { return kClassName; }

  // Straight or undecided with an attraction above 15, older than 15, within the showings of the
  // attraction, free, and the clean-content switch off.
  bool ScenarioIsEligibleForRandomPush() override;
  // While the hero is still straight or undecided.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Who confronts the hero, the body and the three answers; then the base refresh.
  void RefreshScenario();
  void Show();

  int _questioner = QUESTIONER::_NONE;
  int _questionerGender = 0;
};
