// The notice a second start shows; closing it ends the start.
#include "shell/AlreadyRunningNotice.h"

#include <utility>

#include "platform/services/AlertService.h"

void AlreadyRunningNotice::Show(kestrum::AlertService& alerts, std::function<void()> on_closed) {
  kestrum::AlertRequest request;
  request.title = kTitle;
  request.message = kMessage;
  request.positiveButton = "OK";
  request.on_positive = std::move(on_closed);
  alerts.ShowAlert(std::move(request));
}
