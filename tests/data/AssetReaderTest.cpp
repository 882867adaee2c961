// The asset reader: line and cell splitting, the cell readers, the cipher against known vectors, and
// how the hub reads, skips and survives damaged assets.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/AssetCipher.h"
#include "data/CsvLines.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataFood.h"
#include "data/PalimorDataHub.h"
#include "kestrum/BuildConfig.h"
#include "platform/services/PlatformLog.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/ExpectPlatformErrors.h"

using kestrum::AssetCipher;
using kestrum::CsvLines;

namespace {

// Two digits make one byte, so "6bc1" gives the bytes 6B and C1. An odd last digit is dropped, and
// std::stoi throws when a pair does not start with a hex digit.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// Copies the views into strings so that they compare with the expected lists. The text they point
// into must still exist at the call.
std::vector<std::string> Strings(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
}

TEST(CsvLinesTest, CellsAreCutOnlyAtCommasWithAnEvenNumberOfQuotesAfterThem) {
  struct Case {
    std::string line;
    std::vector<std::string> cells;
  };
  // In the second line the comma after "a" has two quotes behind it and cuts, the one inside the
  // quotes has one and does not, and the last has none and cuts. The quotes and the padding stay
  // in the cells; removing them is left to the cell readers.
  const std::vector<Case> cases = {
      {"a,b,c", {"a", "b", "c"}},
      {"a,\"b, still b\",c", {"a", "\"b, still b\"", "c"}},
      {"\"x,y\",\"1,000\"", {"\"x,y\"", "\"1,000\""}},
      {"", {""}},
      {"a,,", {"a", "", ""}},
      // One quote after the first comma: that comma does not cut, the second does.
      {"a,b\",c", {"a,b\"", "c"}},
      {" padded , cells ", {" padded ", " cells "}},
  };
  // One vector serves every line: it holds only the cells of the last line split into it.
  std::vector<std::string_view> reused = {"left", "over"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Both overloads must agree: the one returning a new vector and the one filling a vector that
    // still holds earlier cells.
    EXPECT_EQ(Strings(CsvLines::SplitCells(c.line)), c.cells);
    CsvLines::SplitCells(c.line, reused);
    EXPECT_EQ(Strings(reused), c.cells);
  }
}

TEST(CsvLinesTest, LinesEndAtEveryLineFeedAndAFinalLineFeedAddsNoLine) {
  EXPECT_EQ(Strings(CsvLines::SplitLines("h\na\nb\n")), (std::vector<std::string>{"h", "a", "b"}));
  // The carriage return stays at the end of the line, so the cell readers have to cope with it, as
  // the next test shows for "\r" and "42\r".
  EXPECT_EQ(Strings(CsvLines::SplitLines("h\r\na\r\n")), (std::vector<std::string>{"h\r", "a\r"}));
  EXPECT_EQ(Strings(CsvLines::SplitLines("h\n\nb")), (std::vector<std::string>{"h", "", "b"}));
  // An empty text has no lines at all, whereas an empty line, in the test above, has one empty
  // cell.
  EXPECT_TRUE(CsvLines::SplitLines("").empty());
  // The plain splitter cuts inside quotes too; the quote-aware one keeps a quoted cell whole.
  EXPECT_EQ(CsvLines::SplitLines("h\n\"a\nb\"\n").size(), 3u);
  EXPECT_EQ(Strings(CsvLines::SplitLinesOutsideQuotes("h\n\"a\nb\",c\nd\n")),
            (std::vector<std::string>{"h", "\"a\nb\",c", "d"}));
}

TEST(CsvLinesTest, SafeStringAndSafeIntReadCellsAsTheLoadersDo) {
  // White space around the quotes goes, the space inside the name stays.
  EXPECT_EQ(PalimorDataHub::GetSafeString("  \"New York\" "), "New York");
  // Every quote is dropped, so a doubled quote does not become a single one as it would in
  // ordinary CSV.
  EXPECT_EQ(PalimorDataHub::GetSafeString("\"a\"\"b\""), "ab");
  EXPECT_EQ(PalimorDataHub::GetSafeString("\r"), "");
  // The whole trimmed cell must be a number that fits an int, or the result is 0: "12abc" does not
  // give 12, and 99999999999 is too large. Quotes are not removed here, unlike in GetSafeString,
  // so a quoted 5 is also 0.
  const std::vector<std::pair<std::string, int>> ints = {
      {"", 0},    {"   ", 0},   {" 42 ", 42}, {"-7", -7}, {"+3", 3},          {"42\r", 42},
      {"4 2", 0}, {"12abc", 0}, {"3.5", 0},   {"+-1", 0}, {"99999999999", 0}, {"\"5\"", 0},
  };
  for (const auto& [cell, value] : ints) {
    SCOPED_TRACE("\"" + cell + "\"");
    EXPECT_EQ(PalimorDataHub::GetSafeInt(cell), value);
  }
}

// NIST SP 800-38A, F.2.5 (CBC-AES256), with the PKCS #7 block that padding adds.
const std::string kNistKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const std::string kNistIv = "000102030405060708090a0b0c0d0e0f";
const std::string kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
// Five blocks for four blocks of plain text: the plain text is 64 bytes, a multiple of 16, and the
// padding then adds a whole block, giving 80.
const std::string kNistCipherPadded =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"
    "3f461796d6b0d6b2e0c2a72b4d80e644";

// Both directions are compared with the published bytes. A round trip alone would also pass if
// both had the same mistake.
TEST(AssetCipherTest, KnownAes256CbcVectorDeciphersAndEnciphers) {
  const auto plain =
      AssetCipher::AesCbcDecrypt(FromHex(kNistKey), FromHex(kNistIv), FromHex(kNistCipherPadded));
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(*plain, FromHex(kNistPlain));
  EXPECT_EQ(AssetCipher::AesCbcEncrypt(FromHex(kNistKey), FromHex(kNistIv), FromHex(kNistPlain)),
            FromHex(kNistCipherPadded));
}

TEST(AssetCipherTest, KnownAssetTextDeciphersUnderTheFirst32LettersOfTheKeyString) {
  // Made with another AES implementation: Base64(IV + cipher text), key "abc...ABCDEF".
  const std::string asset = "Dw4NDAsKCQgHBgUEAwIBAJMWxKzc097GrZjUeAys5PtIwo3WzN/sNQynGOveuz1i";
  // The asset's 64 Base64 letters hold 48 bytes: 16 for the IV and 32 of cipher text, which is the
  // 20 bytes of plain text padded to two blocks.
  EXPECT_EQ(AssetCipher::DecipherAsset(asset, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJK"),
            std::optional<std::string>("Name,Code\nFrance,fr\n"));
  // Only the first 32 letters are the key: the last five do not matter.
  EXPECT_TRUE(AssetCipher::DecipherAsset(asset, "abcdefghijklmnopqrstuvwxyzABCDEFzzzzz").has_value());
  // A line break in the Base64 text is skipped.
  EXPECT_TRUE(AssetCipher::DecipherAsset(asset.substr(0, 20) + "\n" + asset.substr(20),
                                         "abcdefghijklmnopqrstuvwxyzABCDEFGHIJK")
                  .has_value());
}

TEST(AssetCipherTest, WrongKeyOrDamagedTextFailsWithoutAResult) {
  const std::string key = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJK";
  const std::string asset = "Dw4NDAsKCQgHBgUEAwIBAJMWxKzc097GrZjUeAys5PtIwo3WzN/sNQynGOveuz1i";
  struct Case {
    const char* what;
    std::string text;
    std::string keyString;
  };
  // Each case must be turned down at some stage. Dropping three letters leaves 61, which is no
  // whole number of groups. The cut at 32 bytes keeps the IV and one valid cipher block, but that
  // block deciphers to "Name,Code\nFrance", whose last byte is no padding length. A bare IV has
  // nothing to decipher, and the empty text fails here although Base64 alone accepts it.
  const std::vector<Case> cases = {
      {"wrong key", asset, "ZTheLxhoYrAqgQpPtzoNIyXhqQmAvXCDkeFGg"},
      {"key string too short", asset, "short"},
      {"character outside Base64", asset.substr(0, 10) + "!" + asset.substr(11), key},
      {"cut in the middle of a group", asset.substr(0, asset.size() - 3), key},
      {"cut at a block boundary", AssetCipher::Base64Encode(AssetCipher::Base64Decode(asset)->substr(0, 32)),
       key},
      {"only an IV", AssetCipher::Base64Encode(std::string(16, 'x')), key},
      {"data after padding", AssetCipher::Base64Encode("ab") + "AAAA", key},
      {"empty", "", key},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(AssetCipher::DecipherAsset(c.text, c.keyString).has_value());
  }
}

TEST(AssetCipherTest, Base64RoundTripsEveryLengthAndRejectsMisplacedPadding) {
  std::string bytes;
  // The first round tests the empty string, since a byte is added only after the comparison.
  // Lengths 0 to 39 meet each remainder of 3, and so each amount of padding, many times, and the
  // multiples of 37 bring in bytes above 127.
  for (int length = 0; length < 40; ++length) {
    SCOPED_TRACE(length);
    EXPECT_EQ(AssetCipher::Base64Decode(AssetCipher::Base64Encode(bytes)), bytes);
    bytes.push_back(static_cast<char>(length * 37));
  }
  EXPECT_EQ(AssetCipher::Base64Encode("Man"), "TWFu");
  EXPECT_EQ(AssetCipher::Base64Encode("Ma"), "TWE=");
  // One letter carries only 6 bits, too few for a byte, so three padding signs are never valid.
  EXPECT_FALSE(AssetCipher::Base64Decode("T===").has_value());
  // Padding may only end a group; here a letter follows it.
  EXPECT_FALSE(AssetCipher::Base64Decode("TW=u").has_value());
}

TEST(AssetCipherTest, Base64DecodesWholeGroupsAndReadsWhiteSpacePaddingAndBadBytesWhereverTheyStand) {
  // Twenty groups, 80 letters, so that white space and faults can also stand behind or between
  // long runs of good text.
  const std::string man20 = [] {
    std::string text;
    for (int i = 0; i < 20; ++i)
      text += "TWFu";
    return text;
  }();
  const std::string man20Plain = [] {
    std::string text;
    for (int i = 0; i < 20; ++i)
      text += "Man";
    return text;
  }();
  struct Case {
    std::string text;
    std::optional<std::string> bytes;
  };
  // White space is skipped wherever it stands, even between two padding signs or inside a group,
  // as after letter 41 of the long text. Otherwise the text must be whole groups of four: missing
  // padding, surplus padding and letters after padding all fail. The last text passes its length
  // because a plain literal would end before the zero byte.
  const std::vector<Case> cases = {
      {"", ""},
      {" \r\n\t", ""},
      {"TWFu", "Man"},
      {"TWFuTWE=", "ManMa"},
      {"TWFuTQ==", "ManM"},
      {"TW Fu", "Man"},
      {"TWFu\nTWFu", "ManMan"},
      {"\r\n TWFu \t", "Man"},
      {"TWE =", "Ma"},
      {"TQ= =", "M"},
      {"TWE=\n", "Ma"},
      {man20 + "\n" + man20, man20Plain + man20Plain},
      {man20.substr(0, 41) + " " + man20.substr(41), man20Plain},
      {man20 + "TW!u" + man20, std::nullopt},
      {man20 + "TW-u", std::nullopt},
      {man20 + "TWF", std::nullopt},
      {"TWFuT", std::nullopt},
      {"TWFu=", std::nullopt},
      {"TWE==", std::nullopt},
      {"TWE=TWFu", std::nullopt},
      {"TWE= TWFu", std::nullopt},
      {"TWFu\x80", std::nullopt},
      {std::string("TWF\0", 4), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // An empty result and no result are different here: "" decodes to zero bytes, while a bad text
    // gives nullopt.
    EXPECT_EQ(AssetCipher::Base64Decode(c.text), c.bytes);
  }
}

TEST(AssetCipherTest, Utf8CheckFindsEveryBadSequenceBetweenRunsOfAscii) {
  struct Case {
    std::string sequence;
    bool valid;
  };
  // The pairs mark the limits of UTF-8: F4 8F BF BF is the last code point, U+10FFFF, and F4 90 80
  // 80 lies just above it. The other bad ones are cut short, have a continuation byte without a
  // lead byte, are overlong, encode a surrogate, or use FF, which never occurs.
  const std::vector<Case> cases = {
      {"\xC3\xA9", true},
      {"\xE2\x82\xAC", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xF4\x8F\xBF\xBF", true},
      {"\xC3\xA9\xE2\x82\xAC", true},
      {"\xC3", false},
      {"\xE2\x82", false},
      {"\x80", false},
      {"\xC3\xA9\x80", false},
      {"\xC0\xAF", false},
      {"\xED\xA0\x80", false},
      {"\xF4\x90\x80\x80", false},
      {"\xFF", false},
  };
  for (const auto& c : cases) {
    // Every place against the eight-byte steps over ASCII, at the end of the text or before more.
    for (size_t before = 0; before < 18; ++before) {
      // Text behind the sequence matters for the short ones: C3 is bad at the very end and equally
      // bad before "a", which is no continuation byte. In all, the 13 sequences are tried in 18
      // places with 3 endings, 702 texts.
      for (const char* after : {"", "a", "abcdefghij"}) {
        const std::string text = std::string(before, 'x') + c.sequence + after;
        // PrintToString is used because the text may be invalid UTF-8.
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(AssetCipher::IsValidUtf8(text), c.valid);
      }
    }
  }
  EXPECT_TRUE(AssetCipher::IsValidUtf8(""));
  // A zero byte is valid UTF-8 and does not end the text, so the length is passed explicitly.
  EXPECT_TRUE(AssetCipher::IsValidUtf8(std::string("nul \0 inside", 13)));
}

TEST(AssetCipherTest, DecipheredTextMustBeUtf8) {
  const std::string key = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJK";
  const std::string iv(16, '\x01');
  EXPECT_TRUE(AssetCipher::DecipherAsset(*AssetCipher::EncipherAsset("Piña colada, Zürich", key, iv), key));
  // The key and the padding are right here, so only the UTF-8 check can reject the text: 28 is not
  // a continuation byte after C3.
  EXPECT_FALSE(AssetCipher::DecipherAsset(*AssetCipher::EncipherAsset("bad \xC3\x28 byte", key, iv), key));
  EXPECT_FALSE(AssetCipher::IsValidUtf8("\xC0\xAF"));      // overlong "/"
  EXPECT_FALSE(AssetCipher::IsValidUtf8("\xED\xA0\x80"));  // a surrogate
  EXPECT_TRUE(AssetCipher::IsValidUtf8("\xF0\x9F\x98\x80"));
}

class HubReaderTest : public CatalogueTest {};

TEST_F(HubReaderTest, HeaderIsNeverARecordEvenWhenItLooksLikeOne) {
  // Set takes plain text and serves it enciphered; SetRaw, used further down, serves the text
  // exactly as given.
  assets->Set("ENC_food", "pizza,5,1\nsushi,3,2\n");
  const auto& foods = PalimorDataHub::GetAllFoods();
  // The first line is dropped by its position, not its content: of two lines that both look like
  // records only the second remains.
  ASSERT_EQ(foods.size(), 1u);
  EXPECT_EQ(foods[0]->Name, "sushi");
}

TEST_F(HubReaderTest, SetWithOnlyItsHeaderIsEmptyAndReadAgainAtTheNextLookup) {
  assets->Set("ENC_food", "Name,Commonness,SicknessProbability\n");
  EXPECT_EQ(PalimorDataHub::GetRandomFood(), nullptr);
  EXPECT_EQ(PalimorDataHub::GetRandomFood(), nullptr);
  // One request for each of the two lookups: a set without records does not count as loaded. The
  // price is a new read at every lookup while the asset stays that way.
  EXPECT_EQ(assets->RequestCount("ENC_food"), 2);

  assets->Set("ENC_food", "Name,Commonness,SicknessProbability\ngrits,1,1\n");
  ASSERT_NE(PalimorDataHub::GetRandomFood(), nullptr);
  EXPECT_EQ(PalimorDataHub::GetRandomFood()->Name, "grits");
  EXPECT_EQ(assets->RequestCount("ENC_food"), 3);  // loaded once it held a record
}

TEST_F(HubReaderTest, CarriageReturnLineEndsReadTheSameAsLineFeeds) {
  // The list is copied, not referenced, because it is compared after UnloadAllSets has dropped the
  // loaded sets.
  const auto lf = PalimorDataHub::GetAllCountries();
  ASSERT_FALSE(lf.empty());
  std::string crlfCountries;
  // Every line feed of the fixture becomes a carriage return and a line feed; all other characters
  // are copied unchanged.
  for (char c : TestAssets::Fixture("countries.csv"))
    crlfCountries += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string crlfNames;
  for (char c : TestAssets::Fixture("names.csv"))
    crlfNames += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // The countries are already loaded at this point, so without the unload the next lookup would
  // return them again and the new texts would not be read.
  PalimorDataHub::UnloadAllSets();
  assets->Set("ENC_countries", crlfCountries);
  assets->Set("ENC_names", crlfNames);
  const auto crlf = PalimorDataHub::GetAllCountries();
  ASSERT_EQ(crlf.size(), lf.size());
  for (size_t i = 0; i < lf.size(); ++i) {
    SCOPED_TRACE(lf[i]->Code);
    // Description lists every column by name; the lists are compared whole.
    EXPECT_EQ(crlf[i]->Description(), lf[i]->Description());
    EXPECT_EQ(crlf[i]->Cities, lf[i]->Cities);
    EXPECT_EQ(crlf[i]->MaleNames, lf[i]->MaleNames);
    EXPECT_EQ(crlf[i]->FemaleNames, lf[i]->FemaleNames);
    EXPECT_EQ(crlf[i]->LastNames, lf[i]->LastNames);
  }
  // The extra carriage returns must not be reported as faults either, for instance as bad numbers
  // in the last column.
  EXPECT_TRUE(PalimorDataHub::ReadProblems().empty());
}

TEST_F(HubReaderTest, ShortBlankAndBadLinesKeepTheRecordsBeforeThem) {
  assets->Set("ENC_food",
              "Name,Commonness,SicknessProbability\n"
              "poutine,5,1\n"
              "grits\n"         // short: the missing cells read as 0
              "\n"              // blank: a record of empty cells
              "tripe,lots,2\n"  // a bad number reads as 0
              "caviar,2,1\n");
  const auto& foods = PalimorDataHub::GetAllFoods();
  // The five lines after the header give five records: a faulty line keeps its place in the list,
  // so the index of a record still follows from its line.
  ASSERT_EQ(foods.size(), 5u);
  EXPECT_EQ(foods[0]->Name, "poutine");
  EXPECT_EQ(foods[0]->CommonnessScore, 5);
  EXPECT_EQ(foods[1]->Name, "grits");
  EXPECT_EQ(foods[1]->SicknessProbabilityScore, 0);
  EXPECT_EQ(foods[2]->Name, "");
  EXPECT_EQ(foods[3]->CommonnessScore, 0);
  // A bad number spoils only its own cell; the next cell of the same line is still read as 2.
  EXPECT_EQ(foods[3]->SicknessProbabilityScore, 2);
  EXPECT_EQ(foods[4]->Name, "caviar");
  // Each fault is reported with its line, so the data check can name it.
  std::vector<std::string> problems;
  for (const auto& problem : PalimorDataHub::ReadProblems())
    problems.push_back(problem.Describe());
  // One problem for each faulty line, in file order; the two good lines add none.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0].rfind("ENC_food line 3", 0), 0u) << problems[0];
  EXPECT_EQ(problems[1].rfind("ENC_food line 4", 0), 0u) << problems[1];
  // Columns count from 0, so column 1 is the second cell, Commonness, where "lots" stands.
  EXPECT_EQ(problems[2].rfind("ENC_food line 5 column 1", 0), 0u) << problems[2];
}

TEST_F(HubReaderTest, AssetThatCannotBeReadLeavesTheSetEmptyAndIsTriedAgain) {
  kestrum::PlatformLog::SetQuiet(true);
  const std::string plain = TestAssets::Fixture("food.csv");
  // A well-formed asset under a key that is not the hub's own: its Base64 and its length are fine,
  // and it fails only when it is deciphered.
  const auto foreign =
      AssetCipher::EncipherAsset(plain, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJK", std::string(16, '\x07'));
  struct Case {
    const char* what;
    std::optional<std::string> served;
  };
  const std::vector<Case> cases = {
      {"enciphered under another key", foreign},
      {"damaged Base64", foreign->substr(0, 30) + "#" + foreign->substr(31)},
      {"not enciphered at all", plain},
      {"missing", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    kestrum::testing_support::ExpectPlatformErrors expected;
    // Every case starts with nothing loaded and no failure already reported, so the problem found
    // at the end belongs to this case.
    PalimorDataHub::UnloadAllSets();
    if (c.served)
      assets->SetRaw("ENC_food", *c.served);
    else
      assets->Remove("ENC_food");
    // The counter keeps running through all the cases, so only its growth is compared.
    const int before = assets->RequestCount("ENC_food");
    EXPECT_EQ(PalimorDataHub::GetRandomFood(), nullptr);
    EXPECT_TRUE(PalimorDataHub::GetAllFoods().empty());
    // GetRandomFood and GetAllFoods each ask for the asset once, since a failed read is not
    // remembered as a loaded set.
    EXPECT_EQ(assets->RequestCount("ENC_food"), before + 2);
    ASSERT_FALSE(PalimorDataHub::ReadProblems().empty());
    EXPECT_EQ(PalimorDataHub::ReadProblems().front().Asset, "ENC_food");
  }
  kestrum::PlatformLog::SetQuiet(false);
}

TEST_F(HubReaderTest, AnAssetThatCannotBeReadIsReportedOnceHoweverOftenItIsLookedUp) {
  kestrum::PlatformLog::SetQuiet(true);
  kestrum::testing_support::ExpectPlatformErrors expected;
  PalimorDataHub::UnloadAllSets();
  assets->SetRaw("ENC_food", "not Base64 at all");
  // Each of the hundred lookups tries the asset again and fails, yet the log and the problem list
  // below get one entry, so a lookup repeated during play does not flood them.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(PalimorDataHub::GetRandomFood(), nullptr);
  EXPECT_EQ(expected.Errors(), std::vector<std::string>{"data asset ENC_food does not decipher"});
  EXPECT_EQ(PalimorDataHub::ReadProblems().size(), 1u);
  // Once the sets are unloaded (new resources, say), a failure is news again.
  PalimorDataHub::UnloadAllSets();
  EXPECT_EQ(PalimorDataHub::GetRandomFood(), nullptr);
  // The first error is still in the list, so the second one comes from the lookup after the
  // unload.
  EXPECT_EQ(expected.Errors().size(), 2u);
  kestrum::PlatformLog::SetQuiet(false);
}

TEST_F(HubReaderTest, AssetTableListsAllThirtyThreeAssetsOnce) {
  const auto& table = PalimorDataHub::AssetTable();
  // An asset added to or taken from the table changes this number, so the test has to be updated
  // with it.
  ASSERT_EQ(table.size(), 33u);
  std::set<std::string_view> names;
  for (const auto& entry : table) {
    SCOPED_TRACE(std::string(entry.AssetName));
    // insert reports false for a name that is already there, which makes the loop fail on a
    // duplicate.
    EXPECT_TRUE(names.insert(entry.AssetName).second);
    // The flag and the name must agree: an asset is marked as enciphered exactly when its name
    // starts with "ENC_".
    EXPECT_EQ(entry.Enciphered, entry.AssetName.rfind("ENC_", 0) == 0);
    // An entry has both functions or neither, so code that has found one of them may call the
    // other.
    EXPECT_EQ(entry.Load == nullptr, entry.Count == nullptr);
  }
  EXPECT_EQ(table.front().AssetName, "ENC_countries");
  // Together with the first entry this pins the table's order; index 22 is the 23rd entry.
  EXPECT_EQ(table[22].AssetName, "vrk_car-parts");
  // A loaded set counts its records through the table.
  for (const auto& entry : table) {
    if (entry.AssetName != "ENC_food") continue;
    // Count only reports what is loaded and does not load by itself: it is 0 until Load has run,
    // then 3 for the records of the food fixture.
    EXPECT_EQ(entry.Count(), 0u);
    entry.Load();
    EXPECT_EQ(entry.Count(), 3u);
  }
}

}  // namespace
