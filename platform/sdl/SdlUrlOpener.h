// Opens URLs with the desktop's handler through SDL_OpenURL, which starts the handler directly
// (no shell), after refusing anything that is not a plain absolute URL.
#pragma once

#include <string>

#include "platform/services/UrlOpener.h"

namespace kestrum {

class SdlUrlOpener final : public UrlOpener {
public:
  bool OpenUrl(const std::string& url) override;

  // A scheme of letters, digits, '+', '-' or '.' starting with a letter, a ':', then no spaces,
  // control characters or malformed bytes. What a mailto: or https: link needs, nothing more.
  static bool IsOpenableUrl(const std::string& url);
};

}  // namespace kestrum
