// Recorded requests, completed by the test.
#include "platform/testing/FakeHttpClient.h"

#include <stdexcept>

namespace kestrum {

// Logs each request and queues it with its callback until the test calls CompleteNext, which
// serves the oldest first. Answer and Failed build responses for a test to pass in.
void FakeHttpClient::Get(HttpRequest request, Completion done) {
  m_requests.push_back(request);
  m_pending.push_back({std::move(request), std::move(done)});
}

void FakeHttpClient::CompleteNext(HttpResponse response) {
  if (m_pending.empty()) throw std::logic_error("no HTTP request is waiting");
  // Taken off the queue before its callback runs, so a callback may call Get or CompleteNext
  // without meeting this request again.
  Pending next = std::move(m_pending.front());
  m_pending.pop_front();
  // A body of exactly the cap passes, and a response that already failed keeps its own failure.
  if (!response.Failed() && response.body.size() > next.request.maxResponseBytes) {
    response = Failed(HttpResponse::Failure::TooLarge);
  }
  if (next.done) next.done(response);
}

HttpResponse FakeHttpClient::Answer(long status, std::string body) {
  HttpResponse response;
  response.status = status;
  response.body = std::move(body);
  return response;
}

HttpResponse FakeHttpClient::Failed(HttpResponse::Failure failure) {
  HttpResponse response;
  response.failure = failure;
  response.error = "failed in a test";
  return response;
}

}  // namespace kestrum
