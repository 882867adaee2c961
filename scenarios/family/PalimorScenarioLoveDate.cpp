// A date: the candidate of the city with the meeting place's touch, the job row, and asking out.
#include "scenarios/family/PalimorScenarioLoveDate.h"

#include <algorithm>

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/CrimeTypes.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLover.h"
#include "model/PersonTypes.h"
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"

namespace {

// Presents the next dating candidate, improved by the meeting place, and settles what happens when
// the hero asks for a date. RefreshScenario changes the candidate itself and keeps it in
// _loverCandidate; ChoiceSelectedAtIndex works on that same object, which may then become the
// partner with the improved values. The answer is settled in a fixed order: an adult asking a
// minor, then a hero who has a partner, then a single hero. A null candidate means the dialog is
// only a message, and answers to it are ignored.
constexpr int kAdultAge = 18;

bool IsMinor(const PalimorSimPerson& person) {
  return person.Age < kAdultAge;
}

std::string HerOrHim(const PalimorSimPerson& person) {
  return ScenarioKit::HimOrHer(person.Gender);
}

std::string CapitalHeOrShe(int gender) {
  return PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(gender));
}

std::string JobWithoutEmployer(const PalimorSimLover& candidate) {
  // The student test comes first, so a rich 20-year-old with enough intelligence is still a
  // student. It sees the value after the library's doubling: 25 counts as 50 there and passes, but
  // stays 25 at the gym and fails.
  if (candidate.Age <= 22 && candidate.Att_intelligence >= 40) return "Student";
  if (candidate.Att_money > 90) return "Independently Wealthy";
  return "Unemployed";
}

// The "Job" row of an adult candidate; a job found for the candidate also gives it its career.
std::string JobRow(PalimorSimLover& candidate, std::shared_ptr<PalimorSimJob>& job) {
  // No job is generated for a retired candidate, so the caller's job pointer stays null.
  if (candidate.Retired) return "Retired";
  job = PalimorLife::GenerateJobForLover(candidate);
  if (!job) return JobWithoutEmployer(candidate);
  // Replaces whatever career the candidate had, with an empty string when the job has no career.
  candidate.CareerString = job->Career ? job->Career->Career : std::string();
  // A place without a company of the career's kind leaves the job without an employer to name.
  return job->Company ? job->JobTitle() + " at " + job->Company->CompanyName : job->JobTitle();
}

std::string RefusedLine(const PalimorSimLover& candidate) {
  return ScenarioKit::Fill("I asked {0} on a date and {1} rejected me.",
                           {ScenarioKit::FullName(candidate), ScenarioKit::HeOrShe(candidate.Gender)});
}

}  // namespace

PalimorScenarioLoveDate::PalimorScenarioLoveDate() {
  // The draw gives 0 or 1, an even chance. Both constructors leave exactly one of the two flags
  // set.
  _metAtGym = PalimorReference::GetRandomNumber(0, 2) == 1;
  _metAtLibrary = !_metAtGym;
}

PalimorScenarioLoveDate::PalimorScenarioLoveDate(bool metAtGym) {
  _metAtGym = metAtGym;
  _metAtLibrary = !metAtGym;
}

bool PalimorScenarioLoveDate::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  // Both age limits are included. A partner only rules out the random draw; a date opened in
  // another way can still reach the cheating branch below.
  return !life->Lover && hero.Age >= 18 && hero.Age <= 65 && !hero.CurrentlyInPrison();
}

