// A small scene with every widget kind the front end draws, for the frame-rate measuring tool:
// pictures and emoji, bars, rich-text labels, buttons (one disabled), an input, a drop-down, a
// scroll list, a sliding dialog over a modal backdrop and a two-button alert.
#pragma once

#include <memory>

#include "platform/scene/Handle.h"

namespace kestrum {

class AlertService;
class PictureList;
class Runtime;
class SceneObject;
class SoundPlayer;

class WidgetDemoScene {
public:
  // The services must outlive the scene's objects.
  WidgetDemoScene(Runtime& runtime, SoundPlayer& sound, AlertService& alerts);

  // The dialog's entrance: backdrop fade-in and the panel sliding in from above, then settling.
  void OpenDialog();
  bool DialogOpen() const { return !m_dialog.IsNull(); }

private:
  void Build();
  void CloseDialog();

  Runtime& m_runtime;
  SoundPlayer& m_sound;
  AlertService& m_alerts;
  std::shared_ptr<PictureList> m_pictures;
  std::shared_ptr<PictureList> m_emojis;
  Handle<SceneObject> m_dialog;
  int m_nextClip = 0;
};

}  // namespace kestrum
