// Notice of a newly caught disease, queued by the hero's year; its dismissal costs the disease's attributes
// and logs the diagnosis.
#include "scenarios/health/PalimorScenarioDiseaseContract.h"

#include <utility>

#include "data/PalimorDataDiseaseType.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioDiseaseContract::PalimorScenarioDiseaseContract(std::shared_ptr<PalimorSimDisease> theDisease)
    : _disease(std::move(theDisease)) {
  HasDismissButton = true;
  DismissSelectedCallback = true;
  PalimorScenarioDiseaseContract::SetDiseaseLook(*this, _disease.get());
}

void PalimorScenarioDiseaseContract::SetDiseaseLook(PalimorScenario& scenario, const PalimorSimDisease* disease) {
  if (!disease || !disease->DiseaseType) return;
  const PalimorDataDiseaseType& type = *disease->DiseaseType;
  scenario.ExteriorTitle = type.SeriousnessScore <= 2   ? "Ailment"
                           : type.SeriousnessScore == 3 ? "Illness"
                                                        : "Disease";
  scenario.CustomEmojiIndex = PalimorEmojiHub::EmojiForDiseaseTypeName(type.Name, type.SeriousnessScore);
}

void PalimorScenarioDiseaseContract::DismissSelected() {
  ApplyOutcome();
}

void PalimorScenarioDiseaseContract::ChoiceSelectedAtIndex(int /*indexZI*/) {
  ApplyOutcome();
}

void PalimorScenarioDiseaseContract::ApplyOutcome() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !_disease || !_disease->DiseaseType) return;
  const PalimorDataDiseaseType& type = *_disease->DiseaseType;
  const std::string description = _disease->Description();
  if (type.SingleYearDisease) {
    ScenarioKit::RefreshAndLog("I am suffering from " + description + ".");
    return;
  }
  if (type.HealthImpactScore > 0) hero->ImpactHealth(-type.HealthImpactScore);
  if (type.HappinessImpactScore > 0) hero->ImpactHappiness(-type.HappinessImpactScore);
  if (type.AppearanceImpactScore > 0) hero->ImpactAppearance(-type.AppearanceImpactScore);
  ScenarioKit::RefreshAndLog("I have been diagnosed with " + description + ".");
}

void PalimorScenarioDiseaseContract::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this,
                            _disease && _disease->DiseaseType
                                ? PalimorReference::CapitalizeString(_disease->DiseaseType->Name)
                                : std::string("Health"),
                            "You have a new health problem.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDiseaseContract::ShowFromDerived() {
  Show();
}

void PalimorScenarioDiseaseContract::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
