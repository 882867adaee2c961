// A stranger in the street: a gift, a look away, an argument or an assault.
#include "scenarios/crime/PalimorScenarioEncounterPerson.h"

#include <memory>

#include "data/PalimorDataHub.h"
#include "data/PalimorDataStreetPerson.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "scenarios/crime/PalimorScenarioAttackInbound.h"
#include "scenarios/crime/PalimorScenarioAttackOutbound.h"
#include "scenarios/crime/StreetPersonReadings.h"

namespace {

// The gift of 1 to 20 dollars, when the bank balance holds it.
std::string GiveMoney(PalimorScenario& encounter, PalimorSimHero& hero, const std::string& person,
                      const std::string& description) {
  // The upper bound is exclusive, so the draw is 0 to 19 and the added 1 rules out a gift of
  // nothing.
  const int amount = PalimorReference::GetRandomNumber(0, 20) + 1;
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  std::string line;
  // The amount is fixed before the balance is looked at. With 12 in the bank, a draw of 12 is
  // given and leaves 0, while a draw of 15 counts as having no money; no smaller gift is tried.
  if (life && life->Finances && life->Finances->BankBalance >= static_cast<float>(amount)) {
    // Happiness and karma reward a gift that is made, not the mere wish to give.
    hero.ImpactHappiness(2);
    hero.ImpactKarma(2);
    life->Finances->BankBalance -= static_cast<float>(amount);
    const std::string money = PalimorReference::CurrencyStringForAmount(amount);
    line = "I gave " + money + " to " + person + ".";
    ScenarioKit::InsertResultWithQuip(
        encounter, {"Deep pockets", "Got that guap", "You know I got it", "What's a few bucks"},
        "You gave " + money + " to " + person + ".");
  } else {
    // Here person already carries its article, while description does not, which is why the dialog
    // below puts "the" before it.
    line = "I didn't have any money to give to " + person + ".";
    ScenarioKit::InsertResult(encounter, "Who's in need now",
                              "You don't have any money to give to the " + description + ".");
  }
  // Added for choosing to give, even when the money was lacking.
  ScenarioKit::AppendObituarySentence(
      "One friend described {0} as someone who would give the shirt off {1} back to someone in need.",
      {ScenarioKit::HimOrHer(hero.Gender), ScenarioKit::HisOrHer(hero.Gender)});
  return line;
}

// Words three times in four, else the person attacks. Answers the log line.
std::string ArgueWith(PalimorScenario& encounter, PalimorSimHero& hero, const std::string& description,
                      int gender, const std::string& doingToMe) {
  // Starting the argument costs discipline and karma before it is known whether it stays at words.
  hero.ImpactDiscipline(-2);
  hero.ImpactKarma(-2);
  const std::string person = PalimorReference::AddIndefiniteArticleToString(description);
  std::string line;
  std::string body;
  // The draw is 0 to 3: 1, 2 and 3 stay at words, 0 brings the attack.
  if (PalimorReference::GetRandomNumber(0, 4) != 0) {
    const std::string arguer = PalimorDataHub::GetRandomArguerAction();
    const std::string arguee = PalimorDataHub::GetRandomArgueeAction();
    // The pronoun here is the stranger's, taken from gender; the obituary below uses the hero's.
    const std::string he = ScenarioKit::HeOrShe(gender);
    line = ScenarioKit::Fill("I {0} {1} who was {2} and {3} {4}.", {arguer, person, doingToMe, he, arguee});
    body = ScenarioKit::Fill("You {0} the {1} and {2} {3}.", {arguer, description, he, arguee});
  } else {
    // The attack is a scenario of its own, so this branch just inserts it and tells how the
    // argument began, with no reaction from the stranger.
    ScenarioKit::InsertAhead(
        encounter, std::make_shared<PalimorScenarioAttackInbound>(gender, "The " + description, false));
    const std::string arguer = PalimorDataHub::GetRandomArguerAction();
    line = ScenarioKit::Fill("I {0} {1} who was {2}.", {arguer, person, doingToMe});
    body = ScenarioKit::Fill("You {0} {1}.", {arguer, ScenarioKit::HimOrHer(gender)});
  }
  // Shown in both cases, so a hero who is attacked still gets the message about the argument.
  ScenarioKit::InsertResult(encounter, "Instigator", body);
  ScenarioKit::AppendObituarySentence("Friends say {0} was sometimes overly righteous and confrontational.",
                                      {ScenarioKit::HeOrShe(hero.Gender)});
  return line;
}

}  // namespace

