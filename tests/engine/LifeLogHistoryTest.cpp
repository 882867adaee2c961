// The log's lines kept in one buffer: each line comes back as it went in, whatever its length or
// bytes, and equality sees where one line ends and the next begins.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/LifeLogHistory.h"

namespace {

// Copies by way of begin() and end() into owned strings, so a comparison through this helper
// checks iteration apart from indexing.
std::vector<std::string> Lines(const LifeLogHistory& history) {
  return std::vector<std::string>(history.begin(), history.end());
}

// Fills by push_back, while other tests use the braced list, so both ways of building a history
// are exercised.
LifeLogHistory Filled(const std::vector<std::string>& lines) {
  LifeLogHistory history;
  for (const std::string& line : lines) history.push_back(line);
  return history;
}

TEST(LifeLogHistoryTest, EveryLineComesBackAsItWentIn) {
  // The zero-byte line is built with an explicit length of 3; from a plain C string it would end
  // after "a".
  const struct {
    const char* name;
    std::vector<std::string> lines;
  } cases[] = {
      {"no lines", {}},
      {"only blank lines", {"", "", ""}},
      {"blank lines first, between and last", {"", "0", "", "", "I was born.", ""}},
      {"a line of a hundred thousand bytes", {"1", std::string(100000, 'x'), "2"}},
      {"letters beyond ASCII and a replaced byte", {"Zo\xC3\xAB", "\xF0\x9F\x8E\x82 party", "bad \xEF\xBF\xBD byte"}},
      {"a line with a zero byte", {std::string("a\0b", 3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LifeLogHistory history = Filled(c.lines);
    // A fatal check, because the loop below indexes the history up to the expected count.
    ASSERT_EQ(history.size(), c.lines.size());
    EXPECT_EQ(history.empty(), c.lines.empty());
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(history[i], c.lines[i]) << "line " << i;
    // back() on an empty vector is undefined, so the case without lines skips it.
    if (!c.lines.empty()) {
      EXPECT_EQ(history.back(), c.lines.back());
    }
    EXPECT_EQ(Lines(history), c.lines);
  }
}

// "ab" and "c" hold the bytes "abc" cut 2+1. The lists below cut the same bytes 1+2, leave them
// whole, add a line of no bytes, or swap the order, and each must differ.
TEST(LifeLogHistoryTest, EqualityComparesLinesNotOnlyTheirBytes) {
  const LifeLogHistory history{"ab", "c"};
  EXPECT_EQ(history, (LifeLogHistory{"ab", "c"}));
  EXPECT_NE(history, (LifeLogHistory{"a", "bc"})) << "the same bytes cut elsewhere";
  EXPECT_NE(history, (LifeLogHistory{"abc"}));
  EXPECT_NE(history, (LifeLogHistory{"ab", "c", ""})) << "a blank line more";
  EXPECT_NE(history, (LifeLogHistory{"c", "ab"}));
  EXPECT_EQ(LifeLogHistory{}, (LifeLogHistory{}));
  EXPECT_NE(LifeLogHistory{}, (LifeLogHistory{""}));
}

TEST(LifeLogHistoryTest, ClearedAndRefilledItHoldsOnlyTheNewLines) {
  // Three lines before and three after, the old ones longer, so leftover bytes or line ends would
  // show in the comparison.
  LifeLogHistory history = Filled({"one", std::string(5000, 'y'), "three"});
  history.clear();
  EXPECT_TRUE(history.empty());
  EXPECT_EQ(history.begin(), history.end());
  history.push_back("4");
  history.push_back("");
  history.push_back("five");
  EXPECT_EQ(history, (LifeLogHistory{"4", "", "five"}));
  history.shrink_to_fit();
  EXPECT_EQ(history, (LifeLogHistory{"4", "", "five"})) << "giving back room keeps the lines";
}

TEST(LifeLogHistoryTest, ALineOfTheHistoryItselfCanBeAddedAgainWhileItGrows) {
  // The growth moves the buffer the added line is a view into.
  LifeLogHistory history{"I was born.", "0"};
  std::vector<std::string> expected = {"I was born.", "0"};
  // The index trails the end by two lines throughout, so the two starting lines repeat in turn
  // until there are 5000.
  for (size_t i = 0; expected.size() < 5000; ++i) {
    history.push_back(history[i]);
    expected.push_back(expected[i]);
  }
  EXPECT_EQ(Lines(history), expected);
}

}  // namespace
