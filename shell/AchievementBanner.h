// The banner that announces a completed achievement: it drops in below the top edge of the screen,
// stays 2.5 s and rises out of sight again. Nothing in the game completes an achievement yet, so it
// is never shown; it starts hidden above its anchor.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace kestrum {
class Image;
class TextLabel;
}  // namespace kestrum

class AchievementBanner final : public kestrum::ClonableComponent<AchievementBanner> {
public:
  static constexpr float kShownY = -82;
  static constexpr float kHiddenY = 82;
  static constexpr double kShowSeconds = 0.25;
  static constexpr double kStaySeconds = 2.5;
  static constexpr float kHideSeconds = 0.3f;

  kestrum::Handle<kestrum::TextLabel> Title;
  kestrum::Handle<kestrum::TextLabel> SubTitle;
  kestrum::Handle<kestrum::Image> Icon;
  std::string AchievementKey;  // kept for the scene; not read

  // At scene start: hidden at once.
  void Start();
  // Records the achievement as complete (and saves the store) and writes the banner's texts. It
  // neither shows the banner nor changes the controller's count.
  void CompleteAchievement(const std::string& achievementKey, const std::string& title, const std::string& subtitle);
  void ShowBanner();
  void ResetBanner(float tweenDuration);

private:
  void Slide(float alpha, float y, double seconds);
};
