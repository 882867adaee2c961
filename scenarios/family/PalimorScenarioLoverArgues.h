// The partner argues with the hero because the hero cheated, brought home a sexually transmitted
// disease or asked for a threesome; chained where the partner finds out (ScenarioKit::PartnerFindsOut).
// Showing it marks the hero's age, so the partner argues at most once a hero year, even when the
// player closes it with the dismiss button, which changes nothing more. Arguing back costs
// relationship and happiness and shows a result message; apologising costs a little less of the
// relationship and more happiness.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataDiseaseType;

namespace LOVER_ARGUE_REASON {
enum : int { _CHEAT = 0, _STD = 1, _THREESOME = 2 };
}  // namespace LOVER_ARGUE_REASON

class PalimorScenarioLoverArgues : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoverArgues";

  // About the disease the hero passed on (LOVER_ARGUE_REASON::_STD).
  explicit PalimorScenarioLoverArgues(std::shared_ptr<PalimorDataDiseaseType> theDiseaseType);
  // theReason a LOVER_ARGUE_REASON; a disease reason without a disease argues about a cheat.
  explicit PalimorScenarioLoverArgues(int theReason);
  std::string ClassName() const override { return kClassName; }

  // Only while there is a partner to argue.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The partner's reproach and the two answers, and the hero age of the argument; then the base
  // refresh.
  void RefreshScenario();
  // Passes over to the rest of the chain when there is no partner.
  void Show();

  int _reason = LOVER_ARGUE_REASON::_CHEAT;
  std::shared_ptr<PalimorDataDiseaseType> _diseaseType;  // only for a disease
};
