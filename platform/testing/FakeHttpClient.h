// An HTTP client for tests: records requests; the test completes them when it chooses.
#pragma once

#include <deque>
#include <vector>

#include "platform/services/HttpClient.h"

namespace kestrum {

class FakeHttpClient final : public HttpClient {
public:
  void Get(HttpRequest request, Completion done) override;

  // Every request made, oldest first, completed ones included.
  const std::vector<HttpRequest>& Requests() const { return m_requests; }
  size_t PendingCount() const { return m_pending.size(); }
  // Completes the oldest request still waiting. A body longer than that request's cap arrives as
  // a TooLarge failure, as it would from the real client. Throws std::logic_error when none waits.
  void CompleteNext(HttpResponse response);

  static HttpResponse Answer(long status, std::string body);
  static HttpResponse Failed(HttpResponse::Failure failure);

private:
  struct Pending {
    HttpRequest request;
    Completion done;
  };
  std::vector<HttpRequest> m_requests;
  std::deque<Pending> m_pending;
};

}  // namespace kestrum
