// The supervisor's invitation and the hero's answer.
#include "scenarios/career/PalimorScenarioJobSocializeBoss.h"

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "scenarios/career/JobReading.h"

namespace {

// Offers the hero an outing with the supervisor and applies the answer. Show draws a pastime and
// builds the invitation around it; the pastime stays in _activity, so the result card, the
// obituary sentence and the log line name the same one. Going along or declining stores the hero's
// age on the employee record, as the last time the supervisor was impressed or disappointed.
constexpr float kCardWidth = 1173.1f;  // the wide layout, for the two enjoyment bars

// The supervisor is a man of the country the hero lives in.
std::string SupervisorFirstName(const PalimorSimHero& hero) {
  // Empty when the hero has no residence or the residence has no country.
  if (!hero.PlaceOfResidence || !hero.PlaceOfResidence->Country) return "";
  return hero.PlaceOfResidence->Country->GetRandomFirstNameForGender(GENDER::_MALE);
}

// Three times in four the coworkers have something to say about it.
std::string WithCoworkersReaction(std::string body, int gender) {
  // Three in four holds because the upper bound is left out of the draw: 0, 1 and 2 add a
  // reaction, 3 leaves the body as it is.
  if (PalimorReference::GetRandomNumber(0, 4) <= 2)
    body += "\n\n" + PalimorDataHub::GetRandomCoworkerReactionToBossSocializeForGender(gender);
  return body;
}

// Goes along, impressing the supervisor; returns the log line.
std::string GoAlong(PalimorScenario& scenario, PalimorSimHero& hero, PalimorSimOccupationEmployee& employee,
                    const std::string& activity) {
  hero.ImpactHappiness(2);
  hero.ImpactDiscipline(2);
  employee.AgeLastImpressedSupervisor = hero.Age;
  const auto card = ScenarioKit::InsertResult(
      scenario, "Suck up",
      WithCoworkersReaction("You went " + activity + " with your supervisor.", hero.Gender));
  card->CustomWidth = kCardWidth;
  // The two draws are independent and for display only; a low bar takes nothing from the happiness
  // or the good impression already given above.
  card->BarGraphArray.emplace_back("Your Enjoyment", PalimorReference::GetRandomNumber(0, 101));
  card->BarGraphArray.emplace_back("Supervisor's Enjoyment", PalimorReference::GetRandomNumber(0, 101));
  // The placeholders take the list by position, so the possessive, the pronoun and the activity
  // must stay in this order.
  ScenarioKit::AppendObituarySentence(
      "One of {0} bosses recalls fondly the time {1} went to go {2} with him.",
      {ScenarioKit::HisOrHer(hero.Gender), ScenarioKit::HeOrShe(hero.Gender), activity});
  return "I went " + activity + " with my supervisor.";
}

}  // namespace

PalimorScenarioJobSocializeBoss::PalimorScenarioJobSocializeBoss() {
  HasDismissButton = false;
  ExteriorTitle = "Job";
  // The emoji comes from the job held at construction; if the job or its career is missing, the
  // base value stays.
  if (const auto employee = JobReading::HeroEmployment(); employee && employee->Job && employee->Job->Career)
    CustomEmojiIndex = PalimorEmojiHub::EmojiForCareer(*employee->Job->Career);
}

bool PalimorScenarioJobSocializeBoss::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // The count is kept for the life under kClassName, so one earlier showing rules the invitation
  // out even after a change of job.
  return hero.CurrentlyHasAJob() && presented == 0;
}

bool PalimorScenarioJobSocializeBoss::ScenarioStillApplies() {
  return JobReading::HeroEmployment() != nullptr;
}

void PalimorScenarioJobSocializeBoss::RefreshScenario() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const auto employee = JobReading::HeroEmployment();
  Title = JobReading::EmployerName(employee ? employee->Job : nullptr);
  // Drawn before Body, which quotes it, and kept for the answer. Each further refresh replaces it,
  // so the text and the stored pastime must be renewed together.
  _activity = PalimorDataHub::GetRandomPastime();
  Body = "Your supervisor, " + (hero ? SupervisorFirstName(*hero) : std::string()) +
         ", has taken a liking to you and asks you to go " + _activity +
         " with him. You are worried that it will make your coworkers jealous.\n\nWhat will you do?";
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Do it, no questions", false, true);
  ChoiceArray.emplace_back("Politely decline", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioJobSocializeBoss::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const auto employee = JobReading::HeroEmployment();
  // If the job has gone since the card was shown, the answer changes nothing and logs nothing.
  if (!hero || !employee) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line;
  // The choices are told apart by lower-case words of their texts, so a rewording must keep "do
  // it" and "decline"; a key with neither returns without a log line.
  if (key.find("do it") != std::string::npos) {
    line = GoAlong(*this, *hero, *employee, _activity);
  } else if (key.find("decline") != std::string::npos) {
    hero->ImpactDiscipline(1);
    // Declining inserts no result card and leaves happiness alone; it still earns a little
    // discipline.
    employee->AgeLastDisappointedSupervisor = hero->Age;
    line = "I politely declined an opportunity to go " + _activity + " with my supervisor.";
  } else {
    return;
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioJobSocializeBoss::ShowFromDerived() {
  Show();
}

void PalimorScenarioJobSocializeBoss::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
