// The notice a second start shows, with both buttons ending the start.
#include "shell/AlreadyRunningNotice.h"

#include <utility>

#include "platform/services/AlertService.h"

void AlreadyRunningNotice::Show(kestrum::AlertService& alerts, std::function<void()> on_closed) {
  kestrum::AlertRequest request;
  request.title = kTitle;
  request.message = kMessage;
  request.positiveButton = "OK";
  request.negativeButton = "Close";
  request.on_positive = on_closed;
  request.on_negative = std::move(on_closed);
  alerts.ShowAlert(std::move(request));
}
