// The expulsion for fighting.
#include "scenarios/career/PalimorScenarioSchoolExpel.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "scenarios/career/SchoolSteps.h"

// Tells the hero of the expulsion and carries it out when the message is dismissed. Showing it
// changes nothing in the hero's life; the dismissal marks the enrolment, files it in the past and
// clears the occupation, in that order.
PalimorScenarioSchoolExpel::PalimorScenarioSchoolExpel() {
  FeedbackStyleScenario = true;
  HasDismissButton = true;
  ExteriorTitle = "School";
  Title = "Expelled";
}

bool PalimorScenarioSchoolExpel::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Accepts a hero in any school, not just high school; the limit to high school is applied where
  // the card is chained.
  return hero && hero->CurrentlyInSchool();
}

void PalimorScenarioSchoolExpel::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolExpel::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioSchoolExpel::RefreshScenario() {
  Body = "You have been expelled from school for fighting!";
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolExpel::DismissSelected() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const std::shared_ptr<PalimorSimOccupationStudent> enrolment = hero ? SchoolSteps::CurrentEnrolment(*hero) : nullptr;
  // A sentence may have ended the enrolment since the card was chained.
  if (!enrolment) return;
  // Placed after the enrolment check, so a hero with nothing to be expelled from loses no
  // happiness.
  hero->ImpactHappiness(-5);
  enrolment->SchoolStatus = SCHOOL_STATUS::_EXPELLED;
  // Without a past the enrolment is not filed, but the hero still leaves school below.
  if (const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast()) past->StudentHistoryArray.push_back(enrolment);
  // Drops the hero's own hold on the enrolment; the history entry shares the same object and keeps
  // it alive with its expelled status.
  hero->Occupation = nullptr;
  ScenarioKit::RefreshAndLog("I was expelled from school for fighting.");
}
