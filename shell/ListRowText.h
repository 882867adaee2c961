// What the two row kinds of the panel lists share: titles trimmed, sub texts in parentheses and
// pictures from the controller's emoji list.
#pragma once

#include <string>

#include "platform/scene/Handle.h"

namespace kestrum {
class Image;
class TextLabel;
}  // namespace kestrum

class ListRowText {
 public:
  ListRowText() = delete;

  // "(" + the trimmed text + ")"; "()" for an empty text.
  static std::string InParentheses(const std::string& text);
  static void Show(const kestrum::Handle<kestrum::TextLabel>& label, const std::string& text);
  // Entry emojiIndex of GameManager::Emojis; nothing without a controller.
  static void ShowEmoji(const kestrum::Handle<kestrum::Image>& icon, int emojiIndex);
};
