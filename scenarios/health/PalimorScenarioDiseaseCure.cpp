// The notice of a cured disease and the attributes its dismissal gives back.
#include "scenarios/health/PalimorScenarioDiseaseCure.h"

#include <utility>

#include "data/PalimorDataDiseaseType.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"
#include "scenarios/health/HeroDiseases.h"

namespace {

// The comparison is strict: a score of 4 is remembered, a 3 is not.
constexpr int kRemembered = 3;  // a cure of a disease graver than this is remembered in the obituary

}  // namespace

// Building the notice can itself add to the obituary, so make one only for a real cure and only
// once per cure; a discarded notice would still leave its sentence behind.
PalimorScenarioDiseaseCure::PalimorScenarioDiseaseCure(std::shared_ptr<PalimorSimDisease> theDisease)
    : _disease(std::move(theDisease)) {
  DismissSelectedCallback = true;
  HasDismissButton = true;
  // An unknown disease gets no caption, emoji or obituary sentence, and ScenarioStillApplies then
  // refuses it.
  if (!HeroDiseases::IsKnown(_disease)) return;
  const PalimorDataDiseaseType& type = *_disease->DiseaseType;
  ExteriorTitle = HeroDiseases::CaptionForSeriousness(type.SeriousnessScore);
  CustomEmojiIndex = PalimorEmojiHub::EmojiForDiseaseType(type);
  // Told now, so a cure whose notice a death cuts from the chain is still remembered.
  if (const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
      hero && type.SeriousnessScore > kRemembered)
    ScenarioKit::AppendObituarySentence("A resilient {0}, {1} once won a battle with {2}.",
                                        {hero->Gender == GENDER::_FEMALE ? "lady" : "fellow",
                                         ScenarioKit::HeOrShe(hero->Gender), _disease->Description()});
}

// The reverse of the contract notice's test: the disease must have left the hero before this is
// shown. A cure that only queued the notice without removing the disease would never be announced.
bool PalimorScenarioDiseaseCure::ScenarioStillApplies() {
  return HeroDiseases::IsKnown(_disease) && !HeroDiseases::Holds(_disease);
}

void PalimorScenarioDiseaseCure::RefreshScenario() {
  if (HeroDiseases::IsKnown(_disease)) {
    Title = PalimorReference::CapitalizeString(_disease->DiseaseType->Name);
    Body = "You are no longer suffering from " + _disease->Description() + ".";
  }
  // Leaves dismissal as the way out, since that is what restores the attributes.
  ChoiceArray.clear();
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDiseaseCure::ShowFromDerived() {
  Show();
}

void PalimorScenarioDiseaseCure::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

// Gives back the attributes, so it must run once per cure. With no hero or an unknown disease it
// neither restores nor logs.
void PalimorScenarioDiseaseCure::DismissSelected() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !HeroDiseases::IsKnown(_disease)) return;
  // Restored before the refresh below, so that the refresh runs on the new values.
  hero->RestoreAttributesAfterCureFromDisease(_disease);
  ScenarioKit::RefreshAndLog("I am cured of " + _disease->Description() + ".");
}
