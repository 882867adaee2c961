// The save file's writes, on a thread of their own: the main thread encodes (the model is not
// thread-safe) and hands the bytes over; the writer replaces the file atomically, fsyncs and all.
#pragma once

#include <memory>
#include <string>

namespace kestrum {
class DataFolder;
class MainThreadQueue;
}  // namespace kestrum

enum class SaveWriting {
  Background,      // one writer thread; failures reported through the main-thread queue
  OnCallingThread  // the write happens inside Write, and a failure passes to its caller
};

class SaveWriter {
 public:
  // `folder` must outlive the writer, and so must `failures` (the queue a background write's failure
  // is posted to, to be logged on the main thread; unused when writing on the calling thread).
  SaveWriter(kestrum::DataFolder& folder, kestrum::MainThreadQueue& failures, SaveWriting writing);
  // Waits for the write in progress and the one queued.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Replaces file `name` with `bytes`. In the background, writes start in the order they were
  // handed over, and a write of the same file that has not started yet is dropped for this newer one.
  void Write(const std::string& name, std::string bytes);
  // Returns when every write handed over so far is on disk or has failed. Throws the failure of
  // such a write when it has not been reported yet (it is then not posted as well).
  void WaitUntilWritten();

  SaveWriting Writing() const { return m_writing; }

 private:
  struct Shared;
  void Run();

  kestrum::DataFolder& m_folder;
  SaveWriting m_writing;
  std::shared_ptr<Shared> m_shared;
};
