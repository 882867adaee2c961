// Work handed from other threads to the main thread. The frame tick drains it; nothing else runs
// posted work, so a completion always sees the scene between frames.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace kestrum {

class MainThreadQueue {
public:
  // Any thread.
  void Post(std::function<void()> work);
  // Main thread only: runs everything posted so far, in posting order. Work posted while draining
  // waits for the next drain. An item that throws is logged as an error and the rest still run.
  // Returns the number of items run.
  size_t Drain();
  bool Empty() const;
  // Called, on the posting thread, after each Post: a back end that sleeps between frames sets it to
  // wake its loop. Set it before any other thread posts; it must be thread-safe.
  std::function<void()> on_post;

private:
  mutable std::mutex m_lock;
  std::vector<std::function<void()>> m_pending;
};

}  // namespace kestrum
