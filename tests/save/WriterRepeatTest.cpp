// The writer's copies of repeated records: a copy only where writing anew would give the same bytes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "save/MessagePackWriter.h"
#include "save/SaveFormatError.h"

namespace kestrum {
namespace {

// Writes "record" as the text `text`, nested `levels` deep, meeting path record `met` (if any)
// and, with `cut`, cutting a path record short inside it.
void WriteRecord(MessagePackWriter& w, const void* record, const std::string& text, int levels = 1,
                 const void* met = nullptr, bool cut = false) {
  if (w.CopyRepeat(record)) return;
  const auto repeat = w.BeginRepeat(record);
  if (met) w.MetPathRecord(met);
  if (cut) w.CutShort();
  std::vector<std::unique_ptr<MessagePackWriter::Level>> nesting;
  for (int i = 0; i < levels; ++i) nesting.push_back(std::make_unique<MessagePackWriter::Level>(w));
  w.WriteString(text);
  nesting.clear();
  w.EndRepeat(repeat);
}

TEST(WriterRepeat, CopiesOnlyWhatWritingAnewWouldGiveAlike) {
  const int a = 0, b = 0, place = 0;
  {
    SCOPED_TRACE("a record met again is copied, and a changed one after it is written anew");
    MessagePackWriter w;
    WriteRecord(w, &a, "first");
    WriteRecord(w, &a, "changed");  // the same record: its first bytes stand
    WriteRecord(w, &b, "other");
    EXPECT_EQ(std::string(w.Bytes()), "\xA5" "first\xA5" "first\xA5" "other");
  }
  {
    SCOPED_TRACE("bytes that met a path record are not copied while it is open");
    MessagePackWriter w;
    WriteRecord(w, &a, "x", 1, &place);
    w.EnterPath(&place);
    EXPECT_TRUE(w.OnPath(&place));
    EXPECT_FALSE(w.CopyRepeat(&a));
    w.LeavePath();
    EXPECT_TRUE(w.CopyRepeat(&a));
  }
  {
    SCOPED_TRACE("bytes with a cut inside, and what encloses them, are never copied");
    MessagePackWriter w;
    const auto outer = w.BeginRepeat(&b);
    WriteRecord(w, &a, "x", 1, nullptr, true);
    w.EndRepeat(outer);
    EXPECT_FALSE(w.CopyRepeat(&a));
    EXPECT_FALSE(w.CopyRepeat(&b));
  }
  {
    SCOPED_TRACE("a copy that would nest past the bound is refused, so writing anew fails as before");
    MessagePackWriter w;
    WriteRecord(w, &a, "x", 3);
    std::vector<std::unique_ptr<MessagePackWriter::Level>> levels;
    for (int i = 0; i < kMaxSaveDepth - 3; ++i) levels.push_back(std::make_unique<MessagePackWriter::Level>(w));
    EXPECT_TRUE(w.CopyRepeat(&a));
    levels.push_back(std::make_unique<MessagePackWriter::Level>(w));
    EXPECT_FALSE(w.CopyRepeat(&a));
    EXPECT_THROW(WriteRecord(w, &a, "x", 3), SaveFormatError);
  }
}

}  // namespace
}  // namespace kestrum
