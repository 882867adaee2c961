// One writer thread with a queue of at most one write per file. Each ended write posts its outcome
// to the main thread; a failure is told once, either to a waiting caller or there.
#include "save/SaveWriter.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/services/DataFolder.h"
#include "platform/time/GuardedCall.h"
#include "platform/time/MainThreadQueue.h"

struct SaveWriter::Shared {
  struct Job {
    std::string name;
    std::string bytes;
  };

  std::mutex lock;
  std::condition_variable changed;
  std::vector<Job> queued;
  bool writing = false;
  bool stopping = false;
  uint64_t ended = 0;  // writes ended so far; the number of a write is its place in that count
  std::exception_ptr newestFailure;
  uint64_t newestFailureAt = 0;
  uint64_t failuresToldUpTo = 0;  // the failures of writes up to this one were told or are outdated
  kestrum::MainThreadQueue* outcomes = nullptr;
  Listener listener;  // cleared when the writer goes
  bool hearsSuccesses = false;
  std::thread thread;

  // The newest failure nobody has been told of yet; whoever asks first tells it.
  std::exception_ptr TakeNewestFailure() {
    std::lock_guard guard(lock);
    if (!newestFailure || newestFailureAt <= failuresToldUpTo) return nullptr;
    failuresToldUpTo = newestFailureAt;
    return newestFailure;
  }

  // On the main thread: the outcome of write number `at`.
  void Tell(uint64_t at, const std::exception_ptr& failure) {
    Listener heard;
    {
      std::lock_guard guard(lock);
      if (failure) {
        // A waiter took this failure or a newer one already.
        if (at <= failuresToldUpTo) return;
        failuresToldUpTo = at;
      }
      heard = listener;
    }
    if (heard) {
      heard(failure);
    } else if (failure) {
      kestrum::GuardedCall("saving the life", [&] { std::rethrow_exception(failure); });
    }
  }
};

SaveWriter::SaveWriter(kestrum::DataFolder& folder, kestrum::MainThreadQueue& outcomes, SaveWriting writing,
                       Listener listener)
    : m_folder(folder), m_writing(writing), m_shared(std::make_shared<Shared>()) {
  m_shared->outcomes = &outcomes;
  m_shared->hearsSuccesses = static_cast<bool>(listener);
  m_shared->listener = std::move(listener);
  if (m_writing == SaveWriting::Background) m_shared->thread = std::thread([this] { Run(); });
}

SaveWriter::~SaveWriter() {
  if (m_shared->thread.joinable()) {
    {
      std::lock_guard guard(m_shared->lock);
      m_shared->stopping = true;
    }
    m_shared->changed.notify_all();
    m_shared->thread.join();
  }
  // Outcomes still queued for the main thread may outlive whoever listened.
  std::lock_guard guard(m_shared->lock);
  m_shared->listener = nullptr;
}

void SaveWriter::Write(const std::string& name, std::string bytes) {
  if (m_writing == SaveWriting::OnCallingThread) {
    m_folder.WriteFileAtomically(name, bytes);
    if (m_shared->listener) m_shared->listener(nullptr);
    return;
  }
  {
    std::lock_guard guard(m_shared->lock);
    std::vector<Shared::Job>& queued = m_shared->queued;
    bool superseded = false;
    for (Shared::Job& job : queued)
      if (job.name == name) {
        job.bytes = std::move(bytes);
        superseded = true;
      }
    if (!superseded) queued.push_back({name, std::move(bytes)});
  }
  m_shared->changed.notify_all();
}

void SaveWriter::WaitUntilWritten() {
  if (m_writing == SaveWriting::Background) {
    std::unique_lock guard(m_shared->lock);
    m_shared->changed.wait(guard, [&] { return m_shared->queued.empty() && !m_shared->writing; });
  }
  if (std::exception_ptr failure = m_shared->TakeNewestFailure()) std::rethrow_exception(failure);
}

void SaveWriter::Run() {
  std::unique_lock guard(m_shared->lock);
  for (;;) {
    m_shared->changed.wait(guard, [&] { return m_shared->stopping || !m_shared->queued.empty(); });
    // Stopping still finishes what was handed over: it is the newest state of the game.
    if (m_shared->queued.empty()) return;
    Shared::Job job = std::move(m_shared->queued.front());
    m_shared->queued.erase(m_shared->queued.begin());
    m_shared->writing = true;
    guard.unlock();

    std::exception_ptr failure;
    try {
      m_folder.WriteFileAtomically(job.name, job.bytes);
    } catch (...) {
      failure = std::current_exception();
    }

    guard.lock();
    m_shared->writing = false;
    const uint64_t at = ++m_shared->ended;
    if (failure) {
      m_shared->newestFailure = failure;
      m_shared->newestFailureAt = at;
    }
    if (failure || m_shared->hearsSuccesses) {
      // The closure keeps the shared state alive, so it may run after the writer is gone.
      m_shared->outcomes->Post([shared = m_shared, at, failure] { shared->Tell(at, failure); });
    }
    m_shared->changed.notify_all();
  }
}
