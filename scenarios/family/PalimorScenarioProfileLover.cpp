// The profile of the hero's partner, opened from the relationships panel.
#include "scenarios/family/PalimorScenarioProfileLover.h"

#include <utility>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPersonName.h"
#include "scenarios/ScenarioPlaceholder.h"

// Shows the profile of the partner it was created for. The picture is chosen once in the
// constructor, while the relationship status and the name are read again at each refresh, which
// Show runs before the base class displays the dialog.
PalimorScenarioProfileLover::PalimorScenarioProfileLover(std::shared_ptr<PalimorSimLover> theLover)
    : _lover(std::move(theLover)) {
  HasDismissButton = true;
  if (_lover) CustomEmojiIndex = PalimorEmojiHub::EmojiForPerson(*_lover);
}

bool PalimorScenarioProfileLover::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Compares pointers, so a new partner does not keep an old partner's profile valid.
  return life && _lover && life->Lover == _lover;
}

void PalimorScenarioProfileLover::RefreshScenario() {
  // Stands in the title when there is no partner or the partner has no name.
  std::string title = "Partner";
  if (_lover) {
    ExteriorTitle = _lover->RelationshipStatusString();
    if (_lover->Name) title = _lover->Name->FullName();
  }
  ScenarioPlaceholder::Fill(*this, title, "Your partner.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileLover::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileLover::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
