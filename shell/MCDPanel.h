// A modal panel of the main screen (new life, custom life, settings, new and edited custom person):
// the component's object is the dimmed backdrop (a picture and an overall opacity), PanelObj the
// panel that pops up over it, CloseButton its close control, shown once the panel has settled.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace kestrum {
class SceneObject;
}

class MCDPanel final : public kestrum::ClonableComponent<MCDPanel> {
public:
  kestrum::Handle<kestrum::SceneObject> PanelObj;
  kestrum::Handle<kestrum::SceneObject> CloseButton;

  // Pops the panel up: the backdrop fades in, the panel grows past its size and settles.
  void Show();
  // Fades the whole panel out, then deactivates it.
  void Dismiss();
  // Sound of the close button's press.
  void DismissMouseDown();

  void ScalePanelToNormal();
  void OnScaleToNormalComplete();
  void HidePanel();

  // The panel's settled scale.
  static constexpr float kSettledScale = 0.63f;

private:
  float m_backdropAlpha = -1;  // the backdrop picture's own opacity, taken at the first Show
};
