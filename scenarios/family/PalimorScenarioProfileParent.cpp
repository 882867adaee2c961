// The profile of the hero's father or mother: facts, money, time together and mourning.
#include "scenarios/family/PalimorScenarioProfileParent.h"

#include <utility>

#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"

namespace {

// Shows a parent's profile and handles what the hero does there. RefreshScenario offers requests
// and time together with a living parent, and mourning for a dead one. ChoiceSelectedAtIndex
// passes the answer to one of the helpers below, which change parent and hero, queue a result
// dialog and return the line that is then logged. The ages and counters stored on the parent limit
// repeated gains and make repeated requests costlier.
constexpr int kYoungestAgeToAsk = 6;
constexpr int kRequestsBeforeScolding = 3;

// A gift costs relationship the less generous the parent is.
int RelationshipCostOfGift(const PalimorSimParent& parent) {
  // The limits are checked from the lowest up, each excluding its own value: a generosity of 15
  // costs 2, exactly 20 costs 1, and 90 or more costs nothing.
  if (parent.Att_generosity < 10.0f) return -3;
  if (parent.Att_generosity < 20.0f) return -2;
  if (parent.Att_generosity < 90.0f) return -1;
  return 0;
}

std::string AskForMoney(PalimorScenarioProfileParent& profile, PalimorSimParent& parent) {
  // Reduced to a whole number before the test below, so an amount under 1 becomes a refusal
  // instead of a gift of nothing.
  const float amount = static_cast<float>(PalimorReference::SafeTruncateToInt(parent.AskForMoneyAmount()));
  // Counts gifts as well as refusals, and includes the present request.
  parent.TimesAskedForMoney += 1;
  const std::string relative = ScenarioKit::MotherOrFather(parent.Gender);
  const std::string heOrShe = ScenarioKit::HeOrShe(parent.Gender);
  if (amount >= 1.0f) {
    // A cost of zero skips the call, so a very generous parent gives without any effect on the
    // relationship.
    if (const int cost = RelationshipCostOfGift(parent)) parent.ImpactRelationshipStrength(cost);
    ScenarioKit::AddToBankBalance(amount);
    ScenarioKit::InsertResultWithQuip(
        profile, {"Cha-ching", "Spoiled rotten", "Veruca Salt much?", "They really do love me"},
        ScenarioKit::Fill("Your {0} gave you {1}.", {relative, ScenarioKit::MoneyText(amount)}));
    return ScenarioKit::Fill("I asked my {0} for money and {1} gave me {2}.",
                             {relative, heOrShe, ScenarioKit::MoneyText(amount)});
  }
  const std::vector<std::string> refusals = {"Denied", "Rejected", "But I deserve it...",
                                             "After all I've done"};
  // After two gifts, a refused third request is still answered mildly and costs 2, while a refused
  // fourth brings the scolding and costs 4.
  if (parent.TimesAskedForMoney <= kRequestsBeforeScolding) {
    parent.ImpactRelationshipStrength(-2);
    ScenarioKit::InsertResultWithQuip(
        profile, refusals, ScenarioKit::Fill("Your {0} refused to give you any money.", {relative}));
    return ScenarioKit::Fill("I asked my {0} for money and {1} refused.", {relative, heOrShe});
  }
  parent.ImpactRelationshipStrength(-4);
  ScenarioKit::InsertResultWithQuip(
      profile, refusals, ScenarioKit::Fill("Your {0} told you to stop asking for money.", {relative}));
  return ScenarioKit::Fill("I asked my {0} for money and {1} told me to stop asking for money.",
                           {relative, heOrShe});
}

// Returns the log line, or an empty one when the two live in different countries. In that case
// nothing about parent or hero changes.
std::string SpendTime(PalimorScenarioProfileParent& profile, PalimorSimParent& parent, PalimorSimHero& hero) {
  const std::string relative = ScenarioKit::MotherOrFather(parent.Gender);
  const std::string heOrShe = ScenarioKit::HeOrShe(parent.Gender);
  if (!ScenarioKit::InSameCountry(hero.PlaceOfResidence, parent.PlaceOfResidence)) {
    ScenarioKit::InsertResult(
        profile, "Impossible",
        ScenarioKit::Fill("You can't spend time with your {0} because {1} lives in {2}.",
                          {relative, heOrShe, ScenarioKit::CountryFullName(parent.PlaceOfResidence)}));
    return {};
  }
  const std::string pastime = PalimorDataHub::GetRandomPastime();
  if (parent.WillAgreeToSpendTime()) {
    // The rewards come once for each year of the hero's age. A second outing at the same age is
    // still shown and logged, but brings no more happiness, karma or relationship.
    if (parent.HeroAgeAtLastSpendTime != hero.Age) {
      parent.HeroAgeAtLastSpendTime = hero.Age;
      parent.ImpactRelationshipStrength(2);
      hero.ImpactHappiness(1);
      hero.ImpactKarma(1);
    }
    ScenarioKit::InsertResult(profile, "Time well spent",
                              ScenarioKit::Fill("You and your {0} went {1}.", {relative, pastime}));
    return ScenarioKit::Fill("I went {0} with my {1}.", {pastime, relative});
  }
  // A refusal has no such yearly limit: each one costs happiness again, whichever of the two
  // wordings follows.
  hero.ImpactHappiness(-1);
  // With a relationship below 5 the parent refuses to meet at all, so the pastime goes
  // unmentioned; from 5 up the refusal names it.
  if (parent.RelationshipStrength < 5.0f) {
    ScenarioKit::InsertResult(profile, "Denied",
                              ScenarioKit::Fill("Your {0} refused to see you.", {relative}));
    return ScenarioKit::Fill("My {0} refused to see me.", {relative});
  }
  ScenarioKit::InsertResult(
      profile, "Denied",
      ScenarioKit::Fill("You asked your {0} to go {1} but {2} refused to go.", {relative, pastime, heOrShe}));
  return ScenarioKit::Fill("My {0} refused to go {1} with me.", {relative, pastime});
}

std::string Mourn(PalimorScenarioProfileParent& profile, PalimorSimParent& parent, PalimorSimHero& hero) {
  // Mourning changes karma and happiness once for each year of the hero's age; repeating it still
  // shows the dialog and returns the line.
  if (parent.HeroAgeAtLastMourn != hero.Age) {
    parent.HeroAgeAtLastMourn = hero.Age;
    hero.ImpactKarma(1);
    hero.ImpactHappiness(-1);
  }
  const std::string relative = ScenarioKit::MotherOrFather(parent.Gender);
  ScenarioKit::InsertResult(profile, "Mourning",
                            ScenarioKit::Fill("You mourned the loss of your dear {0}.", {relative}));
  return ScenarioKit::Fill("I mourned my late {0}.", {relative});
}

}  // namespace

