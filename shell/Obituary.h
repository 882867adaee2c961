// The obituary panel of a dead hero: a header, a sub-header and the obituary text on a panel that
// slides up over a dimmed backdrop. The component's object is the backdrop container (a picture and
// an overall opacity) and is parked below the screen while hidden; its child "Obituary" is the panel.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace kestrum {
class SceneObject;
class TextLabel;
}  // namespace kestrum

class Obituary final : public kestrum::ClonableComponent<Obituary> {
public:
  kestrum::Handle<kestrum::TextLabel> ObituaryHeader;
  kestrum::Handle<kestrum::TextLabel> ObituarySubHeader;
  kestrum::Handle<kestrum::TextLabel> ObituaryText;
  kestrum::Handle<kestrum::SceneObject> ObituaryPanel;
  float m_HiddenPOS_BackdropContainer = -1702;
  float m_HiddenPOS_ObituaryPanel = -2165;

  // At scene start: finds the panel and parks both below the screen (the container inactive).
  void Start();

  // Sets the three texts, each trimmed, and shows the panel.
  void ShowPrepopulated(const std::string& header, const std::string& subheader, const std::string& text);
  void SetHeader(const std::string& text);
  void SetSubHeader(const std::string& text);
  void SetText(const std::string& text);
  void Show();
  void Dismiss();
  void BounceObituaryToNormal();
  void HideObituary();

  static constexpr float kSlideInY = -670;
  static constexpr float kSettledY = -704;

private:
  float m_backdropAlpha = -1;
};
