// A child asks for money for a wish: paying, refusing, or not having it.
#include "scenarios/family/PalimorScenarioChildDemands.h"

#include <vector>

#include "data/PalimorDataChildDemand.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"

namespace {

// Picks a child of the hero to ask for money, prices the wish and applies the effects of the
// answer. MayAsk is the single rule for who can ask: the random draw, the constructor and the
// later check that the dialog still applies all go through it. The refresh stores the wish and its
// price in members, and the choice handler reads them back, so the sum charged is the one shown.
// Refusing and being unable to pay cost the hero the same.
constexpr int kYoungestToAsk = 4;
constexpr int kOldestToAsk = 18;

// An age without a record has no wish to ask for.
bool HasWishForAge(int age) {
  // Null entries in the catalogue are skipped.
  for (const auto& demand : PalimorDataHub::GetAllChildDemands())
    if (demand && demand->Age == age) return true;
  return false;
}

// Both ages are inclusive, and the relationship must be at least 6 when counted in whole points.
// The household test stands first, so a child it turns down is not examined further.
bool MayAsk(const std::shared_ptr<PalimorSimChild>& child) {
  return ScenarioKit::ChildStillLivesWithHero(child) && child->Age >= kYoungestToAsk &&
         child->Age <= kOldestToAsk && child->RelationshipStrength > 5 && HasWishForAge(child->Age);
}

void GiftEffects(PalimorSimChild& child, PalimorSimHero& hero) {
  child.ImpactRelationshipStrength(3);
  hero.ImpactHappiness(1);
  hero.ImpactDiscipline(2);
  hero.ImpactKarma(2);
}

// Used for a refusal and also for a hero who agreed but could not pay. The child's loss of 4
// outweighs the 3 that a gift brings.
void RefusalEffects(PalimorSimChild& child, PalimorSimHero& hero) {
  child.ImpactRelationshipStrength(-4);
  hero.ImpactDiscipline(-3);
  hero.ImpactKarma(-3);
}

}  // namespace

PalimorScenarioChildDemands::PalimorScenarioChildDemands() {
  // The child is chosen at construction and kept, so every refresh speaks of the same one.
  _child = GetChildToDemand();
  HasDismissButton = false;
  if (_child) CustomEmojiIndex = PalimorEmojiHub::EmojiForPerson(*_child);
}

std::shared_ptr<PalimorSimChild> PalimorScenarioChildDemands::GetChildToDemand() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return nullptr;
  std::vector<std::shared_ptr<PalimorSimChild>> candidates;
  for (const auto& child : life->ChildArray)
    if (MayAsk(child)) candidates.push_back(child);
  // An empty list must leave before the draw, which would have no valid index to give. Otherwise
  // each candidate has the same chance.
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<size_t>(
      PalimorReference::GetRandomNumber(0, static_cast<int>(candidates.size())))];
}

bool PalimorScenarioChildDemands::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  // Earlier showings of 0, 1 or 2 pass; after the third the scenario is no longer drawn.
  const int presented = life->PresentedCountForScenario(kClassName);
  // A new draw: the child kept by the constructor stays as it is.
  return GetChildToDemand() && presented < 3;
}

// Checks the kept child again, as things may have changed since the draw: one who has turned 19,
// or whose relationship has fallen to 5, no longer asks.
bool PalimorScenarioChildDemands::ScenarioStillApplies() {
  return MayAsk(_child);
}

void PalimorScenarioChildDemands::RefreshScenario() {
  ChoiceArray.clear();
  if (_child) {
    const PalimorSimChild& child = *_child;
    ExteriorTitle = ScenarioKit::ChildCaption(child);
    Title = ScenarioKit::FullName(child);
    _demandString = PalimorDataHub::GetChildDemandForAgeAndGender(child.Age, child.Gender);
    const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
    const float factor = life ? life->DeterministicCostAdjustmentPercent : 1.0f;
    // The catalogue amount is scaled by the life's cost factor: 100 at a factor of 1.5 becomes
    // 150. Without a life the factor is 1 and the amount stays as listed.
    _demandAmount = factor * static_cast<float>(PalimorDataHub::GetChildDemandAmountForAge(child.Age));
    const std::string money = ScenarioKit::MoneyText(_demandAmount);
    Body = ScenarioKit::Fill("Your {0}, {1}, is asking you for {2} to {3}.\n\nWill you give it to {4}?",
                             {child.RelationshipStatusString(), ScenarioKit::FirstName(child), money,
                              _demandString, ScenarioKit::HimOrHer(child.Gender)});
    // The handler tells the answers apart by "yes" and "no" in their keys, so both labels must
    // keep these words.
    ChoiceArray.emplace_back(
        ScenarioKit::Fill("Yes, give {0} {1}", {ScenarioKit::HimOrHer(child.Gender), money}), false, true);
    ChoiceArray.emplace_back(ScenarioKit::Fill("No, {0} has enough", {ScenarioKit::HeOrShe(child.Gender)}),
                             false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioChildDemands::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !_child) return;
  PalimorSimChild& child = *_child;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string named = child.RelationshipStatusString() + ", " + ScenarioKit::FirstName(child);
  const std::string money = ScenarioKit::MoneyText(_demandAmount);
  std::string line;
  if (key.find("yes") != std::string::npos) {
    // A true result means the money was taken. On false the hero gets the effects of a refusal,
    // but no obituary sentence.
    if (ScenarioKit::ChargeOrChainCannotAfford(*this, _demandAmount,
                                               "to give your " + named + ", to " + _demandString)) {
      line = "I gave my " + named + ", " + money + " to " + _demandString + ".";
      GiftEffects(child, *hero);
    } else {
      line = "I didn't have " + money + " to give my " + named + ", to " + _demandString + ".";
      RefusalEffects(child, *hero);
    }
  } else if (key.find("no") != std::string::npos) {
    line = "I refused to give my " + named + ", " + money + " to " + _demandString + ".";
    // Only a deliberate refusal is remembered in the obituary.
    ScenarioKit::AppendObituarySentence(
        "A stern {0}, {1} once refused to give {2} {3} money to {4}.",
        {ScenarioKit::MotherOrFather(hero->Gender), ScenarioKit::HeOrShe(hero->Gender),
         ScenarioKit::HisOrHer(hero->Gender), child.RelationshipStatusString(), _demandString});
    RefusalEffects(child, *hero);
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioChildDemands::ShowFromDerived() {
  Show();
}

// Rebuilding before each showing brings the price and the child's details up to date.
void PalimorScenarioChildDemands::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
