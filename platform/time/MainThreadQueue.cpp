#include "platform/time/MainThreadQueue.h"

namespace kestrum {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard guard(m_lock);
  m_pending.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard guard(m_lock);
    batch.swap(m_pending);
  }
  for (auto& work : batch) work();
  return batch.size();
}

bool MainThreadQueue::Empty() const {
  std::lock_guard guard(m_lock);
  return m_pending.empty();
}

}  // namespace kestrum
