// The hero's diseases as the health scenarios read them, and the cure with its notice.
#include "scenarios/health/HeroDiseases.h"

#include <algorithm>

#include "engine/ScenarioKit.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/PalimorScenarioDiseaseCure.h"

// Gives the health scenarios a copy of the current hero's disease list, the tests they run on a
// disease, and the shared cure. Each call looks the hero up again, so the answers follow whoever
// is current at that moment.
std::vector<std::shared_ptr<PalimorSimDisease>> HeroDiseases::Current() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero ? hero->DiseaseArray : std::vector<std::shared_ptr<PalimorSimDisease>>{};
}

// Matches the very object, so a second disease of the same type is not mistaken for this one.
bool HeroDiseases::Holds(const std::shared_ptr<PalimorSimDisease>& disease) {
  const std::vector<std::shared_ptr<PalimorSimDisease>> diseases = Current();
  return disease && std::find(diseases.begin(), diseases.end(), disease) != diseases.end();
}

// Callers check this before they read through DiseaseType, which may be null.
bool HeroDiseases::IsKnown(const std::shared_ptr<PalimorSimDisease>& disease) {
  return disease && disease->DiseaseType;
}

std::string HeroDiseases::CaptionForSeriousness(int seriousnessScore) {
  if (seriousnessScore <= 2) return "Ailment";
  if (seriousnessScore == 3) return "Illness";
  return "Disease";
}

void HeroDiseases::CureWithNotice(PalimorScenario& scenario,
                                  const std::shared_ptr<PalimorSimDisease>& disease) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !disease) return;
  // The notice shares ownership of the disease, so it can still tell of it after the hero's list
  // has let it go.
  hero->CureDisease(disease);
  ScenarioKit::InsertAhead(scenario, std::make_shared<PalimorScenarioDiseaseCure>(disease));
}
