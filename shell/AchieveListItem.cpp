// The two looks of an achievements row.
#include "shell/AchieveListItem.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

// Switches a row between its complete and open looks through one shared routine, which sets each
// part only if its handle yields one.
void AchieveListItem::Enable() { Show(m_ColorBlue, true); }

void AchieveListItem::Disable() { Show(m_ColorGrey, false); }

void AchieveListItem::Show(const kestrum::Color& labels, bool complete) {
  if (kestrum::TextLabel* title = Title.Get()) title->SetColor(labels);
  if (kestrum::TextLabel* description = Description.Get()) description->SetColor(labels);
  if (kestrum::SceneObject* check = CompleteCheck.Get()) check->SetActive(complete);
  if (kestrum::Image* icon = Icon.Get()) icon->SetGreyOut(complete ? kestrum::GreyOut::Off : kestrum::GreyOut::On);
}

// A copy starts with handles to the original's parts. Remapping them to its own keeps a change in
// one row from showing in another.
void AchieveListItem::OnCloned(const kestrum::CloneMap& map) {
  CompleteCheck = map.Remap(CompleteCheck);
  Title = map.Remap(Title);
  Description = map.Remap(Description);
  Icon = map.Remap(Icon);
}
