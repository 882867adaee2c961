// Found drugs: turned in, sold, left alone or consumed.
#include "scenarios/dilemmas/PalimorScenarioEthicsFindDrugs.h"

#include <iterator>

#include "data/PalimorDataDrug.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/CrimeTypes.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"
#include "scenarios/health/PalimorScenarioAddictionContract.h"

namespace {

// The street value is the base plus a whole number below the spread.
struct Container {
  const char* name;
  // With a base of 5000 and a spread of 20000 the value runs from 5000 to 24999.
  int base;
  int spread;
};
// RefreshScenario draws a row by index with equal chances and takes the count from the array, so a
// row can be added without touching the draw. The names are placed after a fixed "a ", so a new
// one should not begin with a vowel sound.
constexpr Container kContainers[] = {
    {"duffle bag", 5000, 20000},   {"satchel", 5000, 20000},        {"backpack", 5000, 20000},
    {"shopping bag", 2500, 12500}, {"grocery cart", 50000, 250000}, {"briefcase", 2500, 12500},
};

// One illegal entry is enough, and null entries are skipped. ScenarioStillApplies asks this so
// that the dialog does not open with no drug to name.
bool CatalogueHasIllegalDrug() {
  for (const auto& drug : PalimorDataHub::GetAllDrugs())
    if (drug && drug->Illegal) return true;
  return false;
}

// Gives a reference into the drug's own name, or to a static empty string without a drug, so
// callers can build text with no null check of their own.
const std::string& NameOf(const std::shared_ptr<PalimorDataDrug>& drug) {
  static const std::string kNothing;
  return drug ? drug->Name : kNothing;
}

// The draw is 0 to 4 and the score is how many of those five values kill. A score of 2 is fatal on
// 0 and 1, two times in five; 5 or more is fatal every time, and 0 or no drug never is.
bool Overdoses(const std::shared_ptr<PalimorDataDrug>& drug) {
  return PalimorReference::GetRandomNumber(0, 5) < (drug ? drug->OverdoseLikelinessScore : 0);
}

// Turned in, the police may take the finder for the dealer.
std::string TurnIn(PalimorScenarioEthicsFindDrugs& found, PalimorSimHero& hero) {
  const std::string& drug = NameOf(found._drug);
  const int draw = PalimorReference::GetRandomNumber(0, 1000);
  // Read before the gain below, so the good deed does not improve its own odds.
  const float karma = hero.Att_karma;
  hero.ImpactDiscipline(5);
  hero.ImpactKarma(5);
  // The draw is 0 to 999, so an arrest is rare: karma 40 leaves 60, which exceeds the draws 0 to
  // 59, 60 in 1000. At karma 100 it cannot happen.
  if (100 - karma > static_cast<float>(draw)) {
    hero.ImpactHappiness(-6);
    // The sentence goes in before the arrest message, because what is inserted later shows
    // earlier: the player reads of the arrest first.
    ScenarioKit::InsertAhead(found,
                             std::make_shared<PalimorScenarioCrimeSentence>(CRIME_TYPE::_DRUG_POSSESSION));
    const bool lawEnforcement = PalimorReference::GetRandomNumber(0, 2) == 1;
    ScenarioKit::AppendObituarySentence(
        "Friends say {0} harbored a lifelong hatred of {1}.",
        {ScenarioKit::HeOrShe(hero.Gender), lawEnforcement ? "law enforcement" : "police"});
    ScenarioKit::InsertResultWithQuip(
        found, {"You must be joking", "Are you kidding me", "Just my luck", "Be a good samaritan they said"},
        "The authorities arrested you as soon as they saw you carrying a " + found._containerString +
            " full of " + drug + "!");
    return " I tried to turn it into authorities but they arrested me!";
  }
  ScenarioKit::AppendObituarySentence("Friends describe {0} as someone of strong moral fabric.",
                                      {ScenarioKit::HimOrHer(hero.Gender)});
  ScenarioKit::InsertResult(
      found, "Model citizen",
      "You turned the " + found._containerString + " of " + drug + " into authoritites.");
  return " I turned it in.";
}

std::string Sell(PalimorScenarioEthicsFindDrugs& found, PalimorSimHero& hero) {
  const std::string& drug = NameOf(found._drug);
  const int draw = PalimorReference::GetRandomNumber(0, 100);
  // Taken before the loss below, so the sale is judged by the karma the hero came with.
  const float karma = hero.Att_karma;
  hero.ImpactDiscipline(-3);
  hero.ImpactKarma(-5);
  // The draw is 0 to 99 and the hero is caught when it exceeds karma: at karma 40 that is 41 to
  // 99, or 59 times in 100. From karma 99 up the sale cannot fail.
  if (karma < static_cast<float>(draw)) {
    hero.ImpactHappiness(-6);
    ScenarioKit::InsertAhead(found,
                             std::make_shared<PalimorScenarioCrimeSentence>(CRIME_TYPE::_DRUG_TRAFFICKING));
    ScenarioKit::InsertResult(
        found, "Busted",
        "You were caught trying to sell the " + found._containerString + " full of " + drug + "!");
    return " I was caught trying to sell it!";
  }
  // Reached only by a sale that went unnoticed; a caught hero has returned above without being
  // paid.
  hero.ImpactHappiness(4);
  if (const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife(); life && life->Finances)
    life->Finances->BankBalance += found._value;
  // The text needs a whole amount while the value is a float. Nothing is lost: the value is built
  // from whole numbers and is at most 299999, which a float holds exactly.
  const std::string value =
      PalimorReference::CurrencyStringForAmount(PalimorReference::SafeTruncateToInt(found._value));
  ScenarioKit::InsertResult(
      found, "Come up",
      "You earned " + value + " by selling the " + found._containerString + " full of " + drug + ".");
  return " I earned " + value + " by selling it.";
}

std::string Consume(PalimorScenarioEthicsFindDrugs& found, PalimorLife& life, PalimorSimHero& hero) {
  const std::shared_ptr<PalimorDataDrug> drug = found._drug;
  std::string line = " I consumed it.";
  // Decided before anything else. A fatal dose returns at once, so the attribute costs, the
  // addiction and the obituary sentence below belong to a survivor only.
  if (Overdoses(drug)) {
    // The drug first: the overdose sentence names it.
    ScenarioKit::KillHero(found, [&drug](PalimorSimDeath& death) {
      death.OverdoseDrug = drug;
      death.UpdateDeathType(DEATH_TYPE::_OVERDOSE);
    });
    return line + "\nI overdosed on " + NameOf(drug) + ".";
  }
  hero.ImpactDiscipline(-5);
  hero.ImpactKarma(-4);
  hero.ImpactHappiness(-5);
  hero.ImpactHealth(-5);
  // Keeps the age of the latest use, and only for a drug that tests can find.
  if (drug && drug->SusceptibleToDrugTests) life.AgeAtLastDrugOfferAccept = hero.Age;
  // An addiction brings its own dialog in place of the "Never again" message, so one of the two is
  // queued, not both. Without a drug there is nothing to be addicted to and the message is used.
  if (drug && hero.ShouldBecomeAddictedToDrug(drug)) {
    ScenarioKit::InsertAhead(
        found, std::make_shared<PalimorScenarioAddictionContract>(hero.BecomeAddictedToDrug(drug)));
  } else {
    ScenarioKit::InsertResult(
        found, "Never again",
        "You consumed the " + found._containerString + " full of " + NameOf(drug) + ".");
  }
  ScenarioKit::AppendObituarySentence(
      "Rumors suggest {0} once consumed an entire {1} of {2}.",
      {ScenarioKit::HeOrShe(hero.Gender), found._containerString, NameOf(drug)});
  return line;
}

}  // namespace

