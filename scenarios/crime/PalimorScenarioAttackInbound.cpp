// Someone attacks the hero: the attack when it is shown, then running, fighting back, the police or
// the prison guards.
#include "scenarios/crime/PalimorScenarioAttackInbound.h"

#include <memory>
#include <vector>

#include "data/PalimorDataHub.h"
#include "data/PalimorDataWeapon.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"
#include "scenarios/crime/PalimorScenarioAttackOutbound.h"

namespace {

// Plays an attack on the hero in two steps: the refresh carries it out, and the choice or the
// closing tap answers it. RefreshScenario draws the weapon, words the blows once for the dialog
// and once for the log, and takes health and happiness, so the harm is done before the hero can
// choose. The answers then log the stored narrative and may insert what follows, such as a
// PalimorScenarioAttackOutbound for fighting back. The refresh must therefore come before the
// answer, and repeating it with a hero makes a new attack with new harm.
std::string Capitalized(const std::string& word) {
  return PalimorReference::CapitalizeFirstLetterOfSentenceString(word);
}

// A missing hero counts as free, so the caller can build its label without a check of its own.
bool HeroInPrison() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && hero->CurrentlyInPrison();
}

// Unarmed for a bully and in clean mode; else armed one time in four outside prison, three in four
// inside.
bool AttackIsArmed(bool bully, bool inPrison) {
  if (bully || PalimorReference::KeepItClean()) return false;
  if (inPrison) return PalimorReference::GetRandomNumber(0, 4) != 3;
  return PalimorReference::GetRandomNumber(0, 4) == 0;
}

// The police after an attack on a free hero, who has no open crimes where it lives.
std::string CallPolice(PalimorScenario& attack, int attackerGender, const PalimorSimHero& hero) {
  const std::string him = ScenarioKit::HimOrHer(attackerGender);
  const std::string he = ScenarioKit::HeOrShe(attackerGender);
  // Of the draws 0 to 9, 0 to 2 bring the arrest, 3 to 7 the escape, and 8 and 9 the warning:
  // three, five and two chances in ten.
  const int outcome = PalimorReference::GetRandomNumber(0, 10);
  if (outcome < 3) {
    ScenarioKit::InsertResult(attack, "Busted", ScenarioKit::Fill("The police arrested {0}.", {him}));
    return ScenarioKit::Fill("I called the police on {0} and {1} was arrested.", {him, he});
  }
  if (outcome < 8) {
    ScenarioKit::InsertResultWithQuip(
        attack, {"Too late", "They took forever", "Glad I can count on them", "Gotta love law enforcement"},
        ScenarioKit::Fill("{0} fled before the police arrived.", {Capitalized(he)}));
    return ScenarioKit::Fill("I called the police on {0} but {1} fled before they arrived.", {him, he});
  }
  ScenarioKit::InsertResult(attack,
                            PalimorReference::GetRandomNumber(0, 2) == 1 ? "Unbelievable" : "Time waster",
                            "The police arrived and warned you for wasting their time.");
  // Each call makes its own draw, so the three word pairs vary independently and give eight
  // possible sentences.
  const auto either = [](const char* first, const char* second) {
    return std::string(PalimorReference::GetRandomNumber(0, 2) == 1 ? first : second);
  };
  ScenarioKit::AppendObituarySentence("Friends say {0} harbored {1} {2} towards {3}.",
                                      {ScenarioKit::HeOrShe(hero.Gender), either("unhealthy", "intense"),
                                       either("hatred", "animosity"), either("law enforcement", "police")});
  return ScenarioKit::Fill("I called the police on {0}. The police warned me for wasting their time.", {him});
}

