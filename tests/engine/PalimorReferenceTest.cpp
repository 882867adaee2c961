// The shared helpers: the random number, money and number texts, articles, title case, joined
// lists, the shuffle, impact points, the clean-content switch and the name-entry rules.
#include "engine/PalimorReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>

#include "kestrum/BuildConfig.h"

namespace {

using kestrum::RandomGenerator;

// The random generator's hook and the device language are shared by the whole process, so tests
// that change them use this fixture to put them back.
class PalimorReferenceTest : public testing::Test {
 protected:
  // This runs even when an ASSERT has ended the test early. A script left installed would answer
  // later draws, and it may hold references to locals of a finished test.
  void TearDown() override {
    RandomGenerator::ResetTestHook();
    PalimorReference::SetDeviceLanguageCode("EN");
  }
};

// The upper bound is excluded, so (0, 1) can give only 0. Equal bounds are allowed and return that
// bound instead of failing.
TEST_F(PalimorReferenceTest, RandomNumberRangesAreHalfOpen) {
  // A fixed seed makes the draws repeatable, so the share of zeros checked below does not vary
  // from run to run.
  RandomGenerator::SeedAll(7);
  int zeros = 0;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    ASSERT_EQ(PalimorReference::GetRandomNumber(0, 1), 0);
    ASSERT_EQ(PalimorReference::GetRandomNumber(3, 3), 3);
    const int coin = PalimorReference::GetRandomNumber(0, 2);
    ASSERT_TRUE(coin == 0 || coin == 1) << coin;
    zeros += coin == 0;
  }
  // A fair coin: far inside what chance allows for 4000 tosses.
  EXPECT_GT(zeros, kDraws * 45 / 100);
  // The limits multiply before dividing, as 45 / 100 alone would be 0 in integers. They come to
  // 1800 and 2200, while the standard deviation for 4000 tosses is about 32.
  EXPECT_LT(zeros, kDraws * 55 / 100);
}

TEST_F(PalimorReferenceTest, RandomNumberWithMinAboveMaxIsARangeError) {
  EXPECT_THROW(PalimorReference::GetRandomNumber(5, 4), std::out_of_range);
  // The distance between these two bounds does not fit in an int, so the order has to be tested by
  // comparing them and not by subtracting.
  EXPECT_THROW(PalimorReference::GetRandomNumber(INT_MAX, INT_MIN), std::out_of_range);
  // The generator's lock is released: the next draw works.
  EXPECT_EQ(PalimorReference::GetRandomNumber(2, 3), 2);
}

