// The save file's writes, on a thread of their own: the main thread encodes (the model is not
// thread-safe) and hands the bytes over; the writer replaces the file atomically, fsyncs and all.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace kestrum {
class DataFolder;
class MainThreadQueue;
}  // namespace kestrum

enum class SaveWriting {
  Background,      // one writer thread; outcomes reported through the main-thread queue
  OnCallingThread  // the write happens inside Write, and a failure passes to its caller
};

class SaveWriter {
 public:
  // How a write ended, told on the main thread: null when the file is on disk, else the failure.
  // It hears of every write that succeeded and of every failure no caller was given (a failure
  // thrown by Write or WaitUntilWritten is not told here as well).
  using Listener = std::function<void(std::exception_ptr failure)>;

  // `folder` must outlive the writer, and so must `outcomes` (the queue a background write's outcome
  // is posted to; unused when writing on the calling thread). Without a listener, failures are
  // logged on the main thread. The listener is not called once the writer is gone.
  SaveWriter(kestrum::DataFolder& folder, kestrum::MainThreadQueue& outcomes, SaveWriting writing,
             Listener listener = {});
  // Waits for the write in progress and the one queued.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Replaces file `name` with `bytes`. In the background, writes start in the order they were
  // handed over, and a write of the same file that has not started yet is dropped for this newer one.
  void Write(const std::string& name, std::string bytes);
  // Returns when every write handed over so far is on disk or has failed. Throws the newest failure
  // of such a write when none since has been told (it is then not told to the listener as well).
  void WaitUntilWritten();

  SaveWriting Writing() const { return m_writing; }

 private:
  struct Shared;
  void Run();

  kestrum::DataFolder& m_folder;
  SaveWriting m_writing;
  std::shared_ptr<Shared> m_shared;
};
