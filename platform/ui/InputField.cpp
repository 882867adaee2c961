/*
 * Edits UTF-8 text through typed characters and keys, around a caret and an anchor that are byte
 * offsets on code-point boundaries. Moving both together drops the selection; moving the caret
 * alone extends it from the anchor. Typing and erasing report the new text through Changed, while
 * SetText and caret moves stay silent.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/Utf8.h"

namespace kestrum {

// A copy takes over neither focus nor callback.
InputField::InputField(const InputField& other)
    : Component(other),
      m_text(other.m_text),
      m_placeholder(other.m_placeholder),
      m_caret(other.m_caret),
      m_anchor(other.m_anchor),
      m_interactable(other.m_interactable),
      m_fontSize(other.m_fontSize),
      m_textColor(other.m_textColor),
      m_placeholderColor(other.m_placeholderColor) {}

void InputField::SetText(std::string text) {
  m_text = utf8::Sanitized(text);
  m_caret = m_anchor = m_text.size();
}

void InputField::Focus() {
  m_focused = true;
  m_caret = m_anchor = m_text.size();
}

void InputField::InsertTyped(std::string_view typed) {
  std::string clean;
  for (char c : utf8::Sanitized(typed)) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes of multi-byte characters are 0x80 or above, so only ASCII control characters go: a tab
    // between "a" and "b" leaves "ab".
    if (byte < 0x20 || byte == 0x7F) continue;
    clean += c;
  }
  // Input of control characters alone must not erase the selection.
  if (clean.empty()) return;
  // Leaves the caret at the selection's start: in "hello" with "ell" selected, typing "x" gives
  // "hxo" and caret 2.
  EraseSelection();
  m_text.insert(m_caret, clean);
  m_caret += clean.size();
  m_anchor = m_caret;
  Changed();
}

bool InputField::EraseSelection() {
  if (!HasSelection()) return false;
  const size_t start = SelectionStart();
  m_text.erase(start, SelectionEnd() - start);
  m_caret = m_anchor = start;
  return true;
}

void InputField::MoveCaretTo(size_t offset, bool extend) {
  m_caret = offset;
  if (!extend) m_anchor = m_caret;
}

void InputField::Edit(Key key) {
  // The text is valid UTF-8, so a code point after the caret ends within it.
  const size_t next =
      m_caret < m_text.size() ? m_caret + utf8::SequenceLength(static_cast<unsigned char>(m_text[m_caret])) : m_caret;
  const size_t previous = utf8::PreviousBoundary(m_text, m_caret);
  switch (key) {
    case Key::Backspace:
    case Key::Delete: {
      if (EraseSelection()) {
        Changed();
        return;
      }
      const size_t from = key == Key::Backspace ? previous : m_caret;
      const size_t to = key == Key::Backspace ? m_caret : next;
      // Nothing lies on that side of the caret, so no change is reported.
      if (from == to) return;
      m_text.erase(from, to - from);
      m_caret = m_anchor = from;
      Changed();
      return;
    }
    case Key::Left:
      // A plain arrow first collapses a selection to its edge on that side, without a further
      // step.
      MoveCaretTo(HasSelection() ? SelectionStart() : previous, false);
      return;
    case Key::Right:
      MoveCaretTo(HasSelection() ? SelectionEnd() : next, false);
      return;
    case Key::Home:
    case Key::ExtendHome:
      MoveCaretTo(0, key == Key::ExtendHome);
      return;
    case Key::End:
    case Key::ExtendEnd:
      MoveCaretTo(m_text.size(), key == Key::ExtendEnd);
      return;
    case Key::ExtendLeft:
      MoveCaretTo(previous, true);
      return;
    case Key::ExtendRight:
      MoveCaretTo(next, true);
      return;
    case Key::SelectAll:
      m_anchor = 0;
      m_caret = m_text.size();
      return;
    case Key::Enter:
    case Key::Escape:
      return;
  }
}

void InputField::Changed() {
  if (on_value_changed) {
    auto callback = on_value_changed;  // the callback may replace itself
    callback(m_text);
  }
}

}  // namespace kestrum
