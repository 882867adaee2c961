// How the test-mode ads look in the window: a full-screen placeholder, clearly marked as a test ad,
// that the player closes with its button, and a thin marked strip along the bottom edge for the
// banner. Both sit above the whole scene.
#pragma once

#include <functional>
#include <string>

namespace kestrum {
class Runtime;
}

class TestAdScreen {
public:
  TestAdScreen() = delete;

  static constexpr const char* kOverlayName = "TestAdOverlay";
  static constexpr const char* kOverlayTextName = "TestAdText";
  static constexpr const char* kCloseButtonName = "TestAdCloseButton";
  static constexpr const char* kBannerName = "TestAdBanner";

  // `onClosed` runs once, after the placeholder has been queued for removal.
  static void PresentOverlay(kestrum::Runtime& runtime, const std::string& label, std::function<void()> onClosed);
  // Shows the banner strip, or replaces the text of the one already shown.
  static void PresentBanner(kestrum::Runtime& runtime, const std::string& label);
};
