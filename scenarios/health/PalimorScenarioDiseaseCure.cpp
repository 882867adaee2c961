// Notice of a cured disease, queued by the hero's year; its dismissal gives the attributes back and logs the
// cure.
#include "scenarios/health/PalimorScenarioDiseaseCure.h"

#include <utility>

#include "data/PalimorDataDiseaseType.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
#include "scenarios/health/PalimorScenarioDiseaseContract.h"

PalimorScenarioDiseaseCure::PalimorScenarioDiseaseCure(std::shared_ptr<PalimorSimDisease> theDisease)
    : _disease(std::move(theDisease)) {
  HasDismissButton = true;
  DismissSelectedCallback = true;
  PalimorScenarioDiseaseContract::SetDiseaseLook(*this, _disease.get());
}

void PalimorScenarioDiseaseCure::DismissSelected() {
  ApplyOutcome();
}

void PalimorScenarioDiseaseCure::ChoiceSelectedAtIndex(int /*indexZI*/) {
  ApplyOutcome();
}

void PalimorScenarioDiseaseCure::ApplyOutcome() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !_disease) return;
  hero->RestoreAttributesAfterCureFromDisease(_disease);
  ScenarioKit::RefreshAndLog("I am cured of " + _disease->Description() + ".");
}

void PalimorScenarioDiseaseCure::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this,
                            _disease && _disease->DiseaseType
                                ? PalimorReference::CapitalizeString(_disease->DiseaseType->Name)
                                : std::string("Health"),
                            "You are feeling better.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDiseaseCure::ShowFromDerived() {
  Show();
}

void PalimorScenarioDiseaseCure::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
