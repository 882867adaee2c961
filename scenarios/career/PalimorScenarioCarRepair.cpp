// The repair of a car's pending breakdown or accident damage, paid or left for later.
#include "scenarios/career/PalimorScenarioCarRepair.h"

#include <utility>

#include "data/PalimorDataCarPart.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/CarRepairTypes.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimCarRepair.h"
#include "model/PalimorSimHero.h"
#include "scenarios/career/CarReadings.h"
#include "scenarios/career/CarRepairDecision.h"

namespace {

// Asks the hero to pay for or put off the repair already pending on a car. The repair lives on the
// car and is read afresh at each step, so one settled elsewhere closes or silences the dialog.
// PushScenario separates a notice queued by the year from an offer opened by the player, and
// changes the dismiss button, the wording, the log and the discipline cost. RefreshScenario must
// run before an answer, as it sets the cost charged.
std::shared_ptr<PalimorSimCarRepair> PendingRepair(const std::shared_ptr<PalimorSimCar>& car) {
  return car ? car->ActiveRepair : nullptr;
}

std::string WhatIsBroken(const PalimorSimCarRepair& repair) {
  switch (repair.Type) {
    case CAR_REPAIR_TYPE::_ACCIDENT:
      return "Your car has been damaged in an accident.";
    case CAR_REPAIR_TYPE::_PART:
      return "Your car has " + PalimorReference::AddIndefiniteArticleToString(repair.DescriptiveString()) +
             ".";
    // An unknown type leaves the body empty, but the cost and choices are still shown.
    default:
      return "";
  }
}

// The broken part's own words for the breakdown, two times in three; empty otherwise or without any.
std::string OptionalDescription(const PalimorSimCarRepair& repair) {
  if (!repair.Part || repair.Part->OptionalDescriptions.empty()) return "";
  // The draw is 0, 1 or 2, and 2 gives no description, so the plain sentence stays one time in
  // three.
  if (PalimorReference::GetRandomNumber(0, 3) > 1) return "";
  const auto& descriptions = repair.Part->OptionalDescriptions;
  // The size is an exclusive bound: with 4 descriptions the index runs from 0 to 3. The empty list
  // was ruled out above.
  return descriptions[static_cast<size_t>(
      PalimorReference::GetRandomNumber(0, static_cast<int>(descriptions.size())))];
}

}  // namespace

PalimorScenarioCarRepair::PalimorScenarioCarRepair(std::shared_ptr<PalimorSimCar> theCar)
    : _car(std::move(theCar)) {
  ExteriorTitle = "Car";
  if (_car) Title = CarReadings::MakeAndModel(*_car);
}

bool PalimorScenarioCarRepair::ScenarioStillApplies() {
  // Both tests are needed: a car may have left the hero with its repair still pending, or been
  // repaired while still owned.
  return CarReadings::StillOwned(_car) && PendingRepair(_car);
}

void PalimorScenarioCarRepair::RefreshScenario() {
  // A repair queued by the year must be answered; one opened from the profile can be dismissed.
  HasDismissButton = !PushScenario;
  TableDictionary.Clear();
  ChoiceArray.clear();
  const std::shared_ptr<PalimorSimCarRepair> repair = PendingRepair(_car);
  if (!repair) {
    Body.clear();
    // Cleared with the body so that no cost from an earlier refresh remains.
    _cost = 0.0f;
    PalimorScenario::RefreshScenario();
    return;
  }
  Body = WhatIsBroken(*repair);
  if (PushScenario) {
    const std::string description = OptionalDescription(*repair);
    // The part's own words replace the plain sentence, they do not follow it.
    if (!description.empty()) Body = description;
  }
  _cost = repair->Cost;
  TableDictionary.Set("Repair", ScenarioKit::MoneyText(_cost));
  CarRepairDecision::AddChoices(ChoiceArray);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarRepair::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimCarRepair> repair = PendingRepair(_car);
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Guards against an answer after the repair was settled, and makes the use of _car below valid,
  // since a pending repair implies a car.
  if (!repair || !hero) return;

  std::string line;
  // Stays empty for an offer opened from the profile, so declining it adds no text about the
  // breakdown.
  if (PushScenario)
    line = "My " + CarReadings::MakeAndModel(*_car) + " has " +
           PalimorReference::AddIndefiniteArticleToString(repair->DescriptiveString()) + ".";
  bool isFixed = false;
  if (CarRepairDecision::PutsOff(*this, indexZI)) {
    // Only the year's notice counts against the hero; the profile's offer is just declined.
    if (PushScenario) {
      hero->ImpactDiscipline(-2);
      line += CarRepairDecision::kPutOff;
    }
  } else if (CarRepairDecision::PayForRepair(*this, *_car, _cost, line)) {
    isFixed = true;
  } else {
    // Nothing was settled: the breakdown is logged if there is a line, and the repair stays on the
    // car for another time.
    ScenarioKit::RefreshAndLog(line);
    return;
  }
  CarRepairDecision::Conclude(*this, _car, isFixed, line);
}

void PalimorScenarioCarRepair::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarRepair::Show() {
  // Tested again on opening, as the repair may have been settled since the dialog was made.
  if (!PendingRepair(_car)) {
    Destroy();
    return;
  }
  RefreshScenario();
  PalimorScenario::Show();
}
