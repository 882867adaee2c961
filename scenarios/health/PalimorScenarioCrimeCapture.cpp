// The arrest for the hero's open crimes where it lives; queued by the year step and in the random draw.
#include "scenarios/health/PalimorScenarioCrimeCapture.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPast.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioCrimeCapture::PalimorScenarioCrimeCapture() {
  ExteriorTitle = "Crime";
}

// Life, hero and past are each tested before use, so with one of them absent the arrest is simply
// not drawn. Prison is not considered here.
bool PalimorScenarioCrimeCapture::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  return life->Past && !life->Past->GetOpenCrimesInPlaceOfResidence().empty();
}

// Runs the draw's test again on the current model and adds the prison check: a jailed hero with
// open crimes passes the first and fails here.
bool PalimorScenarioCrimeCapture::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return ScenarioIsEligibleForRandomPush() && hero && !hero->CurrentlyInPrison();
}

void PalimorScenarioCrimeCapture::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Arrested", "The police have come to arrest you.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCrimeCapture::ShowFromDerived() {
  Show();
}

// The dialog must be refilled before the base shows it, since the constructor sets only the
// caption.
void PalimorScenarioCrimeCapture::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
