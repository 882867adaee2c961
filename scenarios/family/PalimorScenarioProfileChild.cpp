// The profile of one of the hero's children, opened from the relationships panel.
#include "scenarios/family/PalimorScenarioProfileChild.h"

#include <algorithm>
#include <utility>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimPersonName.h"
#include "scenarios/ScenarioPlaceholder.h"

// Shows the profile of the child it was created for. The constructor takes the caption, name and
// picture from the child, and Show refreshes the dialog around that title before the base class
// displays it. A null child leaves them unset, and ScenarioStillApplies then answers false.
PalimorScenarioProfileChild::PalimorScenarioProfileChild(std::shared_ptr<PalimorSimChild> theChild)
    : _child(std::move(theChild)) {
  HasDismissButton = true;
  if (!_child) return;
  ExteriorTitle = ScenarioPlaceholder::ChildCaption(*_child);
  if (_child->Name) Title = _child->Name->FullName();
  CustomEmojiIndex = PalimorEmojiHub::EmojiForPerson(*_child);
}

bool PalimorScenarioProfileChild::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Compares pointers, so it has to be the very object held in the life's list; another child with
  // equal data does not count.
  return life && _child &&
         std::find(life->ChildArray.begin(), life->ChildArray.end(), _child) != life->ChildArray.end();
}

void PalimorScenarioProfileChild::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title.empty() ? "Child" : Title, "One of your children.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileChild::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileChild::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
