// Someone argues with the hero: walk away, argue back, or assault.
#include "scenarios/crime/PalimorScenarioArgueInbound.h"

#include <memory>

#include "data/PalimorDataHub.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/crime/PalimorScenarioAttackInbound.h"
#include "scenarios/crime/PalimorScenarioAttackOutbound.h"

namespace {

// Arguing back: words three times in four, else the arguer attacks. Answers the log line.
std::string ArgueBack(PalimorScenarioArgueInbound& argument, PalimorSimHero& hero) {
  const int gender = argument._arguerGender;
  const std::string him = ScenarioKit::HimOrHer(gender);
  const std::string he = ScenarioKit::HeOrShe(gender);
  hero.ImpactKarma(-1);
  hero.ImpactDiscipline(-1);
  std::string line;
  // The upper bound is exclusive: the draws are 0 to 3, and 3 alone leads to the attack.
  if (PalimorReference::GetRandomNumber(0, 4) < 3) {
    const std::string arguer = PalimorDataHub::GetRandomArguerAction();
    const std::string arguee = PalimorDataHub::GetRandomArgueeAction();
    // The two actions are drawn once and kept, so the log line and the result dialog tell the same
    // quarrel.
    line = ScenarioKit::Fill("{0} I {1} {2} and {3} {4}.", {argument._narrative, arguer, him, he, arguee});
    ScenarioKit::InsertResultWithQuip(
        argument, {"That oughta teach ya", "And good riddance", "Byeeeeee"},
        ScenarioKit::Fill("You {0} {1} and {2} {3}.", {arguer, him, he, arguee}));
  } else {
    // The pronoun is capitalized because the attack puts it at the start of its sentences; false
    // asks for the form with choices instead of the message.
    ScenarioKit::InsertAhead(argument,
                             std::make_shared<PalimorScenarioAttackInbound>(
                                 gender, PalimorReference::CapitalizeFirstLetterOfSentenceString(he), false));
    const std::string arguer = PalimorDataHub::GetRandomArguerAction();
    line = ScenarioKit::Fill("{0} I {1} {2}.", {argument._narrative, arguer, him});
    // Inserted after the attack, so it shows first.
    ScenarioKit::InsertResultWithQuip(argument, {"Sass mouth", "That oughta teach ya"},
                                      ScenarioKit::Fill("You {0} {1}.", {arguer, him}));
  }
  // Reached from both branches, so arguing back marks the obituary whether or not it ends in an
  // attack.
  ScenarioKit::AppendObituarySentence(
      "Friends describe {0} as a sometimes confrontational and intimidating individual.",
      {ScenarioKit::HimOrHer(hero.Gender)});
  return line;
}

}  // namespace

PalimorScenarioArgueInbound::PalimorScenarioArgueInbound(int gender, const std::string& who,
                                                         const std::string& reason)
    : _arguerGender(gender), _narrative(who + " started arguing with me after I " + reason + ".") {
  ExteriorTitle = "Conflict";
  Title = "Argument";
  Body = who + " started arguing with you because you " + reason + ".";
  // Without a dismiss button the hero has to pick one of the three choices.
  HasDismissButton = false;
  const std::string him = ScenarioKit::HimOrHer(gender);
  // ChoiceSelectedAtIndex recognizes the choices by the words "walk away", "argue" and "assault",
  // so these labels and the tests there must change together.
  ChoiceArray.emplace_back(ScenarioKit::Fill("Walk away from {0}", {him}), false, true);
  ChoiceArray.emplace_back(ScenarioKit::Fill("Argue back to {0}", {him}), false, true);
  ChoiceArray.emplace_back(ScenarioKit::Fill("Assault {0}", {him}), false, true);
}

void PalimorScenarioArgueInbound::ShowFromDerived() {
  Show();
}

void PalimorScenarioArgueInbound::Show() {
  PalimorScenario::RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioArgueInbound::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Without a hero the choice has no effect and nothing is logged.
  if (!hero) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line;
  if (key.find("walk away") != std::string::npos) {
    line = _narrative + " I walked away from the situation.";
  } else if (key.find("argue") != std::string::npos) {
    line = ArgueBack(*this, *hero);
  } else if (key.find("assault") != std::string::npos) {
    // This comes on top of what the fight itself takes: after a hit that a stranger survives,
    // discipline has dropped by 1 here and by 2 there.
    hero->ImpactDiscipline(-1);
    // The pronoun doubles as the victim's description, giving "You assaulted him!"; false marks
    // the hero as the one who started it, which leaves the victim free to retaliate.
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioAttackOutbound>(
                                        ScenarioKit::HimOrHer(_arguerGender), _arguerGender, false));
    ScenarioKit::AppendObituarySentence(
        "Friends say {0} sometimes lost {1} cool in heated situations.",
        {ScenarioKit::HeOrShe(hero->Gender), ScenarioKit::HisOrHer(hero->Gender)});
    // Just the quarrel is logged here, because the inserted fight logs its own narrative when it
    // is closed.
    line = _narrative;
  }
  ScenarioKit::RefreshAndLog(line);
}
