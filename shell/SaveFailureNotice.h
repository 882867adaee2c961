// Tells the player that the year's save failed: in the window, once for each streak of failed saves,
// with the reason in plain words; the raw error goes to the log. A save that reaches the disk ends
// the streak, so a failure after it is told again.
#pragma once

#include <exception>
#include <string>

namespace kestrum {
class AlertService;
}

class SaveFailureNotice {
public:
  static constexpr const char* kTitle = "Not saved";
  static constexpr const char* kMessageStart = "Your progress could not be saved: ";
  // A damaged save file must be kept aside before anything replaces it.
  static constexpr const char* kDamagedFileInTheWay =
      "the damaged save file cannot be kept aside, so the new life is not saved";

  // `alerts` must outlive the notice.
  explicit SaveFailureNotice(kestrum::AlertService& alerts);

  // A save failed: told with `reason` in plain words, logged with the failure as it was raised.
  void Failed(const std::exception_ptr& failure, const std::string& reason);
  // The same with the reason worked out from the failure.
  void Failed(const std::exception_ptr& failure) { Failed(failure, ReasonFor(failure)); }
  // A save reached the disk.
  void Succeeded();

  // The plain words for what made a save fail: for a failure of the system, from its error code.
  static std::string ReasonFor(const std::exception_ptr& failure);

private:
  kestrum::AlertService& m_alerts;
  bool m_failing = false;
  std::string m_loggedReason;  // of the current streak
};
