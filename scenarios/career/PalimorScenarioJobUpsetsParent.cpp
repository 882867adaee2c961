// The parent who objects to the hero's career and the hero's answer.
#include "scenarios/career/PalimorScenarioJobUpsetsParent.h"

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupation.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PersonTypes.h"
#include "platform/text/LetterCase.h"
#include "scenarios/career/JobReading.h"

namespace {

// Only _FEMALE reads as "mother"; any other value reads as "father".
std::string MotherOrFather(const PalimorSimParent& parent) {
  return parent.Gender == GENDER::_FEMALE ? "mother" : "father";
}

// What the hero has become, with its article: "an exotic dancer".
std::string CareerWithArticle(const PalimorSimOccupationEmployee& employee) {
  return PalimorReference::AddIndefiniteArticleToString(
      kestrum::AsciiLower(JobReading::CareerName(employee.Job)));
}

}  // namespace

// Picks the parent once, and the later methods work from _parent. It stays null without a life, a
// hero or the matching parent, and each method that uses it tests for that. The body and the
// answers are not made here but in RefreshScenario, when the scenario is shown.
PalimorScenarioJobUpsetsParent::PalimorScenarioJobUpsetsParent() {
  HasDismissButton = false;
  Title = "Argument";
  // The mother objects for a son, the father for a daughter.
  if (const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife(); life && life->Hero) {
    if (life->Hero->Gender == GENDER::_MALE) _parent = life->Mother;
    if (life->Hero->Gender == GENDER::_FEMALE) _parent = life->Father;
  }
  if (_parent) ExteriorTitle = _parent->Gender == GENDER::_FEMALE ? "Mother" : "Father";
}

// Reads the life and not _parent, so the answer follows the state at the time of the draw. The
// cheap refusals come first, and each step makes sure of the pointers the next one follows.
bool PalimorScenarioJobUpsetsParent::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // The pairing of hero and parent must match the one in the constructor. If the two drifted
  // apart, a scenario could pass here and then have no _parent to speak for.
  const bool parentAlive = (hero.Gender == GENDER::_MALE && life->Mother && life->Mother->Alive) ||
                           (hero.Gender == GENDER::_FEMALE && life->Father && life->Father->Alive);
  if (!parentAlive) return false;
  // Job and Career are both tested here because the count of years below dereferences them.
  const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero.Occupation);
  if (!employee || !employee->Job || !employee->Job->Career || !employee->Job->Career->CouldUpsetParents)
    return false;
  // Ten years in the career still pass and eleven refuse. Without a past the years cannot be
  // counted, so the scenario is refused.
  if (!life->Past || life->Past->WorkingExperienceYearsInCareer(*employee->Job->Career) > 10) return false;
  return presented == 0;
}

// Any present employment will do: the texts are built from the job held when they are made, not
// from the one that made the scenario eligible.
bool PalimorScenarioJobUpsetsParent::ScenarioStillApplies() {
  return JobReading::HeroEmployment() && _parent && _parent->Alive;
}

// Clears the answers before filling them, so showing the scenario twice does not double them.
// Without a parent or a job it leaves no answers and does not touch the body.
void PalimorScenarioJobUpsetsParent::RefreshScenario() {
  const auto employee = JobReading::HeroEmployment();
  ChoiceArray.clear();
  if (_parent && employee) {
    const int gender = _parent->Gender;
    Body = ScenarioKit::Fill(
        "Your {0} is very upset with you after {1} discovered you have become {2}.\n\nWhat will you do?",
        {MotherOrFather(*_parent), ScenarioKit::HeOrShe(gender), CareerWithArticle(*employee)});
    // ChoiceSelectedAtIndex tells the answers apart by "argue", "apologize" and "quit" in their
    // keys. Keep those words when rewording a choice; "quitting" serves because it contains
    // "quit".
    ChoiceArray.emplace_back(ScenarioKit::Fill("Argue with {0}", {ScenarioKit::HimOrHer(gender)}), false,
                             true);
    ChoiceArray.emplace_back(ScenarioKit::Fill("Apologize to {0}", {ScenarioKit::HimOrHer(gender)}), false,
                             true);
    ChoiceArray.emplace_back(
        ScenarioKit::Fill("{0} right, I'm quitting", {gender == GENDER::_FEMALE ? "She's" : "He's"}), false,
        true);
  }
  PalimorScenario::RefreshScenario();
}

// Applies the chosen answer: a shared cost first, then the effects and result card of that answer,
// and one log line at the end.
void PalimorScenarioJobUpsetsParent::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const auto employee = JobReading::HeroEmployment();
  // Leaves before anything has changed, so a lost job or parent costs the hero nothing.
  if (!hero || !employee || !_parent) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string parent = MotherOrFather(*_parent);
  const std::string himOrHer = ScenarioKit::HimOrHer(_parent->Gender);
  const std::string start = ScenarioKit::Fill("My {0} found out I am {1} and is upset with me.",
                                              {parent, CareerWithArticle(*employee)});
  // Stands ahead of the branches, so even a key that matches none of them costs the 3 points.
  hero->ImpactHappiness(-3);
  std::string line;
  if (key.find("argue") != std::string::npos) {
    _parent->ImpactRelationshipStrength(-5);
    hero->ImpactDiscipline(-3);
    hero->ImpactKarma(-3);
    // Drawn once and used in both the log line and the card; a second draw could make them tell
    // different stories.
    const std::string action = PalimorDataHub::GetRandomArguerAction();
    line = ScenarioKit::Fill("{0} I {1} {2} for questioning my career choice.", {start, action, himOrHer});
    ScenarioKit::InsertResult(
        *this, "It's my life",
        ScenarioKit::Fill("You {0} your {1} for questioning your career choice.", {action, parent}));
  } else if (key.find("apologize") != std::string::npos) {
    // An apology does not mend things: the relationship loses 4, against 5 for arguing and 2 for
    // quitting. What it gains over arguing is mainly discipline, 2 up instead of 3 down.
    _parent->ImpactRelationshipStrength(-4);
    hero->ImpactDiscipline(2);
    line = ScenarioKit::Fill("{0} I apologized to {1} for my career choice.", {start, himOrHer});
    ScenarioKit::InsertResult(
        *this, "Shame", ScenarioKit::Fill("You apologized to your {0} for your career choice.", {parent}));
  } else if (key.find("quit") != std::string::npos) {
    _parent->ImpactRelationshipStrength(-2);
    hero->ImpactDiscipline(3);
    hero->ImpactKarma(3);
    // Title and employer are read while the job is still held, so the texts do not depend on what
    // leaving does to it.
    const std::string title = employee->JobTitle();
    const std::string employer = JobReading::EmployerName(employee->Job);
    line = start + "\nI quit my job as " + title + " for " + employer + ".";
    ScenarioKit::InsertResult(
        *this, "Priorities",
        ScenarioKit::Fill("You quit your job as {0} for {1} in order to please your {2}.",
                          {title, employer, parent}));
    // Comes after the texts are made, and counts as a resignation, not a firing.
    hero->LeaveCurrentJobWithTerminationType(JOB_TERMINATION_TYPE::_RESIGNED);
  } else {
    // An unmatched key still logs the discovery, without an answer.
    line = start;
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioJobUpsetsParent::ShowFromDerived() {
  Show();
}

// Rebuilds the texts before each showing, so a job that changed since construction is named
// correctly.
void PalimorScenarioJobUpsetsParent::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
