// Someone insults the hero: who, and forgiving, insulting back or assaulting.
#include "scenarios/family/PalimorScenarioInsultHero.h"

#include <memory>
#include <tuple>
#include <utility>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "model/PersonTypes.h"
#include "scenarios/crime/PalimorScenarioAttackOutbound.h"
#include "scenarios/family/InsultSteps.h"

namespace {

using INSULTER = PalimorScenarioInsultHero::INSULTER;

// A parent on bad terms, below `grudge`, insults the hero when the grudge wins a draw below 50.
bool ParentInsults(const std::shared_ptr<PalimorSimParent>& parent, float grudge) {
  if (!parent || !parent->Alive || parent->RelationshipStrength >= grudge) return false;
  return parent->RelationshipStrength < static_cast<float>(PalimorReference::GetRandomNumber(0, 50));
}

bool PartnerInsults(const std::shared_ptr<PalimorSimLover>& partner) {
  return partner && partner->Att_craziness > 50;
}

// Draws until an insulter is found; the stranger always is. A generator stuck on one answer would
// never reach the stranger, so after this many draws the stranger insults (at odds of 3/4 a draw,
// a working generator gets that far less than once in 10^12).
constexpr int kInsulterDraws = 100;

// Answers the insulter and its gender.
std::pair<int, int> DrawInsulter(const PalimorLife& life, const PalimorSimHero& hero) {
  for (int draw = 0; draw < kInsulterDraws; ++draw) {
    switch (PalimorReference::GetRandomNumber(0, 4)) {
      case 0:
        if (ParentInsults(life.Father, 45)) return {INSULTER::_FATHER, GENDER::_MALE};
        break;
      case 1:
        if (ParentInsults(life.Mother, 25)) return {INSULTER::_MOTHER, GENDER::_FEMALE};
        break;
      case 2:
        if (PartnerInsults(life.Lover)) return {INSULTER::_LOVER, life.Lover->Gender};
        break;
      default:
        return {INSULTER::_RANDOM, hero.Gender};
    }
  }
  return {INSULTER::_RANDOM, hero.Gender};
}

// The insulter as the body names it: "Your father", "Your girlfriend, Anna," or "Someone".
std::string InsulterInTheBody(const PalimorLife& life, int insulter) {
  switch (insulter) {
    case INSULTER::_FATHER:
      return "Your father";
    case INSULTER::_MOTHER:
      return "Your mother";
    case INSULTER::_LOVER:
      return life.Lover ? ScenarioKit::RelativePhrase("Your", *life.Lover) : "";
    case INSULTER::_PRISONER:
      return "Another prisoner";
    default:
      return "Someone";
  }
}

// The insulter as the log line names it.
std::string InsulterInTheLog(const PalimorLife& life, int insulter) {
  switch (insulter) {
    case INSULTER::_FATHER:
      return "My father";
    case INSULTER::_MOTHER:
      return "My mother";
    case INSULTER::_LOVER:
      return life.Lover ? ScenarioKit::FirstName(*life.Lover) : "";
    case INSULTER::_PRISONER:
      return "Another prisoner";
    default:
      return "Someone";
  }
}

bool IsRelative(int insulter) {
  return insulter == INSULTER::_FATHER || insulter == INSULTER::_MOTHER || insulter == INSULTER::_LOVER;
}

// The hero's assault on the insulter: a parent or the partner by name, anyone else as "him" or "her".
std::shared_ptr<PalimorScenario> AssaultOn(const PalimorLife& life, int insulter, int gender) {
  if (insulter == INSULTER::_FATHER && life.Father)
    return std::make_shared<PalimorScenarioAttackOutbound>(life.Father);
  if (insulter == INSULTER::_MOTHER && life.Mother)
    return std::make_shared<PalimorScenarioAttackOutbound>(life.Mother);
  if (insulter == INSULTER::_LOVER && life.Lover)
    return std::make_shared<PalimorScenarioAttackOutbound>(life.Lover);
  return std::make_shared<PalimorScenarioAttackOutbound>(ScenarioKit::HimOrHer(gender), gender, false);
}

}  // namespace

PalimorScenarioInsultHero::PalimorScenarioInsultHero() {
  ExteriorTitle = "Conflict";
  HasDismissButton = false;
}

bool PalimorScenarioInsultHero::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  return hero.Age >= 18 && presented < 10;
}

void PalimorScenarioInsultHero::RefreshScenario() {
  Title = "Insulted";
  _insulter = INSULTER::_NONE;
  ChoiceArray.clear();
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (life && life->Hero) {
    PalimorSimHero& hero = *life->Hero;
    hero.ImpactHappiness(-1);
    if (hero.CurrentlyInPrison()) {
      _insulter = INSULTER::_PRISONER;
      _personGender = hero.Gender;
    } else {
      std::tie(_insulter, _personGender) = DrawInsulter(*life, hero);
    }
    _insult = PalimorDataHub::GetRandomInsultForGender(hero.Gender);
    Body = InsulterInTheBody(*life, _insulter) + " called you " + _insult;
    if (IsRelative(_insulter)) Body += " in a moment of " + PalimorDataHub::GetRandomEmotion();
    Body += "!\n\nWhat will you do?";
    InsultSteps::SetAnswers(*this, _personGender);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioInsultHero::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || _insulter == INSULTER::_NONE) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string him = ScenarioKit::HimOrHer(_personGender);
  const std::string insultBack = PalimorDataHub::GetRandomInsultForGender(_personGender);
  std::string line = InsulterInTheLog(*life, _insulter) + " called me " + _insult + "!";
  if (key.find("forgive") != std::string::npos) {
    hero.ImpactDiscipline(2);
    line = ScenarioKit::Fill("{0} I forgave {1}.", {line, him});
  } else if (key.find("insult") != std::string::npos) {
    hero.ImpactDiscipline(-2);
    line = ScenarioKit::Fill("{0} I called {1} {2}.", {line, him, insultBack});
    ScenarioKit::AppendObituarySentence("Friends say {0} did not suffer fools lightly.",
                                        {ScenarioKit::HeOrShe(hero.Gender)});
    // A prisoner strikes back one time in two, anyone else one in four.
    InsultSteps::InsultBack(*this, _personGender, insultBack, hero.CurrentlyInPrison() ? 2 : 4);
  } else if (key.find("assault") != std::string::npos) {
    ScenarioKit::InsertAhead(*this, AssaultOn(*life, _insulter, _personGender));
    const std::string prone = InsultSteps::ProneOrStruggled();
    const std::string severe = InsultSteps::SevereOrSerious();
    const std::string problems = PalimorReference::GetRandomNumber(0, 2) == 1 ? "problems" : "issues";
    ScenarioKit::AppendObituarySentence("Friends say {0} {1} {2} anger management {3}.",
                                        {ScenarioKit::HeOrShe(hero.Gender), prone, severe, problems});
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioInsultHero::ShowFromDerived() {
  Show();
}

void PalimorScenarioInsultHero::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