std::string SnitchToGuards(PalimorScenario& attack, int attackerGender, const PalimorSimHero& hero) {
  const std::string him = ScenarioKit::HimOrHer(attackerGender);
  // The split is the same as for the police: 0 to 2 a threat, 3 to 7 no reaction, 8 and 9 a
  // punishment by the guards.
  const int outcome = PalimorReference::GetRandomNumber(0, 10);
  if (outcome < 3) {
    ScenarioKit::InsertResult(attack, "Watch your back",
                              ScenarioKit::Fill("{0} told you {1} see you in the showers.",
                                                {Capitalized(ScenarioKit::HeOrShe(attackerGender)),
                                                 attackerGender == GENDER::_FEMALE ? "she'll" : "he'll"}));
  } else if (outcome < 8) {
    ScenarioKit::InsertResult(
        attack, "Denied",
        ScenarioKit::Fill("You tried to snitch on {0} but the prison guards ignored you.", {him}));
  } else {
    ScenarioKit::InsertResult(attack, "Backfired",
                              "The prison guards " + PalimorDataHub::GetRandomArguerAction() +
                                  " you for snitching on another prisoner.");
    // Of the three outcomes, this one alone leaves a mark on the obituary.
    ScenarioKit::AppendObituarySentence(
        "{0} former cellmate says other prisoners considered {1} {2}.",
        {Capitalized(ScenarioKit::HisOrHer(hero.Gender)), ScenarioKit::HimOrHer(hero.Gender),
         PalimorDataHub::GetRandomInsultForGender(hero.Gender)});
  }
  // The log line is the same for all three outcomes; what came of it is told in the result dialog.
  return ScenarioKit::Fill("I snitched on {0} to the prison guards.", {him});
}

}  // namespace

PalimorScenarioAttackInbound::PalimorScenarioAttackInbound(int gender, const std::string& who,
                                                           bool retaliatory)
    : _attackerGender(gender), _whoString(who) {
  ExteriorTitle = "Conflict";
  HasDismissButton = false;
  // The message form gets its title and returns before any choice is added, so it is answered
  // through DismissSelected.
  if (retaliatory) {
    FeedbackStyleScenario = true;
    // The draw serves as an index from 0 to 3, so its upper bound must equal the number of titles.
    Title = std::vector<std::string>{"Assault", "Somebody help!", "I'm in pain",
                                     "Yikes!"}[static_cast<size_t>(PalimorReference::GetRandomNumber(0, 4))];
    return;
  }
  Title = "Assault";
  const std::string him = ScenarioKit::HimOrHer(gender);
  ChoiceArray.emplace_back(ScenarioKit::Fill("Run away from {0}", {him}), false, true);
  ChoiceArray.emplace_back("Fight back", false, true);
  // Prison is checked when the scenario is made, and the label stays as it is afterwards, while
  // the weapon depends on where the hero is at the refresh.
  ChoiceArray.emplace_back(
      ScenarioKit::Fill(HeroInPrison() ? "Snitch on {0}" : "Call the police on {0}", {him}), false, true);
}

// A bully's attack offers neither the police nor the guards, and the flag set here also keeps it
// unarmed.
PalimorScenarioAttackInbound::PalimorScenarioAttackInbound(int gender)
    : _attackerGender(gender), _whoString("The bully"), _attackerIsBully(true) {
  ExteriorTitle = "School";
  Title = "Bully";
  HasDismissButton = false;
  ChoiceArray.emplace_back(ScenarioKit::Fill("Run away from {0}", {ScenarioKit::HimOrHer(gender)}), false,
                           true);
  ChoiceArray.emplace_back("Fight back", false, true);
}

void PalimorScenarioAttackInbound::ShowFromDerived() {
  Show();
}