void PalimorScenarioLoveDate::RefreshScenario() {
  ExteriorTitle = "Love";
  // A date the player opened can be dismissed; a queued one must be answered.
  HasDismissButton = !PushScenario;
  _loverCandidate = ScenarioKit::NextDatingCandidate();
  // Cleared so that the job of an earlier candidate does not stay behind when the new one is a
  // minor, retired or without work.
  _loverJob = nullptr;
  if (!_loverCandidate) {
    ScenarioKit::TurnIntoMessage(*this, "No luck", "You are unable to find anyone to ask on a date.");
    PalimorScenario::RefreshScenario();
    return;
  }
  FeedbackStyleScenario = false;
  TableDictionary.Clear();
  // The choices are appended further down, so without clearing a second showing would offer them
  // twice.
  ChoiceArray.clear();
  PalimorSimLover& candidate = *_loverCandidate;
  // Met at the gym a candidate looks better; at the library, is smarter and calmer.
  if (_metAtGym) {
    // Doubled but held at 100: 40 becomes 80, and 70 becomes 100 rather than 140.
    candidate.Att_appearance = std::min(2 * candidate.Att_appearance, 100.0f);
  } else {
    candidate.Att_intelligence = std::min(2 * candidate.Att_intelligence, 100.0f);
    candidate.Att_craziness /= 2;
  }
  // Has to follow the change by meeting place, because the job row may depend on intelligence. A
  // minor gets no row and no job.
  if (!IsMinor(candidate)) TableDictionary.Set("Job", JobRow(candidate, _loverJob));

  const std::string fullName = ScenarioKit::FullName(candidate);
  Title = fullName;
  Body = ScenarioKit::Fill(
      "{0} a {1} named {2}, age {3}.",
      {_metAtGym ? "While at the gym, you met" : "While at the library, you met",
       candidate.Gender == GENDER::_FEMALE ? "female" : "male", fullName, std::to_string(candidate.Age)});
  BarGraphArray = ScenarioKit::LoverAttributeBars(candidate);

  const std::string ask = "Ask " + HerOrHim(candidate) + " on a date";
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Only an adult asking a minor gets the question for confirmation. Two minors, or two adults,
  // get the plain button.
  if (hero && !IsMinor(*hero) && IsMinor(candidate))
    ChoiceArray.emplace_back(ask,
                             ScenarioKit::Fill("Are you sure you want to ask a {0}-year old out on a date?",
                                               {std::to_string(candidate.Age)}),
                             false);
  else
    ChoiceArray.emplace_back(ask, false, true);
  // This label must not contain "ask", since that word alone marks the other answer when the
  // choice is handled.
  ChoiceArray.emplace_back(
      ScenarioKit::Fill("No, {0} not my type", {candidate.Gender == GENDER::_FEMALE ? "she's" : "he's"}),
      false, false);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoveDate::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !_loverCandidate) return;
  // Passing ends here, with nothing changed and nothing logged.
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("ask") == std::string::npos) return;
  PalimorSimHero& hero = *life->Hero;
  const std::shared_ptr<PalimorSimLover> candidate = _loverCandidate;
  const std::string fullName = ScenarioKit::FullName(*candidate);
  const std::string datingLine = "I am now dating " + fullName + ".";
  const std::string datingBody = "You are now dating " + fullName + ".";

  std::string line;
  // Tested before the partner, so the sentence takes precedence: such an attempt is not counted as
  // cheating, and the candidate's willingness is never asked.
  if (!IsMinor(hero) && IsMinor(*candidate)) {
    hero.ImpactHappiness(-5);
    ScenarioKit::InsertAhead(*this,
                             std::make_shared<PalimorScenarioCrimeSentence>(CRIME_TYPE::_DATING_A_MINOR));
    line = ScenarioKit::Fill("I tried to ask a {0}-year old on a date.", {std::to_string(candidate->Age)});
  } else if (const std::shared_ptr<PalimorSimLover> partner = life->Lover) {
    // Asking someone else out while in a relationship is cheating.
    hero.ImpactDiscipline(-4);
    // The price is paid for asking, before the candidate replies, so a refusal counts as cheating
    // too.
    hero.ImpactKarma(-5);
    life->TimesCheatedOnLovers += 1;
    if (!candidate->WillAcceptDateWithHero()) {
      line = RefusedLine(*candidate);
      // After a refusal the partner stays, but the relationship suffers.
      partner->ImpactRelationshipStrength(-6);
    } else {
      life->NumSexualPartners += 1;
      // Built before the relationship is ended, so that it goes by the status the partner held
      // until now: a spouse wants a divorce, anyone else has left.
      line = datingLine + (partner->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED
                               ? "\n" + ScenarioKit::FirstName(*partner) + " wants a divorce."
                               : "\n" + ScenarioKit::FullName(*partner) + " left me.");
      // The candidate is handed over here as the successor; this branch does not set life->Lover
      // itself, unlike the one for a single hero.
      ScenarioKit::EndRelationshipWithMessage(*this, "Upgrade", datingBody, candidate);
      candidate->RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_DATING;
      hero.ImpactHappiness(1);
    }
  } else {
    // Met at the gym or the library, the candidate is already half won.
    const bool metThere = PalimorReference::GetRandomNumber(0, 3) < 2;
    const bool wouldDate = candidate->WillAcceptDateWithHero();
    if (metThere || wouldDate) {
      life->Lover = candidate;
      candidate->RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_DATING;
      hero.ImpactHappiness(3);
      line = datingLine;
      ScenarioKit::InsertResultWithQuip(
          *this, {"True love", "Let's give it a try", "Going steady", "My 1 out of 7.422 billion"},
          datingBody);
    } else {
      line = RefusedLine(*candidate);
      std::string body = fullName + " rejected you.";
      // One refusal in three comes with an insult, chosen by the hero's gender because the hero is
      // its target.
      if (PalimorReference::GetRandomNumber(0, 3) == 0)
        body = ScenarioKit::Fill(
            "{0}\n\n{1} called you {2}.",
            {body, CapitalHeOrShe(candidate->Gender), PalimorDataHub::GetRandomInsultForGender(hero.Gender)});
      ScenarioKit::InsertResultWithQuip(
          *this, {"Ouch", "I'm super busy anyways", "Plenty of fish in the sea", "Not my type after all"},
          body);
    }
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioLoveDate::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoveDate::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
