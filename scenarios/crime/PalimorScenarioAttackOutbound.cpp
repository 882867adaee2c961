// The hero's assault: the hit or the miss and its toll when it is shown; on closing, the victim's
// retaliation and the sentence.
#include "scenarios/crime/PalimorScenarioAttackOutbound.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/CrimeTypes.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PersonTypes.h"
#include "scenarios/crime/PalimorScenarioAttackInbound.h"
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"

namespace {

// Carries out the hero's assault in two steps: the refresh strikes, and closing the dialog brings
// the consequences. RefreshScenario decides between hit and miss; Hit then words the blows,
// VictimDies settles the victim's fate and ImpactOfHit charges the hero. The outcome is kept in
// _attackSuccessful and _attackeeDies, which DismissSelected reads to decide on retaliation and a
// sentence, so the refresh must have run before the dialog is closed. Parents and partners are
// changed directly through the shared pointers the scenario holds.
std::string Capitalized(const std::string& word) {
  return PalimorReference::CapitalizeFirstLetterOfSentenceString(word);
}

// A parent or partner dies of the blows when a draw plus 50 (a woman) or 60 (a man) is below their age.
bool BlowsKill(const PalimorSimPerson& victim) {
  // The draw is 0 to 99. A woman of 70 dies on 0 to 19, one chance in five, and a man of 70 on 0
  // to 9, one in ten. A woman up to 50 or a man up to 60 cannot die this way.
  return PalimorReference::GetRandomNumber(0, 100) + (victim.Gender == GENDER::_FEMALE ? 50 : 60) <
         victim.Age;
}

template <typename Person>
void RecordKilling(Person& victim) {
  victim.Die();
  // The death record is created if it is still absent after Die, so the type and age below have an
  // object to go to.
  if (!victim.Death) victim.Death = std::make_shared<PalimorSimDeath>();
  victim.Death->UpdateDeathType(DEATH_TYPE::_KILLED);
  victim.Death->AgeAtDeath = victim.Age;
}

// The killed partner leaves the life's partnership, once; a former partner is in the list already.
void LoseKilledPartner(const std::shared_ptr<PalimorSimLover>& victim) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // The comparison is by identity: unless the victim is the life's present partner, nothing
  // changes here.
  if (!life || life->Lover != victim) return;
  if (const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast()) {
    auto& exPartners = past->ExLoverArray;
    // The search keeps a partner from being listed twice.
    if (std::find(exPartners.begin(), exPartners.end(), victim) == exPartners.end())
      exPartners.push_back(victim);
  }
  // This runs even if there is no past to add the partner to. The victim parameter refers to the
  // scenario's own pointer, so the person stays reachable after the life lets go.
  life->Lover = nullptr;
}

void ImpactHero(PalimorSimHero& hero, int karma, int discipline, int happiness) {
  // A zero means the trait is left alone, without a call.
  if (karma) hero.ImpactKarma(karma);
  if (discipline) hero.ImpactDiscipline(discipline);
  if (happiness) hero.ImpactHappiness(happiness);
}

// Whether the victim dies of a hit of `sentences` blows; a parent or partner who dies is recorded as killed.
bool VictimDies(const PalimorScenarioAttackOutbound& assault, int sentences) {
  // For a parent or partner age decides and the number of blows plays no part.
  if (const auto& parent = assault._attackeeParent) {
    if (!BlowsKill(*parent)) return false;
    RecordKilling(*parent);
    return true;
  }
  if (const auto& lover = assault._attackeeLover) {
    if (!BlowsKill(*lover)) return false;
    RecordKilling(*lover);
    LoseKilledPartner(lover);
    return true;
  }
  // For others a death needs the longest beating and then an even draw. A stranger who is hit gets
  // four blows one time in four, so one hit in eight kills; for a bully it is one in forty.
  return sentences == 4 && PalimorReference::GetRandomNumber(0, 2) == 0;
}

