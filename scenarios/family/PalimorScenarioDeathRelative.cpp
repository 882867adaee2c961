// The death of a parent, the partner or a child, queued by the year step for each relative who dies.
#include "scenarios/family/PalimorScenarioDeathRelative.h"

#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioDeathRelative::PalimorScenarioDeathRelative(std::shared_ptr<PalimorSimParent> theParent)
    : _parent(std::move(theParent)) {
  ExteriorTitle = "Death";
  DismissSelectedCallback = true;
}

PalimorScenarioDeathRelative::PalimorScenarioDeathRelative(std::shared_ptr<PalimorSimLover> theLover)
    : _lover(std::move(theLover)) {
  ExteriorTitle = "Death";
  DismissSelectedCallback = true;
}

PalimorScenarioDeathRelative::PalimorScenarioDeathRelative(std::shared_ptr<PalimorSimChild> theChild)
    : _child(std::move(theChild)) {
  ExteriorTitle = "Death";
  DismissSelectedCallback = true;
}

void PalimorScenarioDeathRelative::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Passed Away", "A member of your family has passed away.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDeathRelative::ShowFromDerived() {
  Show();
}

void PalimorScenarioDeathRelative::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
