// The notice of a newly caught disease and what its dismissal costs.
#include "scenarios/health/PalimorScenarioDiseaseContract.h"

#include <utility>

#include "data/PalimorDataDiseaseType.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "scenarios/health/HeroDiseases.h"

namespace {

// Compared by equality: a score of 5 adds the sentence, a 4 does not.
constexpr int kGravest = 5;           // only these stay in the obituary
constexpr int kPartnerGoodwill = -5;  // a sexually transmitted disease's cost to the partner

// The type's impact scores taken off the hero, each only when it harms.
void TakeToll(PalimorSimHero& hero, const PalimorDataDiseaseType& type) {
  // The catalogue holds harm as a positive score, so it is negated before conversion: a 3 is
  // passed on as -3. A zero or negative score is skipped, so no disease can raise an attribute
  // here.
  if (type.HealthImpactScore > 0)
    hero.ImpactHealth(ScenarioKit::ImpactScoreFromCatalogue(-type.HealthImpactScore));
  if (type.HappinessImpactScore > 0)
    hero.ImpactHappiness(ScenarioKit::ImpactScoreFromCatalogue(-type.HappinessImpactScore));
  if (type.AppearanceImpactScore > 0)
    hero.ImpactAppearance(ScenarioKit::ImpactScoreFromCatalogue(-type.AppearanceImpactScore));
}

}  // namespace

// The caption and emoji come from the disease's type, so they are set only for a known disease.
// They must be read through _disease, because theDisease has been moved from by then.
PalimorScenarioDiseaseContract::PalimorScenarioDiseaseContract(std::shared_ptr<PalimorSimDisease> theDisease)
    : _disease(std::move(theDisease)) {
  DismissSelectedCallback = true;
  HasDismissButton = true;
  if (HeroDiseases::IsKnown(_disease)) {
    ExteriorTitle = HeroDiseases::CaptionForSeriousness(_disease->DiseaseType->SeriousnessScore);
    CustomEmojiIndex = PalimorEmojiHub::EmojiForDiseaseType(*_disease->DiseaseType);
  }
}

// A notice can wait in the chain while the disease is cured, so the hero's own list is asked
// again. An unknown disease fails the first test.
bool PalimorScenarioDiseaseContract::ScenarioStillApplies() {
  return HeroDiseases::IsKnown(_disease) && HeroDiseases::Holds(_disease);
}

void PalimorScenarioDiseaseContract::RefreshScenario() {
  if (HeroDiseases::IsKnown(_disease)) {
    Title = PalimorReference::CapitalizeString(_disease->DiseaseType->Name);
    // The wording follows the type's duration: a single-year disease is one the hero is "suffering
    // from", a lasting one is "diagnosed".
    Body = (_disease->DiseaseType->SingleYearDisease ? "You are suffering from "
                                                     : "You have been diagnosed with ") +
           _disease->Description() + ".";
  }
  // With no choices left, the dialog ends through its dismissal, which is where the cost is taken.
  ChoiceArray.clear();
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDiseaseContract::ShowFromDerived() {
  Show();
}

void PalimorScenarioDiseaseContract::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

// Applies the disease's cost and writes the log. This happens at dismissal and not when the notice
// is built, so a notice that is never dismissed costs nothing.
void PalimorScenarioDiseaseContract::DismissSelected() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !HeroDiseases::IsKnown(_disease)) return;
  PalimorSimHero& hero = *life->Hero;
  const PalimorDataDiseaseType& type = *_disease->DiseaseType;
  const std::string description = _disease->Description();

  // Returns before the toll, so a single-year disease also leaves the partner and the obituary
  // untouched.
  if (type.SingleYearDisease) {
    ScenarioKit::RefreshAndLog("I am suffering from " + description + ".");
    return;
  }
  TakeToll(hero, type);
  // The partner's cost does not depend on the seriousness, and a hero without a partner skips it.
  if (type.IsSTD() && life->Lover) life->Lover->ImpactRelationshipStrength(kPartnerGoodwill);
  // The condition covers only the obituary sentence; the diagnosis below is logged for each
  // lasting disease.
  if (type.SeriousnessScore == kGravest)
    ScenarioKit::AppendObituarySentence("Friends say {0} was unlucky to contract {1}.",
                                        {ScenarioKit::HeOrShe(hero.Gender), description});
  ScenarioKit::RefreshAndLog("I have been diagnosed with " + description + ".");
}
