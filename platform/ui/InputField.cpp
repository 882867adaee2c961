#include "platform/ui/InputField.h"

#include "platform/ui/Utf8.h"

namespace kestrum {

InputField::InputField(const InputField& other)
    : Component(other),
      m_text(other.m_text),
      m_placeholder(other.m_placeholder),
      m_caret(other.m_caret),
      m_interactable(other.m_interactable),
      m_fontSize(other.m_fontSize),
      m_textColor(other.m_textColor),
      m_placeholderColor(other.m_placeholderColor) {}

void InputField::SetText(std::string text) {
  m_text = utf8::Sanitized(text);
  m_caret = m_text.size();
}

void InputField::Focus() {
  m_focused = true;
  m_caret = m_text.size();
}

void InputField::InsertTyped(std::string_view typed) {
  std::string clean;
  for (char c : utf8::Sanitized(typed)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) continue;
    clean += c;
  }
  if (clean.empty()) return;
  m_text.insert(m_caret, clean);
  m_caret += clean.size();
  Changed();
}

void InputField::Backspace() {
  if (m_caret == 0) return;
  const size_t start = utf8::PreviousBoundary(m_text, m_caret);
  m_text.erase(start, m_caret - start);
  m_caret = start;
  Changed();
}

void InputField::Changed() {
  if (on_value_changed) {
    auto callback = on_value_changed;  // the callback may replace itself
    callback(m_text);
  }
}

}  // namespace kestrum
