// Save files holding values no game writes (ages at the int limits, every whole number -1, endless
// or not-a-number attributes and money, huge counts and enumerations, 10 MB texts) loaded through
// the game's own start: each value is held to what the model can use, or the file gives no life and
// stays, and the lives then play on. Under the sanitizers no such value reaches undefined behaviour.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PalimorSimSocialMedia.h"
#include "platform/random/RandomGenerator.h"
#include "save/LifeSaveFile.h"
#include "save/SaveValueRule.h"
#include "tests/save/LifeSaveTestSupport.h"
#include "tests/save/RandomPlayer.h"
#include "tests/support/TestGame.h"

namespace lifesave {
namespace {

using kestrum::test::TestGame;

// Puts extreme values into saves and checks what the loading code makes of them, first with whole
// files and then with SaveValueRule alone. PlayedLifeWith plays a seeded life, damages the model
// in memory and encodes it. Started writes such bytes into a new folder and only then builds the
// game on it, so the file is read by the ordinary start. The tests look at the current life that
// results and, where there is one, play on, so that code using the held values runs as well. One
// test damages the file with a script instead, to reach the whole numbers in bulk.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// 10,485,760 bytes, far above each text bound checked below. It is built once and shared by the
// fields that take it.
const std::string kTenMegabytes(size_t{10} << 20, 'x');

// The bytes of a life played for a few years, changed by `damage` before it is written.
std::string PlayedLifeWith(const std::function<void(PalimorLife&)>& damage) {
  TestGame game;
  // Seeding the generators and the player with the same fixed number makes each call play the same
  // way, so cases differ by their damage and not by chance.
  kestrum::RandomGenerator::SeedAll(3600);
  RandomPlayer player(game, 3600);
  player.StartLife();
  for (int year = 0; year < 6 && player.HeroAlive(); ++year) player.PlayYear();
  // An EXPECT, because an ASSERT can't be used in a function that returns a value.
  EXPECT_TRUE(player.HeroAlive()) << "the lives below play on from a living hero";
  PalimorLife& life = game.Life();
  // A played life may have no social media yet, and the damage for the counts writes to its
  // followers, so one is made here if needed.
  if (!life.SocialMedia) life.SocialMedia = std::make_shared<PalimorSimSocialMedia>();
  damage(life);
  return LifeSaveFile::Encode(game.Game()._currentLife_);
}

// A start on a folder holding the bytes, then a few years played on whatever loaded.
struct Started {
  // FolderHolding runs while the arguments are evaluated, before the game is constructed. The save
  // must already be in the folder at that moment, since the start is what loads it.
  explicit Started(const std::string& bytes) : game(TestGame::Launch::PastSplash, FolderHolding(bytes)) {}

  static std::filesystem::path FolderHolding(const std::string& bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrum-hostile-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, hence the writable data(); afterwards the
    // string holds the real path, which is returned. Each start gets a folder of its own, so cases
    // can't see each other's files.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
    WriteBytes(std::filesystem::path(pattern) / "gamedatainfo", bytes);
    return pattern;
  }

  // Until the hero dies: the obituary then covers the age button.
  void PlayOn() {
    // Needs a loaded life: callers assert that there is one first. The player has its own seed and
    // stops after three years, or sooner if the hero dies.
    RandomPlayer player(game, 3700);
    for (int year = 0; year < 3 && player.HeroAlive(); ++year) player.PlayYear();
  }