// The caption, name and picture are set once here; the facts that change are left to
// RefreshScenario. A null parent leaves just the dismiss button set.
PalimorScenarioProfileParent::PalimorScenarioProfileParent(std::shared_ptr<PalimorSimParent> theParent)
    : _parent(std::move(theParent)) {
  HasDismissButton = true;
  if (!_parent) return;
  ExteriorTitle = _parent->Gender == GENDER::_FEMALE ? "Mother" : "Father";
  Title = ScenarioKit::FullName(*_parent);
  CustomEmojiIndex = PalimorEmojiHub::EmojiForPerson(*_parent);
}

bool PalimorScenarioProfileParent::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Holds for a dead parent too, as long as the life still refers to this same object; mourning
  // depends on that.
  return life && _parent && (life->Father == _parent || life->Mother == _parent);
}

void PalimorScenarioProfileParent::RefreshScenario() {
  // Everything is emptied first, because living and dead parents fill different parts. Otherwise a
  // parent who has died since the last refresh would keep the old table, bars and choices.
  TableDictionary.Clear();
  BarGraphArray.clear();
  ChoiceArray.clear();
  Body.clear();
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (_parent && _parent->Alive) {
    const PalimorSimParent& parent = *_parent;
    TableDictionary.Set("Relationship", PalimorReference::CapitalizeFirstLetterOfSentenceString(
                                            ScenarioKit::MotherOrFather(parent.Gender)));
    TableDictionary.Set("Age", std::to_string(parent.Age));
    TableDictionary.Set("Career", _parent->GetCareerStringWithIndefiniteArticle(false));
    // A parent without a home gets an empty location, so the row is still there.
    TableDictionary.Set("Location",
                        parent.PlaceOfResidence ? parent.PlaceOfResidence->Description() : std::string());
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Relationship", parent.RelationshipStrength));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Religiousness", parent.Att_religiousness));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Generosity", parent.Att_generosity));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Money", parent.Att_money));
    // Below the age of 6, or without a hero, the profile shows its facts but offers neither
    // request.
    if (hero && hero->Age >= kYoungestAgeToAsk) {
      const std::string himOrHer = ScenarioKit::HimOrHer(parent.Gender);
      ChoiceArray.emplace_back(ScenarioKit::Fill("Ask {0} for money", {himOrHer}), false, true);
      ChoiceArray.emplace_back(ScenarioKit::Fill("Spend time with {0}", {himOrHer}), false, true);
    }
  } else if (_parent) {
    // A dead parent gets an announcement and one answer, with no condition on the hero's age.
    const PalimorSimParent& parent = *_parent;
    Body = ScenarioKit::DeathAnnouncement(parent);
    ChoiceArray.emplace_back(ScenarioKit::Fill("Mourn {0} death", {ScenarioKit::HisOrHer(parent.Gender)}),
                             false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileParent::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Both are required, since the helpers below take references and do not test for null.
  if (!hero || !_parent) return;
  const std::string chosen = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line;
  // The fragments have to agree with the labels set in RefreshScenario. One label says "Mourn",
  // another contains "money" and the third "time", so no label fits two branches.
  if (chosen.find("money") != std::string::npos)
    line = AskForMoney(*this, *_parent);
  else if (chosen.find("time") != std::string::npos)
    line = SpendTime(*this, *_parent, *hero);
  else if (chosen.find("mourn") != std::string::npos)
    line = Mourn(*this, *_parent, *hero);
  // Reached by each branch, with an empty line when the parent lives abroad or no fragment
  // matched.
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioProfileParent::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileParent::Show() {
  // Run on each showing, so the choices fit whether the parent is alive at that moment.
  RefreshScenario();
  PalimorScenario::Show();
}
