// An HTTP server on 127.0.0.1 inside the test process, for tests of the real HTTP client. Only test
// targets that link cpp-httplib include this header.
#pragma once

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

namespace kestrum::test {

class LoopbackServer {
public:
  LoopbackServer() = default;
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Add the routes here before Start.
  httplib::Server& Routes() { return m_server; }
  // Binds a free port and serves on a thread of its own; false when no port could be bound.
  bool Start() {
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) return false;
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    return true;
  }
  // Slow handlers poll this and finish early, so the server stops without waiting for them.
  bool Stopping() const { return m_stopping; }
  void Stop() {
    m_stopping = true;
    m_server.stop();
    if (m_thread.joinable()) m_thread.join();
  }
  int Port() const { return m_port; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
  httplib::Server m_server;
  int m_port = 0;
  std::thread m_thread;
  std::atomic<bool> m_stopping{false};
};

}  // namespace kestrum::test