  TestGame game;
};

TEST(HostileSaveValues, EachValueIsHeldToWhatTheModelCanUseOrTheFileGivesNoLife) {
  // Each row pairs a change to the model with a check of the life that comes back from the file.
  // Several rows damage more fields than they check; the others must still load and survive the
  // years played afterwards.
  const struct {
    const char* what;
    std::function<void(PalimorLife&)> damage;
    std::function<void(const PalimorLife&)> expect;  // none: the file gives no life
  } cases[] = {
      {"the hero's age at the largest int", [](PalimorLife& l) { l.Hero->Age = INT_MAX; },
       [](const PalimorLife& l) { EXPECT_EQ(l.Hero->Age, 500); }},
      {"the hero's age at the smallest int", [](PalimorLife& l) { l.Hero->Age = INT_MIN; },
       [](const PalimorLife& l) { EXPECT_EQ(l.Hero->Age, 0); }},
      {"the ages of past events at the smallest int",
       [](PalimorLife& l) { l.AgeAtLastNewsEvent = l.AgeAtLastWarEnd = l.AgeAtLastStudy = INT_MIN; },
       [](const PalimorLife& l) { EXPECT_EQ(l.AgeAtLastNewsEvent, 0); }},
      {"attributes at plus infinity",
       [](PalimorLife& l) { l.Hero->Att_health = l.Hero->Att_happiness = l.Hero->Att_karma = kInfinity; },
       [](const PalimorLife& l) { EXPECT_EQ(l.Hero->Att_health, 100.0f); }},
      {"attributes at minus infinity",
       [](PalimorLife& l) { l.Hero->Att_intelligence = l.Hero->Att_appearance = -kInfinity; },
       [](const PalimorLife& l) { EXPECT_EQ(l.Hero->Att_appearance, 0.0f); }},
      {"an attribute that is not a number", [](PalimorLife& l) { l.Hero->Att_discipline = std::nanf(""); }, nullptr},
      {"money at plus infinity", [](PalimorLife& l) { l.Finances->BankBalance = kInfinity; },
       [](const PalimorLife& l) { EXPECT_EQ(l.Finances->BankBalance, 1e12f); }},
      {"money at minus infinity", [](PalimorLife& l) { l.Finances->BankBalance = -kInfinity; },
       [](const PalimorLife& l) { EXPECT_EQ(l.Finances->BankBalance, -1e12f); }},
      {"money that is not a number", [](PalimorLife& l) { l.Finances->BankBalance = std::nanf(""); }, nullptr},
      {"counts at the int limits",
       [](PalimorLife& l) {
         // The upper bound for a count is one billion, below the largest int of 2,147,483,647, so
         // there is room to add to a held count without overflow. Negative counts rise to 0.
         l.NumSexualPartners = INT_MAX;
         l.SocialMedia->Followers = INT_MAX;
         l.NumKarmaImpacts = INT_MIN;
       },
       [](const PalimorLife& l) {
         EXPECT_EQ(l.NumSexualPartners, 1000000000);
         EXPECT_EQ(l.NumKarmaImpacts, 0);
       }},
      {"enumerations beyond their members",
       [](PalimorLife& l) {
         // Out-of-range members go to the nearest end: 7 becomes 2, -5 becomes 0 and the largest
         // int becomes 3.
         l.Hero->Gender = 7;
         l.Hero->Sexuality = -5;
         l.FatherType = INT_MAX;
       },
       [](const PalimorLife& l) {
         EXPECT_EQ(l.Hero->Gender, 2);
         EXPECT_EQ(l.Hero->Sexuality, 0);
         EXPECT_EQ(l.FatherType, 3);
       }},
      {"10 MB texts",
       [](PalimorLife& l) {
         // One text for each kind of bound: names, city and company are held to 256 bytes, a log
         // line to 4096 and the obituary to 65536. As the text is plain ASCII, the cut falls
         // exactly on the bound.
         l.Hero->Name->FirstName = kTenMegabytes;
         l.Hero->PlaceOfResidence->City = kTenMegabytes;
         l.Hero->PlaceOfResidence->CompanyArray.at(0)->CompanyName = kTenMegabytes;
         l.LifeLog->EntireLogHistory.push_back(kTenMegabytes);
         l.ObituaryString = kTenMegabytes;
       },
       [](const PalimorLife& l) {
         EXPECT_EQ(l.Hero->Name->FirstName.size(), 256u);
         EXPECT_EQ(l.Hero->PlaceOfResidence->City.size(), 256u);
         EXPECT_EQ(l.Hero->PlaceOfResidence->CompanyArray.at(0)->CompanyName, std::string(256, kTenMegabytes[0]));
         EXPECT_EQ(l.ObituaryString->size(), 65536u);
         bool longLine = false;
         // Searches the whole history, so the check doesn't depend on where the long line stands
         // among the others. The comparison binds tighter than |=, so one match is enough to leave
         // the flag set.
         for (const std::string_view line : l.LifeLog->EntireLogHistory) longLine |= line.size() == 4096;
         EXPECT_TRUE(longLine);
       }},
      {"a long name whose bound falls between a letter and its accent",
       [](PalimorLife& l) { l.Hero->Name->FirstName = std::string(254, 'a') + "e\xCC\x81z"; },
       [](const PalimorLife& l) { EXPECT_EQ(l.Hero->Name->FirstName, std::string(254, 'a')); }},
      {"a company name that is not UTF-8, or cut before its accent",
       [](PalimorLife& l) {
         // Two companies, two faults. The lone byte E9 isn't valid UTF-8 and comes back as the
         // three bytes of U+FFFD. The second name has 255 + 1 + 2 = 258 bytes, and a cut at 256
         // would keep the e without its accent, so the e goes too and 255 bytes remain.
         l.Hero->PlaceOfResidence->CompanyArray.at(0)->CompanyName = "Caf\xE9 Bleu";
         l.Hero->PlaceOfResidence->CompanyArray.at(1)->CompanyName = std::string(255, 'a') + "e\xCC\x81";
       },
       [](const PalimorLife& l) {
         EXPECT_EQ(l.Hero->PlaceOfResidence->CompanyArray.at(0)->CompanyName, "Caf\xEF\xBF\xBD Bleu");
         EXPECT_EQ(l.Hero->PlaceOfResidence->CompanyArray.at(1)->CompanyName, std::string(255, 'a'));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = PlayedLifeWith(c.damage);
    Started start(bytes);
    const auto& loaded = start.game.Game()._currentLife_;
    // A row given nullptr holds an empty std::function, which tests as false. Those are the
    // not-a-number rows, where no nearest value exists and the whole file is refused.
    if (!c.expect) {
      EXPECT_EQ(loaded, nullptr);
      // Compared byte for byte, so a refused file must be neither removed nor overwritten by the
      // start.
      EXPECT_EQ(ReadBytes(start.game.DataFolderPath() / "gamedatainfo"), bytes) << "the file stays";
      continue;
    }
    // Stops the whole test on failure, not just this row, because the checks below dereference the
    // life.
    ASSERT_NE(loaded, nullptr);
    c.expect(*loaded);
    start.PlayOn();
  }
}

TEST(HostileSaveValues, EveryWholeNumberAtMinusOneOrTheLargestIntLoadsAndPlaysOn) {
  const TempFolder temp;
  // One undamaged life serves all three values. Each pass reads it and writes a separate damaged
  // file, so the damage doesn't add up.
  WriteBytes(temp / "played", PlayedLifeWith([](PalimorLife&) {}));
  for (const char* value : {"-1", "2147483647", "-2147483648"}) {
    SCOPED_TRACE(value);
    RunSchemaScript(std::string("set-ints '") + (temp / "played").string() + "' " + value + " '" +
                    (temp / "damaged").string() + "'");
    const std::string bytes = ReadBytes(temp / "damaged");
    // Confirms that the script left a file of plausible size before a game is started on it.
    ASSERT_GT(bytes.size(), 1000u);
    Started start(bytes);
    const auto& loaded = start.game.Game()._currentLife_;
    ASSERT_NE(loaded, nullptr);
    // The same bounds serve all three values, though they arrive differently: the negative ones
    // rise to the lower end and the largest int drops to the upper.
    EXPECT_GE(loaded->Hero->Age, 0);
    EXPECT_LE(loaded->Hero->Age, 500);
    EXPECT_GE(loaded->NumSexualPartners, 0);
    start.PlayOn();
  }
}

TEST(SaveValueRuleTest, NumbersGoToTheNearestSoundValueAndTextsAreCutAtAWholeCharacter) {
  using kestrum::SaveValueRule;
  // Both ends belong to the range: -2 becomes -1, while 2 stays as it is. Apply changes its
  // argument in place, so the loops work on copies of the table's values.
  const SaveValueRule range = SaveValueRule::Range(-1, 4);
  for (const auto& [in, out] : std::vector<std::pair<int32_t, int32_t>>{{INT_MIN, -1}, {-2, -1}, {2, 2}, {INT_MAX, 4}}) {
    int32_t value = in;
    range.Apply(value);
    EXPECT_EQ(value, out) << in;
  }
  // A value between members goes to the nearest, and a tie to the lower. 52 is 49 away from both 3
  // and 101 and becomes 3; 53 is 50 and 48 away and becomes 101. Likewise 108 lies 7 from both 101
  // and 115 and becomes 101.
  const SaveValueRule members = SaveValueRule::OneOf({0, 3, 101, 115});
  for (const auto& [in, out] : std::vector<std::pair<int32_t, int32_t>>{
           {-9, 0}, {1, 0}, {2, 3}, {52, 3}, {53, 101}, {101, 101}, {108, 101}, {109, 115}, {INT_MAX, 115}}) {
    int32_t value = in;
    members.Apply(value);
    EXPECT_EQ(value, out) << in;
  }
  float endless = -kInfinity;
  range.Apply(endless);
  EXPECT_EQ(endless, -1.0f);
  // Infinity still has a nearest end, but not-a-number has no order against either one, so the
  // rule throws instead of choosing.
  float nan = std::nanf("");
  EXPECT_THROW(range.Apply(nan), kestrum::SaveFormatError);

  // The bound counts bytes, not characters. Five bytes would end inside the three-byte last
  // character, so the cut moves back to 4, after the two-byte one.
  const SaveValueRule text = SaveValueRule::Text(5);
  std::string word = "ab\xC3\xA9\xE2\x82\xAC";  // "abé€": 2 + 2 + 3 bytes
  text.Apply(word);
  EXPECT_EQ(word, "ab\xC3\xA9");
  std::string shortWord = "abc";
  text.Apply(shortWord);
  EXPECT_EQ(shortWord, "abc");
}

TEST(SaveValueRuleTest, ATextIsNeverCutBetweenALetterAndWhatBelongsToIt) {
  const auto times = [](const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
  };
  const std::string acute = "\xCC\x81", cedilla = "\xCC\xA7";  // U+0301, U+0327
  // The emoji and the skin tone take four bytes each and the joiner three, which is what the
  // bounds in the table count.
  const std::string man = "\xF0\x9F\x91\xA8", woman = "\xF0\x9F\x91\xA9", joiner = "\xE2\x80\x8D";
  const std::string thumb = "\xF0\x9F\x91\x8D", skinTone = "\xF0\x9F\x8F\xBD";  // U+1F44D, U+1F3FD
  const std::string na = "\xE0\xA4\xA8", ma = "\xE0\xA4\xAE", sa = "\xE0\xA4\xB8", virama = "\xE0\xA5\x8D";
  // The cut moves back to the start of a whole group, not just of a code point. With a bound of
  // 10, the fourth three-byte character starts at byte 9 and belongs to the third, so both go and
  // 6 bytes stay. The last row is the exception, as its single group is larger than the bound: 1 +
  // 127 * 2 = 255 bytes fit, and one more mark would need 257.
  const struct {
    const char* what;
    std::string text;
    size_t bound;
    std::string kept;
  } cases[] = {
      {"e and an acute, the bound after the e", "abe" + acute, 4, "ab"},
      {"e and an acute, the bound inside the acute", "abe" + acute + "x", 4, "ab"},
      {"e and an acute that fit", "abe" + acute + "x", 5, "abe" + acute},
      {"a letter with two marks", "ae" + acute + cedilla, 5, "a"},
      {"a joined emoji cut after a joiner", "x" + man + joiner + woman, 8, "x"},
      {"a joined emoji cut before a joiner", "x" + man + joiner + woman, 6, "x"},
      {"a skin tone after its hand", "ok" + thumb + skinTone, 8, "ok"},
      {"a virama after its letter", na + ma + sa + virama, 10, na + ma},
      {"one letter with more marks than the bound: cut between two of them", "e" + times(acute, 300), 256,
       "e" + times(acute, 127)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy, because the rows are const and Apply shortens the text in place.
    std::string text = c.text;
    kestrum::SaveValueRule::Text(c.bound).Apply(text);
    EXPECT_EQ(text, c.kept);
  }
}

}  // namespace
}  // namespace lifesave
