// What a second start on a data folder another running game holds shows in its window, in place of
// the game: that Kestrum is already running. It touches nothing in the folder.
#pragma once

#include <functional>

namespace kestrum {
class AlertService;
}

class AlreadyRunningNotice {
public:
  static constexpr const char* kTitle = "Kestrum is already running";
  static constexpr const char* kMessage =
      "Only one game can play at a time. Go on playing in the window that is already open; this one "
      "closes now.";

  // `on_closed` runs once, on the main thread, when the player closes the notice with its button.
  static void Show(kestrum::AlertService& alerts, std::function<void()> on_closed);
};
