// The failed-save notice and the plain words for what failed.
#include "shell/SaveFailureNotice.h"

#include <cerrno>
#include <system_error>

#include "platform/services/AlertService.h"
#include "platform/services/PlatformLog.h"

namespace {

// Turns a failed save into a log line and an alert, and watches for the save that ends the
// trouble. Failed logs when a streak starts or its reason changes, but alerts only at the start;
// Succeeded closes the streak and clears the reason. WhatOf and ReasonFor both rethrow the stored
// exception to inspect it, and both give a fixed phrase for a null pointer.
std::string WhatOf(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "a non-standard exception";
}

std::string ReasonForError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case EROFS:
      return "the disk is read-only";
    case EACCES:
    case EPERM:
      return "the game has no permission to write in its save folder";
    case EFBIG:
      return "the save file would be larger than the system allows";
    case ENOENT:
      return "the save folder is missing";
    case ENOTDIR:
    case EEXIST:
      return "something that is not a folder stands in the save folder's place";
    case ELOOP:
      return "the save folder's path leads round in a loop";
    case ENAMETOOLONG:
      return "the save folder's path is too long";
    case EIO:
      return "the disk reported a fault";
    case EMFILE:
    case ENFILE:
    case ENOMEM:
      return "the computer ran short of resources";
    default:
      return "the disk gave an unexpected error";
  }
}

}  // namespace

SaveFailureNotice::SaveFailureNotice(kestrum::AlertService& alerts) : m_alerts(alerts) {}

std::string SaveFailureNotice::ReasonFor(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::system_error& e) {
    const std::error_category& category = e.code().category();
    // Only codes of these two categories are read as errno values. The same number in another
    // category can mean something else, so such codes get the general phrase.
    if (category == std::generic_category() || category == std::system_category())
      return ReasonForError(e.code().value());
  } catch (...) {
  }
  return "an unexpected error";
}

void SaveFailureNotice::Failed(const std::exception_ptr& failure, const std::string& reason) {
  // One line while the same trouble lasts, not one each year.
  if (!m_failing || reason != m_loggedReason)
    kestrum::PlatformLog::Error("the year's save failed: " + WhatOf(failure));
  // Stored before the early return, so a changed reason is logged once. Failures with reasons A,
  // A, B, B give two log lines and one alert.
  m_loggedReason = reason;
  if (m_failing) return;
  m_failing = true;
  kestrum::AlertRequest request;
  request.title = kTitle;
  request.message = kMessageStart + reason;
  request.positiveButton = "OK";
  // The game plays on; the next year's save tries again.
  request.on_positive = [] {};
  m_alerts.ShowAlert(std::move(request));
}

void SaveFailureNotice::Succeeded() {
  // A good save outside a streak leaves no trace in the log.
  if (!m_failing) return;
  m_failing = false;
  m_loggedReason.clear();
  kestrum::PlatformLog::Info("the life is saved again");
}
