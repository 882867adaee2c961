// HTTP GET with a deadline and a size cap; the answer arrives later, on the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace kestrum {

struct HttpRequest {
  std::string url;  // http:// or https:// only; redirects are followed to http(s) addresses only
  double timeoutSeconds = 10.0;        // for the whole transfer, connecting included
  size_t maxResponseBytes = 64 * 1024;  // a longer body fails the request
};

struct HttpResponse {
  enum class Failure {
    None,         // a complete response arrived (whatever its status)
    Timeout,      // the whole transfer took longer than the request's timeout
    TooLarge,     // the body was longer than the request's cap
    CannotConnect,  // refused, unreachable, or the host name did not resolve
    Other,        // a bad URL, a forbidden protocol or redirect, a broken transfer
  };

  Failure failure = Failure::None;
  std::string error;  // what went wrong, for the log; empty when failure is None
  long status = 0;    // the HTTP status of the response; 0 when none arrived
  std::string body;   // empty unless failure is None

  bool Failed() const { return failure != Failure::None; }
  bool IsSuccess() const { return !Failed() && status >= 200 && status < 300; }
};

class HttpClient {
public:
  using Completion = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;
  // Main thread. `done` runs exactly once, on the main thread and never inside Get, unless the
  // client is destroyed first: then it never runs.
  virtual void Get(HttpRequest request, Completion done) = 0;
};

}  // namespace kestrum
