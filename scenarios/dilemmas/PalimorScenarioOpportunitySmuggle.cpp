// An offer to smuggle something abroad: the pay, or a sentence for trafficking.
#include "scenarios/dilemmas/PalimorScenarioOpportunitySmuggle.h"

#include <vector>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/CrimeTypes.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"

namespace {

// Checks the residence and then its country before reading the name, as either pointer may be
// null.
std::string ResidenceCountryName(const PalimorSimHero& hero) {
  return hero.PlaceOfResidence && hero.PlaceOfResidence->Country ? hero.PlaceOfResidence->Country->Name : "";
}

// Every country but the one the hero lives in, so a draw among them always ends.
std::vector<std::shared_ptr<PalimorDataCountry>> ForeignCountries(const PalimorSimHero& hero) {
  // Countries are compared by name, not by pointer, so a separate object for the home country is
  // left out as well. Null entries are skipped, and the callers can use whatever is in the list
  // without a check.
  const std::string home = ResidenceCountryName(hero);
  std::vector<std::shared_ptr<PalimorDataCountry>> foreign;
  for (const auto& country : PalimorDataHub::GetAllCountries())
    if (country && country->Name != home) foreign.push_back(country);
  return foreign;
}

std::shared_ptr<PalimorDataCountry> RandomForeignCountry(const PalimorSimHero& hero) {
  const auto foreign = ForeignCountries(hero);
  // An empty list has no valid index, so the answer is null and the callers have to allow for it.
  // Otherwise the exclusive upper bound keeps the index within the list: three countries give 0 to
  // 2.
  if (foreign.empty()) return nullptr;
  return foreign[static_cast<size_t>(PalimorDataHub::GetRandomNumber(0, static_cast<int>(foreign.size())))];
}

// Lets the texts be built even when no destination was found.
std::string FullNameOf(const std::shared_ptr<PalimorDataCountry>& country) {
  return country ? country->FullName() : "";
}

}  // namespace

// Title is left out here because it depends on the draw: RefreshScenario sets it to the
// destination's name.
PalimorScenarioOpportunitySmuggle::PalimorScenarioOpportunitySmuggle() {
  ExteriorTitle = "Travel";
  HasDismissButton = false;
}

// Earlier presentations from 0 to 4 pass, so the offer can come five times in a life. The hero
// must be at least 18 and free, and the clean mode must be off.
bool PalimorScenarioOpportunitySmuggle::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  return hero.Age > 17 && presented <= 4 && !hero.CurrentlyInPrison() && !PalimorReference::KeepItClean();
}

bool PalimorScenarioOpportunitySmuggle::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Besides a free hero, the offer needs somewhere to go. With no foreign country in the data, the
  // dialog would have no destination to name.
  return hero && !hero->CurrentlyInPrison() && !ForeignCountries(*hero).empty();
}

void PalimorScenarioOpportunitySmuggle::RefreshScenario() {
  // The draw runs from 0 to 199, which gives 1000 to 20900 in steps of 100. A draw of 45, for
  // example, offers 5500.
  _prizeAmount = PalimorReference::GetRandomNumber(0, 200) * 100 + 1000;
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Pay, destination and medium stay in members because the choice handler reads them again; the
  // player is then paid and told exactly what the dialog offered.
  _destinationCountry = hero ? RandomForeignCountry(*hero) : nullptr;
  _smuggleMedium = PalimorDataHub::GetRandomSmuggleMedium();
  Title = PalimorReference::CapitalizeString(_destinationCountry ? _destinationCountry->Name : "");
  Body = "An acquaintance has offered you " + PalimorReference::CurrencyStringForAmount(_prizeAmount) +
         " to take " + PalimorReference::AddIndefiniteArticleToString(_smuggleMedium) + " to " +
         FullNameOf(_destinationCountry) + ".\n\nWhat will you do?";
  // Cleared because each refresh adds both answers again. The handler tells them apart by the word
  // "sure", which must stay in the first label and out of the second.
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Sure, what could go wrong?", false, true);
  ChoiceArray.emplace_back("No, that sounds shady", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioOpportunitySmuggle::ShowFromDerived() {
  Show();
}

void PalimorScenarioOpportunitySmuggle::Show() {
  // Each showing draws a new offer, and the base shows it once title, body and choices are ready.
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioOpportunitySmuggle::ChoiceSelectedAtIndex(int indexZI) {
  // The whole life is fetched, not just the hero, because the pay goes to the life's finances.
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  // Prepared before the branches, since the refusal's log line also names the pay, the goods and
  // the destination.
  const std::string prize = PalimorReference::CurrencyStringForAmount(_prizeAmount);
  const std::string medium = PalimorReference::AddIndefiniteArticleToString(_smuggleMedium);
  const std::string destination = FullNameOf(_destinationCountry);
  std::string line;
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("sure") != std::string::npos) {
    // The karma before this choice's own loss decides.
    const int draw = PalimorReference::GetRandomNumber(0, 100);
    // Copied before ImpactKarma takes its 3 points. Read afterwards, the value would make every
    // trip riskier than the karma the hero had when choosing.
    const float karma = hero.Att_karma;
    hero.ImpactDiscipline(-3);
    hero.ImpactKarma(-3);
    // Strictly less, so a draw equal to the karma still counts as a success.
    if (karma < static_cast<float>(draw)) {
      hero.ImpactHappiness(-5);
      line = "I took " + medium + " to " + destination + ".";
      // Being caught leads straight to the sentence for trafficking, without a result message
      // before it. The log line tells of the trip alone, and no pay is booked.
      ScenarioKit::InsertAhead(*this,
                               std::make_shared<PalimorScenarioCrimeSentence>(CRIME_TYPE::_DRUG_TRAFFICKING));
    } else {
      hero.ImpactHappiness(4);
      // The pay is booked just where the life has finances; the message, the log line and the
      // obituary sentence do not depend on it.
      if (life->Finances) life->Finances->BankBalance += static_cast<float>(_prizeAmount);
      ScenarioKit::InsertResultWithQuip(
          *this, {"Piece of cake", "That was easy", "Easy money", "Dollar signs"},
          "You earned " + prize + " by taking the " + _smuggleMedium + " to " + destination + ".");
      line = "I earned " + prize + " by taking " + medium + " to " + destination + ".";
      ScenarioKit::AppendObituarySentence("Friends say {0} once got away with smuggling drugs into {1}.",
                                          {ScenarioKit::HeOrShe(hero.Gender), destination});
    }
  } else {
    // Any key without "sure" lands here and counts as a refusal. It gains 2 discipline and 2
    // karma, and no dialog follows.
    hero.ImpactDiscipline(2);
    hero.ImpactKarma(2);
    line = "I turned down a chance to take " + medium + " to " + destination + " for " + prize + ".";
  }
  ScenarioKit::RefreshAndLog(line);
}
