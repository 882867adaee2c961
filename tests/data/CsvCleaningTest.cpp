// The catalogue's cell cleaning: removing characters and trimming, at the edges of a cell.
#include <gtest/gtest.h>

#include "data/CsvLines.h"

namespace {

using kestrum::CsvLines;

TEST(CsvCleaningTest, RemoveCharsDropsEveryListedCharacterWhereverItStands) {
  struct Case {
    const char* text;
    const char* chars;
    const char* kept;
  };
  const Case cases[] = {
      {"", "\"", ""},
      {"\"", "\"", ""},
      {"\"\"\"", "\"", ""},
      {"plain", "\"", "plain"},
      {"\"Ann|Bea\"", "\"", "Ann|Bea"},
      {"a\"\"b", "\"", "ab"},
      {"$1,250,000", "$,", "1250000"},
      {",$,", "$,", ""},
      {"12%", "%", "12"},
      {"x", "", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CsvLines::RemoveChars(c.text, c.chars), c.kept);
    std::string buffer = "stale";
    EXPECT_EQ(CsvLines::WithoutChars(c.text, c.chars, buffer), c.kept);
  }
  // Nothing to remove: the view is the text itself, and the buffer is left alone.
  const std::string_view plain = "Ann|Bea";
  std::string buffer;
  EXPECT_EQ(CsvLines::WithoutChars(plain, "\"", buffer).data(), plain.data());
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(CsvLines::RemoveChars(std::string_view("a\0\"b", 4), "\""), std::string("a\0b", 3));
  EXPECT_EQ(CsvLines::SafeString(" \" spaced \" "), "spaced");
  EXPECT_EQ(CsvLines::SafeString("\"kept\""), "kept");
  EXPECT_EQ(CsvLines::SafeString("\t\r"), "");
}

}  // namespace