PalimorScenarioEthicsFindDrugs::PalimorScenarioEthicsFindDrugs() {
  ExteriorTitle = "Citizen";
  Title = "Drugs";
  HasDismissButton = false;
}

bool PalimorScenarioEthicsFindDrugs::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // The youngest age that passes is 21. The content setting is asked here, at the draw, and not
  // again in ScenarioStillApplies.
  return hero.Age > 20 && presented == 0 && !hero.CurrentlyInPrison() && !PalimorReference::KeepItClean();
}

bool PalimorScenarioEthicsFindDrugs::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison() && CatalogueHasIllegalDrug();
}

void PalimorScenarioEthicsFindDrugs::RefreshScenario() {
  // The upper bound is excluded, so the draw is a valid index from 0 to 5.
  const int draw = PalimorReference::GetRandomNumber(0, static_cast<int>(std::size(kContainers)));
  const Container& container = kContainers[draw];
  _containerString = container.name;
  _value = static_cast<float>(container.base + PalimorReference::GetRandomNumber(0, container.spread));
  _drug = PalimorDataHub::GetRandomIllegalDrug();
  const std::string& drug = NameOf(_drug);
  Body = PalimorDataHub::GetRandomCircumstance() + ", you come across a " + _containerString +
         " filled with what appears to be " + drug + "." + "\n\nWhat will you do?";
  // Kept until the choice is made, so the log speaks of the same container and drug as the dialog.
  _narrative = "I found a " + _containerString + " full of " + drug + ".";
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Turn it in to authorities", false, true);
  ChoiceArray.emplace_back("Sell it", false, true);
  ChoiceArray.emplace_back("Pretend like I didn't see it", false, true);
  ChoiceArray.emplace_back("Consume all of it", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsFindDrugs::ShowFromDerived() {
  Show();
}

void PalimorScenarioEthicsFindDrugs::Show() {
  // Must come before the base call, so that what is shown is the new draw and not the previous
  // one.
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioEthicsFindDrugs::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line = _narrative;
  // Each branch adds its own ending to the shared first sentence. The four words do not overlap
  // between the choices, so the order of the tests does not matter; a key with none of them logs
  // the first sentence alone.
  if (key.find("turn") != std::string::npos) {
    line += TurnIn(*this, hero);
  } else if (key.find("sell") != std::string::npos) {
    line += Sell(*this, hero);
  } else if (key.find("pretend") != std::string::npos) {
    // Walking away earns 2 of each, against 5 of each for turning the find in, but carries no risk
    // of arrest.
    hero.ImpactDiscipline(2);
    hero.ImpactKarma(2);
    line += " I left it alone.";
  } else if (key.find("consume") != std::string::npos) {
    line += Consume(*this, *life, hero);
  }
  ScenarioKit::RefreshAndLog(line);
}