PalimorScenarioEncounterPerson::PalimorScenarioEncounterPerson() {
  ExteriorTitle = "Encounter";
  HasDismissButton = false;
}

bool PalimorScenarioEncounterPerson::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // Counts from 0 to 4 pass, so the draw can bring up to five of these encounters in a life, and
  // none before the age of 18.
  return hero.Age > 17 && presented <= 4 && !hero.CurrentlyInPrison();
}

// Looks at prison again because the hero may have been convicted after the encounter was drawn;
// age and count are not tested a second time.
bool PalimorScenarioEncounterPerson::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison();
}

void PalimorScenarioEncounterPerson::RefreshScenario() {
  // One draw, an even chance, settles the kind of stranger. The person, the action and the choices
  // all have to use this same flag, or the action and the offer of money would not suit the
  // person.
  const bool inNeed = PalimorReference::GetRandomNumber(0, 2) == 0;
  _streetPerson = PalimorDataHub::GetRandomStreetPersonInNeed(inNeed);
  // Stored with its pronoun still open: the dialog fills in "you", and the log later fills in
  // "me".
  _personAction = PalimorDataHub::GetRandomActionForStreetPersonInNeed(inNeed);
  const std::string& description = StreetPersonReadings::Description(_streetPerson);
  Title = PalimorReference::CapitalizeString(description);
  Body = ScenarioKit::Fill(
      "{0}, you encounter {1} {2}.\n\nWhat will you do?",
      {PalimorDataHub::GetRandomCircumstance(), PalimorReference::AddIndefiniteArticleToString(description),
       ScenarioKit::WithPronoun(_personAction, "you")});
  // A list of one, since Fill takes its values as a list; each option uses it for {0}.
  const std::vector<std::string> him = {ScenarioKit::HimOrHer(StreetPersonReadings::Gender(_streetPerson))};
  ChoiceArray.clear();
  // Money is offered just to a stranger in need, so this dialog has four options and the other has
  // three.
  if (inNeed) {
    ChoiceArray.emplace_back(ScenarioKit::Fill("Give {0} some money", him), false, true);
    ChoiceArray.emplace_back(ScenarioKit::Fill("Pretend like I don't see {0}", him), false, true);
    ChoiceArray.emplace_back(ScenarioKit::Fill("Argue with {0}", him), false, true);
  } else {
    ChoiceArray.emplace_back(ScenarioKit::Fill("Ignore {0}", him), false, true);
    ChoiceArray.emplace_back(ScenarioKit::Fill("Start an argument with {0}", him), false, true);
  }
  ChoiceArray.emplace_back(ScenarioKit::Fill("Assault {0}", him), false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEncounterPerson::ShowFromDerived() {
  Show();
}

void PalimorScenarioEncounterPerson::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioEncounterPerson::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  // The answer is recognised by words from the option texts, not by its index, because the same
  // index means different things in the two dialogs: the first option is either giving money or
  // ignoring.
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string& description = StreetPersonReadings::Description(_streetPerson);
  const std::string person = PalimorReference::AddIndefiniteArticleToString(description);
  const int gender = StreetPersonReadings::Gender(_streetPerson);
  // The log speaks as the hero, so the stranger's action is aimed at "me" here.
  const std::string doingToMe = ScenarioKit::WithPronoun(_personAction, "me");
  std::string line;
  if (key.find("money") != std::string::npos) {
    line = GiveMoney(*this, *hero, person, description);
  } else if (key.find("ignore") != std::string::npos || key.find("pretend") != std::string::npos) {
    hero->ImpactDiscipline(1);
    // Both ways of looking away, ignoring and pretending, end in the same log line and the same
    // gain in discipline.
    line = ScenarioKit::Fill("I ignored {0} who was {1}.", {person, doingToMe});
  } else if (key.find("argue") != std::string::npos || key.find("argument") != std::string::npos) {
    // Both words are searched for because "argument" does not contain "argue", and the two dialogs
    // word this option differently.
    line = ArgueWith(*this, *hero, description, gender, doingToMe);
  } else if (key.find("assault") != std::string::npos) {
    // The action is handed over without a pronoun filled in, unlike in the log lines above. The
    // line stays empty in this branch, so the assault itself adds no text to the log here.
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioAttackOutbound>(
                                        person + " who was " + _personAction, gender, false));
  }
  ScenarioKit::RefreshAndLog(line);
}
