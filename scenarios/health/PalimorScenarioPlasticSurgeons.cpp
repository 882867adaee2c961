// The choice of a local plastic surgeon.
#include "scenarios/health/PalimorScenarioPlasticSurgeons.h"

#include <utility>

#include "data/PalimorDataPlasticSurgery.h"
#include "engine/ScenarioKit.h"
#include "scenarios/health/LocalDoctors.h"
#include "scenarios/health/PalimorScenarioPlasticSurgery.h"

// Lets the hero pick who will perform one given procedure. RefreshScenario stores the local
// surgeons and builds the buttons from that same list, so ChoiceSelectedAtIndex can turn a button
// index back into a surgeon and insert the surgery scenario for the pair. The list must therefore
// keep the order of the buttons.
PalimorScenarioPlasticSurgeons::PalimorScenarioPlasticSurgeons(
    std::shared_ptr<PalimorDataPlasticSurgery> thePlasticSurgery)
    : _plasticSurgery(std::move(thePlasticSurgery)) {
  HasDismissButton = true;
  ExteriorTitle = "Surgery";
  Title = "Plastic Surgeon";
}

bool PalimorScenarioPlasticSurgeons::ScenarioStillApplies() {
  return _plasticSurgery && !LocalDoctors::PlasticSurgeons().empty();
}

void PalimorScenarioPlasticSurgeons::RefreshScenario() {
  ChoiceArray.clear();
  // Emptied together with the choices, so without a procedure no surgeon from an earlier refresh
  // can be picked.
  _surgeons.clear();
  if (_plasticSurgery) {
    Body = "Which local plastic surgeon will you consult for a " + _plasticSurgery->Name() + " procedure?";
    _surgeons = LocalDoctors::PlasticSurgeons();
    LocalDoctors::AddChoices(*this, _surgeons);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioPlasticSurgeons::ShowFromDerived() {
  Show();
}

void PalimorScenarioPlasticSurgeons::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioPlasticSurgeons::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimDoctor> surgeon = LocalDoctors::At(_surgeons, indexZI);
  // An index without a surgeon behind it inserts nothing.
  if (!_plasticSurgery || !surgeon) return;
  ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioPlasticSurgery>(_plasticSurgery, surgeon));
}
