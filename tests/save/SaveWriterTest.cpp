// The yearly save's writer thread: order, supersession, outcomes reported on the main thread (each
// failure once), the quit save on disk when quitting returns, and a kill at any moment of a
// background write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/PalimorLife.h"
#include "model/PalimorSimHero.h"
#include "platform/services/DataFolder.h"
#include "platform/testing/FakeDataFolder.h"
#include "platform/time/MainThreadQueue.h"
#include "save/LifeSaveFile.h"
#include "save/SaveFile.h"
#include "save/SaveWriter.h"
#include "tests/save/LifeBuilders.h"
#include "tests/save/LifeSaveTestSupport.h"
#include "tests/support/ExpectPlatformErrors.h"
#include "tests/support/TestGame.h"

namespace {

using kestrum::ExpectPlatformErrors;
using kestrum::FakeDataFolder;
using kestrum::FileDataFolder;
using kestrum::MainThreadQueue;

// A folder whose first write waits until the test opens the gate, and which keeps every write's
// bytes in the order they reached it.
class GatedFolder final : public kestrum::DataFolder {
public:
  // Everything except the atomic write goes straight to the inner folder without taking m_lock, so
  // a test reads through here once the writer has finished, as after WaitUntilWritten().
  std::optional<std::string> ReadFile(const std::string& name, size_t maxBytes = kMaxFileBytes) const override {
    return m_inner.ReadFile(name, maxBytes);
  }
  bool Exists(const std::string& name) const override { return m_inner.Exists(name); }
  bool RenameFile(const std::string& from, const std::string& to) override { return m_inner.RenameFile(from, to); }
  bool RemoveFile(const std::string& name) override { return m_inner.RemoveFile(name); }
  std::vector<std::string> ListFiles() const override { return m_inner.ListFiles(); }
  std::string Path() const override { return m_inner.Path(); }

