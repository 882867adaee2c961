// A modal alert (title, message, positive and negative buttons). A notice that only informs leaves
// the negative button's text empty: it shows the positive button alone.
#pragma once

#include <functional>
#include <string>

namespace kestrum {

struct AlertRequest {
  std::string title;
  std::string message;
  std::string positiveButton;
  std::string negativeButton;
  // Exactly one of the two runs, once, on the main thread, after the alert has closed (with no
  // negative button, always the positive one).
  std::function<void()> on_positive;
  std::function<void()> on_negative;
};

class AlertService {
public:
  virtual ~AlertService() = default;
  virtual void ShowAlert(AlertRequest request) = 0;
};

}  // namespace kestrum
