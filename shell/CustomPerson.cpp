// The taps on the rows of the custom-people list.
#include "shell/CustomPerson.h"

#include "platform/scene/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/GameManager.h"

void CustomPerson::ShowEditCustomPersonPanel() const {
  GameManager* game = GameManager::Inst;
  if (!game) return;
  // The person is copied into the controller's selection first, so the selection is already this
  // row's when the panel call runs.
  game->selectedEditGender = Gender;
  game->selectedEditFirstName = FirstName;
  game->selectedEditLastName = LastName;
  game->ShowEditCustomPersonPanel();
}

void CustomPerson::ShowNewCustomPersonPanel() const {
  if (GameManager* game = GameManager::Inst) game->ShowNewCustomPersonPanel();
}

void CustomPerson::OnCloned(const kestrum::CloneMap& map) {
  // Points the clone's handles at its own picture and label through the map, instead of those of
  // the row it was cloned from.
  GenderImage = map.Remap(GenderImage);
  ItemText = map.Remap(ItemText);
}
