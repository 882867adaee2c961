// A stranger insults one of the hero's relatives: who, and forgiving, insulting back or assaulting.
#include "scenarios/family/PalimorScenarioInsultRelative.h"

#include <memory>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "model/PersonTypes.h"
#include "scenarios/crime/PalimorScenarioAttackOutbound.h"
#include "scenarios/family/InsultSteps.h"

namespace {

using INSULTEE = PalimorScenarioInsultRelative::INSULTEE;

// Draws one relative who can be insulted, builds the dialog around that person and settles the
// hero's answer. RelativesToInsult decides who qualifies for the yearly draw, for the check that
// the scenario still applies and for the pick itself, so the three cannot disagree.
// RefreshScenario stores the pick as a kind, a gender and, for a child, a pointer; InsulteeOf
// turns it back into a person when the answer arrives. An answer therefore has an effect only
// after a refresh that found somebody.
bool Living(const std::shared_ptr<PalimorSimParent>& parent) {
  return parent && parent->Alive;
}

// Only the children who are alive and live with the hero can be met with the hero.
std::vector<std::shared_ptr<PalimorSimChild>> ChildrenAtHome(const PalimorLife& life) {
  std::vector<std::shared_ptr<PalimorSimChild>> children;
  for (const auto& child : life.ChildArray)
    if (ScenarioKit::ChildStillLivesWithHero(child)) children.push_back(child);
  return children;
}

// The kinds of relative there are to insult, in the order of the draw.
std::vector<int> RelativesToInsult(const PalimorLife& life) {
  // Each kind is listed at most once, so several children at home weigh no more in the draw than
  // one father. With a living mother and a partner only, the list is {2, 3}.
  std::vector<int> kinds;
  if (Living(life.Father)) kinds.push_back(INSULTEE::_FATHER);
  if (Living(life.Mother)) kinds.push_back(INSULTEE::_MOTHER);
  // A parent must exist and be alive; for the partner, being set in the life is enough.
  if (life.Lover) kinds.push_back(INSULTEE::_LOVER);
  if (!ChildrenAtHome(life).empty()) kinds.push_back(INSULTEE::_CHILD);
  return kinds;
}

// The insulted relative as a person; null when it is no longer there.
PalimorSimPerson* InsulteeOf(const PalimorScenarioInsultRelative& insult, const PalimorLife& life) {
  // Parents and partner are looked up in the life at the time of the call, while a child comes
  // from the pointer kept at the draw, because the kind alone does not tell which child it was.
  switch (insult._insultee) {
    case INSULTEE::_FATHER:
      return life.Father.get();
    case INSULTEE::_MOTHER:
      return life.Mother.get();
    case INSULTEE::_LOVER:
      return life.Lover.get();
    case INSULTEE::_CHILD:
      return insult._insulteeChild.get();
    default:
      return nullptr;
  }
}

// The relative as a sentence names it after "your" or "my"; the log names the partner by name alone.
std::string RelativeNamed(const std::string& owner, const PalimorSimPerson& relative, bool partnerByName) {
  // The dialog passes false and the log passes true, so the partner is a relation to the player
  // but a first name in the life story.
  if (partnerByName && relative.Kind() == PalimorSimPerson::PersonKind::Lover)
    return ScenarioKit::FirstName(relative);
  return ScenarioKit::RelativePhrase(owner, relative, ScenarioKit::ChildWord::Gender);
}

void ImpactRelationship(PalimorSimPerson& relative, int score) {
  // The casts are unchecked, so Kind() has to match the real class of the object. Other kinds of
  // person are left as they are.
  switch (relative.Kind()) {
    case PalimorSimPerson::PersonKind::Parent:
      static_cast<PalimorSimParent&>(relative).ImpactRelationshipStrength(score);
      break;
    case PalimorSimPerson::PersonKind::Lover:
      static_cast<PalimorSimLover&>(relative).ImpactRelationshipStrength(score);
      break;
    case PalimorSimPerson::PersonKind::Child:
      static_cast<PalimorSimChild&>(relative).ImpactRelationshipStrength(score);
      break;
    default:
      break;
  }
}

}  // namespace

PalimorScenarioInsultRelative::PalimorScenarioInsultRelative() {
  ExteriorTitle = "Conflict";
  HasDismissButton = false;
}

bool PalimorScenarioInsultRelative::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // At most four earlier showings make the fifth the last one, and an age above 17 means from 18
  // on.
  return !RelativesToInsult(*life).empty() && hero.Age > 17 && presented <= 4 && !hero.CurrentlyInPrison();
}

bool PalimorScenarioInsultRelative::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Looser than the test for the draw: age, earlier showings and prison are not looked at again
  // here.
  return life && life->Hero && !RelativesToInsult(*life).empty();
}