// The toll of a hit on the hero (and on a parent or partner who survives it).
void ImpactOfHit(const PalimorScenarioAttackOutbound& assault, PalimorSimHero& hero) {
  const bool relative = assault._attackeeParent || assault._attackeeLover;
  // _attackeeDies must already be settled, since it selects the toll. A killed parent or partner
  // costs 6 of each trait, another victim 3 karma, 3 discipline and 4 happiness, and a bully
  // nothing.
  if (assault._attackeeDies) {
    if (relative)
      ImpactHero(hero, -6, -6, -6);
    else if (!assault._attackeeIsBully)
      ImpactHero(hero, -3, -3, -4);
  } else if (relative) {
    // When a parent or partner survives, discipline is spared, but the relationship drops by 6 as
    // well.
    ImpactHero(hero, -6, 0, -5);
    if (assault._attackeeParent) assault._attackeeParent->ImpactRelationshipStrength(-6);
    if (assault._attackeeLover) assault._attackeeLover->ImpactRelationshipStrength(-6);
  } else if (!assault._attackeeIsBully) {
    ImpactHero(hero, -2, -2, -2);
  }
}

void Hit(PalimorScenarioAttackOutbound& assault, PalimorSimHero& hero, const std::string& your,
         const std::string& my) {
  assault.Title =
      std::vector<std::string>{"Ouch", "Take that", "There's more where\nthat came from",
                               "Try me again"}[static_cast<size_t>(PalimorReference::GetRandomNumber(0, 4))];
  // One to four blows. For a bully, four times in five the number is drawn again as one or two,
  // which keeps most schoolyard fights short.
  int sentences = PalimorReference::GetRandomNumber(0, 4) + 1;
  if (assault._attackeeIsBully && PalimorReference::GetRandomNumber(0, 5) != 0)
    sentences = PalimorReference::GetRandomNumber(0, 2) + 1;
  const int gender = assault._attackeeGender;
  // The attacker's pronoun is left open here, to be filled with "You" for the dialog and "I" for
  // the log, while the victim's is fixed at once.
  const std::string blows = PalimorDataHub::
      GetAssaultStringWithSentencesAndGenderVictimAndAttackerPronounAndAttackeePronounAndWeapon(
          sentences, gender, ScenarioKit::kPronoun, ScenarioKit::HisOrHer(gender), nullptr);
  // The description can hold the placeholder too: "a beggar who was hassling <pronoun>" ends in
  // "you" here and in "me" in the log line.
  assault.Body = ScenarioKit::Fill("You assaulted {0}{1}!\n\n{2}",
                                   {your, ScenarioKit::WithPronoun(assault._attackeeDescription, "you"),
                                    ScenarioKit::WithPronoun(blows, "You")});
  assault._narrative = ScenarioKit::Fill("I assaulted {0}{1}!\n{2}",
                                         {my, ScenarioKit::WithPronoun(assault._attackeeDescription, "me"),
                                          ScenarioKit::WithPronoun(blows, "I")});
  // The number of blows used for the text also decides about death, so a stranger dies only after
  // a four-sentence beating.
  assault._attackeeDies = VictimDies(assault, sentences);
  if (assault._attackeeDies) {
    const std::string died =
        ScenarioKit::Fill("{0} died from {1} injuries.",
                          {Capitalized(ScenarioKit::HeOrShe(gender)), ScenarioKit::HisOrHer(gender)});
    assault.Body += "\n\n" + died;
    assault._narrative += "\n" + died;
  }
  // The toll comes last because it depends on whether the victim has just died.
  ImpactOfHit(assault, hero);
}

}  // namespace

PalimorScenarioAttackOutbound::PalimorScenarioAttackOutbound(const std::string& someoneDescription,
                                                             int gender, bool retaliatory)
    : _attackRetaliatory(retaliatory), _attackeeDescription(someoneDescription), _attackeeGender(gender) {
  FeedbackStyleScenario = true;
  HasDismissButton = false;
  ExteriorTitle = "Conflict";
}

// The shared constructor does the setup first; the flag follows in the body because a delegating
// constructor cannot initialize members itself.
PalimorScenarioAttackOutbound::PalimorScenarioAttackOutbound(int gender)
    : PalimorScenarioAttackOutbound("the bully", gender, false) {
  _attackeeIsBully = true;
}

PalimorScenarioAttackOutbound::PalimorScenarioAttackOutbound(std::shared_ptr<PalimorSimParent> parent)
    : PalimorScenarioAttackOutbound(parent && parent->Gender == GENDER::_FEMALE ? "mother" : "father",
                                    parent ? parent->Gender : GENDER::_MALE, false) {
  // The pointer is moved here, after the delegated call has read the gender from it; moving it
  // earlier would leave nothing to read.
  _attackeeParent = std::move(parent);
}