// The minus sign stands after the dollar sign and is not counted as a digit when grouping, so
// -1000 is "$-1,000". INT_MIN is included because negating it overflows an int.
TEST_F(PalimorReferenceTest, MoneyAndGroupedNumbers) {
  const struct {
    int amount;
    const char* currency;
  } cases[] = {
      {0, "$0"},
      {7, "$7"},
      {-7, "$-7"},
      {999, "$999"},
      {1000, "$1,000"},
      {-1000, "$-1,000"},
      {12500, "$12,500"},
      {100000, "$100,000"},
      {1234567, "$1,234,567"},
      {-1234567, "$-1,234,567"},
      {INT_MAX, "$2,147,483,647"},
      {INT_MIN, "$-2,147,483,648"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(PalimorReference::CurrencyStringForAmount(c.amount), c.currency);
    // Skipping the first character drops the "$", so one table serves both functions and ties them
    // to the same grouping.
    EXPECT_EQ(PalimorReference::NumberGroupingStringForAmount(c.amount), std::string(c.currency + 1));
  }
}

// The words follow groups of three digits, each with its scale name, and a group of zeros adds
// nothing. 1001000 splits into 1, 001 and 000 and reads "One Million One Thousand".
TEST_F(PalimorReferenceTest, NumberWords) {
  const struct {
    int n;
    const char* words;
  } cases[] = {
      {0, "Zero"},
      {7, "Seven"},
      {10, "Ten"},
      {13, "Thirteen"},
      {19, "Nineteen"},
      {20, "Twenty"},
      {21, "Twenty One"},
      {40, "Forty"},
      {99, "Ninety Nine"},
      {100, "One Hundred"},
      {101, "One Hundred One"},
      {115, "One Hundred Fifteen"},
      {1000, "One Thousand"},
      {1001, "One Thousand One"},
      {2019, "Two Thousand Nineteen"},
      {100100, "One Hundred Thousand One Hundred"},
      {1000000, "One Million"},
      {1000001, "One Million One"},
      {1001000, "One Million One Thousand"},
      {1234567, "One Million Two Hundred Thirty Four Thousand Five Hundred Sixty Seven"},
      {1000000000, "One Billion"},
      {2000000001, "Two Billion One"},
      {-7, "Negative Seven"},
      {INT_MAX,
       "Two Billion One Hundred Forty Seven Million Four Hundred Eighty Three Thousand Six "
       "Hundred Forty Seven"},
      // The smallest int has no positive counterpart; it is still written out.
      {INT_MIN,
       "Negative Two Billion One Hundred Forty Seven Million Four Hundred Eighty Three "
       "Thousand Six Hundred Forty Eight"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(PalimorReference::IntegerToWritten(c.n), c.words);
  }
  // The longhand form has the same wording in lower case, including the word for a negative sign.
  EXPECT_EQ(PalimorReference::LonghandStringForAmount(21), "twenty one");
  EXPECT_EQ(PalimorReference::LonghandStringForAmount(2019), "two thousand nineteen");
  EXPECT_EQ(PalimorReference::LonghandStringForAmount(-300), "negative three hundred");
}

// These checks look at the shape of the text and not its wording, which lets them cover thousands
// of numbers without a table of expected words.
TEST_F(PalimorReferenceTest, NumberWordsAreSingleBlankSeparatedWithoutHyphensOrAnd) {
  std::vector<int> numbers;
  // Zero is left out because the last check puts "Negative" before the words, and minus zero is
  // still "Zero".
  for (int n = 1; n < 3000; ++n)
    numbers.push_back(n);
  // The step keeps this to about 2100 numbers with varied digits. The limit leaves room for one
  // more step: just under 2100000000 plus 999983 is still below INT_MAX, so n does not overflow.
  for (int n = 3000; n < 2100000000; n += 999983)
    numbers.push_back(n);
  // Round numbers have whole groups of zeros, where a stray blank is most likely to be left at the
  // end or doubled in the middle.
  for (int n : {10000, 20000, 1000000, 10001000, 999999999, 1000000000})
    numbers.push_back(n);
  ASSERT_FALSE(numbers.empty());
  for (int n : numbers) {
    const std::string words = PalimorReference::IntegerToWritten(n);
    SCOPED_TRACE(n);
    // front() and back() are undefined on an empty string, so this has to be an ASSERT placed
    // before them.
    ASSERT_FALSE(words.empty());
    ASSERT_NE(words.front(), ' ');
    ASSERT_NE(words.back(), ' ');
    ASSERT_EQ(words.find("  "), std::string::npos) << words;
    ASSERT_EQ(words.find('-'), std::string::npos) << words;
    // The capital and the blanks keep the "and" inside "Thousand" from matching.
    ASSERT_EQ(words.find(" And "), std::string::npos) << words;
    ASSERT_EQ(PalimorReference::IntegerToWritten(-n), "Negative " + words);
  }
}

// Values are cut towards zero, so -12.99 becomes -12. Beyond the int range they stop at the nearer
// limit, and NaN becomes 0, because a plain cast of such values is undefined.
TEST_F(PalimorReferenceTest, SafeTruncationOfFloatAmounts) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int whole;
  } cases[] = {
      {0.0, 0},
      {12.99, 12},
      {-12.99, -12},
      {100000.9, 100000},
      {2147483647.0, INT_MAX},
      {2147483647.9, INT_MAX},
      {1e10, INT_MAX},
      {inf, INT_MAX},
      {-2147483648.0, INT_MIN},
      {-2147483648.9, INT_MIN},
      {-1e10, INT_MIN},
      {-inf, INT_MIN},
      {nan, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(PalimorReference::SafeTruncateToInt(c.value), c.whole);
  }
  // A float close to the largest one must saturate too. INT_MAX itself has no exact float form, so
  // a limit check done in float would compare with 2147483648.
  EXPECT_EQ(PalimorReference::SafeTruncateToInt(3.4e38f), INT_MAX);
}

// Signed overflow is undefined, so the function must detect it before or outside int arithmetic.
// Operands of opposite sign cannot overflow: INT_MAX + INT_MIN is exactly -1.
TEST_F(PalimorReferenceTest, SaturatingAddStopsAtTheIntLimits) {
  const struct {
    int a, b, sum;
  } cases[] = {{1, 2, 3},           {INT_MAX, 1, INT_MAX},          {INT_MAX - 5, 10, INT_MAX},
               {INT_MIN, -1, INT_MIN}, {INT_MAX, INT_MIN, -1},      {-7, 7, 0}};
  for (const auto& c : cases) EXPECT_EQ(PalimorReference::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

// Spelling decides and not sound, hence "a hour" and "an unicorn". Empty text still gets the
// article and its blank.
TEST_F(PalimorReferenceTest, IndefiniteArticleGoesByTheFirstLetterAlone) {
  const struct {
    const char* text;
    const char* withArticle;
  } cases[] = {
      {"apple", "an apple"},
      {"Elephant", "an Elephant"},
      {"Accountant", "an Accountant"},
      {"banana", "a banana"},
      {"hour", "a hour"},
      {"unicorn", "an unicorn"},
      {"8 ball", "a 8 ball"},
      {"", "a "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PalimorReference::AddIndefiniteArticleToString(c.text), c.withArticle);
  }
}

// A name that already ends in s gets the full 's as well.
TEST_F(PalimorReferenceTest, Possessive) {
  EXPECT_EQ(PalimorReference::AddPossessionToNameString("James"), "James's");
  EXPECT_EQ(PalimorReference::AddPossessionToNameString("Ann"), "Ann's");
}

// The choice is made word by word. A word wholly in capitals is kept, so "USA" survives inside a
// mixed sentence, while "hELLO" becomes "Hello". A hyphen starts a new word but an apostrophe does
// not, and repeated blanks stay as they are.
TEST_F(PalimorReferenceTest, TitleCase) {
  const struct {
    const char* text;
    const char* titled;
  } cases[] = {
      {"GED", "GED"},
      {"ALL CAPS HERE", "ALL CAPS HERE"},
      {"a nose job", "A Nose Job"},
      {"trip to the USA", "Trip To The USA"},
      {"hELLO wORLD", "Hello World"},
      {"McDonald farm", "Mcdonald Farm"},
      {"it's a half-time show", "It's A Half-Time Show"},
      {"o'neil", "O'neil"},
      {"  two  blanks ", "  Two  Blanks "},
      {"café au lait", "Café Au Lait"},
      {"élan vital", "Élan Vital"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PalimorReference::CapitalizeString(c.text), c.titled);
  }
}

// Later words keep their case, unlike in title case. The first character may take several bytes,
// as in "élan", so changing the first byte alone would not do.
TEST_F(PalimorReferenceTest, SentenceCapitalLeavesTheRest) {
  const struct {
    const char* text;
    const char* capitalised;
  } cases[] = {
      {"", ""},
      {"x", "X"},
      {"you died. the END", "You died. the END"},
      {"élan", "Élan"},
      {"1st place", "1st place"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PalimorReference::CapitalizeFirstLetterOfSentenceString(c.text), c.capitalised);
  }
}

// Two items are joined without a comma, while three or more also get one before "and". Empty items
// are not skipped, so two of them leave just " and ".
TEST_F(PalimorReferenceTest, JoinedLists) {
  const struct {
    std::vector<std::string> items;
    const char* joined;
  } cases[] = {
      {{}, ""},
      {{"Ann"}, "Ann"},
      {{"Ann", "Bob"}, "Ann and Bob"},
      {{"Ann", "Bob", "Cy"}, "Ann, Bob, and Cy"},
      {{"Ann", "Bob", "Cy", "Di"}, "Ann, Bob, Cy, and Di"},
      {{"", ""}, " and "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.joined);
    EXPECT_EQ(PalimorReference::GroupedStringForStringArray(c.items), c.joined);
  }
}

// The function takes the items out of the caller's vector, so a caller must go on with the
// returned one.
TEST_F(PalimorReferenceTest, ShuffleMovesEveryItemAndEmptiesTheInput) {
  std::vector<int> none;
  EXPECT_TRUE(PalimorReference::RandomizeOrderOfMutableArray(none).empty());
  EXPECT_TRUE(none.empty());

  std::vector<int> original(50);
  std::iota(original.begin(), original.end(), 0);
  bool anyReordered = false;
  for (int round = 0; round < 5; ++round) {
    // Each round needs a fresh copy, because the call leaves its input empty.
    std::vector<int> input = original;
    std::vector<int> shuffled = PalimorReference::RandomizeOrderOfMutableArray(input);
    EXPECT_TRUE(input.empty());
    // The order has to be compared before the sort below undoes the shuffle. One reordered round
    // out of five is enough, since a fair shuffle may return the original order.
    anyReordered = anyReordered || shuffled != original;
    std::sort(shuffled.begin(), shuffled.end());
    // The values 0 to 49 are distinct, so equality after sorting shows that nothing was lost or
    // repeated.
    EXPECT_EQ(shuffled, original);
  }
  EXPECT_TRUE(anyReordered);

  // Items are moved, not copied: records held by unique ownership survive.
  std::vector<std::unique_ptr<int>> owned;
  for (int i = 0; i < 4; ++i)
    owned.push_back(std::make_unique<int>(i));
  std::vector<std::unique_ptr<int>> moved = PalimorReference::RandomizeOrderOfMutableArray(owned);
  // The sum below dereferences each pointer, and 0 + 1 + 2 + 3 = 6 shows that all four records
  // arrived.
  ASSERT_EQ(moved.size(), 4u);
  int sum = 0;
  for (const auto& p : moved)
    sum += *p;
  EXPECT_EQ(sum, 6);
}

// Scores 1 to 6 give 4, 8, 16, 30, 50 and 100, and the negative scores mirror them. Anything
// beyond 6 on either side gives 0 and is not held at 100. Score 0 is missing because its result is
// drawn at random.
TEST_F(PalimorReferenceTest, ImpactScorePoints) {
  const struct {
    int score;
    int points;
  } cases[] = {
      {-6, -100}, {-5, -50}, {-4, -30}, {-3, -16}, {-2, -8}, {-1, -4}, {1, 4},       {2, 8},       {3, 16},
      {4, 30},    {5, 50},   {6, 100},  {7, 0},    {-7, 0},  {100, 0}, {INT_MIN, 0}, {INT_MAX, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_EQ(PalimorReference::AttributeAdjustmentPointsForImpactScore(c.score), c.points);
  }
}

TEST_F(PalimorReferenceTest, ImpactScoreZeroIsACoinTossForOnePoint) {
  std::vector<std::pair<int, int>> asked;
  for (const auto& [answer, points] : {std::pair{0, 1}, std::pair{1, -1}}) {
    // The script replaces the generator, so the test picks each toss. The answer is copied into
    // the lambda, while the list of requests is shared by reference and collects across both
    // rounds.
    RandomGenerator::SetScript([&, answer = answer](int min, int max) {
      asked.emplace_back(min, max);
      return answer;
    });
    EXPECT_EQ(PalimorReference::AttributeAdjustmentPointsForImpactScore(0), points);
  }
  // Exactly one draw per call is expected, with the upper bound 2 excluded: 0 earns a point and 1
  // costs one.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 2}, {0, 2}}));
}

TEST_F(PalimorReferenceTest, CleanContentIsOffForEveryDeviceLanguage) {
  const char* codes[] = {"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI",
                         "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL",
                         "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};
  // This must come before the loop sets a code. When other tests of this fixture have already run,
  // TearDown has left "EN" in place, and that code also gives false.
  EXPECT_FALSE(PalimorReference::KeepItClean());  // the start-up default
  for (const char* code : codes) {
    SCOPED_TRACE(code);
    PalimorReference::SetDeviceLanguageCode(code);
    EXPECT_FALSE(PalimorReference::KeepItClean());
  }
  // The switch itself: only "gb", in any case, and never in a debug build.
  for (const char* code : {"gb", "GB", "Gb"}) {
    SCOPED_TRACE(code);
    PalimorReference::SetDeviceLanguageCode(code);
    // The expectation follows the build: true in a release build and false in a debug build, so
    // the test holds in both.
    EXPECT_EQ(PalimorReference::KeepItClean(), !kestrum::build::kDebugBuild);
  }
}

// The gate checks sit on both sides of each threshold: feedback opens at 6 and full-screen ads at
// 2.
TEST_F(PalimorReferenceTest, AppIdentityAndAdGates) {
  // The comparison allows only a few rounding units, so a more precise pi in the conversion would
  // fail here.
  EXPECT_DOUBLE_EQ(PalimorReference::Radians(180.0), 3.14);
  EXPECT_EQ(PalimorReference::AppName(), "Hestrel");
  EXPECT_EQ(PalimorReference::AppHashtag(), "#Hestrel");
  EXPECT_EQ(PalimorReference::AppURLScheme(), "palimor");
  EXPECT_EQ(PalimorReference::AppPublisher(), "Thistlecrane");
  EXPECT_FLOAT_EQ(PalimorReference::CurrencyForAppDeveloperScenario(), 100.0f);

  // Going through a const object requires that these gates stay callable without changing the
  // instance.
  const PalimorReference reference;
  EXPECT_FALSE(reference.ExperiencedEnoughForFeedback(5));
  EXPECT_TRUE(reference.ExperiencedEnoughForFeedback(6));
  EXPECT_FALSE(reference.ExperiencedEnoughForInterstitialAndVideoAds(1));
  EXPECT_TRUE(reference.ExperiencedEnoughForInterstitialAndVideoAds(2));
  EXPECT_TRUE(reference.AppHasBannerAds());
  EXPECT_TRUE(reference.UserIsEligibleToReceiveInterstitialAds());
}

// With no earlier showing, three completed lives are enough, two are too few, and three refusals
// or a missing network block it. Text that is not a date is treated as no earlier showing.
TEST_F(PalimorReferenceTest, AppDeveloperScenarioEligibility) {
  using namespace std::chrono;
  // The current time is passed in as noon on a fixed day, so the result does not depend on the
  // real clock.
  const system_clock::time_point now = sys_days(year(2024) / 3 / 10) + hours(12);
  const struct {
    std::optional<std::string> lastShown;
    int livesCompleted;
    int refusals;
    bool network;
    bool eligible;
  } cases[] = {
      {std::nullopt, 3, 0, true, true},           {std::nullopt, 2, 0, true, false},
      {std::nullopt, 3, 3, true, false},          {std::nullopt, 3, 2, false, false},
      {"2024-03-10 00:00:01", 5, 0, true, false},  // 11 whole hours ago
      {"2024-03-10 00:00:00", 5, 0, true, true},   // 12 hours ago
      {"2024-03-11 00:00:00", 5, 0, true, false},  // in the future
      {"not a date", 5, 0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastShown.value_or("never"));
    // A debug build expects eligibility for each row. Otherwise the last showing must lie at least
    // 12 whole hours back: 11:59:59 counts as 11 and fails, exactly 12:00:00 passes, and a future
    // time fails.
    EXPECT_EQ(PalimorReference::UserIsEligibleForAppDeveloperScenario(c.lastShown, c.livesCompleted,
                                                                      c.refusals, c.network, now),
              kestrum::build::kDebugBuild || c.eligible);
  }
}

TEST_F(PalimorReferenceTest, ShareTexts) {
  EXPECT_EQ(
      PalimorReference::ShareStringForHeroNameAndAgeAppendLink("Ann Lee", 31, false),
      "You would love this funny life simulator game I found called Hestrel! I am playing as Ann Lee, age "
      "31.\n\nPlay it free:\n");
  // The flag alone decides whether the address follows the last line break. With false, as above,
  // the text ends at the line break and the caller can attach a link itself.
  EXPECT_EQ(
      PalimorReference::ShareStringPostDeathForHeroNameAndAgeAppendLink("Ann Lee", 88, true),
      "You would love this funny life simulator game I found called Hestrel! I just died at age 88 while "
      "playing as Ann Lee.\n\nPlay it free:\n" +
          PalimorReference::AppURL());
  // A typed name that looks like a placeholder is not filled in again.
  EXPECT_EQ(
      PalimorReference::ShareStringForHeroNameAndAgeAppendLink("{1} {2}", 3, false),
      "You would love this funny life simulator game I found called Hestrel! I am playing as {1} {2}, age "
      "3.\n\nPlay it free:\n");

  std::vector<int> gendersAsked;
  // The returned text contains "{0}" on purpose: it must reach the result unchanged, so inserted
  // text is not searched for placeholders again.
  auto insult = [&](int gender) {
    gendersAsked.push_back(gender);
    return std::string("a {0} wimp");
  };
  for (int origin : {4, 5}) {
    SCOPED_TRACE(origin);
    EXPECT_EQ(
        PalimorReference::IncentivizedShareStringForShareOriginAndHeroNameAndAge(origin, "Bo", 9, insult),
        "Don't be a {0} wimp: try this hilarious life simulator game I am playing called Hestrel. Right now "
        "I am playing as Bo, age 9. Who will you be?\n");
  }
  EXPECT_EQ(PalimorReference::IncentivizedShareStringForShareOriginAndHeroNameAndAge(6, "Bo", 9, insult),
            "I met the developer of this app today! Try it and let me know what you think:\n");
  // These origins have no incentive text, and an empty string is the answer for known and unknown
  // numbers alike.
  for (int origin : {0, 1, 2, 3, 7}) {
    EXPECT_EQ(
        PalimorReference::IncentivizedShareStringForShareOriginAndHeroNameAndAge(origin, "Bo", 9, insult),
        "");
  }
  // Two entries mean one insult each for origins 4 and 5, and none for origin 6 or for the origins
  // with empty text.
  ASSERT_EQ(gendersAsked.size(), 2u);
  // Either gender value is accepted, so the test does not depend on which one a call picks.
  for (int gender : gendersAsked)
    EXPECT_TRUE(gender == 0 || gender == 2) << gender;
}

// Origin 3 is treated like the numbers outside 1 to 6: it has an empty name and gets the plain
// link.
TEST_F(PalimorReferenceTest, ShareOriginsAndLinks) {
  const struct {
    int origin;
    const char* name;
  } cases[] = {
      {1, "Unincentivized Log"},
      {2, "Unincentivized Obituary"},
      {3, ""},
      {4, "Incentivized Join Social Media"},
      {5, "Incentivized Post Social Media"},
      {6, "Incentivized App Developer Scenario"},
      {0, ""},
      {7, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.origin);
    EXPECT_EQ(PalimorReference::StringForShareOrigin(c.origin), c.name);
    const std::string link = PalimorReference::GetShareLinkForShareOrigin(c.origin);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(link.rfind(PalimorReference::AppURL(), 0), 0u) << link;
    // Origins with a name must get a link longer than the plain address, and the others exactly
    // that address.
    EXPECT_EQ(link == PalimorReference::AppURL(), c.origin < 1 || c.origin > 6 || c.origin == 3);
  }
}

// Ends are trimmed, and characters outside the accepted set are dropped while the rest closes up.
// With blanks allowed just the first inner one stays, so "Mary Ann Lee" becomes "Mary AnnLee".
TEST_F(PalimorReferenceTest, NameSanitising) {
  const struct {
    const char* text;
    bool allowSpace;
    const char* sanitised;
  } cases[] = {
      {"", true, ""},
      {"  Bob  ", false, "Bob"},
      {"Bo b", false, "Bob"},
      {"Mary Ann Lee", true, "Mary AnnLee"},
      {"R2-D2!", false, "R-D"},
      {"O\u2019Neil", false, "O\u2019Neil"},
      {"Ren\u00e8 Zo\u00eb", true, "Ren\u00e8 Zo"},
      {"\u00c0ngelo", false, "\u00c0ngelo"},
      {"Abcdefghijklmn", false, "Abcdefghijklmn"},  // 14 characters
      {"Abcdefghijklmno", false, ""},               // 15 characters
      {"\u00e0\u00e0\u00e0\u00e0\u00e0\u00e0\u00e0\u00e0", false,
       "\u00e0\u00e0\u00e0\u00e0\u00e0\u00e0\u00e0\u00e0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Text that is too long gives an empty result and is not cut: 14 characters pass and 15 do
    // not. Eight accented letters pass although they take 16 bytes in UTF-8, so characters are
    // counted and not bytes.
    EXPECT_EQ(PalimorReference::SanitizeStringAllowSpace(c.text, c.allowSpace), c.sanitised);
  }
}

// The addition must come through sanitising unchanged, which rules out digits and a leading blank,
// and the joined text may have at most 14 characters. An empty addition is accepted.
TEST_F(PalimorReferenceTest, NameEntryAcceptsOnlyCleanShortAdditions) {
  const struct {
    const char* original;
    const char* addition;
    bool allowed;
  } cases[] = {
      {"Bob", "by", true},
      {"Bob", "1", false},
      {"Bob", "", true},
      {"Abcdefghijklm", "n", true},    // 14 in all
      {"Abcdefghijklmn", "o", false},  // 15 in all
      {"Mary", " Ann", false},         // trimming changes the addition
      {"Mary Ann", "e", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.original) + "+" + c.addition);
    EXPECT_EQ(PalimorReference::ShouldAllowChangeToOriginalStringWithAdditionalString(c.original, c.addition),
              c.allowed);
  }
}

TEST_F(PalimorReferenceTest, NameCapitalRules) {
  // The character is passed as a full code point, so a quote that takes several bytes is removed
  // as one unit.
  EXPECT_EQ(PalimorReference::RemoveAllButFirstInstanceOfCharFromString(U'-', "a-b-c-d"), "a-bcd");
  EXPECT_EQ(PalimorReference::RemoveAllButFirstInstanceOfCharFromString(U'\u2019', "a\u2019b\u2019c"),
            "a\u2019bc");

  const struct {
    const char* text;
    const char* forced;
  } capitals[] = {
      {"", ""}, {"a", "A"}, {"bOB", "Bob"}, {" bob", "Bbob"}, {"   ", "   "}, {"\u00e9mile", "\u00c9mile"},
  };
  // The rest of the text is lowered as well, so "bOB" becomes "Bob". Empty text and text of blanks
  // alone come back unchanged.
  for (const auto& c : capitals) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PalimorReference::ForceCapitalizeFirstCharacterInString(c.text), c.forced);
  }

  // One kind of separator survives, and just its first instance: a hyphen outranks a blank, and a
  // blank outranks the quotes. "mary jane-smith" loses its blank, keeps the hyphen and capitalises
  // the letter after it, giving "Maryjane-Smith".
  const struct {
    const char* text;
    const char* named;
  } names[] = {
      {"", ""},
      {"1", ""},
      {"1mary", "Mary"},
      {"mary-jane-ann", "Mary-Janeann"},
      {"mary jane-smith", "Maryjane-Smith"},
      {"o'neil", "O'Neil"},
      {"de la cruz", "De Lacruz"},
      {"d\u2019arcy o'hara", "Darcy Ohara"},  // the blank outranks both quotes
      {"MACDONALD", "Macdonald"},
  };
  // A leading digit is removed before the capital is set, so "1mary" gives "Mary" and "1" alone
  // leaves nothing.
  for (const auto& c : names) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PalimorReference::ForceNameRulesInString(c.text), c.named);
  }
}

}  // namespace
