/*
 * Checks a URL's form byte by byte and hands it to SDL only when it passes. Both refusals and SDL
 * failures are logged and returned as false.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/services/PlatformLog.h"
#include "platform/ui/Utf8.h"

namespace kestrum {

bool SdlUrlOpener::IsOpenableUrl(const std::string& url) {
  const size_t colon = url.find(':');
  // Something must stand on both sides of the first colon: ":x" and "https:" are refused.
  if (colon == std::string::npos || colon == 0 || colon + 1 >= url.size()) return false;
  auto isAlpha = [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!isAlpha(static_cast<unsigned char>(url[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  // Bytes above 0x7F pass the loop, so malformed UTF-8 is caught here, as text that sanitizing
  // would alter.
  return utf8::Sanitized(url) == url;
}

bool SdlUrlOpener::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    PlatformLog::Info("refused to open a malformed URL");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    PlatformLog::Info(std::string("cannot open URL: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace kestrum
