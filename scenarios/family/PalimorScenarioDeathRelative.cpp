// The death of a parent, the partner or a child: the dialog, the funeral, the inheritance and the
// mourning sentences of the obituary.
#include "scenarios/family/PalimorScenarioDeathRelative.h"

#include <utility>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "platform/text/LetterCase.h"

namespace {

// Announces a relative's death, settles whether the hero goes to the funeral and pays out the
// inheritance. Each constructor fills one of three pointers, and DeceasedOf turns them into the
// one person the other methods work with. The refresh stores the gender and the inheritance and
// offers either two funeral choices or a dismiss button. Either answer logs the death, changes the
// hero's stats, collects the money and logs a closing line. The answers use the stored values, so
// a refresh has to come first.
constexpr int kYoungHeroAge = 14;
constexpr int kLongRelationshipYears = 9;
constexpr int kYoungChildAge = 40;

// The one relative the dialog is about, tested in the order parent, partner, child; null for none.
const PalimorSimPerson* DeceasedOf(const PalimorScenarioDeathRelative& death) {
  // The pointer does not own the person; it is good only while the scenario holds the matching
  // shared pointer.
  if (death._parent) return death._parent.get();
  if (death._lover) return death._lover.get();
  return death._child.get();
}

std::string DeathSentenceWith(const PalimorSimPerson& person, const std::string& pronoun) {
  return person.Death ? ScenarioKit::WithPronoun(person.Death->DescriptiveSentence, pronoun) : std::string();
}

float InheritanceOf(const PalimorSimPerson& person) {
  return person.Death ? person.Death->Inheritence : 0.0f;
}

enum class Funeral { Attendable, HeroInPrison, Abroad };

Funeral FuneralFor(const PalimorSimHero& hero, const PalimorSimPerson& deceased) {
  // Prison is tested before the country, so a jailed hero who also lives abroad is given the
  // prison reason.
  if (hero.CurrentlyInPrison()) return Funeral::HeroInPrison;
  return ScenarioKit::InSameCountry(hero.PlaceOfResidence, deceased.PlaceOfResidence) ? Funeral::Attendable
                                                                                      : Funeral::Abroad;
}

// The sentence of how the hero took the loss, for the obituary, when it marked the hero's life.
void AppendMourningSentence(const PalimorScenarioDeathRelative& death, const PalimorSimHero& hero) {
  if (death._parent) {
    // The limit is included: a hero of 14 gets the sentence, one of 15 does not.
    if (hero.Age <= kYoungHeroAge)
      ScenarioKit::AppendObituarySentence(
          "Friends say the loss of {0} {1} at a young age greatly impacted {2}.",
          {ScenarioKit::HisOrHer(hero.Gender), ScenarioKit::MotherOrFather(death._parent->Gender),
           ScenarioKit::HimOrHer(hero.Gender)});
  } else if (death._lover) {
    // Here the limit itself is left out: 9 years together add nothing, 10 do.
    if (death._lover->RelationshipAge > kLongRelationshipYears)
      ScenarioKit::AppendObituarySentence(
          "Friends say {0} struggled with the loss of {1} {2}, {3}.",
          {ScenarioKit::HeOrShe(hero.Gender), ScenarioKit::HisOrHer(hero.Gender),
           kestrum::AsciiLower(death._lover->RelationshipStatusString()),
           ScenarioKit::FirstName(*death._lover)});
  } else if (death._child) {
    // This is the age of the child, not of the hero, and 40 still counts.
    if (death._child->Age <= kYoungChildAge)
      ScenarioKit::AppendObituarySentence(
          "Friends say {0} was never able to {1} the loss of {2} {3}, {4}, {5}",
          {ScenarioKit::HeOrShe(hero.Gender),
           PalimorReference::GetRandomNumber(0, 2) == 0 ? "get over" : "recover from",
           ScenarioKit::HisOrHer(hero.Gender), death._child->RelationshipStatusString(),
           ScenarioKit::FirstName(*death._child), DeathSentenceWith(*death._child, "who")});
  }
}

// Pays an inheritance of a whole dollar or more and answers its log sentence; else nothing.
std::string CollectInheritance(float amount, PalimorSimHero& hero) {
  if (amount < 1.0f) return {};
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (life && life->Finances) life->Finances->InheritedAmount(amount);
  hero.ImpactHappiness(2);
  // The sentence starts with a line break because both callers append it to the line they have
  // already built.
  return "\nI inherited " + ScenarioKit::MoneyText(amount) + ".";
}

}  // namespace

PalimorScenarioDeathRelative::PalimorScenarioDeathRelative(std::shared_ptr<PalimorSimParent> theParent)
    : _parent(std::move(theParent)) {}

PalimorScenarioDeathRelative::PalimorScenarioDeathRelative(std::shared_ptr<PalimorSimLover> theLover)
    : _lover(std::move(theLover)) {}

PalimorScenarioDeathRelative::PalimorScenarioDeathRelative(std::shared_ptr<PalimorSimChild> theChild)
    : _child(std::move(theChild)) {}

