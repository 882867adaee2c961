// The adoption office: the eligibility test, the offer and the adoption.
#include "scenarios/family/PalimorScenarioChildAdopt.h"

#include <algorithm>
#include <utility>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"

// Decides whether the hero may adopt, shows the matching dialog and carries the adoption out. The
// constructor settles once whether there is a candidate, and each showing then rebuilds the dialog
// from the current life. A rejection is tested before the candidate, so a hero who is turned down
// never learns whether a child was available. Only the offer has a choice, and taking it moves the
// shared child object into the life's ChildArray.
const int PalimorScenarioChildAdopt::Constants::ADOPTION_REQUIREMENT_MAX_CHILDREN = 4;
const int PalimorScenarioChildAdopt::Constants::ADOPTION_REQUIREMENT_MIN_AGE = 21;
const int PalimorScenarioChildAdopt::Constants::ADOPTION_REQUIREMENT_MAX_AGE = 45;

namespace {

using Rules = PalimorScenarioChildAdopt::Constants;

// Both limits are inclusive: 21 and 45 are accepted, 20 and 46 are not.
bool AgeOutsideRange(const PalimorSimHero& hero) {
  return hero.Age < Rules::ADOPTION_REQUIREMENT_MIN_AGE || hero.Age > Rules::ADOPTION_REQUIREMENT_MAX_AGE;
}

// A hero without a past object counts as having no record.
bool HasCriminalRecord(const PalimorSimPast* past) {
  return past && past->HasCriminalRecordInPlaceOfResidence();
}

bool HasWork(const PalimorSimHero& hero) {
  return hero.CurrentlyHasAJob() || hero.CurrentlyInTheMilitary();
}

// Why the office turns the hero down, or empty when it does not. The dead count among the children.
std::string RejectionReason(const PalimorLife& life, const PalimorSimHero& hero) {
  const PalimorSimPast* past = ScenarioKit::CurrentPast().get();
  const bool gaveAChildAway = past && !past->ExChildArray.empty();
  // The comparison is strict, so four children still pass and a fifth brings the rejection.
  const bool tooManyChildren =
      life.ChildArray.size() > static_cast<size_t>(Rules::ADOPTION_REQUIREMENT_MAX_CHILDREN);
  if (!AgeOutsideRange(hero) && !gaveAChildAway && !tooManyChildren && HasWork(hero) &&
      !HasCriminalRecord(past))
    return {};
  // Several grounds can hold at once, and the order of these tests picks the one shown: age, then
  // the record. The number of children and a child given away have no wording of their own. A
  // working hero of 30 with five children reads "Unspecified", while the same hero without work
  // reads "Finances".
  if (AgeOutsideRange(hero)) return "Age";
  if (HasCriminalRecord(past)) return "Criminal Record";
  if (HasWork(hero)) return "Unspecified";
  return "Finances";
}

}  // namespace

PalimorScenarioChildAdopt::PalimorScenarioChildAdopt(std::shared_ptr<PalimorSimChild> theChild) {
  // The draw gives 0, 1 or 2 and is made only here, so refreshing the dialog cannot turn an empty
  // office into an offer.
  if (PalimorReference::GetRandomNumber(0, 3) == 0) _child = std::move(theChild);
  HasDismissButton = true;
  ExteriorTitle = "Adopt";
  if (_child) CustomEmojiIndex = PalimorEmojiHub::EmojiForPerson(*_child);
}

// The search compares pointers, so it finds this very child object and not one that merely looks
// alike. Without a candidate the dialog applies as long as there is a life, since a rejection or
// the empty office can still be shown.
bool PalimorScenarioChildAdopt::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && (!_child || std::find(life->ChildArray.begin(), life->ChildArray.end(), _child) ==
                                 life->ChildArray.end());
}

void PalimorScenarioChildAdopt::RefreshScenario() {
  // The three containers are emptied first because the branches below append to them, and a second
  // refresh would otherwise double the rows, bars and choices.
  TableDictionary.Clear();
  BarGraphArray.clear();
  ChoiceArray.clear();
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const std::string reason =
      life && life->Hero ? RejectionReason(*life, *life->Hero) : std::string("Unspecified");
  if (!reason.empty()) {
    Title = "Rejected";
    Body = "Your application to adopt a child has been rejected!";
    TableDictionary.Set("Reason", reason);
  } else if (_child) {
    const PalimorSimChild& child = *_child;
    Title = ScenarioKit::FullName(child);
    Body = ScenarioKit::Fill("You have been pre-approved to adopt a {0}-year old {1} named {2}.",
                             {std::to_string(child.Age), ScenarioKit::BoyOrGirl(child.Gender), Title});
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Health", child.Att_health));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Happiness", child.Att_happiness));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Smarts", child.Att_intelligence));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Looks", child.Att_appearance));
    ChoiceArray.emplace_back(ScenarioKit::Fill("Adopt {0}", {ScenarioKit::HimOrHer(child.Gender)}), false,
                             true);
  } else {
    FeedbackStyleScenario = true;
    ExteriorTitle.clear();
    Title = "No luck";
    Body = "There are no children available to adopt.";
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioChildAdopt::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!_child || !life || !life->Hero) return;
  // The choice is recognised by the word "adopt" in its key, so rewording the "Adopt {0}" label
  // must keep that word or the choice does nothing.
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("adopt") == std::string::npos) return;
  const PalimorSimChild& child = *_child;
  const std::string fullName = ScenarioKit::FullName(child);
  const std::string age = std::to_string(child.Age);
  const std::string girlOrBoy = ScenarioKit::BoyOrGirl(child.Gender);
  // From here on ScenarioStillApplies is false for this dialog, which keeps the same child from
  // being offered again.
  life->ChildArray.push_back(_child);
  life->Hero->ImpactHappiness(4);
  if (life->Lover) life->Lover->ImpactRelationshipStrength(3);
  ScenarioKit::InsertResult(
      *this, "Welcome to the family",
      ScenarioKit::Fill("You adopted {0}, a {1}-year old {2}.", {fullName, age, girlOrBoy}));
  // No other child can be adopted there this hero year.
  if (life->Hero->PlaceOfResidence) life->Hero->PlaceOfResidence->AdopteeCandidate = nullptr;
  ScenarioKit::RefreshAndLog(
      ScenarioKit::Fill("I adopted a {0}-year old {1} named {2}.", {age, girlOrBoy, fullName}));
}

void PalimorScenarioChildAdopt::ShowFromDerived() {
  Show();
}

void PalimorScenarioChildAdopt::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
