// A two-year-old child is due for immunisation; one of the five yearly scenarios, once per life.
#include "scenarios/family/PalimorScenarioChildImmunization.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

// Picks a child for the immunization dialog, fills in a placeholder text and opens it. The static
// age test runs first, without an object; the constructor then searches the current life again and
// keeps the result in _child, which ScenarioStillApplies reads later. Showing rebuilds the text
// before the base class opens the dialog.
PalimorScenarioChildImmunization::PalimorScenarioChildImmunization() {
  _child = GetChildToImmunize();
  if (_child) ExteriorTitle = ScenarioPlaceholder::ChildCaption(*_child);
}

std::shared_ptr<PalimorSimChild> PalimorScenarioChildImmunization::GetChildToImmunize(
    std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return nullptr;
  std::shared_ptr<PalimorSimChild> found;
  // The loop does not stop at a match, so of two children aged 2 the one later in ChildArray is
  // returned.
  for (const auto& child : life->ChildArray)
    if (child && child->Alive && child->Age == 2 && child->IsLivingWithHero())
      found = child;
  return found;
}

bool PalimorScenarioChildImmunization::ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return false;
  const int presented = life->PresentedCountForScenario(kClassName);
  // The count is kept per scenario, not per child: one earlier showing rules out a second child as
  // well.
  return GetChildToImmunize(life) && presented == 0;
}

bool PalimorScenarioChildImmunization::ScenarioStillApplies() {
  return ScenarioPlaceholder::StillLivesWithHero(_child);
}

void PalimorScenarioChildImmunization::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Immunization", "Your child is due for immunization.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioChildImmunization::ShowFromDerived() {
  Show();
}

void PalimorScenarioChildImmunization::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
