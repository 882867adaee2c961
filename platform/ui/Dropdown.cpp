/*
 * Keeps the selected index and the caption in step with the option list, and lays out the open
 * list's rows. Row rectangles, viewport, scrolling and hit testing each recompute the same
 * placement from the owner's rectangle and the option count, so they agree as long as neither
 * changes between calls. Canvas y grows upwards, and a rectangle's y is its bottom edge.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace kestrum {

// A copy starts closed and unscrolled: both fields keep their defaults.
Dropdown::Dropdown(const Dropdown& other)
    : Component(other),
      m_options(other.m_options),
      m_value(other.m_value),
      m_caption(other.m_caption),
      m_interactable(other.m_interactable) {}

// Until this runs, the copy's caption still refers to the original's label.
void Dropdown::OnCloned(const CloneMap& map) { m_caption = map.Remap(m_caption); }

void Dropdown::SetOptions(std::vector<std::string> options) {
  m_options = std::move(options);
  const int count = static_cast<int>(m_options.size());
  if (count == 0) {
    m_value = -1;
  } else if (m_value < 0 || m_value >= count) {
    m_value = 0;
  }
  RefreshCaption();
}

void Dropdown::SetValue(int index, Notify notify) {
  if (index < 0 || index >= static_cast<int>(m_options.size())) return;
  const bool changed = index != m_value;
  m_value = index;
  // Value and caption are both current before the callback runs, so it may read them.
  RefreshCaption();
  if (changed && notify == Notify::Yes && on_value_changed) {
    auto callback = on_value_changed;  // the callback may replace itself
    callback(index);
  }
}

std::string Dropdown::SelectedText() const {
  if (m_value < 0 || m_value >= static_cast<int>(m_options.size())) return "";
  return m_options[static_cast<size_t>(m_value)];
}

void Dropdown::SetCaptionLabel(TextLabel* label) {
  m_caption = Handle<TextLabel>(label);
  RefreshCaption();
}

void Dropdown::RefreshCaption() {
  if (TextLabel* label = m_caption.Get()) label->SetText(SelectedText());
}

namespace {

// Where the open list's top edge lies, how tall the part showing its rows is, and whether it hangs
// from the canvas top.
struct ListPlacement {
  float top = 0;
  float shownHeight = 0;
  bool hanging = false;
};

ListPlacement PlaceList(const ScreenRect& own, size_t entries) {
  const float listHeight = own.height * static_cast<float>(entries);
  const float canvasTop = kReferenceCanvasSize.y;
  // Below the drop-down when the list fits there, else above it, else from near the canvas top.
  if (own.y - listHeight >= 0) return {own.y, listHeight, false};
  // With the box at y 100, height 40 and 5 entries, 100 - 200 is below the canvas, so the list's
  // top goes to 340 and its bottom rests on the box's top at 140.
  const float aboveTop = own.y + own.height + listHeight;
  if (aboveTop <= canvasTop) return {aboveTop, listHeight, false};
  const float room = canvasTop - 2 * Dropdown::kLongListMargin;
  // A list shorter than the room can still land here, so its own height caps the viewport.
  return {canvasTop - Dropdown::kLongListMargin, std::min(listHeight, room), true};
}

}  // namespace

void Dropdown::SetExpanded(bool expanded) {
  if (expanded && !m_expanded) m_listScroll = 0;
  m_expanded = expanded;
}

ScreenRect Dropdown::OptionRect(int index) const {
  const ScreenRect own = CanvasRect(Owner());
  const ListPlacement placement = PlaceList(own, m_options.size());
  const float listTop = placement.top + (placement.hanging ? m_listScroll : 0);
  // For a list top of 340 and height 40, row 0 spans 300 to 340 and row 1 spans 260 to 300.
  return {own.x, listTop - own.height * static_cast<float>(index + 1), own.width, own.height};
}

ScreenRect Dropdown::ListViewport() const {
  const ScreenRect own = CanvasRect(Owner());
  const ListPlacement placement = PlaceList(own, m_options.size());
  return {own.x, placement.top - placement.shownHeight, own.width, placement.shownHeight};
}

void Dropdown::ScrollList(float distance) {
  const ScreenRect own = CanvasRect(Owner());
  const ListPlacement placement = PlaceList(own, m_options.size());
  if (!placement.hanging) return;
  const float overflow = std::max(0.0f, own.height * static_cast<float>(m_options.size()) - placement.shownHeight);
  m_listScroll = std::clamp(m_listScroll + distance, 0.0f, overflow);
}

int Dropdown::OptionAt(Vec2 point) const {
  // Rows scrolled out of view still have rectangles, so they must be ruled out first.
  if (!ListViewport().Contains(point)) return -1;
  for (int i = 0; i < static_cast<int>(m_options.size()); ++i)
    if (OptionRect(i).Contains(point)) return i;
  return -1;
}

}  // namespace kestrum
