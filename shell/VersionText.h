// The version label of the settings panel: the app's name and version, then the maker's notice.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class VersionText final : public kestrum::ClonableComponent<VersionText> {
public:
  // Writes the label's text for that version.
  void Start(const std::string& appVersion);

  static constexpr const char* kMakerNotice = "Made with care by the Kestrum team";
};
