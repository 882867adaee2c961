// The profile of the hero's father or mother, opened from the relationships panel.
#include "scenarios/family/PalimorScenarioProfileParent.h"

#include <utility>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPersonName.h"
#include "model/PersonTypes.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioProfileParent::PalimorScenarioProfileParent(std::shared_ptr<PalimorSimParent> theParent)
    : _parent(std::move(theParent)) {
  HasDismissButton = true;
  if (!_parent) return;
  ExteriorTitle = _parent->Gender == GENDER::_FEMALE ? "Mother" : "Father";
  if (_parent->Name) Title = _parent->Name->FullName();
  CustomEmojiIndex = PalimorEmojiHub::EmojiForPerson(*_parent);
}

bool PalimorScenarioProfileParent::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && _parent && (life->Father == _parent || life->Mother == _parent);
}

void PalimorScenarioProfileParent::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title.empty() ? "Parent" : Title, "One of your parents.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileParent::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileParent::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