// A partner is described by the bare pronoun, giving "You assaulted her!", whereas a parent is
// named and gets "your" in front at the refresh.
PalimorScenarioAttackOutbound::PalimorScenarioAttackOutbound(std::shared_ptr<PalimorSimLover> lover)
    : PalimorScenarioAttackOutbound(lover && lover->Gender == GENDER::_FEMALE ? "her" : "him",
                                    lover ? lover->Gender : GENDER::_MALE, false) {
  _attackeeLover = std::move(lover);
}

bool PalimorScenarioAttackOutbound::ScenarioStillApplies() {
  if (!ScenarioKit::CurrentHero()) return false;
  if (_attackeeParent) return _attackeeParent->Alive;
  if (_attackeeLover) return _attackeeLover->Alive;
  return true;
}

void PalimorScenarioAttackOutbound::ShowFromDerived() {
  Show();
}

void PalimorScenarioAttackOutbound::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioAttackOutbound::RefreshScenario() {
  DismissSelectedCallback = true;
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // If there is no hero, or the parent or partner is already dead, no blow is struck and the base
  // refresh alone runs.
  if (hero && ScenarioStillApplies()) {
    const bool parent = _attackeeParent != nullptr;
    const std::string your = parent ? "your " : "";
    const std::string my = parent ? "my " : "";
    // A bully is always hit; for others the draw is 0 to 4 and 0 is a miss, so four attacks in
    // five land.
    _attackSuccessful = _attackeeIsBully || PalimorReference::GetRandomNumber(0, 5) != 0;
    // Cleared before each assault, so that a miss cannot keep a death from an earlier refresh.
    _attackeeDies = false;
    if (_attackSuccessful) {
      Hit(*this, *hero, your, my);
    } else {
      Title = std::vector<std::string>{
          "You missed", "Just grazed", "Way to go champ",
          "They dodged you"}[static_cast<size_t>(PalimorReference::GetRandomNumber(0, 4))];
      const std::string he = ScenarioKit::HeOrShe(_attackeeGender);
      // For a father this reads "You attacked your father but he dodged you."
      Body = ScenarioKit::Fill("You attacked {0}{1} but {2} dodged you.",
                               {your, ScenarioKit::WithPronoun(_attackeeDescription, "you"), he});
      _narrative = ScenarioKit::Fill("I attacked {0}{1} but {2} dodged me.",
                                     {my, ScenarioKit::WithPronoun(_attackeeDescription, "me"), he});
      // A miss costs 3 karma, 3 discipline and 1 happiness: more karma and discipline than a hit
      // that a stranger survives, which takes 2 of each trait.
      ImpactHero(*hero, -3, -3, -1);
    }
    ScenarioKit::AppendObituarySentence(
        "Friends describe {0} as a vicious and sometimes downright nasty individual.",
        {ScenarioKit::HimOrHer(hero->Gender)});
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioAttackOutbound::DismissSelected() {
  // Logged before the early return, so misses and fights with a bully reach the log too.
  ScenarioKit::RefreshAndLog(_narrative);
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // A bully never strikes back nor brings the police, and a miss costs nothing more.
  if (!hero || _attackeeIsBully || !_attackSuccessful) return;
  bool retaliation = false;
  // A dead victim, or one the hero was answering, does not strike back. Otherwise the chance is
  // four in five in prison and one in three outside.
  if (!_attackRetaliatory && !_attackeeDies)
    retaliation = hero->CurrentlyInPrison() ? PalimorReference::GetRandomNumber(0, 5) < 4
                                            : PalimorReference::GetRandomNumber(0, 3) == 0;
  // Karma shields the hero from a sentence: with karma 30 the draws 31 to 99 bring one, 69 in 100,
  // and from karma 99 up none can. This draw is independent of the retaliation, so both may follow
  // one assault.
  if (hero->Att_karma < PalimorReference::GetRandomNumber(0, 100))
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioCrimeSentence>(
                                        _attackeeDies ? CRIME_TYPE::_MANSLAUGHTER : CRIME_TYPE::_ASSAULT));
  // Inserted after the sentence, so it shows first; a retaliatory attack is a message and ends there.
  if (retaliation)
    ScenarioKit::InsertAhead(*this,
                             std::make_shared<PalimorScenarioAttackInbound>(
                                 _attackeeGender, Capitalized(ScenarioKit::HeOrShe(_attackeeGender)), true));
}
