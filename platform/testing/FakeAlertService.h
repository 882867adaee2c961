// An alert service for tests: records every alert; the test answers the open one.
#pragma once

#include <vector>

#include "platform/services/AlertService.h"

namespace kestrum {

// Alerts stack: the latest one shown that is still unanswered is the open one.
class FakeAlertService final : public AlertService {
public:
  void ShowAlert(AlertRequest request) override;

  // Every alert shown, oldest first, answered ones included.
  const std::vector<AlertRequest>& Shown() const { return m_shown; }
  bool HasOpenAlert() const { return !m_open.empty(); }
  // The open alert. Throws std::logic_error when none is open.
  const AlertRequest& OpenAlert() const;
  // Closes the open alert, then runs its positive or negative callback (which may show another
  // alert). Throws std::logic_error when none is open.
  void AnswerPositive();
  void AnswerNegative();

private:
  void Answer(bool positive);

  std::vector<AlertRequest> m_shown;
  std::vector<size_t> m_open;  // indexes into m_shown, the open one last
};

}  // namespace kestrum
