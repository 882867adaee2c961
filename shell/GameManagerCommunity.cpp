// The community outside the game: the feedback mail, the store page and the makers' page.
#include <string>

#include "shell/GameManager.h"

namespace {

bool StaysAsItIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

// Query-value escaping: UTF-8 bytes, a blank as "+", everything else that may not stand in an
// address (a "+" among it) as "%" and two hexadecimal digits.
std::string EscapeQueryValue(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size() * 3);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (StaysAsItIs(c)) {
      escaped += ch;
    } else if (c == ' ') {
      escaped += '+';
    } else {
      escaped += '%';
      escaped += kHex[c >> 4];
      escaped += kHex[c & 0xF];
    }
  }
  return escaped;
}

}  // namespace

std::string GameManager::MyEscapeURL(const std::string& url) {
  std::string escaped = EscapeQueryValue(url);
  // Every "+" left stands for a blank: the text's own plus signs were escaped above.
  std::string result;
  result.reserve(escaped.size() + escaped.size() / 2);
  for (const char c : escaped) {
    if (c == '+')
      result += "%20";
    else
      result += c;
  }
  return result;
}

void GameManager::SendEmail() {
  if (!m_services) return;
  const kestrum::SystemInfo& system = m_services->system;
  const std::string subject = "Feedback for Kestrum v" + system.AppVersion() + " (" + system.OperatingSystem() +
                              ") (" + system.Region() + ")";
  m_services->urls.OpenUrl("mailto:" + Links.FeedbackRecipient + "?subject=" + MyEscapeURL(subject) + "&body=");
}

void GameManager::OpenLink(const std::string& url) {
  if (m_services && !url.empty()) m_services->urls.OpenUrl(url);
}

void GameManager::OpenStorePage() { OpenLink(Links.StorePage); }

void GameManager::OpenMakersPage() { OpenLink(Links.MakersPage); }
