// Pulled over under the influence: the lie, the confession or the tears, and the arrest.
#include "scenarios/career/PalimorScenarioCarDUI.h"

#include "data/PalimorDataDrug.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/CrimeTypes.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"
#include "scenarios/career/CarReadings.h"
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"

namespace {

// Plays a police stop for a hero who drove under the influence. DuiDrug decides both whether the
// stop can happen and which drug the texts name; RefreshScenario keeps that drug so the answer
// speaks of the same one. The answer changes karma and discipline, queues a result message and, on
// an arrest, a sentence, then logs one line. The sentence must be queued before the message, as
// later insertions show first.
std::string DrugName(const std::shared_ptr<PalimorDataDrug>& drug) {
  return drug ? drug->Name : std::string();
}

// The sentence for driving under the influence, ahead of the rest of the chain.
void Arrest(PalimorScenario& scenario) {
  ScenarioKit::InsertAhead(scenario, std::make_shared<PalimorScenarioCrimeSentence>(CRIME_TYPE::_DUI));
}

// One in eight officers believes the lie; one in nine disbelieves a hero of high karma.
bool LieBelieved(const PalimorSimHero& hero) {
  // A draw above 6 succeeds. The upper bound is exclusive, so up to a karma of 90 only 7 of the
  // values 0 to 7 wins, while above 90 both 7 and 8 of the values 0 to 8 win.
  return PalimorReference::GetRandomNumber(0, hero.Att_karma > 90 ? 9 : 8) > 6;
}

// Tears never move the officer for a man; for a woman three times in ten.
bool CryingCaught(const PalimorSimHero& hero) {
  // For a woman the draws 0 to 6 mean caught and 7 to 9 mean let go. For anyone else the first
  // test already decides and no number is drawn.
  return hero.Gender != GENDER::_FEMALE || PalimorReference::GetRandomNumber(0, 10) < 7;
}

}  // namespace

PalimorScenarioCarDUI::PalimorScenarioCarDUI() {
  HasDismissButton = false;
  ExteriorTitle = "Driver";
  Title = "DUI";
}

std::shared_ptr<PalimorDataDrug> PalimorScenarioCarDUI::DuiDrug() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return nullptr;
  // Alcohol has a pass of its own, so it wins even when another addiction stands earlier in the
  // array.
  for (const auto& addiction : hero->AddictionArray)
    if (addiction && addiction->IsAlcohol()) return addiction->Drug;
  for (const auto& addiction : hero->AddictionArray)
    if (addiction && addiction->IsSubstance() && addiction->Drug->SusceptibleToDrugTests)
      return addiction->Drug;
  return nullptr;
}

bool PalimorScenarioCarDUI::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // No chance is rolled here: the conditions alone decide, and a scenario already presented twice
  // is out.
  return CarReadings::OwnsUsableCar() && DuiDrug() && presented <= 1 && !hero.CurrentlyInPrison() &&
         !PalimorReference::KeepItClean();
}

bool PalimorScenarioCarDUI::ScenarioStillApplies() {
  // A weaker test than the one for the random draw: the car, prison and the presented count are
  // not looked at again.
  return DuiDrug() != nullptr;
}

void PalimorScenarioCarDUI::RefreshScenario() {
  // Kept for the answer, so a change in the hero's addictions while the dialog is open cannot
  // alter the drug named in the result.
  _drug = DuiDrug();
  Body = "You consumed a large amount of " + DrugName(_drug) +
         " before driving and have just been pulled over by the police.\n\nWhat will you do?";
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Lie to the officer", false, true);
  ChoiceArray.emplace_back("Admit that I'm intoxicated", false, true);
  ChoiceArray.emplace_back("Start crying", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarDUI::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  const std::string name = DrugName(_drug);
  // The branches below look for lower-case fragments of the choice texts, so rewording a choice
  // must keep "lie", "admit" or "crying" in it, and no other choice may contain that fragment.
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line = "I was pulled over on suspicion of driving under the influence of " + name + ".";

  // The sentence goes in first, so the result message inserted after it shows before it.
  if (key.find("lie") != std::string::npos) {
    // The wine story is told for the exact name "alcohol"; any other name, even in different case,
    // gets the denial.
    const std::string story = name == "alcohol"
                                  ? "You told the police officer you only had one glass of wine with dinner."
                                  : "You told the police officer you have no idea what " + name + " is.";
    // Drawn before the karma loss, because LieBelieved reads karma: a hero at 92 is judged at 92,
    // not after the lie has cost 3.
    const bool believed = LieBelieved(*hero);
    hero->ImpactKarma(-3);
    hero->ImpactDiscipline(-2);
    if (believed) {
      line += " I lied to the police officer and he let me go.";
      ScenarioKit::InsertResult(*this, "There is a god", story + "\n\nThe officer let you go.");
    } else {
      line += " I lied to the police officer but he didn't believe me.";
      Arrest(*this);
      ScenarioKit::InsertResult(*this, "No, seriously", story + "\n\nThe officer is not buying your story.");
    }
  } else if (key.find("admit") != std::string::npos) {
    line += " I admitted that I was intoxicated.";
    hero->ImpactKarma(5);
    hero->ImpactDiscipline(5);
    // Admitting involves no draw: the hero gains 5 karma and 5 discipline but is arrested in each
    // case.
    Arrest(*this);
    ScenarioKit::InsertResult(
        *this, "It's all true",
        "You admitted to the police officer that you have been struggling with " + name + " addiction.");
  } else if (key.find("crying") != std::string::npos) {
    const bool caught = CryingCaught(*hero);
    // The cost is the same whether or not the tears work.
    hero->ImpactKarma(-3);
    hero->ImpactDiscipline(-4);
    line += caught ? " I started crying in front of the police officer."
                   : " I started crying in front of the police officer and he let me go.";
    if (caught) Arrest(*this);
    ScenarioKit::InsertResult(
        *this, "Shameless",
        "You started crying in front of the police officer." +
            std::string(caught ? "\n\nThe officer laughed in your face."
                               : "\n\nThe officer took pity on you and gave you a ride home."));
  }
  // A key that matched no branch still logs the stop itself, with no outcome.
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioCarDUI::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarDUI::Show() {
  // The refresh comes first so that the base class shows a body and choices that are already
  // filled.
  RefreshScenario();
  PalimorScenario::Show();
}
