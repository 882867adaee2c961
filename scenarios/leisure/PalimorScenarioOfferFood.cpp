// An unusual food offered by friends: eaten (perhaps a disease) or refused.
#include "scenarios/leisure/PalimorScenarioOfferFood.h"

#include <algorithm>
#include <vector>

#include "data/PalimorDataFood.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/PalimorScenarioDiseaseContract.h"
#include "scenarios/leisure/OfferDraws.h"

namespace {

// Plays one food offer from the draw to the answer. ShowFromDerived goes through Show to
// RefreshScenario, which draws a food into _offeredFood, records its name in the life's
// OfferedFoodArray and sets up the two answers. ChoiceSelectedAtIndex later works on that same
// _offeredFood, so a refresh has to come before a choice. Eating may put a disease scenario ahead
// of this one through MaybeFallSick.
bool CatalogueOffersAFood() {
  const auto& foods = PalimorDataHub::GetAllFoods();
  return std::any_of(foods.begin(), foods.end(), [](const auto& food) { return food != nullptr; });
}

// A disease of food, unless the hero has it already; a missing disease type brings nothing.
void MaybeFallSick(PalimorScenario& offer, PalimorSimHero& hero, const PalimorDataFood& food) {
  // The draw runs from 0 to 7, so the score counts eighths: a score of 2 lets only 0 and 1
  // through, 0 never brings a disease, and 8 or more always passes this test.
  if (PalimorReference::GetRandomNumber(0, 8) >= food.SicknessProbabilityScore) return;
  const std::shared_ptr<PalimorDataDiseaseType> type = PalimorDataHub::GetRandomFoodDiseaseType();
  if (!type || hero.CurrentlySufferingFromDiseaseType(type)) return;
  if (const std::shared_ptr<PalimorSimDisease> disease = hero.ContractDiseaseType(type))
    ScenarioKit::InsertAhead(offer, std::make_shared<PalimorScenarioDiseaseContract>(disease));
}

}  // namespace

PalimorScenarioOfferFood::PalimorScenarioOfferFood() {
  ExteriorTitle = "Food";
  // An offer has to be answered, so the player cannot simply close it.
  HasDismissButton = false;
}

bool PalimorScenarioOfferFood::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  // The limit counts showings rather than different foods, since each refresh that finds a food
  // adds an entry, even for a name already listed.
  return hero.Age >= 16 && life->OfferedFoodArray.size() < 5 && !hero.CurrentlyInPrison();
}

bool PalimorScenarioOfferFood::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Age and the limit of five are not tested again here; they only hold back the random draw.
  return hero && !hero->CurrentlyInPrison() && CatalogueOffersAFood();
}

void PalimorScenarioOfferFood::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Bounded like the other offers, so a life offered every food still gets its dialog.
  _offeredFood = OfferDraws::DrawNotOfferedBefore(
      [] { return PalimorDataHub::GetRandomFood(); },
      [&life](const std::shared_ptr<PalimorDataFood>& food) {
        // True means the food was offered before and another should be drawn. Without a life there
        // is no list to compare with, so nothing counts as offered.
        return food && life && OfferDraws::ListHoldsName(life->OfferedFoodArray, food->Name);
      });
  // Cleared before the buttons are added, or a second refresh would show them twice.
  ChoiceArray.clear();
  if (!_offeredFood) {
    // Only a direct Show with an empty catalogue gets here: let the player close it.
    HasDismissButton = true;
    PalimorScenario::RefreshScenario();
    return;
  }
  const std::string& name = _offeredFood->Name;
  if (life) life->OfferedFoodArray.push_back(name);
  CustomEmojiIndex = PalimorEmojiHub::EmojiForFood(*_offeredFood);
  Title = PalimorReference::CapitalizeString(name);
  Body = "Some of your friends are eating " + name + ".\n\nWill you join them?";
  // The answer is recognised by the words "yes" and "no" in these titles, so a new wording must
  // keep them or change ChoiceSelectedAtIndex too.
  ChoiceArray.emplace_back("Yes, it might be tasty", false, true);
  ChoiceArray.emplace_back("No, that's nasty", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioOfferFood::ShowFromDerived() {
  Show();
}

void PalimorScenarioOfferFood::Show() {
  RefreshScenario();
  // The dialog is built first, then the base class shows it. The qualified name matters: a plain
  // Show() would call this method again without end.
  PalimorScenario::Show();
}

void PalimorScenarioOfferFood::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !_offeredFood) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string& name = _offeredFood->Name;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line;
  if (key.find("yes") != std::string::npos) {
    hero.ImpactKarma(1);
    hero.ImpactHappiness(1);
    MaybeFallSick(*this, hero, *_offeredFood);
    line = "I started eating " + name + ".";
    ScenarioKit::AppendObituarySentence("Rumor has it {0} once tried eating {1}.",
                                        {ScenarioKit::HeOrShe(hero.Gender), name});
  } else if (key.find("no") != std::string::npos) {
    hero.ImpactKarma(-1);
    line = "I said no to " + name + ".";
  }
  // An answer that matches neither word changes nothing about the hero and arrives here with an
  // empty line.
  ScenarioKit::RefreshAndLog(line);
}
