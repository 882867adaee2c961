// A workout: paid, its yearly gains, a gym disease or a date, and the workout's result.
#include "scenarios/leisure/PalimorScenarioGym.h"

#include <algorithm>
#include <memory>

#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/JobTypes.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/PalimorScenarioDiseaseContract.h"
#include "scenarios/leisure/OutingSteps.h"

namespace {

constexpr float kWorkoutPrice = 20;
constexpr int kGymDiseaseChance = 10;  // one workout in this many

// Seriously ill and at health below 10.
bool TooWeakForTheGym(const PalimorSimHero& hero) {
  const bool seriouslyIll =
      std::any_of(hero.DiseaseArray.begin(), hero.DiseaseArray.end(), [](const auto& disease) {
        return disease && disease->DiseaseType && disease->DiseaseType->SeriousnessScore > 3;
      });
  return seriouslyIll && hero.Att_health < 10;
}

// The first workout of a year of age gains; a repeat gains nothing. Answers the bonus to the score.
int YearlyGains(PalimorLife& life, PalimorSimHero& hero) {
  if (hero.Age == life.AgeAtLastGymWorkout) return 0;
  hero.ImpactHappiness(2);
  hero.ImpactHealth(2);
  if (hero.Age - life.AgeAtLastGymWorkout > 2) hero.ImpactAppearance(1);
  life.AgeAtLastGymWorkout = hero.Age;
  return 50;
}

// Answers whether the roll for a gym disease came up, whether or not the hero caught one; a missing
// disease type, or one the hero has already, brings nothing.
bool RollForAGymDisease(PalimorScenario& gym, PalimorSimHero& hero) {
  if (PalimorReference::GetRandomNumber(0, kGymDiseaseChance) != 0) return false;
  const std::shared_ptr<PalimorDataDiseaseType> type = PalimorDataHub::GetRandomGymDiseaseType();
  if (!type || hero.CurrentlySufferingFromDiseaseType(type)) return true;
  if (const std::shared_ptr<PalimorSimDisease> disease = hero.ContractDiseaseType(type))
    ScenarioKit::InsertAhead(gym, std::make_shared<PalimorScenarioDiseaseContract>(disease));
  return true;
}

}  // namespace

PalimorScenarioGym::PalimorScenarioGym() {
  HasDismissButton = true;
  ExteriorTitle = "Leisure";
}

void PalimorScenarioGym::RefreshScenario() {
  Title = OutingSteps::LocalCompanyName(COMPANY_TYPE::_GYM, "Gym");
  TableDictionary.Clear();
  ChoiceArray.clear();
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (life && life->Hero && TooWeakForTheGym(*life->Hero)) {
    Body = "Your health is too weak to visit the gym.";
  } else {
    _cost = (life ? life->DeterministicCostAdjustmentPercent : 0.0f) * kWorkoutPrice;
    Body = "Go to your local gym and workout today!";
    TableDictionary.Set("Cost", ScenarioKit::MoneyText(_cost));
    ChoiceArray.emplace_back("Go to the gym", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioGym::ShowFromDerived() {
  Show();
}

void PalimorScenarioGym::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioGym::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  if (!ScenarioKit::ChargeOrChainCannotAfford(*this, _cost, "to go to the gym")) {
    ScenarioKit::RefreshAndLog("");
    return;
  }
  int workout =
      PalimorReference::SafeTruncateToInt(hero.Att_health) + PalimorReference::GetRandomNumber(0, 20) - 10;
  workout += YearlyGains(*life, hero);
  if (!RollForAGymDisease(*this, hero)) OutingSteps::MaybeMeetADate(*this, hero.Att_appearance, true);
  // Inserted last, so it shows before the disease notice or the date.
  ScenarioKit::InsertResultWithQuip(*this, {"Swol", "Pure gains", "Jacked", "Fine physique"},
                                    "You worked out at the gym.")
      ->BarGraphArray.emplace_back("Workout", std::clamp(workout, 5, 100));
  ScenarioKit::RefreshAndLog("I worked out at " + Title + ".");
}
