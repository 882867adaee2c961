// A found wallet or bag: turned in, left alone or kept.
#include "scenarios/dilemmas/PalimorScenarioEthicsFindObject.h"

#include <memory>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"
#include "scenarios/crime/PalimorScenarioArgueInbound.h"

namespace {

// Offers the hero a lost object and settles what becomes of it. The refresh draws the object into
// a field, and the choice handler reads it back to pick the branch's text, so both speak of the
// same thing. Turning in and keeping are worked out by helpers that change the hero and the bank,
// queue a follow-up where there is one, and return the line; the handler then logs it once. Money
// reaches the bank through one helper, which does nothing without a life or finances.
void AddToBank(int amount) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (life && life->Finances) life->Finances->BankBalance += static_cast<float>(amount);
}

// The owner of a man's or a woman's thing, else a coin toss that leans female; the coin is tossed
// whatever the object.
int OwnerGender(const std::string& object) {
  const bool coinSaysFemale = PalimorReference::GetRandomNumber(0, 2) != 0;
  // The names are compared whole and in this exact spelling, so an object not listed here falls
  // through to the coin.
  if (object == "man purse" || object == "wallet" || object == "money clip" || object == "briefcase")
    return GENDER::_MALE;
  if (object == "purse") return GENDER::_FEMALE;
  return coinSaysFemale ? GENDER::_FEMALE : GENDER::_MALE;
}

// A reward one time in five. Answers the log line.
std::string TurnIn(PalimorScenarioEthicsFindObject& found, PalimorSimHero& hero, const std::string& object) {
  hero.ImpactKarma(3);
  hero.ImpactDiscipline(3);
  std::string line = "I turned in " + object + " that I found.";
  // Without a reward no message is queued, and the log line is all the player sees of the deed.
  if (PalimorReference::GetRandomNumber(0, 5) == 0) {
    // The draw of 0 to 9 becomes a round sum from 10 to 100: a 3 gives 40.
    const int reward = PalimorReference::GetRandomNumber(0, 10) * 10 + 10;
    AddToBank(reward);
    const std::string money = PalimorReference::CurrencyStringForAmount(reward);
    line += " The owner gave me " + money + " as a reward.";
    ScenarioKit::InsertResultWithQuip(
        found, {"Good karma", "Brownie points", "Model citizen", "Pat yourself on the back"},
        "The owner of the " + found._foundObject + " gave you " + money + " as a reward.");
  }
  // Added with or without a reward, since it praises the deed and not the luck.
  ScenarioKit::AppendObituarySentence(
      "Friends describe {0} as someone who would do the right thing even when no one was looking.",
      {ScenarioKit::HimOrHer(hero.Gender)});
  return line;
}

// What it held four times in five, else its owner. Answers the log line.
std::string Keep(PalimorScenarioEthicsFindObject& found, PalimorSimHero& hero, const std::string& object) {
  hero.ImpactKarma(-2);
  hero.ImpactDiscipline(-2);
  // Draws 0 to 3 bring the money and 4 brings the owner, so the hero never gets both.
  if (PalimorReference::GetRandomNumber(0, 5) < 4) {
    // The added 1 turns 0 to 499 into 1 to 500, so a kept object is never empty.
    const int amount = PalimorReference::GetRandomNumber(0, 500) + 1;
    AddToBank(amount);
    const std::string money = PalimorReference::CurrencyStringForAmount(amount);
    ScenarioKit::InsertResultWithQuip(
        found,
        {"Lucky day", "They didn't really need it", "I need it more", "I saw it, I wanted it, I took it"},
        "The " + found._foundObject + " contained " + money + ".");
    return "I kept " + object + " that I found. It contained " + money + ".";
  }
  // Drawn once and used twice, so that the person who argues and the pronoun agree: a wallet's
  // owner is male and says the hero "took his wallet".
  const int owner = OwnerGender(found._foundObject);
  ScenarioKit::InsertAhead(
      found, std::make_shared<PalimorScenarioArgueInbound>(
                 owner, "Someone",
                 ScenarioKit::Fill("took {0} {1}", {ScenarioKit::HisOrHer(owner), found._foundObject})));
  return "I tried to take " + object + " that I found but the owner started arguing with me.";
}

}  // namespace

PalimorScenarioEthicsFindObject::PalimorScenarioEthicsFindObject() {
  ExteriorTitle = "Citizen";
  HasDismissButton = false;
}

bool PalimorScenarioEthicsFindObject::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // A count of 1 still passes, which allows the second showing; at 2 the scenario is used up. The
  // youngest age that passes is 18.
  return hero.Age > 17 && presented <= 1 && !hero.CurrentlyInPrison();
}

bool PalimorScenarioEthicsFindObject::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison();
}

void PalimorScenarioEthicsFindObject::RefreshScenario() {
  _foundObject = PalimorDataHub::GetRandomFoundObject();
  // The title is the object itself, so it is set with each draw and not in the constructor.
  Title = PalimorReference::CapitalizeString(_foundObject);
  Body = PalimorDataHub::GetRandomCircumstance() + ", you find a " + _foundObject + ".\n\nWhat will you do?";
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Turn it in", false, true);
  ChoiceArray.emplace_back("Leave it alone", false, true);
  ChoiceArray.emplace_back("Keep it, it's mine now", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsFindObject::ShowFromDerived() {
  Show();
}

void PalimorScenarioEthicsFindObject::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioEthicsFindObject::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // The log lines want the object with its article, "a wallet", while the helpers' messages put
  // "the" before the bare name; hence both forms are passed along.
  const std::string object = PalimorReference::AddIndefiniteArticleToString(_foundObject);
  std::string line;
  if (key.find("turn") != std::string::npos) {
    line = TurnIn(*this, *hero, object);
  } else if (key.find("leave") != std::string::npos) {
    // Leaving it earns discipline but no karma, and queues no message.
    hero->ImpactDiscipline(2);
    line = "I found " + object + " but left it alone.";
  } else if (key.find("keep") != std::string::npos) {
    line = Keep(*this, *hero, object);
  }
  // Comes after the branch, when attributes and balance have their new values.
  ScenarioKit::RefreshAndLog(line);
}
