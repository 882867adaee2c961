// The reader's repeats: an earlier record is offered again only for its very bytes, of its kind,
// where reading them anew would not fail.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "save/MessagePackReader.h"
#include "save/SaveFormatError.h"

namespace kestrum {
namespace {

// Reads the text at the reader's position as a record of `kind`, remembered for repeats, nested
// `levels` deep.
std::shared_ptr<const std::string> ReadRecord(MessagePackReader& r, const void* kind, int levels = 1) {
  if (const void* earlier = r.TakeRepeat(kind))
    return std::make_shared<std::string>(*static_cast<const std::string*>(earlier));
  const auto repeat = r.BeginRepeat();
  std::vector<std::unique_ptr<MessagePackReader::Level>> nesting;
  for (int i = 0; i < levels; ++i) nesting.push_back(std::make_unique<MessagePackReader::Level>(r));
  auto record = std::make_shared<const std::string>(r.ReadString().value());
  nesting.clear();
  r.EndRepeat(repeat, kind, record);
  return record;
}

TEST(ReaderRepeat, OffersAnEarlierRecordOnlyForItsVeryBytesAndKind) {
  const int place = 0, country = 0;
  // Texts longer than the bytes that sort repeats, so that only the ends differ.
  const std::string first = "\xBE" + std::string(29, 'a') + "1";
  const std::string second = "\xBE" + std::string(29, 'a') + "2";
  {
    SCOPED_TRACE("the same bytes again, then other bytes, then the same bytes as another kind");
    const std::string bytes = first + first + second + first;
    MessagePackReader r(bytes);
    const auto a = ReadRecord(r, &place);
    EXPECT_EQ(r.TakeRepeat(&country), nullptr) << "another kind's record with the same bytes";
    const void* again = r.TakeRepeat(&place);
    ASSERT_EQ(again, a.get());
    EXPECT_EQ(r.Position(), 2 * first.size());
    EXPECT_EQ(r.TakeRepeat(&place), nullptr);
    EXPECT_EQ(*ReadRecord(r, &place), std::string(29, 'a') + "2");
    EXPECT_EQ(r.TakeRepeat(&country), nullptr);
    EXPECT_EQ(r.Position(), 3 * first.size());
  }
  {
    SCOPED_TRACE("a repeat cut short by the end of the file is read, and fails, as it stands");
    const std::string bytes = first + first.substr(0, first.size() - 1);
    MessagePackReader r(bytes);
    ReadRecord(r, &place);
    EXPECT_EQ(r.TakeRepeat(&place), nullptr);
    EXPECT_THROW(ReadRecord(r, &place), SaveFormatError);
  }
  {
    SCOPED_TRACE("a repeat that would nest past the bound is read anew, and fails as before");
    const std::string bytes = first + first + first;
    MessagePackReader r(bytes);
    ReadRecord(r, &place, 3);
    std::vector<std::unique_ptr<MessagePackReader::Level>> levels;
    for (int i = 0; i < kMaxSaveDepth - 3; ++i) levels.push_back(std::make_unique<MessagePackReader::Level>(r));
    EXPECT_NE(r.TakeRepeat(&place), nullptr);
    levels.push_back(std::make_unique<MessagePackReader::Level>(r));
    EXPECT_EQ(r.TakeRepeat(&place), nullptr);
    EXPECT_THROW(ReadRecord(r, &place, 3), SaveFormatError);
  }
}

}  // namespace
}  // namespace kestrum
