// A drink or a cocktail offered by friends: ordered (perhaps an addiction) or passed on.
#include "scenarios/leisure/PalimorScenarioOfferAlcohol.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/PalimorScenarioAddictionContract.h"
#include "scenarios/leisure/OfferDraws.h"

namespace {

// Offers the hero either a cocktail or another drink, and settles what comes of accepting or
// passing. Each refresh picks a drink, preferring one not yet in the life's list of offers, and
// adds it to that list, which also limits the random pushes. The drink's name and kind stay in
// fields, from which the choice handler words the log line and the obituary sentence. The refresh
// must therefore run before a choice is handled.
bool Holds(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

// This form is what the offer list stores for a cocktail. Changing how it is built would make
// earlier entries stop matching, and those cocktails could come up again.
std::string CocktailPlural(const std::string& cocktail) {
  return cocktail + "s";
}

}  // namespace

PalimorScenarioOfferAlcohol::PalimorScenarioOfferAlcohol() {
  ExteriorTitle = "Alcohol";
  // Without a dismiss button, the hero has to answer with one of the two choices.
  HasDismissButton = false;
}

bool PalimorScenarioOfferAlcohol::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  // The limit counts showings, not different drinks, so offers chained by another scenario use it
  // up as well.
  return hero.Age >= 18 && life->OfferedAlcoholArray.size() < 5 && !hero.CurrentlyInPrison();
}

bool PalimorScenarioOfferAlcohol::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Age and the number of offers are not tested again here, so a chained offer can still show
  // after the fifth.
  return hero && !hero->CurrentlyInPrison();
}

void PalimorScenarioOfferAlcohol::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const std::vector<std::string> offered = life ? life->OfferedAlcoholArray : std::vector<std::string>();
  // Both the test and the list use a cocktail's plural, so no cocktail comes twice.
  const auto offeredBefore = [&offered](const std::string& plural) { return Holds(offered, plural); };
  const std::string pass = "No thanks, I'll pass";
  ChoiceArray.clear();
  // The draw is 0 or 1, so cocktails and other drinks are equally likely.
  _isCocktail = PalimorReference::GetRandomNumber(0, 2) != 0;
  if (_isCocktail) {
    const std::string cocktail = OfferDraws::DrawNotOfferedBefore(
        [] { return PalimorDataHub::GetRandomCocktail(); },
        [&](const std::string& name) { return offeredBefore(CocktailPlural(name)); });
    _offeredAlcohol = CocktailPlural(cocktail);
    Title = PalimorReference::CapitalizeString(cocktail);
    Body = "Some of your friends are sipping " + _offeredAlcohol + ".\n\nWill you join them?";
    ChoiceArray.emplace_back("Order me " + PalimorReference::AddIndefiniteArticleToString(cocktail), false,
                             true);
  } else {
    // Other drinks are stored under their plain name, so the test needs no plural here.
    _offeredAlcohol =
        OfferDraws::DrawNotOfferedBefore([] { return PalimorDataHub::GetRandomAlcohol(); }, offeredBefore);
    Title = PalimorReference::CapitalizeString(_offeredAlcohol);
    Body = "You have been offered " + _offeredAlcohol + ".\n\nWill you try it?";
    ChoiceArray.emplace_back("Order me some " + _offeredAlcohol, false, true);
  }
  ChoiceArray.emplace_back(pass, false, true);
  // The drink is recorded when shown, whatever the answer. If the bounded search ran out of new
  // drinks, the same name is added again and still counts toward the limit.
  if (life) life->OfferedAlcoholArray.push_back(_offeredAlcohol);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioOfferAlcohol::ShowFromDerived() {
  Show();
}

void PalimorScenarioOfferAlcohol::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioOfferAlcohol::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line;
  // The accepting labels begin with "Order"; the refusal contains neither word and falls to the
  // else branch. A reworded refusal must keep clear of both.
  if (key.find("try") != std::string::npos || key.find("order") != std::string::npos) {
    life->AttemptsToTreatAddiction = 0;
    const std::shared_ptr<PalimorDataDrug> alcohol = PalimorDataHub::GetAlcoholDrug();
    if (hero.ShouldBecomeAddictedToDrug(alcohol)) {
      hero.ImpactDiscipline(-3);
      hero.ImpactHappiness(-3);
      // BecomeAddictedToDrug runs while the notice is being built, so the addiction exists before
      // its dialog is shown.
      ScenarioKit::InsertAhead(
          *this, std::make_shared<PalimorScenarioAddictionContract>(hero.BecomeAddictedToDrug(alcohol)));
    } else {
      hero.ImpactHappiness(1);
    }
    line = "I started drinking " + _offeredAlcohol + ".";
    const std::string mishap =
        ScenarioKit::DrawQuip({ScenarioKit::Fill("fell on {0} face", {ScenarioKit::HisOrHer(hero.Gender)}),
                              "barfed", "passed out"});
    // The stored plural suits "one too many", as in "after drinking one too many mojitos"; other
    // drinks take "too much", as in "too much beer".
    ScenarioKit::AppendObituarySentence("Friends recount the time {0} {1} after drinking {2} {3}.",
                                        {ScenarioKit::HeOrShe(hero.Gender), mishap,
                                         _isCocktail ? "one too many" : "too much", _offeredAlcohol});
  } else {
    hero.ImpactDiscipline(1);
    line = "I said no to " + _offeredAlcohol + ".";
  }
  ScenarioKit::RefreshAndLog(line);
}
