// A modal two-button alert (title, message, positive and negative buttons).
#pragma once

#include <functional>
#include <string>

namespace kestrum {

struct AlertRequest {
  std::string title;
  std::string message;
  std::string positiveButton;
  std::string negativeButton;
  // Exactly one of the two runs, once, on the main thread, after the alert has closed.
  std::function<void()> on_positive;
  std::function<void()> on_negative;
};

class AlertService {
public:
  virtual ~AlertService() = default;
  virtual void ShowAlert(AlertRequest request) = 0;
};

}  // namespace kestrum