void PalimorScenarioInsultRelative::RefreshScenario() {
  Title = "Insult";
  // Reset before the draw, so that with no relative left InsulteeOf returns null and a later
  // answer does nothing.
  _insultee = INSULTEE::_NONE;
  _insulteeChild = nullptr;
  ChoiceArray.clear();
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const std::vector<int> kinds = life ? RelativesToInsult(*life) : std::vector<int>();
  if (!kinds.empty()) {
    // One of those there are, so the draw never has to be repeated.
    _insultee =
        kinds[static_cast<size_t>(PalimorReference::GetRandomNumber(0, static_cast<int>(kinds.size())))];
    // GetRandomNumber is used with an excluded upper bound: for two kinds it gives index 0 or 1.
    // The kind _CHILD is listed only when a child is at home, so the second list cannot be empty
    // here.
    if (_insultee == INSULTEE::_CHILD) {
      const auto children = ChildrenAtHome(*life);
      _insulteeChild = children[static_cast<size_t>(
          PalimorReference::GetRandomNumber(0, static_cast<int>(children.size())))];
    }
    // Not null here, because the kind was just taken from relatives found in this same life.
    const PalimorSimPerson& relative = *InsulteeOf(*this, *life);
    // A parent's gender follows from the role; only for the partner and a child is it read from
    // the person.
    _insulteeGender = _insultee == INSULTEE::_FATHER   ? GENDER::_MALE
                      : _insultee == INSULTEE::_MOTHER ? GENDER::_FEMALE
                                                       : relative.Gender;
    // Kept in a field because the log must later repeat the very words shown in the dialog.
    _insult = PalimorDataHub::GetRandomInsultForGender(_insulteeGender);
    Body = "You saw someone call " + RelativeNamed("your", relative, false) + " " + _insult +
           "!\n\nWhat will you do?";
    InsultSteps::SetAnswers(*this, _insulteeGender);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioInsultRelative::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  PalimorSimPerson* relative = life ? InsulteeOf(*this, *life) : nullptr;
  if (!life || !life->Hero || !relative) return;
  const PalimorSimHero& hero = *life->Hero;
  // Answers are told apart by words in their key, not by position, so the labels set by
  // InsultSteps::SetAnswers must go on containing "forgive", "insult" or "assault".
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // The stranger is taken to be of the relative's gender.
  const std::string him = ScenarioKit::HimOrHer(_insulteeGender);
  const std::string heroHe = ScenarioKit::HeOrShe(hero.Gender);
  // Drawn once and used for both the log and InsultBack, so that the two quote the same words. It
  // is a new draw, separate from the stranger's insult.
  const std::string insultBack = PalimorDataHub::GetRandomInsultForGender(_insulteeGender);
  // A full sentence by itself; the branches for forgiving and insulting back add theirs after it,
  // while an assault leaves it as it is.
  std::string line = "I saw someone call " + RelativeNamed("my", *relative, true) + " " + _insult + "!";
  if (key.find("forgive") != std::string::npos) {
    life->Hero->ImpactDiscipline(2);
    line = ScenarioKit::Fill("{0} I forgave {1}.", {line, him});
    ScenarioKit::AppendObituarySentence("Friends say {0} was sometimes passive when {1} was needed the most.",
                                        {heroHe, heroHe});
  } else if (key.find("insult") != std::string::npos) {
    life->Hero->ImpactDiscipline(-1);
    // Standing up for the relative wins affection: 1 for words, 2 for an assault. Forgiving leaves
    // the relationship unchanged.
    ImpactRelationship(*relative, 1);
    line = ScenarioKit::Fill("{0} I called {1} {2}.", {line, him, insultBack});
    InsultSteps::InsultBack(*this, _insulteeGender, insultBack, 4);
    ScenarioKit::AppendObituarySentence("Friends describe {0} as fiercly loyal to friends and family.",
                                        {ScenarioKit::HimOrHer(hero.Gender)});
  } else if (key.find("assault") != std::string::npos) {
    ImpactRelationship(*relative, 2);
    // The fight is a scenario of its own. It gets the pronoun and the gender used here, so that it
    // speaks of the same stranger.
    ScenarioKit::InsertAhead(*this,
                             std::make_shared<PalimorScenarioAttackOutbound>(him, _insulteeGender, false));
    const std::string prone = InsultSteps::ProneOrStruggled();
    const std::string severe = InsultSteps::SevereOrSerious();
    ScenarioKit::AppendObituarySentence(
        "Friends say {0} {1} a {2} temper which often escalated into dangerous confrontations.",
        {heroHe, prone, severe});
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioInsultRelative::ShowFromDerived() {
  Show();
}

void PalimorScenarioInsultRelative::Show() {
  // Each showing draws the relative and the insult afresh, and this has to happen before the base
  // class shows the dialog.
  RefreshScenario();
  PalimorScenario::Show();
}
