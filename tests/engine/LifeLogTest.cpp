// The life log's blank lines, its recorded history and the replay of a saved history.
#include <gtest/gtest.h>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimHero.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

class LifeLogTest : public ::testing::Test {
protected:
  // The life is started first, because log is a bare pointer taken from that life and does not own
  // it.
  LifeLogTest() {
    game.NewLife(0);
    log = game.Life().LifeLog.get();
  }

  std::vector<std::string> Shown() { return game.DisplayedLogLines(); }

  TestGame game;
  PalimorLifeLog* log = nullptr;
};

TEST_F(LifeLogTest, LinesOfOneCategoryFollowEachOtherAndAChangeAddsOneBlankLine) {
  log->Log("one");
  log->Log("two");
  // The changed category shows up as a blank line ahead of "three"; "four" shares that category
  // and gets none.
  log->LifeLogCategory = PalimorLifeLog::Pull;
  log->Log("three");
  log->Log("four");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"one", "two", "", "three", "four"}));
  EXPECT_EQ(game.LogHistory(), (std::vector<std::string>{"one", "two", "", "three", "four"}));
}

// The age line absorbs the change for good: neither the first event line after it nor the second
// is set apart.
TEST_F(LifeLogTest, ACategoryChangeRightAfterAnAgeLineAddsNoBlankLineNowOrLater) {
  log->IncrementAge();
  log->LifeLogCategory = PalimorLifeLog::Pull;
  log->Log("after the age line");
  log->Log("and another");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"", "Age: 0 years", "after the age line", "and another"}));
}

TEST_F(LifeLogTest, AQueuedBlankLineWaitsForTheNextEventLine) {
  log->Log("before");
  log->QueueBlankLine();
  // An empty line is neither shown nor counted as the awaited event, so the queued blank line
  // stays pending.
  log->Log("");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"before"}));
  EXPECT_TRUE(log->BlankLineQueued);
  log->Log("after");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"before", "", "after"}));
  EXPECT_FALSE(log->BlankLineQueued);
}

// An age line after an event gets one blank line before it; one that directly follows another age
// line gets two.
TEST_F(LifeLogTest, AYearWithoutEventsGetsTwoBlankLinesBeforeTheNextAgeLine) {
  log->IncrementAge();
  log->Log("I was born.");
  log->IncrementAgeWithOneOffset();
  // The log reads the hero's age but does not advance it, so the test does. With age 1 the offset
  // call shows "Age: 2 years" and records "1".
  game.Hero().Age = 1;
  log->IncrementAgeWithOneOffset();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"", "Age: 0 years", "I was born.", "", "Age: 1 year", "", "",
                                               "Age: 2 years"}));
  // Age lines record the age before the year's increment.
  EXPECT_EQ(game.LogHistory(), (std::vector<std::string>{"", "0", "I was born.", "", "0", "", "", "1"}));
}

TEST_F(LifeLogTest, EventLinesAreShownAndRecordedTrimmed) {
  log->Log("   padded line \t");
  EXPECT_EQ(Shown().back(), "padded line");
  EXPECT_EQ(game.LogHistory().back(), "padded line");
}

TEST_F(LifeLogTest, ASavedHistoryReplaysWithItsAges) {
  // The same "0" replays in two ways: the first as "Age: 0 years", the second as "Age: 1 year",
  // since later age lines are shown one higher than recorded.
  log->EntireLogHistory = {"", "0", "I was born.", "", "0", "", "", "1"};
  log->RestoreSavedLog();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"", "Age: 0 years", "I was born.", "", "Age: 1 year", "", "",
                                               "Age: 2 years"}));
  // Replaying leaves the history as it was rather than appending the lines a second time.
  EXPECT_EQ(game.LogHistory(), (std::vector<std::string>{"", "0", "I was born.", "", "0", "", "", "1"}));
  // Down even though the last replayed line is an age line, which decides the spacing of the next
  // one.
  EXPECT_FALSE(log->WasLastLogAgeLog);
  EXPECT_FALSE(game.Game().IsRestoringLog);
}

// "41" becomes "Age: 42 years", while "a1", just as short, stays an event line because of its
// letter.
TEST_F(LifeLogTest, OnlyShortAllDigitLinesAreAgesOnReplay) {
  log->EntireLogHistory = {"", "0", "Hi!", "abcd", "41", "a1"};
  log->RestoreSavedLog();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"", "Age: 0 years", "Hi!", "abcd", "Age: 42 years", "a1"}));
  EXPECT_EQ(game.LogHistory(), (std::vector<std::string>{"", "0", "Hi!", "abcd", "41", "a1"}));
}

TEST_F(LifeLogTest, TheRestoringFlagIsRaisedUntilTheFirstEventLineAndLoweredEvenWithoutOne) {
  // Blank lines and ages only, so no event line comes along to lower the flag during the replay.
  log->EntireLogHistory = {"", "0", "", "5"};
  log->RestoreSavedLog();
  EXPECT_FALSE(game.Game().IsRestoringLog);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"", "Age: 0 years", "", "Age: 6 years"}));
}

TEST_F(LifeLogTest, AfterAReloadTheNextAgeLineGetsOneBlankLine) {
  log->IncrementAge();
  log->Log("I was born.");
  log->IncrementAgeWithOneOffset();
  // Read back after a restart: the replay leaves the age-line flag down.
  game.Game().ClearLogView();
  game.AdvanceSeconds(0.02);
  log->RestoreSavedLog();
  // Counted after the replay, so that the final check looks only at the lines added by the next
  // call.
  const size_t before = Shown().size();
  // Without the reload this age line would directly follow another and get two blank lines. The
  // hero's age is still 0, so the text is "Age: 1 year" again.
  log->IncrementAgeWithOneOffset();
  const std::vector<std::string> lines = Shown();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(before), lines.end()),
            (std::vector<std::string>{"", "Age: 1 year"}));
}

}  // namespace
}  // namespace kestrum::test