  // Runs on the writer's thread. It reports its arrival, then sleeps until the gate is open. The
  // gate has no way to close again, so once Open() has run later writes pass without waiting.
  void WriteFileAtomically(const std::string& name, const std::string& bytes) override {
    std::unique_lock guard(m_lock);
    m_started = true;
    // One condition variable serves both directions, the test waiting for m_started and the writer
    // waiting for m_open. That is why each wait has its own predicate.
    m_changed.notify_all();
    m_changed.wait(guard, [&] { return m_open; });
    m_written.push_back(bytes);
    // The bytes are recorded by now, so the lock is dropped and Written() is not held up by the
    // inner write.
    guard.unlock();
    m_inner.WriteFileAtomically(name, bytes);
  }
  // The flag stays set, so this also returns when the write began before the call. Without this
  // step the first save might still be queued when the second arrives and be superseded by it.
  void WaitUntilAWriteStarted() {
    std::unique_lock guard(m_lock);
    m_changed.wait(guard, [&] { return m_started; });
  }
  void Open() {
    std::lock_guard guard(m_lock);
    m_open = true;
    m_changed.notify_all();
  }
  std::vector<std::string> Written() {
    std::lock_guard guard(m_lock);
    return m_written;
  }

private:
  FakeDataFolder m_inner;
  std::mutex m_lock;
  std::condition_variable m_changed;
  bool m_started = false;
  bool m_open = false;
  std::vector<std::string> m_written;
};

// Year 4 is expected ahead of "beside", although it was handed over later: a newer save takes the
// queue place of the unstarted one with the same name. Years 2 and 3 never reach the folder, while
// year 1, already started, is left to finish.
TEST(SaveWriterTest, WritesKeepTheirOrderAndANewerSaveSupersedesOneNotStarted) {
  GatedFolder folder;
  MainThreadQueue queue;
  SaveWriter writer(folder, queue, SaveWriting::Background);
  writer.Write("gamedatainfo", "year 1");
  folder.WaitUntilAWriteStarted();  // year 1 is being written; the next ones queue behind it
  writer.Write("gamedatainfo", "year 2");
  writer.Write("gamedatainfo", "year 3");
  writer.Write("other", "beside");
  writer.Write("gamedatainfo", "year 4");
  folder.Open();
  writer.WaitUntilWritten();
  EXPECT_EQ(folder.Written(), (std::vector<std::string>{"year 1", "year 4", "beside"}));
  EXPECT_EQ(folder.ReadFile("gamedatainfo"), "year 4");
  // Without a listener a successful write posts nothing to the main thread.
  EXPECT_TRUE(queue.Empty());
}

class SaveWriterFileTest : public ::testing::Test {
protected:
  lifesave::TempFolder m_dir;
};

TEST_F(SaveWriterFileTest, AFailedBackgroundWriteIsReportedOnceAndThePreviousFileStays) {
  FileDataFolder folder(m_dir.Path().string());
  // Written before the hook is set, so this one goes through and gives the failing writes an older
  // file to preserve.
  folder.WriteFileAtomically("gamedatainfo", "old life");
  folder.before_rename = [] { throw std::runtime_error("disk full"); };
  MainThreadQueue queue;

  // Nobody waits for the write: the main thread's next drain logs its failure.
  std::make_unique<SaveWriter>(folder, queue, SaveWriting::Background)->Write("gamedatainfo", "new life");
  // The temporary writer was destroyed at the end of the statement above. The drain below finds
  // its task without any waiting, so the destructor has to see the write through and leave the
  // failure in the queue.
  ExpectPlatformErrors expected;
  EXPECT_EQ(queue.Drain(), 1u);
  ASSERT_EQ(expected.Errors().size(), 1u);
  EXPECT_NE(expected.Errors()[0].find("disk full"), std::string::npos) << expected.Errors()[0];

  // A wait takes the failure instead: thrown there once, and not logged as well.
  {
    SaveWriter writer(folder, queue, SaveWriting::Background);
    writer.Write("gamedatainfo", "newer life");
    EXPECT_THROW(writer.WaitUntilWritten(), std::runtime_error);
    // The first wait took the failure with it, so a second one has nothing left to throw.
    EXPECT_NO_THROW(writer.WaitUntilWritten());
  }
  queue.Drain();
  EXPECT_EQ(expected.Errors().size(), 1u);
  EXPECT_EQ(folder.ReadFile("gamedatainfo"), "old life");
  EXPECT_TRUE(FileDataFolder(m_dir.Path().string()).ListFiles() == std::vector<std::string>{"gamedatainfo"})
      << "no temp file left beside it";
}

// Waits until the writer has posted something, then runs it here; false when nothing came in 10 s.
bool DrainWhenPosted(MainThreadQueue& queue) {
  // Polls 2000 times at 5 ms. The tests do not use WaitUntilWritten() here, because a wait would
  // take a failure away from the listener.
  for (int i = 0; i < 2000 && queue.Empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return queue.Drain() > 0;
}

TEST_F(SaveWriterFileTest, TheListenerHearsEachOutcomeInOrderOnTheDrainingThreadAndNotAfterTheWriterIsGone) {
  FileDataFolder folder(m_dir.Path().string());
  // Atomic because the test thread sets it while the hook reads it on the writer's thread.
  std::atomic<bool> failing{false};
  folder.before_rename = [&failing] {
    if (failing) throw std::system_error(ENOSPC, std::generic_category(), "cannot write");
  };
  MainThreadQueue queue;
  std::vector<std::string> heard;
  // A null pointer means the write succeeded. The creating thread's id is captured, so a call from
  // another thread would put "elsewhere: " into the outcome and fail the comparison. `heard` has
  // no lock and relies on the same rule.
  const auto listener = [&heard, main = std::this_thread::get_id()](std::exception_ptr failure) {
    std::string outcome = std::this_thread::get_id() == main ? "" : "elsewhere: ";
    try {
      if (failure) std::rethrow_exception(failure);
      outcome += "written";
    } catch (const std::system_error& e) {
      outcome += std::string("failed: ") + std::strerror(e.code().value());
    }
    heard.push_back(outcome);
  };
  auto writer = std::make_unique<SaveWriter>(folder, queue, SaveWriting::Background, listener);
  // Each outcome is drained before the next write, so no save can supersede another. The two
  // failures in a row show that a repeated failure is reported again.
  for (bool fail : {false, true, true, false}) {
    failing = fail;
    writer->Write("gamedatainfo", fail ? "lost" : "kept");
    ASSERT_TRUE(DrainWhenPosted(queue));
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"written", "failed: No space left on device",
                                             "failed: No space left on device", "written"}));

  // A failure a waiter was given is not heard of as well.
  failing = true;
  writer->Write("gamedatainfo", "lost");
  EXPECT_THROW(writer->WaitUntilWritten(), std::system_error);
  // Whether or not the waited-for write left a task behind, running the queue must not reach the
  // listener: the count stays at the four outcomes of the loop.
  queue.Drain();
  EXPECT_EQ(heard.size(), 4u);

