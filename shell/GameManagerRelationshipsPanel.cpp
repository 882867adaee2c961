// The relationships panel behind the third toolbar button: the hero's parents, partner and
// children, each opening their profile, and the two ways to a new relative.
#include <memory>
#include <string>

#include "engine/PalimorReference.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPersonName.h"
#include "platform/scene/SceneObject.h"
#include "shell/GameManager.h"
#include "shell/ListItemGeneral.h"
#include "shell/SoundManager.h"

namespace {

// Compared with >=, so a hero of exactly 18 is an adult here.
constexpr int kAdultAge = 18;
constexpr const char* kFindADate = "Find a Date";
constexpr const char* kAdoptAChild = "Adopt a Child";

// Lets a failed row pass through as null, so the callers need one test for both a missing row and
// a missing component.
ListItemGeneral* ItemOf(kestrum::SceneObject* row) {
  return row ? row->GetComponent<ListItemGeneral>() : nullptr;
}

// A person without a name gets a row with an empty title instead of being left out.
std::string FullNameOf(const PalimorSimPerson& person) {
  return person.Name ? person.Name->FullName() : std::string();
}

}  // namespace

void GameManager::ShowRelationshipsPanelOnClick() {
  Sounds().PlayHapticshot();
  // Rebuilt at every opening, which is how births, deaths or a new partner since the last visit
  // reach the list.
  PopulateRelationshipsList();
  m_CurrentSelectedPanel = ToolbarPanel::Relationships;
  SlideToolbarPanelDown(ToolbarPanel::Relationships);
}

void GameManager::PopulateRelationshipsList() {
  ClearListRows(RelationshipsItemList);
  // A copy of the shared pointer keeps this life in existence until the list is filled, even if
  // _currentLife_ changes.
  const std::shared_ptr<PalimorLife> life = _currentLife_;
  if (life) {
    if (life->Father)
      if (ListItemGeneral* item = ItemOf(InstantiateRelationshipItem(false)))
        item->SetupListItem(FullNameOf(*life->Father), "Father", life->Father->Emoji(), life->Father);
    if (life->Mother)
      if (ListItemGeneral* item = ItemOf(InstantiateRelationshipItem(false)))
        item->SetupListItem(FullNameOf(*life->Mother), "Mother", life->Mother->Emoji(), life->Mother);
    if (life->Lover)
      if (ListItemGeneral* item = ItemOf(InstantiateRelationshipItem(false)))
        item->SetupListItem(FullNameOf(*life->Lover), life->Lover->RelationshipStatusString(), life->Lover->Emoji(),
                            life->Lover);
    // The child is tested before a row is made, since a row created for a null entry would stay in
    // the list blank.
    for (const std::shared_ptr<PalimorSimChild>& child : life->ChildArray)
      if (ListItemGeneral* item = child ? ItemOf(InstantiateRelationshipItem(false)) : nullptr)
        item->SetupListItem(FullNameOf(*child), PalimorReference::CapitalizeString(child->RelationshipStatusString()),
                            child->Emoji(), child);
    const bool adult = life->Hero && life->Hero->Age >= kAdultAge;
    // At 17 neither action is offered. At 18 a hero without a partner gets both, and one with a
    // partner gets just the adoption entry.
    if (adult && !life->Lover)
      if (ListItemGeneral* item = ItemOf(InstantiateRelationshipItem(true))) item->SetupListItem(kFindADate);
    if (adult)
      if (ListItemGeneral* item = ItemOf(InstantiateRelationshipItem(true))) item->SetupListItem(kAdoptAChild, true);
  }
  // Stands outside the test for a life, so even an empty list ends with its spacing row.
  InstantiateRelationshipSpace();
}
