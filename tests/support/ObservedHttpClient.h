// An HTTP client that passes requests on and notes when an answer has been handed to the main
// thread, so a test knows when to stop running frames.
#pragma once

#include <utility>

#include "platform/services/HttpClient.h"

namespace kestrum::test {

class ObservedHttpClient final : public HttpClient {
public:
  explicit ObservedHttpClient(HttpClient& inner) : m_inner(inner) {}
  void Get(HttpRequest request, Completion done) override {
    m_inner.Get(std::move(request), [this, done = std::move(done)](const HttpResponse& response) {
      answered = true;
      if (done) done(response);
    });
  }
  bool answered = false;

private:
  HttpClient& m_inner;
};

}  // namespace kestrum::test
