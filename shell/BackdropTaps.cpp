/*
 * Switches a modal's backdrop between taking taps and letting them through, by setting its blocker
 * and its picture to the same state. Either component may be absent; the other is still switched.
 */
#include "shell/BackdropTaps.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModalBlocker.h"

namespace {

void SetTaking(kestrum::SceneObject& backdrop, bool taking) {
  if (auto* blocker = backdrop.GetComponent<kestrum::ModalBlocker>()) blocker->SetEnabled(taking);
  if (auto* picture = backdrop.GetComponent<kestrum::Image>())
    picture->SetRaycastTarget(taking ? kestrum::RaycastTarget::Yes : kestrum::RaycastTarget::No);
}

}  // namespace

void BackdropTaps::Block(kestrum::SceneObject& backdrop) { SetTaking(backdrop, true); }

void BackdropTaps::PassThrough(kestrum::SceneObject& backdrop) { SetTaking(backdrop, false); }
