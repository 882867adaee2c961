// College prices and admission scores.
#include "data/PalimorDataCollege.h"

#include "shell/GameManager.h"

// Works out what a college costs and demands: tuition is scaled by the life's cost factor afresh
// on each call and never stored back, while the admission score depends on DifficultyScore alone.
float PalimorDataCollege::TuitionAdjustedForThisLife() const {
  const GameManager* manager = GameManager::Inst;
  const float factor =
      manager && manager->_currentLife_ ? manager->_currentLife_->DeterministicCostAdjustmentPercent : 1.0f;
  return static_cast<float>(Tuition) * factor;
}

int PalimorDataCollege::RequiredEducationalAbilityScoreForAdmission() const {
  switch (DifficultyScore) {
    case 1:
      return 25;
    case 2:
      return 45;
    case 3:
      return 65;
    case 4:
      return 78;
    case 5:
      return 85;
    default:
      return 0;
  }
}