bool PalimorScenarioDeathRelative::ScenarioStillApplies() {
  const PalimorSimPerson* deceased = DeceasedOf(*this);
  // A scenario built from a null pointer has no deceased and so does not apply either.
  return deceased && !deceased->Alive;
}

void PalimorScenarioDeathRelative::RefreshScenario() {
  // Off by default, and switched on below in the two cases that add no choice, so the dialog can
  // be closed either by a choice or by the button.
  HasDismissButton = false;
  DismissSelectedCallback = true;
  ExteriorTitle = "Death";
  TableDictionary.Clear();
  ChoiceArray.clear();
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const PalimorSimPerson* deceased = DeceasedOf(*this);
  if (hero && deceased) {
    _genderOfDeceased = deceased->Gender;
    _funeralCountry = deceased->PlaceOfResidence ? deceased->PlaceOfResidence->Country : nullptr;
    // For a child the sum is 0 whatever its death record holds, so neither the table row nor the
    // payment appears.
    _inheritance = _child ? 0.0f : InheritanceOf(*deceased);
    Title = ScenarioKit::FullName(*deceased);
    Body = ScenarioKit::DeathAnnouncement(*deceased);
    AppendMourningSentence(*this, *hero);
    if (_inheritance > 0) TableDictionary.Set("Inheritance", ScenarioKit::MoneyText(_inheritance));

    switch (FuneralFor(*hero, *deceased)) {
      case Funeral::HeroInPrison:
        HasDismissButton = true;
        Body += "\n\nYou can't attend the funeral because you are in prison.";
        break;
      case Funeral::Attendable:
        // The handler recognises this choice by the word "attend" in its key. Rewording the label
        // without it would send the hero down the branch for skipping.
        ChoiceArray.emplace_back(
            ScenarioKit::Fill("Attend {0} funeral", {ScenarioKit::HisOrHer(_genderOfDeceased)}), false, true);
        ChoiceArray.emplace_back("Skip the funeral", false, true);
        break;
      case Funeral::Abroad:
        HasDismissButton = true;
        Body += "\n\nYou can't attend the funeral because it is in " +
                ScenarioKit::CountryFullName(deceased->PlaceOfResidence) + " and you are living in " +
                ScenarioKit::CountryFullName(hero->PlaceOfResidence) + ".";
        break;
    }
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDeathRelative::LogDeath() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const PalimorSimPerson* deceased = DeceasedOf(*this);
  if (!life || !life->LifeLog || !deceased) return;
  // A partner is logged by first name, a parent or child by a phrase beginning with "My".
  const std::string subject =
      _lover ? ScenarioKit::FirstName(*deceased) : ScenarioKit::RelativePhrase("My", *deceased);
  life->LifeLog->Log(DeathSentenceWith(*deceased, subject));
}

void PalimorScenarioDeathRelative::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !DeceasedOf(*this)) return;
  // Comes before the funeral line is logged, so that the log tells the death first and the answer
  // after it.
  LogDeath();
  // The loss is charged before the answer is known. Attending a parent's funeral gives 1 back, so
  // the calls add up to -4, and an inheritance of a dollar or more makes it -2. For a partner or a
  // child, attending comes to -5 before any inheritance.
  hero->ImpactHappiness(_parent ? -5 : -6);
  const std::string hisOrHer = ScenarioKit::HisOrHer(_genderOfDeceased);
  std::string line;
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("attend") != std::string::npos) {
    line = ScenarioKit::Fill("I paid my respects at {0} funeral.", {hisOrHer});
    hero->ImpactDiscipline(1);
    hero->ImpactKarma(1);
    hero->ImpactHappiness(1);
  } else {
    line = ScenarioKit::Fill("I couldn't be bothered to attend {0} funeral.", {hisOrHer});
    // Skipping costs karma only; the happiness taken above is neither raised nor lowered further
    // by this branch.
    hero->ImpactKarma(-5);
  }
  // Stands after both branches because the money does not depend on going to the funeral.
  line += CollectInheritance(_inheritance, *hero);
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioDeathRelative::DismissSelected() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const PalimorSimPerson* deceased = DeceasedOf(*this);
  if (!hero || !deceased) return;
  LogDeath();
  // Without a funeral to attend the loss costs 6 whichever relative died, and no discipline or
  // karma changes.
  hero->ImpactHappiness(-6);
  std::string line;
  // The reason is worked out again from where the hero and the deceased stand now, as the refresh
  // keeps no record of the case it chose.
  switch (FuneralFor(*hero, *deceased)) {
    case Funeral::HeroInPrison:
      line = "I can't attend the funeral because I am in prison.";
      break;
    case Funeral::Abroad:
      line = "I can't attend the funeral because it is in " +
             ScenarioKit::CountryFullName(deceased->PlaceOfResidence) + " and I am living in " +
             ScenarioKit::CountryFullName(hero->PlaceOfResidence) + ".";
      break;
    case Funeral::Attendable:
      break;
  }
  line += CollectInheritance(_inheritance, *hero);
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioDeathRelative::ShowFromDerived() {
  Show();
}

void PalimorScenarioDeathRelative::Show() {
  // The base class opens what the fields hold, so title, body and choices have to be rebuilt
  // before it is called.
  RefreshScenario();
  PalimorScenario::Show();
}
