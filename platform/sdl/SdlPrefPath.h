// The app's persistent data folder on the desktop: SDL's per-user preference path (the XDG data
// folder on Linux).
#pragma once

#include <string>

namespace kestrum {

class SdlPrefPath {
public:
  // The folder, created when missing, ending without a separator. When SDL cannot give one (no home
  // folder), a "kestrum-data" folder in the working directory, with a note in the log.
  static std::string For(const std::string& organisation, const std::string& app);
};

}  // namespace kestrum
