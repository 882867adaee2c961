// Recorded alerts, answered by the test.
#include "platform/testing/FakeAlertService.h"

#include <stdexcept>

namespace kestrum {

void FakeAlertService::ShowAlert(AlertRequest request) {
  m_shown.push_back(std::move(request));
  m_open.push_back(m_shown.size() - 1);
}

const AlertRequest& FakeAlertService::OpenAlert() const {
  if (m_open.empty()) throw std::logic_error("no alert is open");
  return m_shown[m_open.back()];
}

void FakeAlertService::AnswerPositive() { Answer(true); }

void FakeAlertService::AnswerNegative() { Answer(false); }

void FakeAlertService::Answer(bool positive) {
  if (m_open.empty()) throw std::logic_error("no alert is open to answer");
  const AlertRequest& alert = m_shown[m_open.back()];
  // Copied out first: the callback may show an alert, which grows m_shown.
  const std::function<void()> callback = positive ? alert.on_positive : alert.on_negative;
  m_open.pop_back();
  if (callback) callback();
}

}  // namespace kestrum
