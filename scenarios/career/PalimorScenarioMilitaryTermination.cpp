// A dishonourable discharge, queued by the hero's year; any answer ends the service.
#include "scenarios/career/PalimorScenarioMilitaryTermination.h"

#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioMilitaryTermination::PalimorScenarioMilitaryTermination(
    std::shared_ptr<PalimorSimOccupationMilitary> theMilitary, int theReason)
    : _military(std::move(theMilitary)), _reason(theReason) {
  ExteriorTitle = "Military";
  _reasonString = theReason == 2 ? "Failed Drug Test" : "Performance";
}

PalimorScenarioMilitaryTermination::PalimorScenarioMilitaryTermination(
    std::shared_ptr<PalimorSimOccupationMilitary> theMilitary)
    : _military(std::move(theMilitary)) {
  ExteriorTitle = "Military";
  _reasonString = "Absent Without Leave";
}

void PalimorScenarioMilitaryTermination::ChoiceSelectedAtIndex(int /*indexZI*/) {
  // Any answer ends the service as dishonourable, if the hero is still in it.
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || life->Hero->Occupation != _military) return;
  life->Hero->LeaveMilitaryWithDischargeType(MILITARY_DISCHARGE_TYPE::_DISHONORABLE);
  ScenarioKit::RefreshAndLog("");
}

bool PalimorScenarioMilitaryTermination::ScenarioStillApplies() {
  return ScenarioPlaceholder::HeroStillHolds(_military);
}

void PalimorScenarioMilitaryTermination::RefreshScenario() {
  TableDictionary.Clear();
  TableDictionary.Set("Reason", _reasonString);
  ScenarioPlaceholder::Fill(*this, "Dishonorable Discharge", "You have been discharged from the military.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioMilitaryTermination::ShowFromDerived() {
  Show();
}

void PalimorScenarioMilitaryTermination::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
