// The witch doctor's remedy of the year: the offer, the cure it may bring and the harm it may do.
#include "scenarios/health/PalimorScenarioWitchDoctor.h"

#include <algorithm>
#include <memory>

#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataWitchRemedy.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/HeroDiseases.h"

namespace {

using Diseases = std::vector<std::shared_ptr<PalimorSimDisease>>;

constexpr int kOutrightHarm = 8;  // a harm roll from here on leaves nothing
constexpr int kWorstHarm = 5;

// The remedy of the hero's present age: the one drawn this year, else a new draw, remembered.
std::shared_ptr<PalimorDataWitchRemedy> RemedyOfThisAge(PalimorLife& life, const PalimorSimHero& hero) {
  if (life.AgeAtLastWitchRemedy != hero.Age || !life.CurrentWitchRemedy) {
    life.CurrentWitchRemedy = PalimorDataHub::GetRandomWitchRemedy();
    life.AgeAtLastWitchRemedy = hero.Age;
  }
  return life.CurrentWitchRemedy;
}

std::shared_ptr<PalimorDataWitchRemedy> OfferedRemedy() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && life->Hero ? RemedyOfThisAge(*life, *life->Hero) : nullptr;
}

// The first disease of the type the remedy is known for. By the type's name, so that a loaded life,
// whose remedy and diseases hold separate copies of the type, still finds it.
std::shared_ptr<PalimorSimDisease> RemedySpecialtyDisease(const PalimorDataWitchRemedy& remedy,
                                                          const Diseases& diseases) {
  if (!remedy.TreatsDisease) return nullptr;
  for (const auto& disease : diseases)
    if (HeroDiseases::IsKnown(disease) && disease->DiseaseType->Name == remedy.TreatsDisease->Name)
      return disease;
  return nullptr;
}

// The highest seriousness above 0, the first of equals.
std::shared_ptr<PalimorSimDisease> MostSeriousDisease(const Diseases& diseases) {
  std::shared_ptr<PalimorSimDisease> most;
  int highest = 0;
  for (const auto& disease : diseases)
    if (HeroDiseases::IsKnown(disease) && disease->DiseaseType->SeriousnessScore > highest) {
      highest = disease->DiseaseType->SeriousnessScore;
      most = disease;
    }
  return most;
}

// The disease the remedy cures this time, or null: the specialty with its own odds, else the gravest.
std::shared_ptr<PalimorSimDisease> DiseaseCuredBy(const PalimorDataWitchRemedy& remedy,
                                                  const Diseases& diseases) {
  if (const auto specialty = RemedySpecialtyDisease(remedy, diseases))
    return PalimorReference::GetRandomNumber(0, 15) < remedy.EffectivenessScore ? specialty : nullptr;
  const auto gravest = MostSeriousDisease(diseases);
  return gravest && PalimorReference::GetRandomNumber(0, 50) < remedy.EffectivenessScore ? gravest : nullptr;
}

// The harm of a remedy that cured nothing; answers whether the hero survives it. A remedy without
// risk never harms.
bool SurvivesHarm(PalimorSimHero& hero, const PalimorDataWitchRemedy& remedy) {
  const int roll = PalimorReference::GetRandomNumber(0, 2 * std::max(0, remedy.RiskScore));
  if (roll == 0) return true;
  if (roll >= kOutrightHarm) {
    hero.Att_health = hero.Att_appearance = hero.Att_intelligence = 0;
    return false;
  }
  const int harm = std::min(roll, kWorstHarm);
  hero.ImpactHealth(-harm);
  hero.ImpactHappiness(-harm);
  if (PalimorReference::GetRandomNumber(0, 3) == 0) {
    hero.ImpactAppearance(-harm);
    hero.ImpactIntelligence(-harm);
  }
  return hero.Att_health >= 1;
}

}  // namespace

PalimorScenarioWitchDoctor::PalimorScenarioWitchDoctor() {
  DismissSelectedCallback = true;
  HasDismissButton = true;
  ExteriorTitle = "Treatment";
  Title = "Witch Doctor";
}

bool PalimorScenarioWitchDoctor::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && life->Hero && (life->CurrentWitchRemedy || !PalimorDataHub::GetAllWitchRemedies().empty());
}

void PalimorScenarioWitchDoctor::RefreshScenario() {
  const std::shared_ptr<PalimorDataWitchRemedy> remedy = OfferedRemedy();
  TableDictionary.Clear();
  ChoiceArray.clear();
  if (remedy) {
    Body = "The witch doctor has offered you " + remedy->Name + ".";
    TableDictionary.Set("Cost", ScenarioKit::MoneyText(remedy->Cost()));
    ChoiceArray.emplace_back("Try it, why not?", false, true);
    ChoiceArray.emplace_back("I'm not trying that", false, false);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioWitchDoctor::ShowFromDerived() {
  Show();
}

void PalimorScenarioWitchDoctor::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioWitchDoctor::DismissSelected() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (life && life->CurrentWitchRemedy)
    ScenarioKit::RefreshAndLog("A witch doctor offered me " + life->CurrentWitchRemedy->Name + ".");
}

void PalimorScenarioWitchDoctor::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !life->CurrentWitchRemedy) return;
  PalimorSimHero& hero = *life->Hero;
  const std::shared_ptr<PalimorDataWitchRemedy> remedy = life->CurrentWitchRemedy;
  std::string line = "A witch doctor offered me " + remedy->Name + ".";

  if (ScenarioKit::ChoiceKey(*this, indexZI).find("try it") != std::string::npos &&
      ScenarioKit::ChargeOrChainCannotAfford(*this, remedy->Cost(),
                                             "to pay the witch doctor for " + remedy->Name)) {
    line += "\nI took " + remedy->Name + ".";
    std::string title;
    bool survives = true;
    if (const auto cured = DiseaseCuredBy(*remedy, hero.DiseaseArray)) {
      HeroDiseases::CureWithNotice(*this, cured);
      title = PalimorReference::GetRandomNumber(0, 2) == 0 ? "Wait, did it..." : "No effing way...";
    } else {
      survives = SurvivesHarm(hero, *remedy);
      if (survives) title = PalimorReference::GetRandomNumber(0, 2) == 0 ? "Oh my" : "Practice safe hex";
    }
    if (survives)
      ScenarioKit::InsertResult(*this, title, "You took " + remedy->Name + ".");
    else
      ScenarioKit::KillHero(*this,
                            [&remedy](PalimorSimDeath& death) { death.UpdateWithFatalWitchRemedy(remedy); });
    ScenarioKit::AppendObituarySentence(
        "Friends describe {0} as {1}.",
        {ScenarioKit::HimOrHer(hero.Gender),
         PalimorReference::GetRandomNumber(0, 2) != 0 ? "a risk taker" : "a questionable decision maker"});
  }
  ScenarioKit::RefreshAndLog(line);
}