void PalimorScenarioAttackInbound::Show() {
  // Body is written by this refresh, so it has to run before the base shows the dialog.
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioAttackInbound::RefreshScenario() {
  DismissSelectedCallback = true;
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Without a hero there is nobody to hurt: no weapon is drawn, and the text and narrative stay as
  // they were.
  if (!hero) {
    PalimorScenario::RefreshScenario();
    return;
  }
  const bool inPrison = hero->CurrentlyInPrison();
  // A null weapon stands for an unarmed attack in all the steps below.
  _weapon = AttackIsArmed(_attackerIsBully, inPrison)
                ? PalimorDataHub::GetRandomAssaultWeaponAndIsInPrison(inPrison)
                : nullptr;
  int sentences = 1;
  std::string verb = "attacked";
  std::string withWeapon;
  if (_weapon) {
    // The armed title replaces the one set by the constructor; an unarmed attack leaves that title
    // alone.
    Title = FeedbackStyleScenario ? std::vector<std::string>{"Aggravated assault", "WTF", "Oh no you didn't",
                                                             "Holy s*@&!"}[static_cast<size_t>(
                                        PalimorReference::GetRandomNumber(0, 4))]
                                  : "Aggravated Assault";
    const std::string weapon = PalimorReference::AddIndefiniteArticleToString(_weapon->Name);
    // For a weapon named "knife" this gives " with a knife"; for an unarmed attack the string
    // stays empty and the sentence closes up without a gap.
    withWeapon = " with " + weapon;
    ScenarioKit::AppendObituarySentence(
        "Friends say {0} was tramautized for life after once being attacked with {1}.",
        {ScenarioKit::HeOrShe(hero->Gender), weapon});
  } else {
    // An unarmed attack is told in one or two sentences, an armed one always in one.
    sentences = 1 + PalimorReference::GetRandomNumber(0, 2);
    verb = "assaulted";
  }
  // The victim's pronoun is left as a placeholder, so one set of random blows can be completed
  // with "your" for the dialog and "my" for the log.
  const std::string blows = PalimorDataHub::
      GetAssaultStringWithSentencesAndGenderVictimAndAttackerPronounAndAttackeePronounAndWeapon(
          sentences, hero->Gender, Capitalized(ScenarioKit::HeOrShe(_attackerGender)), ScenarioKit::kPronoun,
          _weapon);
  Body = ScenarioKit::Fill("{0} {1} you{2}!\n\n{3}",
                           {_whoString, verb, withWeapon, ScenarioKit::WithPronoun(blows, "your")});
  _narrative = ScenarioKit::Fill("{0} {1} me{2}!\n{3}",
                                 {_whoString, verb, withWeapon, ScenarioKit::WithPronoun(blows, "my")});
  // An armed attack costs 5; an unarmed one costs 2 or 4 with equal chance. The same amount is
  // taken from health and from happiness.
  const int harm = _weapon ? -5 : (PalimorReference::GetRandomNumber(0, 2) == 0 ? -2 : -4);
  hero->ImpactHealth(harm);
  hero->ImpactHappiness(harm);
  // The base refresh comes last, when title and body are final.
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioAttackInbound::DismissSelected() {
  ScenarioKit::RefreshAndLog(_narrative);
}

void PalimorScenarioAttackInbound::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  // The attack is logged before the choice is handled, so the log tells the attack first and the
  // hero's answer after it.
  ScenarioKit::RefreshAndLog(_narrative);
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string him = ScenarioKit::HimOrHer(_attackerGender);
  std::string line;
  if (key.find("run away") != std::string::npos) {
    // Running from a bully costs 3 discipline, while running from another attacker earns 1.
    hero->ImpactDiscipline(_attackerIsBully ? -3 : 1);
    line = ScenarioKit::Fill("I ran away from {0}.", {him});
    ScenarioKit::AppendObituarySentence("Friends describe {0} as sometimes cowardly.",
                                        {ScenarioKit::HimOrHer(hero->Gender)});
  } else if (key.find("fight") != std::string::npos) {
    // Standing up to a bully is rewarded: 4 happiness and 4 discipline, which the fight leaves
    // untouched because a hit on a bully has no toll on the hero.
    if (_attackerIsBully) {
      hero->ImpactHappiness(4);
      hero->ImpactDiscipline(4);
      ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioAttackOutbound>(_attackerGender));
    } else {
      hero->ImpactDiscipline(-1);
      // True marks the hero's blow as an answer, so the victim does not strike back again and the
      // exchange ends there; a sentence may still follow.
      ScenarioKit::InsertAhead(*this,
                               std::make_shared<PalimorScenarioAttackOutbound>(him, _attackerGender, true));
    }
  } else if (key.find("police") != std::string::npos) {
    hero->ImpactKarma(-1);
    // If an arrest for open crimes was inserted, the call has no random outcome and the line stays
    // empty.
    if (!ScenarioKit::InsertArrestForOpenCrimes(*this)) line = CallPolice(*this, _attackerGender, *hero);
  } else if (key.find("snitch") != std::string::npos) {
    // Snitching costs twice the karma of calling the police.
    hero->ImpactKarma(-2);
    line = SnitchToGuards(*this, _attackerGender, *hero);
  }
  ScenarioKit::RefreshAndLog(line);
}
