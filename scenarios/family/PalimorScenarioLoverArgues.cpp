// The partner's argument with the hero.
#include "scenarios/family/PalimorScenarioLoverArgues.h"

#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

namespace {

// Opens the argument as a dialog whose text is filled in again at each Show, just before the base
// class displays it. This constant has to stay equal to the 1 that callers of the int constructor
// pass for a disease.
constexpr int kDiseaseReason = 1;

}  // namespace

PalimorScenarioLoverArgues::PalimorScenarioLoverArgues(std::shared_ptr<PalimorDataDiseaseType> theDiseaseType)
    : _reason(kDiseaseReason), _diseaseType(std::move(theDiseaseType)) {
  HasDismissButton = true;
}

// Leaves _diseaseType null, even for reason 1, so code that reads the disease has to allow for
// null.
PalimorScenarioLoverArgues::PalimorScenarioLoverArgues(int theReason) : _reason(theReason) {
  HasDismissButton = true;
}

bool PalimorScenarioLoverArgues::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && life->Lover;
}

void PalimorScenarioLoverArgues::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Argument", "Your partner is arguing with you.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoverArgues::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoverArgues::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
