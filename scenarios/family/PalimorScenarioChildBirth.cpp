// The birth of the hero's or the partner's baby, queued by the hero's year during a pregnancy.
#include "scenarios/family/PalimorScenarioChildBirth.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PersonTypes.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioChildBirth::PalimorScenarioChildBirth() {
  ExteriorTitle = "Baby";
}

void PalimorScenarioChildBirth::EndPregnancy() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  if (life->Hero->Pregnant > 0)
    life->Hero->Pregnant = PREGNANT::_NO;
  else if (life->Lover)
    life->Lover->Pregnant = PREGNANT::_NO;
}

void PalimorScenarioChildBirth::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Baby", "Your family has a new baby.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioChildBirth::ShowFromDerived() {
  Show();
}

void PalimorScenarioChildBirth::Show() {
  EndPregnancy();
  RefreshScenario();
  PalimorScenario::Show();
}
