// A drop-down: a list of entries, the selected index and a caption label showing the selected text.
// A click opens the entry list below it; a click on an entry picks it, any other click closes it.
// An open list taller than the canvas scrolls its entries with the wheel or a drag. The back end
// marks the closed box with an arrow at its right, in the caption's colour.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Vec2.h"

namespace kestrum {

class TextLabel;

enum class Notify { Yes, No };

// Instantiate copies a drop-down's state (the caption label re-pointed into the copy) but not its
// callback.
class Dropdown final : public Component {
public:
  Dropdown() = default;
  Dropdown(const Dropdown& other);
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Dropdown>(*this); }
  void OnCloned(const CloneMap& map) override;

  // Replaces the entries; the selection stays where it was when still in range, else moves to 0
  // (-1 for no entries), without notifying.
  void SetOptions(std::vector<std::string> options);
  const std::vector<std::string>& Options() const { return m_options; }

  // -1 when there are no entries.
  int Value() const { return m_value; }
  // Out-of-range indexes are ignored. With Notify::Yes on_value_changed runs once when the value
  // actually changes.
  void SetValue(int index, Notify notify);
  // "" when nothing is selected.
  std::string SelectedText() const;

  // The label that shows the selected entry ("Label" in a drop-down template).
  void SetCaptionLabel(TextLabel* label);
  TextLabel* CaptionLabel() const { return m_caption.Get(); }

  bool IsInteractable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }

  // The open entry list, as the event dispatcher and the back end see it.
  bool IsExpanded() const { return m_expanded; }
  // Opening shows the list from its first entry.
  void SetExpanded(bool expanded);
  // A list that fits neither below nor above the drop-down hangs this far below the canvas top and
  // shows its rows down to as far above the canvas bottom: it reads as a list over the screen, not
  // as a screen of its own.
  static constexpr float kLongListMargin = 140;
  // Rows of the open list, each as tall and wide as the drop-down: directly below it when the list
  // fits on the canvas there, else directly above it, else hanging from the canvas top less the
  // margin, moved up by how far the list has been scrolled.
  ScreenRect OptionRect(int index) const;
  // Where the open list shows its rows: the whole list, or for a hanging list the canvas less the
  // margins when the list is taller than that. Rows outside it are hidden.
  ScreenRect ListViewport() const;
  // Moves the entries of a hanging list taller than its viewport up by `distance` canvas units
  // (down for a negative one), kept between its first entry at the top and its last at the bottom.
  // Any other list does not move.
  void ScrollList(float distance);
  float ListScroll() const { return m_listScroll; }
  // The row shown under `point`, or -1.
  int OptionAt(Vec2 point) const;

  std::function<void(int)> on_value_changed;

private:
  void RefreshCaption();

  std::vector<std::string> m_options;
  int m_value = -1;
  Handle<TextLabel> m_caption;
  bool m_interactable = true;
  bool m_expanded = false;
  float m_listScroll = 0;
};

}  // namespace kestrum
