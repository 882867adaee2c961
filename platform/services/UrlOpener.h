// Opens a URL (mailto:, https:) with the desktop's handler; never through a shell.
#pragma once

#include <string>

namespace kestrum {

class UrlOpener {
public:
  virtual ~UrlOpener() = default;
  // False when the URL could not be handed on.
  virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace kestrum
