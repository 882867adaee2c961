// The splash shown at launch over the main screen, which starts beside it: the logo and copyright
// fade, the swimmer crosses the screen, the disclaimer fades in, then the whole splash fades out,
// asks for the banner ad and removes itself (about 6 s after start).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace kestrum {
class SceneObject;
class TextLabel;
}  // namespace kestrum

class Splash final : public kestrum::ClonableComponent<Splash> {
public:
  kestrum::Handle<kestrum::SceneObject> Sperm;
  kestrum::Handle<kestrum::TextLabel> SplashLogo;
  kestrum::Handle<kestrum::TextLabel> SplashDisclaimer;
  kestrum::Handle<kestrum::TextLabel> Copyright;

  // Starts the timeline on the scene's runtime.
  void Start();

private:
  void OnLogoFaded();
  void DisclaimerRoutine();
  void OnSplashFaded();
};
