// The exact bytes of whole game records in the life save file, and how the occupation union and
// the loan terms read what they are given.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataMovie.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/PalimorSimCarRepair.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PalimorSimSocialMedia.h"
#include "model/PalimorSimWorld.h"
#include "model/loanTerms.h"
#include "save/BelongingRecords.h"
#include "save/CatalogueRecords.h"
#include "save/HealthRecords.h"
#include "save/LifeRecords.h"
#include "save/LifeSaveFile.h"
#include "save/OccupationRecords.h"
#include "save/PastRecords.h"
#include "save/PersonRecords.h"
#include "save/PlaceRecords.h"
#include "save/SaveFile.h"
#include "save/SaveFormatError.h"
#include "tests/save/LifeBuilders.h"
#include "tests/save/SaveTestBytes.h"

namespace lifesave {
namespace {

using savetest::Hex;
using savetest::Str;
using savetest::ToHex;

// One record and the bytes it must give. The record is built by a function that runs inside the
// checking loop, under that case's trace, so a mismatch is reported with the case's name. The
// expected bytes are fixed text, not taken from the writer, so a change of key name, order or
// number form shows up here as a changed file format.
struct RecordCase {
  const char* name;
  std::function<std::string()> encode;
  std::string expected;
};

TEST(LifeRecordBytes, SmallRecordsAreWrittenExactly) {
  // Each expected text starts with the map header, then key and value in turn. Members the case
  // leaves unset still have to appear, because the header counts them. Reordering, renaming or
  // leaving out an entry breaks the comparison even where a reader could still cope with the
  // result.
  const std::vector<RecordCase> cases = {
      {"name Ana Ruiz",
       [] {
         // Only two of the four members are set. The header 84 promises four entries all the same,
         // and the two flags left alone follow as C2, which is false.
         auto name = std::make_shared<PalimorSimPersonName>();
         name->FirstName = "Ana";
         name->LastName = "Ruiz";
         return kestrum::EncodeSave(name);
       },
       Hex("84 A9 46 69 72 73 74 4E 61 6D 65 A3 41 6E 61 A8 4C 61 73 74 4E 61 6D 65 A4 52 75 69 7A AD 52 65 "
           "76 65 72 73 65 "
           "73 4E 61 6D 65 73 C2 A8 49 73 43 75 73 74 6F 6D C2")},
      {"social-media account",
       [] {
         // Small whole numbers take one byte with no type byte before them: 100 followers are the
         // single byte 64. The count left unset is written as 00, not as nil.
         auto account = std::make_shared<PalimorSimSocialMedia>();
         account->YearsOnSocialMedia = 1;
         account->Posts = 2;
         account->Followers = 100;
         return kestrum::EncodeSave(account);
       },
       Hex("84 B2 59 65 61 72 73 4F 6E 53 6F 63 69 61 6C 4D 65 64 69 61 01 A5 50 6F 73 74 73 02 A9 46 6F 6C "
           "6C 6F 77 65 72 "
           "73 64 AD 44 72 75 6E 6B 50 69 63 74 75 72 65 73 00")},
      {"world in peace", [] { return kestrum::EncodeSave(std::make_shared<PalimorSimWorld>()); },
       Hex("81 A3 57 61 72 C0")},
      {"movie Night",
       [] {
         // The header 82 announces two entries: the five-letter title follows its key as A5 and
         // its letters, and the genre is the bare byte 04.
         auto movie = std::make_shared<PalimorDataMovie>();
         movie->Title = "Night";
         movie->Genre = 4;
         return kestrum::EncodeSave(movie);
       },
       Hex("82 A5 54 69 74 6C 65 A5 4E 69 67 68 74 A5 47 65 6E 72 65 04")},
      {"death by murder at 40",
       [] {
         // Nine entries, of which three are set here. The five possible causes are records that
         // this death does not have, so each is C0, while the unset amount at the end is a number
         // and is written as a float zero, CA 00 00 00 00. The pronoun placeholder goes into the
         // file unreplaced.
         auto death = std::make_shared<PalimorSimDeath>();
         death->DeathType = 3;
         death->DescriptiveSentence = "<pronoun> was murdered.";
         death->AgeAtDeath = 40;
         return kestrum::EncodeSave(death);
       },
       Hex("89 A9 44 65 61 74 68 54 79 70 65 03 B3 44 65 73 63 72 69 70 74 69 76 65 53 65 6E 74 65 6E 63 65 "
           "B7 3C 70 72 6F 6E "
           "6F 75 6E 3E 20 77 61 73 20 6D 75 72 64 65 72 65 64 2E AC 4F 76 65 72 64 6F 73 65 44 72 75 67 C0 "
           "AC 46 61 74 61 6C "
           "44 69 73 65 61 73 65 C0 AC 4B 69 6C 6C 65 72 41 6E 69 6D 61 6C C0 B0 46 61 74 61 6C 57 69 74 63 "
           "68 52 65 6D 65 64 "
           "79 C0 B3 46 61 74 61 6C 50 6C 61 73 74 69 63 53 75 72 67 65 72 79 C0 AA 41 67 65 41 74 44 65 61 "
           "74 68 28 AB 49 6E "
           "68 65 72 69 74 65 6E 63 65 CA 00 00 00 00")},
      {"accident repair of 500",
       [] {
         // Shows the two kinds of unset member side by side: the type is a number and becomes 00,
         // while the part and its term are absent and become C0. The cost of 500 is a four-byte
         // float, 43 FA 00 00, after its type byte CA.
         auto repair = std::make_shared<PalimorSimCarRepair>();
         repair->Cost = 500.0f;
         return kestrum::EncodeSave(repair);
       },
       Hex("84 A4 54 79 70 65 00 A4 43 6F 73 74 CA 43 FA 00 00 A4 50 61 72 74 C0 AE 42 72 6F 6B 65 6E 50 61 "
           "72 74 54 65 72 "
           "6D C0")},
      {"car dealer Ace Motors",
       [] {
         // Both coefficients are single-precision floats. 1.0 is exactly 3F 80 00 00, but 1.1 has
         // no exact form and is rounded to 3F 8C CC CD, so passing it through a double and writing
         // that would change both the header and the length.
         auto company = std::make_shared<PalimorSimCompany>();
         company->CompanyType = 11;
         company->CompanyName = "Ace Motors";
         company->CompensationCoef = 1.0f;
         company->ProfitMarginCoef = 1.1f;
         return kestrum::EncodeSave(company);
       },
       Hex("84 AB 43 6F 6D 70 61 6E 79 54 79 70 65 0B AB 43 6F 6D 70 61 6E 79 4E 61 6D 65 AA 41 63 65 20 4D "
           "6F 74 6F 72 73 "
           "B0 43 6F 6D 70 65 6E 73 61 74 69 6F 6E 43 6F 65 66 CA 3F 80 00 00 B0 50 72 6F 66 69 74 4D 61 72 "
           "67 69 6E 43 6F 65 "
           "66 CA 3F 8C CC CD")},
      {"mortgage terms",
       [] {
         // The terms are a plain value, not a record behind a shared pointer like the others here,
         // so the codec is called directly on a writer and the finished bytes are taken out of it.
         // The result is a bare map of three entries, as it stands inside a loan.
         kestrum::MessagePackWriter w;
         kestrum::SaveCodec<loanTerms>::Write(w, loanTerms{0.04f, 30, 0.10f});
         return w.TakeBytes();
       },
       Hex("83") + Str("InterestRate") + Hex("CA 3D 23 D7 0A") + Str("Years") + Hex("1E") +
           Str("DownPaymentPercent") + Hex("CA 3D CC CC CD")},
      {"bank balance of -1500",
       [] {
         // A float keeps its float form even when it holds a whole number: -1500 is CA C4 BB 80 00
         // and is not shortened to an integer. AB is the header of the eleven-letter key, spelled
         // out here beside its text.
         auto finances = std::make_shared<PalimorSimFinances>();
         finances->BankBalance = -1500.0f;
         return kestrum::EncodeSave(finances);
       },
       Hex("81 AB") + "BankBalance" + Hex("CA C4 BB 80 00")},
      {"gym visit at 23",
       [] {
         // The age 23 is the single byte 17 in hex. The scenario is stored by its name as text, so
         // that name is part of the file.
         return kestrum::EncodeSave(std::make_shared<PalimorScenarioTimestamp>("PalimorScenarioGym", 23));
       },
       Hex("82") + Str("ScenarioName") + Str("PalimorScenarioGym") + Str("HeroAge") + Hex("17")},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both sides are turned into hex text first, so that a failure prints readable bytes instead
    // of raw binary.
    EXPECT_EQ(ToHex(c.encode()), ToHex(c.expected));
  }
}

// A past in which nothing has happened yet still writes its ten lists, each as the empty list 90
// and not as nil. With the two birth scores that makes twelve entries, the header 8C.
TEST(LifeRecordBytes, NewbornPastIsTwelveEntriesWithEmptyLists) {
  auto past = std::make_shared<PalimorSimPast>();
  past->IntelligenceAtBirth = 50;
  past->AppearanceAtBirth = 60;
  std::string expected =
      Hex("8C") + Str("IntelligenceAtBirth") + Hex("32") + Str("AppearanceAtBirth") + Hex("3C");
  // The order of these names is the order in the file, since the whole text is compared at the
  // end.
  for (const char* list : {"ExLoverArray", "ExChildArray", "StudentHistoryArray", "EmployeeHistoryArray",
                           "MilitaryHistoryArray", "PrisonerHistoryArray", "OpenCrimeArray",
                           "DiseaseHistoryArray", "AddictionHistoryArray", "EmigrationHistoryArray"}) {
    expected += Str(list) + Hex("90");
  }
  const std::string bytes = kestrum::EncodeSave(past);
  // The size can be worked out by hand: one byte for the map header, then for each of the twelve
  // entries one byte of key header and one byte of value, 24 in all, and 215 letters of keys. 1 +
  // 24 + 215 = 240. This holds because no key reaches 32 letters, where the header grows to two
  // bytes.
  EXPECT_EQ(bytes.size(), 240u);
  EXPECT_EQ(ToHex(bytes), ToHex(expected));
}

TEST(LifeRecordBytes, MapsBeginWithTheirHeaderAndFirstKey) {
  const auto life = MakeRichLife();
  const std::string lifeBytes = LifeSaveFile::Encode(life);
  struct Start {
    const char* name;
    std::string bytes;
    std::string expected;
  };
  // Checks the start of each record only: the entry count and, for most, the first key. Maps of
  // more than 15 entries need the three-byte header, so DE 00 43 is 67 entries for the life and DE
  // 00 17 is 23 for the hero. A member added to one of these records changes its count here. An
  // occupation held by a person is a pair, 92, of a five-byte key and a map, whereas one in the
  // past's employee list is the map alone, because the list already fixes its type.
  const std::vector<Start> starts = {
      // The life, then its screen-refresh object and the life log's first entry.
      {"life", lifeBytes,
       Hex("DE 00 43") + Str("LifeInterface") + Hex("81") + Str("T1ButtonState") + Hex("02") +
           Str("LifeLog") + Hex("85") + Str("BlankLineQueued") + Hex("C3")},
      {"hero", kestrum::EncodeSave(life->Hero), Hex("DE 00 17 A4") + "Name"},
      {"child", kestrum::EncodeSave(life->ChildArray[0]), Hex("DE 00 20 B2") + "RelationshipStatus"},
      {"lover", kestrum::EncodeSave(life->Lover), Hex("DE 00 27 AF") + "RelationshipAge"},
      {"parent", kestrum::EncodeSave(life->Mother), Hex("DE 00 20 B4") + "RelationshipStrength"},
      {"place", kestrum::EncodeSave(life->Hero->PlaceOfResidence), Hex("DE 00 12 A4") + "City"},
      {"employed partner", kestrum::EncodeSave(life->Lover->Occupation),
       Hex("92 D2 00 00 00 00 8D AE") + "YearsCompleted"},
      {"student hero", kestrum::EncodeSave(life->Hero->Occupation), Hex("92 D2 00 00 00 03 8A")},
      {"soldier child", kestrum::EncodeSave(life->ChildArray[0]->Occupation), Hex("92 D2 00 00 00 01 8B")},
      {"prisoner mother", kestrum::EncodeSave(life->Mother->Occupation), Hex("92 D2 00 00 00 02 8A")},
      {"past employment, no union", kestrum::EncodeSave(life->Past->EmployeeHistoryArray[0]),
       Hex("8D AE") + "YearsCompleted"},
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.name);
    // A record shorter than its expected start ends the test here, so the later starts and the key
    // checks below are not reached.
    ASSERT_GE(s.bytes.size(), s.expected.size());
    EXPECT_EQ(ToHex(s.bytes.substr(0, s.expected.size())), ToHex(s.expected));
  }
  // Keys of 32 bytes and more take the two-byte str header.
  EXPECT_NE(lifeBytes.find(Hex("D9 21") + "DeterministicEmigrationPlaceArray"), std::string::npos);
  EXPECT_NE(lifeBytes.find(Hex("D9 24") + "AgeAtLastTurnDownChildCollegeTuition"), std::string::npos);
  // The key and its value are searched for as one piece, so a false flag elsewhere in the life
  // cannot satisfy the check. The place in the file is not checked.
  EXPECT_NE(lifeBytes.find(Str("AtLeastOneScenarioWithChoicesShown") + Hex("C2")), std::string::npos);
}

TEST(LifeRecordBytes, PopulationPastTheIntRangeKeepsItsValue) {
  // The values sit on the edges of 32 bits: 2147483648 is one more than a signed int holds,
  // 4294967295 is the largest unsigned one, and 4294967296 would become 0 if only its low 32 bits
  // were kept.
  for (int64_t population :
       {int64_t{2147483648LL}, int64_t{4294967295LL}, int64_t{4294967296LL}, int64_t{8'100'000'000LL}}) {
    SCOPED_TRACE(population);
    auto country = MakeCountry("Bigland", "bg", population);
    const auto back = kestrum::DecodeSave<PalimorDataCountry>(kestrum::EncodeSave(country));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Population, population);
  }
  // The round trip alone would pass if writer and reader agreed on some other form. Here the
  // expected entry is built from the key and what WriteInt gives for the number, so the population
  // must be written as an ordinary integer.
  kestrum::MessagePackWriter w;
  w.WriteInt(4294967296LL);
  EXPECT_NE(
      kestrum::EncodeSave(MakeCountry("Bigland", "bg", 4294967296LL)).find(Str("Population") + std::string(w.Bytes())),
      std::string::npos);
}

TEST(LifeRecordBytes, LogCategoryIsAnyInteger) {
  auto log = std::make_shared<PalimorLifeLog>();
  // The number is cast in and cast out again, so the test depends on no named category. The codec
  // has to carry the bare number, here as the single byte 07.
  log->LifeLogCategory = static_cast<PalimorLifeLog::LogCategory>(7);
  log->EntireLogHistory = {"0", "", "I was born."};
  const std::string bytes = kestrum::EncodeSave(log);
  EXPECT_NE(bytes.find(Str("LifeLogCategory") + Hex("07")), std::string::npos);
  const auto back = kestrum::DecodeSave<PalimorLifeLog>(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(static_cast<int>(back->LifeLogCategory), 7);
  EXPECT_EQ(back->EntireLogHistory, log->EntireLogHistory);
}

TEST(LifeRecordBytes, LogLinesReadAsTheTextsOfAListAndKeepTheirBound) {
  // The start of a log with a single entry. Each case appends its own value to it, which completes
  // the map.
  const std::string key = Hex("81") + Str("EntireLogHistory");
  const std::string longLine(5000, 'a');
  // The bound (4096 bytes) falls inside the two bytes of the last letter.
  const std::string accentAtBound = std::string(4095, 'b') + "\xC3\xA9";
  struct LogCase {
    const char* name;
    std::string value;
    LifeLogHistory expected;
  };
  // Unlike nil among records, nil among lines is kept as an empty line, so four values give four
  // lines and the order and count stay as written. A line over 4096 bytes is cut, but not through
  // a letter: 4095 letters and a two-byte one make 4097 bytes, so the cut falls back to 4095. The
  // byte FF is replaced by the three bytes EF BF BD, and the lines after it must be unharmed.
  const std::vector<LogCase> cases = {
      {"nil", Hex("C0"), {}},
      {"no lines", Hex("90"), {}},
      {"nil and empty lines", Hex("94 C0 A0") + Str("0") + Hex("C0"), {"", "", "0", ""}},
      {"letters beyond ASCII", Hex("92") + Str("Zo\xC3\xAB") + Str("\xF0\x9F\x8E\x82"), {"Zo\xC3\xAB", "\xF0\x9F\x8E\x82"}},
      {"a byte that is not UTF-8, then sound lines", Hex("93") + Str("I\xFF") + Str("ok") + Str(""),
       {"I\xEF\xBF\xBD", "ok", ""}},
      {"lines past the bound", Hex("93") + Str(longLine) + Str(accentAtBound) + Str("short"),
       {std::string_view(longLine).substr(0, 4096), std::string(4095, 'b'), "short"}},
      {"every str form", Hex("93 D9 01 61 DA 00 01 62 DB 00 00 00 01 63"), {"a", "b", "c"}},
  };
  for (const LogCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto log = kestrum::DecodeSave<PalimorLifeLog>(key + c.value);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->EntireLogHistory, c.expected);
  }

  // A key that comes twice: the second list replaces the first.
  const auto twice = kestrum::DecodeSave<PalimorLifeLog>(Hex("82") + Str("EntireLogHistory") + Hex("92") + Str("one") +
                                                         Str("two") + Str("EntireLogHistory") + Hex("91") + Str("3"));
  ASSERT_NE(twice, nullptr);
  // Adding to the first list would give one, two, 3, and overwriting it line by line would leave
  // 3, two. Only clearing it first gives the single line.
  EXPECT_EQ(twice->EntireLogHistory, LifeLogHistory{"3"});
  // A line must be a text.
  EXPECT_THROW(kestrum::DecodeSave<PalimorLifeLog>(key + Hex("92") + Str("one") + Hex("05")), kestrum::SaveFormatError);
}

TEST(LifeRecordBytes, CatalogueRecordsMadeInCodeKeepTheirEmptyMembers) {
  // Alcohol has no nickname list at all, and only its addictiveness and damage scores.
  const std::string alcohol = kestrum::EncodeSave(PalimorDataHub::GetAlcoholDrug());
  EXPECT_EQ(alcohol.substr(0, 1), Hex("89"));
  // Nil and an empty list are different answers: C0 reads back as no list, while 90 would be a
  // list with nothing in it. The search runs on into the next key, so it also fixes that the score
  // directly follows the nicknames.
  EXPECT_NE(alcohol.find(Str("NicknameArray") + Hex("C0") + Str("AddictivenessScore") + Hex("02")),
            std::string::npos);
  EXPECT_NE(alcohol.find(Str("HealthDamageScore") + Hex("02")), std::string::npos);
  const auto drug = kestrum::DecodeSave<PalimorDataDrug>(alcohol);
  ASSERT_NE(drug, nullptr);
  EXPECT_FALSE(drug->NicknameArray.has_value());
  // Writing the read record again compares all nine entries at once, including those not looked at
  // one by one above.
  EXPECT_EQ(kestrum::EncodeSave(drug), alcohol);

  // The executive career: a supervisor, seven titles, no holiday date at all.
  const std::string executive = kestrum::EncodeSave(PalimorDataHub::GetCorporateManagementCareer());
  // DE 00 1E is a map of 30 entries, and A6 says that the first key has six letters.
  EXPECT_EQ(executive.substr(0, 4), Hex("DE 00 1E A6"));
  EXPECT_NE(executive.find(Str("HasSupervisor") + Hex("C3")), std::string::npos);
  EXPECT_NE(executive.find(Str("HolidayDateString") + Hex("C0")), std::string::npos);
  // 97 is the header of a list of seven, so this checks the number of titles, not their texts.
  EXPECT_NE(executive.find(Str("SeniorityTrackArray") + Hex("97")), std::string::npos);
  const auto career = kestrum::DecodeSave<PalimorDataCareer>(executive);
  ASSERT_NE(career, nullptr);
  EXPECT_FALSE(career->HolidayDateString.has_value());
  EXPECT_EQ(kestrum::EncodeSave(career), executive);
}

// An occupation value from the union's key and a body.
std::string Union(const std::string& header, const std::string& key, const std::string& body) {
  // The header and key are given as hex digits, but the body is already encoded and must be
  // appended as it is.
  return Hex(header) + Hex(key) + body;
}

TEST(LifeRecordBytes, OccupationUnionReadsByItsKey) {
  const std::string militaryBody = kestrum::EncodeSave(std::make_shared<PalimorSimOccupationMilitary>());
  const std::string employeeBody = kestrum::EncodeSave(std::make_shared<PalimorSimOccupationEmployee>());
  struct ReadCase {
    const char* name;
    std::string bytes;
    int expectedKind;  // 0: no occupation
  };
  // The first element of the pair is the key, accepted in either integer form; FF is -1 in one
  // byte. For an unknown key the body is complete and well formed, so giving no occupation must
  // come from the key alone.
  const std::vector<ReadCase> cases = {
      {"nil", Hex("C0"), 0},
      {"military in the five-byte form", Union("92", "D2 00 00 00 01", militaryBody),
       OCCUPATION_TYPE::_MILITARY},
      {"military in the one-byte form", Union("92", "01", militaryBody), OCCUPATION_TYPE::_MILITARY},
      // The key decides, not the body's own OccupationType.
      {"employee body under the military key", Union("92", "01", employeeBody), OCCUPATION_TYPE::_MILITARY},
      {"key 4 skips a valid body", Union("92", "04", employeeBody), 0},
      {"key -1 skips a valid body", Union("92", "FF", employeeBody), 0},
      {"nil body", Union("92", "D2 00 00 00 00", Hex("C0")), 0},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    kestrum::MessagePackReader r(c.bytes);
    const auto occupation = kestrum::SaveCodec<std::shared_ptr<PalimorSimOccupation>>::Read(r);
    EXPECT_EQ(occupation ? occupation->Kind() : 0, c.expectedKind);
    // Even when no occupation results, the body has to be read past. Bytes left over would be
    // taken for the next key of the person who holds the occupation.
    EXPECT_EQ(r.Remaining(), 0u);
  }

  // The first text announces one element and ends there, the second announces three and supplies
  // them. Both must fail with the message about the union, which for the first means that the
  // length is judged before the key is read.
  for (const std::string& bytes : {Union("91", "", ""), Union("93", "00", employeeBody + Hex("C0"))}) {
    kestrum::MessagePackReader r(bytes);
    try {
      kestrum::SaveCodec<std::shared_ptr<PalimorSimOccupation>>::Read(r);
      // Reached only if the read did not throw. The try block is used instead of a plain throw
      // check because the message is compared as well.
      ADD_FAILURE() << "read a union of the wrong length: " << ToHex(bytes);
    } catch (const kestrum::SaveFormatError& error) {
      EXPECT_STREQ(error.what(), "Invalid Union data was detected. Type:global::PalimorSimOccupation");
    }
  }
}

// Records made before their map is read and filled member by member must end as if made after it:
// a key the map lacks leaves 0 or nothing, not what the constructor set, and of a key given twice
// only the second value stays, whole (a list is not added to, a text not kept in part).
TEST(LifeRecordBytes, RecordsFilledInPlaceEndAsIfMadeAfterTheirMap) {
  {
    SCOPED_TRACE("military service without its type");
    // CA 42 48 00 00 is the float 50. The salary shows that the map was really read, so the type
    // of 0 below comes from the missing key and not from a skipped record.
    const std::string bytes = Hex("81") + Str("Salary") + Hex("CA 42 48 00 00");
    const auto military = kestrum::DecodeSave<PalimorSimOccupationMilitary>(bytes);
    ASSERT_NE(military, nullptr);
    EXPECT_EQ(military->OccupationType, 0) << "the constructor's type stayed";
    EXPECT_EQ(military->Salary, 50.0f);
  }
  {
    SCOPED_TRACE("a country with its name and cities twice");
    // The first name is made much longer than the second, so that letters left over from it would
    // show behind Chile. Likewise the cities go from two to one: adding would give A, B, C and
    // overwriting in place would give C, B.
    const std::string longName(40, 'L');
    const std::string bytes = Hex("84") + Str("Name") + Str(longName) + Str("Cities") + Hex("92") + Str("A") +
                              Str("B") + Str("Name") + Str("Chile") + Str("Cities") + Hex("91") + Str("C");
    const auto country = kestrum::DecodeSave<PalimorDataCountry>(bytes);
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(country->Name, "Chile");
    EXPECT_EQ(country->Cities, std::vector<std::string>{"C"});
    EXPECT_TRUE(country->MaleNames.empty());
    EXPECT_EQ(country->Population, 0);
  }
  {
    SCOPED_TRACE("a name whose first name comes twice, the second nil");
    // A nil value counts as a value: it must clear Ana and leave an empty text, not be passed over
    // as if the key had not come.
    const std::string bytes = Hex("82") + Str("FirstName") + Str("Ana") + Str("FirstName") + Hex("C0");
    const auto name = kestrum::DecodeSave<PalimorSimPersonName>(bytes);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->FirstName, "");
  }
}

TEST(LifeRecordBytes, LoanTermsAreNeverNil) {
  const std::string onlyYearsBytes = Hex("81") + Str("Years") + Hex("05");
  kestrum::MessagePackReader onlyYears(onlyYearsBytes);
  // Read straight from a map that has only the years. The two rates it lacks become 0, just as for
  // records behind a pointer.
  const loanTerms terms = kestrum::SaveCodec<loanTerms>::Read(onlyYears);
  EXPECT_EQ(terms.Years, 5);
  EXPECT_EQ(terms.InterestRate, 0.0f);
  EXPECT_EQ(terms.DownPaymentPercent, 0.0f);

  // A loan whose terms are nil fails the whole read, and with it the life's.
  auto loan = std::make_shared<PalimorSimLoan>();
  loan->Terms = {0.03f, 5, 0.10f};
  std::string bytes = kestrum::EncodeSave(loan);
  // The header 83 is part of the search, so the match is the key together with the start of its
  // map.
  const std::string termsEntry = Str("Terms") + Hex("83");
  const size_t at = bytes.find(termsEntry);
  ASSERT_NE(at, std::string::npos);
  // Keeps everything before the terms, puts nil in their place and drops whatever followed. The
  // text now ends early, but the nil comes first, so the read has to fail on it.
  bytes = bytes.substr(0, at) + Str("Terms") + Hex("C0");
  try {
    kestrum::DecodeSave<PalimorSimLoan>(bytes);
    ADD_FAILURE() << "read nil terms";
  } catch (const kestrum::SaveFormatError& error) {
    // Comparing the message tells this failure from the one for a text that ends too soon, which
    // is the same exception type.
    EXPECT_STREQ(error.what(), "typecode is null, struct not supported");
  }
}

}  // namespace
}  // namespace lifesave
