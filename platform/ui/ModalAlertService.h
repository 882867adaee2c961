// The alert drawn in the scene: a dimmed modal backdrop with a panel holding the title, the message
// and the negative and positive buttons, or the positive one alone and centred when the request
// gives the negative button no text. Exactly one of the two callbacks runs, once,
// after the alert has been queued for removal.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/services/AlertService.h"

namespace kestrum {

class PictureList;
class Runtime;
class SceneObject;

class ModalAlertService final : public AlertService {
public:
  // Object names inside an alert, for tests and the back end.
  static constexpr const char* kRootName = "ModalAlert";
  static constexpr const char* kPanelName = "AlertPanel";
  static constexpr const char* kTitleName = "AlertTitle";
  static constexpr const char* kMessageName = "AlertMessage";
  static constexpr const char* kPositiveName = "AlertPositiveButton";
  static constexpr const char* kNegativeName = "AlertNegativeButton";
  static constexpr const char* kButtonTextName = "ButtonText";

  explicit ModalAlertService(Runtime& runtime);

  // Shown on top of everything in the scene at the time of the call.
  void ShowAlert(AlertRequest request) override;
  size_t OpenAlertCount() const;
  // The topmost open alert's root object, or null.
  SceneObject* TopAlert() const;

private:
  Runtime& m_runtime;
  std::shared_ptr<PictureList> m_pictures;
  mutable std::vector<Handle<SceneObject>> m_open;
};

}  // namespace kestrum
