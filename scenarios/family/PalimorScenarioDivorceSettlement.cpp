// The court's settlement with the former spouse, chained wherever a marriage ends.
#include "scenarios/family/PalimorScenarioDivorceSettlement.h"

#include "engine/ScenarioKit.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPast.h"
#include "scenarios/ScenarioPlaceholder.h"

namespace {

std::shared_ptr<PalimorSimLover> LastFormerPartner() {
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  return past && !past->ExLoverArray.empty() ? past->ExLoverArray.back() : nullptr;
}

}  // namespace

PalimorScenarioDivorceSettlement::PalimorScenarioDivorceSettlement() {
  HasDismissButton = false;
}

bool PalimorScenarioDivorceSettlement::ScenarioStillApplies() {
  return LastFormerPartner() != nullptr;
}

void PalimorScenarioDivorceSettlement::RefreshScenario() {
  _exSpouse = LastFormerPartner();
  if (_exSpouse) ExteriorTitle = _exSpouse->RelationshipStatusString();
  ScenarioPlaceholder::Fill(*this, "Divorce Settlement", "The judge has settled your divorce.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDivorceSettlement::ShowFromDerived() {
  Show();
}

void PalimorScenarioDivorceSettlement::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