  // The writer gone, its last failure is logged instead: its listener may be gone too.
  writer->Write("gamedatainfo", "lost");
  // Destroying the writer finishes the pending write, and its failure stays in the queue, which
  // outlives it.
  writer.reset();
  {
    ExpectPlatformErrors expected;
    queue.Drain();
    EXPECT_EQ(expected.Errors().size(), 1u);
  }
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_EQ(folder.ReadFile("gamedatainfo"), "kept");
}

TEST_F(SaveWriterFileTest, OnTheCallingThreadASuccessIsHeardAndAFailureThrown) {
  FileDataFolder folder(m_dir.Path().string());
  MainThreadQueue queue;
  int written = 0, failed = 0;
  // In this mode the write happens inside Write() itself. A failure goes to the caller as an
  // exception and the listener is not told as well, so `failed` stays 0 and the queue is never
  // used.
  SaveWriter writer(folder, queue, SaveWriting::OnCallingThread,
                    [&](std::exception_ptr failure) { ++(failure ? failed : written); });
  writer.Write("gamedatainfo", "kept");
  folder.before_rename = [] { throw std::runtime_error("power cut"); };
  EXPECT_THROW(writer.Write("gamedatainfo", "lost"), std::runtime_error);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(queue.Empty());
}

TEST(SaveWriterGameTest, TheQuitAndPauseSavesAreOnDiskWhenTheyReturn) {
  for (bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "pause");
    kestrum::test::TestGame game;
    game.Game().SetSaveWriting(SaveWriting::Background);
    game.NewLife(37);
    // The cast to a reference throws if the game runs on another kind of folder, so the test
    // cannot go on without its slow disk.
    auto& folder = dynamic_cast<FileDataFolder&>(game.Game().Services().dataFolder);
    // A slow disk: a save that returned before its write would leave nothing to read yet.
    folder.before_rename = [] { std::this_thread::sleep_for(std::chrono::milliseconds(60)); };
    if (quit)
      game.Game().OnApplicationQuit();
    else
      game.Game().OnApplicationPause(true);
    // Clearing the hook relies on the save being over, since a writer still at work could be
    // reading it.
    folder.before_rename = nullptr;
    // A fresh folder object on the same path makes the life come from disk and not from anything
    // the game still holds.
    const auto saved = LifeSaveFile::Read(FileDataFolder(game.DataFolderPath().string()));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Hero->Age, 37);
  }
}

// Runs `work` in a child process that is killed after `delay`; true when the kill ended it.
template <class Work>
bool KilledAfter(std::chrono::microseconds delay, Work work) {
  const pid_t child = ::fork();
  if (child == 0) {
    // Only the child gets here. It leaves through _exit, so destructors and exit handlers copied
    // from the test process do not run in it.
    work();
    ::_exit(0);
  }
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  // Waiting reaps the child and makes sure it is gone before the caller looks at the files.
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}

TEST_F(SaveWriterFileTest, AKillDuringBackgroundWritesLeavesOneOfTheWrittenLives) {
  const std::string older = LifeSaveFile::Encode(lifesave::MakeSmallLife());
  const std::string newer = LifeSaveFile::Encode(lifesave::MakeLongLife());
  // With a complete file in place first, even a child killed before its first write leaves
  // something to read.
  FileDataFolder(m_dir.Path().string()).WriteFileAtomically("gamedatainfo", older);
  int killed = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    // The delays run from 300 µs in round 0 to 300 + 700 × 11 = 8000 µs in round 11, so the kills
    // fall at different points of the writing.
    killed += KilledAfter(std::chrono::microseconds(300 + 700 * round), [&] {
      // Built inside the child because fork copies only the calling thread: a writer thread
      // started in the parent would not exist here.
      FileDataFolder folder(m_dir.Path().string());
      MainThreadQueue queue;
      SaveWriter writer(folder, queue, SaveWriting::Background);
      // The loop has no end, so the child never returns from `work` and the kill is what stops it.
      for (int year = 0;; ++year) writer.Write("gamedatainfo", year % 2 ? newer : older);
    });
    const std::optional<std::string> bytes = FileDataFolder(m_dir.Path().string()).ReadFile("gamedatainfo");
    // A missing file compares unequal to both lives, as does a truncated one or a mixture of the
    // two.
    ASSERT_TRUE(bytes == older || bytes == newer);
  }
  EXPECT_GT(killed, 6) << "the writer was meant to die mid-write, not to finish";
  lifesave::ScopedController controller;
  EXPECT_NE(LifeSaveFile::Read(FileDataFolder(m_dir.Path().string())), nullptr);
}

}  // namespace
