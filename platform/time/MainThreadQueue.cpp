// Hand-over of work from worker threads to the main thread.
#include "platform/time/MainThreadQueue.h"

#include "platform/time/GuardedCall.h"

namespace kestrum {

void MainThreadQueue::Post(std::function<void()> work) {
  {
    std::lock_guard guard(m_lock);
    m_pending.push_back(std::move(work));
  }
  if (on_post) on_post();
}

size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard guard(m_lock);
    batch.swap(m_pending);
  }
  // One failing completion must not drop the rest of the batch.
  for (auto& work : batch) GuardedCall("main-thread work", work);
  return batch.size();
}

bool MainThreadQueue::Empty() const {
  std::lock_guard guard(m_lock);
  return m_pending.empty();
}

}  // namespace kestrum
