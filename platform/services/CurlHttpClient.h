// The real HTTP client: libcurl transfers on one worker thread, answers posted to the main thread.
#pragma once

#include <memory>

#include "platform/services/HttpClient.h"
#include "platform/time/MainThreadQueue.h"

namespace kestrum {

// Completions are posted to `queue` and run when the frame tick drains it. Destroying the client
// cancels transfers in flight and drops completions still waiting in the queue. `queue` must
// outlive the client.
class CurlHttpClient final : public HttpClient {
public:
  explicit CurlHttpClient(MainThreadQueue& queue);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void Get(HttpRequest request, Completion done) override;

private:
  struct Worker;
  std::unique_ptr<Worker> m_worker;
};

}  // namespace kestrum
