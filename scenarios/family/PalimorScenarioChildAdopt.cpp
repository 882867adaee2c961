// The adoption office, opened from the relationships panel with this year's candidate of the city.
#include "scenarios/family/PalimorScenarioChildAdopt.h"

#include <algorithm>
#include <utility>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimPersonName.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioChildAdopt::PalimorScenarioChildAdopt(std::shared_ptr<PalimorSimChild> theChild) {
  if (PalimorReference::GetRandomNumber(0, 3) == 0) _child = std::move(theChild);
  HasDismissButton = true;
  ExteriorTitle = "Adopt";
  if (_child) CustomEmojiIndex = PalimorEmojiHub::EmojiForPerson(*_child);
}

bool PalimorScenarioChildAdopt::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && (!_child || std::find(life->ChildArray.begin(), life->ChildArray.end(), _child) ==
                                 life->ChildArray.end());
}

void PalimorScenarioChildAdopt::RefreshScenario() {
  if (_child && _child->Name)
    ScenarioPlaceholder::Fill(*this, _child->Name->FullName(), "A child is waiting for a family.");
  else
    ScenarioPlaceholder::Fill(*this, "No luck", "There are no children available to adopt.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioChildAdopt::ShowFromDerived() {
  Show();
}

void PalimorScenarioChildAdopt::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
