// One writer thread with a queue of at most one write per file; a failure is handed back once,
// either to a waiting caller or, posted, to the main thread's log.
#include "save/SaveWriter.h"

#include <condition_variable>
#include <exception>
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
  std::exception_ptr unreported;  // the newest failure nobody has been told of
  kestrum::MainThreadQueue* failures = nullptr;
  std::thread thread;

  // Whoever calls this first reports the failure; later calls find nothing.
  std::exception_ptr TakeUnreported() {
    std::lock_guard guard(lock);
    return std::exchange(unreported, nullptr);
  }
};

SaveWriter::SaveWriter(kestrum::DataFolder& folder, kestrum::MainThreadQueue& failures, SaveWriting writing)
    : m_folder(folder), m_writing(writing), m_shared(std::make_shared<Shared>()) {
  m_shared->failures = &failures;
  if (m_writing == SaveWriting::Background) m_shared->thread = std::thread([this] { Run(); });
}

SaveWriter::~SaveWriter() {
  if (!m_shared->thread.joinable()) return;
  {
    std::lock_guard guard(m_shared->lock);
    m_shared->stopping = true;
  }
  m_shared->changed.notify_all();
  m_shared->thread.join();
}

void SaveWriter::Write(const std::string& name, std::string bytes) {
  if (m_writing == SaveWriting::OnCallingThread) {
    m_folder.WriteFileAtomically(name, bytes);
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
  if (std::exception_ptr failure = m_shared->TakeUnreported()) std::rethrow_exception(failure);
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
    if (failure) {
      m_shared->unreported = failure;
      // The closure keeps the shared state alive, so it may run after the writer is gone.
      m_shared->failures->Post([shared = m_shared] {
        if (std::exception_ptr unreported = shared->TakeUnreported())
          kestrum::GuardedCall("saving the life", [&] { std::rethrow_exception(unreported); });
      });
    }
    m_shared->changed.notify_all();
  }
}
