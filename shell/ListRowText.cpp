// Titles, sub texts and pictures of the panel rows.
#include "shell/ListRowText.h"

#include "engine/TextTrim.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/GameManager.h"

// Formats row texts and passes texts and pictures on to widgets held by handle; where a handle
// yields no widget the call does nothing, so callers need not check first.
std::string ListRowText::InParentheses(const std::string& text) {
  return "(" + TrimWhiteSpace(text) + ")";
}

void ListRowText::Show(const kestrum::Handle<kestrum::TextLabel>& label, const std::string& text) {
  if (kestrum::TextLabel* l = label.Get()) l->SetText(text);
}

void ListRowText::ShowEmoji(const kestrum::Handle<kestrum::Image>& icon, int emojiIndex) {
  kestrum::Image* image = icon.Get();
  if (image && GameManager::Inst) image->SetPicture(GameManager::Inst->Emojis, emojiIndex);
}
