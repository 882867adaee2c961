// The rows of the panel lists: copies of the row templates added to their lists, the removal of a
// list's rows, and the enabled look of a list entry.
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/GameManager.h"
#include "shell/ListItemGeneral.h"
#include "shell/ListItemWithPrice.h"

using kestrum::Handle;
using kestrum::SceneObject;

namespace {

// The row's button opens what its row component holds. The closure lives on the row itself and
// reaches the component through a handle.
template <class Item>
void BindTap(SceneObject& row) {
  // InstantiateRow tries this with both row components. A row without the Item asked for, or
  // without a button, is left as it is, so the call that doesn't fit the template does no harm.
  auto* button = row.GetComponent<kestrum::Button>();
  auto* item = row.GetComponent<Item>();
  if (!button || !item) return;
  // The handle is asked again at every tap, and a tap does nothing once it no longer yields the
  // component.
  button->on_click = [handle = Handle<Item>(item)] {
    if (Item* i = handle.Get()) i->OnClick();
  };
}

// A missing child or picture is passed over quietly, which lets SetListOptionState use one path
// for entries of different make. Off is set as explicitly as On, so enabling an entry undoes an
// earlier greying.
void SetGreyOut(SceneObject& item, const char* childName, bool greyed) {
  SceneObject* child = item.FindChild(childName);
  auto* image = child ? child->GetComponent<kestrum::Image>() : nullptr;
  if (image) image->SetGreyOut(greyed ? kestrum::GreyOut::On : kestrum::GreyOut::Off);
}

}  // namespace

// Callers get null when no row could be made and have to test for it before filling the row. The
// row comes back with its tap bound but its content not yet set.
SceneObject* GameManager::InstantiateRow(const std::shared_ptr<kestrum::Template>& rowTemplate,
                                         const Handle<SceneObject>& container) {
  SceneObject* row = InstantiateListRow(rowTemplate, container.Get());
  if (!row) return nullptr;
  // Drops whatever offset the copy brought along from its template.
  row->Rect().anchoredPosition = {0, 0};
  BindTap<ListItemGeneral>(*row);
  BindTap<ListItemWithPrice>(*row);
  return row;
}

// Takes out all children of the container, spacing rows included. The populate methods call it
// before adding rows, as a second opening would otherwise repeat the old ones.
void GameManager::ClearListRows(const Handle<SceneObject>& container) {
  SceneObject* list = container.Get();
  if (!list) return;
  for (const auto& row : list->Children())
    row->Destroy();
}

// The row is still blank; PopulateJobsList fills it through its ListItemWithPrice.
SceneObject* GameManager::InstantiateJobListItem() {
  return InstantiateRow(ItemWithMoneyTemplate, JobsItemList);
}
// Rows carry no position of their own, so the caller adds this one after the last job.
SceneObject* GameManager::InstantiateJobListSpace() {
  return InstantiateRow(ItemSpaceTemplate, JobsItemList);
}

// The flag picks the template and nothing else; both kinds of row land in the same list.
SceneObject* GameManager::InstantiateMyCarItem(bool useButtonStyling) {
  return InstantiateRow(useButtonStyling ? ItemGeneralBlue : ItemGeneral, MyCarsItemList);
}
SceneObject* GameManager::InstantiateMyCarListSpace() {
  return InstantiateRow(ItemSpaceTemplate, MyCarsItemList);
}
SceneObject* GameManager::InstantiateMyCarDealerItem(bool useButtonStyling) {
  return InstantiateRow(useButtonStyling ? ItemGeneralBlue : ItemGeneral, MyCarDealersItemList);
}
SceneObject* GameManager::InstantiateCarForSaleItem() {
  return InstantiateRow(ItemWithMoneyTemplate, CarsForSaleItemList);
}
SceneObject* GameManager::InstantiateMyCarForSaleListSpace() {
  return InstantiateRow(ItemSpaceTemplate, CarsForSaleItemList);
}

SceneObject* GameManager::InstantiateMyRealEstateItem(bool useButtonStyling) {
  return InstantiateRow(useButtonStyling ? ItemGeneralBlue : ItemGeneral, MyRealEstateList);
}
SceneObject* GameManager::InstantiateMyRealEstateListSpace() {
  return InstantiateRow(ItemSpaceTemplate, MyRealEstateList);
}
SceneObject* GameManager::InstantiateMyHouseBrokerItem(bool useButtonStyling) {
  return InstantiateRow(useButtonStyling ? ItemGeneralBlue : ItemGeneral, MyHouseBrokersItemList);
}
SceneObject* GameManager::InstantiateRealEstateForSaleItem() {
  return InstantiateRow(ItemWithMoneyTemplate, RealEstateForSaleItemList);
}
SceneObject* GameManager::InstantiateMyRealEstateForSaleListSpace() {
  return InstantiateRow(ItemSpaceTemplate, RealEstateForSaleItemList);
}

// PopulateRelationshipsList passes false for people and true for the entries that offer an action.
SceneObject* GameManager::InstantiateRelationshipItem(bool useButtonStyling) {
  return InstantiateRow(useButtonStyling ? ItemGeneralBlue : ItemGeneral, RelationshipsItemList);
}
SceneObject* GameManager::InstantiateRelationshipSpace() {
  return InstantiateRow(ItemSpaceTemplate, RelationshipsItemList);
}

// Works on an entry already in the scene and can be called again in either direction, since
// button, pictures and text colour are all set for both states. Null is accepted because callers
// pass the result of a handle's Get() directly.
void GameManager::SetListOptionState(SceneObject* item, bool enabled) {
  if (!item) return;
  if (auto* button = item->GetComponent<kestrum::Button>()) button->SetInteractable(enabled);
  SetGreyOut(*item, "ItemIcon", !enabled);
  // The arrow may be a plain glyph without a picture to grey; then it keeps its look.
  SetGreyOut(*item, "itemNextArrow", !enabled);
  if (SceneObject* text = item->FindChild("ItemText"))
    if (auto* label = text->GetComponent<kestrum::TextLabel>())
      label->SetColor(enabled ? m_ColorNavy : m_ColorGreyDisabled);
}
