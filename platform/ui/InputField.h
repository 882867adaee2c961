// A one-line text input: text, placeholder, caret, selection and focus. The back end draws the text
// (or the placeholder while the text is empty), the selection behind it and the caret while focused.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Key.h"

namespace kestrum {

// Instantiate copies an input's state but not its callback.
class InputField final : public Component {
public:
  InputField() = default;
  InputField(const InputField& other);
  std::unique_ptr<Component> Clone() const override { return std::make_unique<InputField>(*this); }

  const std::string& Text() const { return m_text; }
  // Sets the text from code (no change callback); the caret goes to the end.
  void SetText(std::string text);
  const std::string& Placeholder() const { return m_placeholder; }
  void SetPlaceholder(std::string placeholder) { m_placeholder = std::move(placeholder); }
  bool ShowsPlaceholder() const { return m_text.empty(); }

  // Byte offset of the caret in Text(), always on a code-point boundary.
  size_t Caret() const { return m_caret; }
  // The selection runs from the anchor to the caret, either way round; empty when they meet.
  size_t SelectionStart() const { return std::min(m_anchor, m_caret); }
  size_t SelectionEnd() const { return std::max(m_anchor, m_caret); }
  bool HasSelection() const { return m_anchor != m_caret; }
  std::string SelectedText() const { return m_text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }
  bool IsFocused() const { return m_focused; }

  bool IsInteractable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }

  float FontSize() const { return m_fontSize; }
  void SetFontSize(float size) { m_fontSize = size; }
  const Color& TextColor() const { return m_textColor; }
  void SetTextColor(const Color& color) { m_textColor = color; }
  const Color& PlaceholderColor() const { return m_placeholderColor; }
  void SetPlaceholderColor(const Color& color) { m_placeholderColor = color; }

  // Editing, as the event dispatcher drives it. Typed text loses line breaks, tabs and other
  // control characters and malformed UTF-8, and replaces the selection; each edit that changes the
  // text calls on_value_changed. Focusing puts the caret at the end with nothing selected.
  void Focus();
  void Unfocus() { m_focused = false; }
  void InsertTyped(std::string_view typed);
  // Backspace and Delete remove the selection, else the code point before or after the caret; the
  // arrows, Home and End move the caret (a plain arrow first collapses a selection to its side);
  // SelectAll selects the whole text. Enter and Escape are not editing keys and do nothing here.
  void Edit(Key key);
  void Backspace() { Edit(Key::Backspace); }

  std::function<void(const std::string&)> on_value_changed;

private:
  void Changed();
  // Removes the selection; false when there was none.
  bool EraseSelection();
  void MoveCaretTo(size_t offset, bool extend);

  std::string m_text;
  std::string m_placeholder;
  size_t m_caret = 0;
  size_t m_anchor = 0;
  bool m_focused = false;
  bool m_interactable = true;
  float m_fontSize = 40;
  Color m_textColor = Color::Black();
  Color m_placeholderColor = Color::Rgba8(128, 128, 128);
};

}  // namespace kestrum
