// The record framework: construction order and side effects, absent members, splicing of base
// members, lists and unions through whole trees, object identity, nesting limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/RecordTable.h"
#include "save/SaveFile.h"
#include "save/SaveFormatError.h"
#include "tests/save/SaveTestBytes.h"
#include "tests/save/SaveTestRecords.h"

namespace savetest {
namespace {

using kestrum::DecodeSave;
using kestrum::EncodeSave;
using kestrum::SaveFormatError;

// Decodes hand-built MessagePack bytes and encoded sample records, then checks what was
// constructed, in which order, and which bytes come out again. The test records' constructors
// report into the shared Effects(), so the fixture resets it around each test, and a test that
// builds a sample before counting constructions resets it again ahead of the read. EncodeRecord
// and TopLevelKeys work below the save-file calls: one gives a record's bytes for splicing into a
// hand-made map, the other reads back key order without using a table.
class RecordTableTest : public testing::Test {
protected:
  void SetUp() override { Effects() = SideEffects(); }
  void TearDown() override { Effects() = SideEffects(); }
};

// The keys of the map at the start of bytes, in file order, read independently of any table.
std::vector<std::string> TopLevelKeys(const std::string& bytes) {
  kestrum::MessagePackReader reader(bytes);
  std::vector<std::string> keys;
  const uint32_t count = reader.ReadMapHeader();
  for (uint32_t i = 0; i < count; ++i) {
    keys.emplace_back(reader.ReadKey());
    // The value must be passed over whole, or the next ReadKey would start inside it.
    reader.Skip();
  }
  return keys;
}

template <class T>
std::string EncodeRecord(const std::shared_ptr<T>& record) {
  kestrum::MessagePackWriter writer;
  kestrum::SaveCodec<std::shared_ptr<T>>::Write(writer, record);
  return writer.TakeBytes();
}

TEST_F(RecordTableTest, NestedRecordsAreMadeBeforeTheirOwnerAfterItsWholeMapIsRead) {
  const std::string bytes = EncodeSave(MakeSampleLife(0));
  Effects() = SideEffects();

  const auto life = DecodeSave<Life>(bytes);

  ASSERT_NE(life, nullptr);
  EXPECT_EQ(Effects().made, (std::vector<std::string>{"hero", "life"}));
  EXPECT_EQ(Effects().currentHero, life->Hero.get()) << "the hero's constructor made the loaded hero current";
}

TEST_F(RecordTableTest, AbsentKeysReplaceWhatTheConstructorMade) {
  const auto life = DecodeSave<Life>(Hex("80"));
  ASSERT_NE(life, nullptr);
  EXPECT_EQ(life->LifeLog, nullptr) << "the constructor's log is replaced by none";
  EXPECT_EQ(life->DeterministicCostAdjustmentPercent, 0.0f) << "not the constructor's factor";
  EXPECT_EQ(life->DeterministicEmigrationPlaceArray, std::nullopt);

  const auto log = DecodeSave<Log>(Hex("80"));
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->EntireLogHistory, std::nullopt) << "not the constructor's empty list";

  const auto hero = DecodeSave<Hero>(Hex("80"));
  ASSERT_NE(hero, nullptr);
  EXPECT_FALSE(hero->Alive) << "the constructor's true is replaced";
  EXPECT_EQ(Effects().currentHero, hero.get()) << "a hero read from an empty map still becomes current";

  // 81 opens a map of one entry and CA a float 32; 42 48 00 00 has exponent 132 - 127 = 5 and
  // fraction 0.5625, so it reads as 1.5625 * 32 = 50.
  const auto job = DecodeSave<Employee>(Hex("81") + Str("Salary") + Hex("CA 42 48 00 00"));
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->OccupationType, 0) << "not the kind's value set by the constructor";
  // Kind() does not follow OccupationType, so it still names the right kind although that member
  // was read as 0.
  EXPECT_EQ(job->Kind(), Employee::kKind);
  EXPECT_EQ(job->Salary, 50.0f);
}

TEST_F(RecordTableTest, NilWhereARecordIsDueMakesNone) {
  const auto life = DecodeSave<Life>(Hex("82") + Str("Hero") + Hex("C0") + Str("FatherType") + Hex("03"));
  ASSERT_NE(life, nullptr);
  EXPECT_EQ(life->Hero, nullptr);
  EXPECT_EQ(life->FatherType, 3);
  EXPECT_EQ(Effects().made, std::vector<std::string>{"life"}) << "no hero was constructed";
  EXPECT_EQ(Effects().currentHero, nullptr);
}

TEST_F(RecordTableTest, AFailureAnywhereGivesNoRecordAtAll) {
  // The hero is read, then a damaged value later in the life's map.
  const std::string heroMap = EncodeRecord(MakeSampleLife(0)->Hero);
  // C3 is the boolean true, which FatherType, a number, does not accept; it stands last so that
  // the hero is complete before the read fails.
  const std::string bytes = Hex("82") + Str("Hero") + heroMap + Str("FatherType") + Hex("C3");
  Effects() = SideEffects();
  EXPECT_THROW(DecodeSave<Life>(bytes), SaveFormatError);
  EXPECT_EQ(Effects().made, std::vector<std::string>{"hero"}) << "the hero was made, the life never";

  // Out of memory inside a nested record's constructor ends the read the same way.
  Effects() = SideEffects();
  // The failure comes before the hero reports itself, and std::bad_alloc reaches the caller
  // unchanged rather than as a SaveFormatError.
  Effects().failNextHero = true;
  EXPECT_THROW(DecodeSave<Life>(Hex("81") + Str("Hero") + heroMap), std::bad_alloc);
  EXPECT_TRUE(Effects().made.empty());
}

TEST_F(RecordTableTest, AWholeTreeComesBackAndWritesTheSameBytes) {
  const auto original = MakeSampleLife(8);
  const std::string bytes = EncodeSave(original);

  const auto loaded = DecodeSave<Life>(bytes);

  ASSERT_NE(loaded, nullptr);
  // The hero's record list holds a null entry, written as nil and dropped when read.
  ASSERT_EQ(original->Hero->RecordArray.size(), 2u);
  ASSERT_EQ(original->Hero->RecordArray[1], nullptr);
  EXPECT_EQ(loaded->Hero->RecordArray.size(), 1u) << "a nil entry of a list of records is dropped";
  // Takes the null out of the original too; otherwise it would encode two entries against the
  // loaded one and the bytes would differ.
  original->Hero->RecordArray.pop_back();
  EXPECT_EQ(EncodeSave(loaded), EncodeSave(original));
  EXPECT_EQ(loaded->DeterministicCostAdjustmentPercent, 0.95f);
  ASSERT_NE(loaded->LifeLog, nullptr);
  EXPECT_EQ(loaded->LifeLog->LifeLogCategory, Event);
  EXPECT_EQ(loaded->LifeLog->EntireLogHistory, original->LifeLog->EntireLogHistory);
  EXPECT_EQ(loaded->DeterministicPossibleMajorArray, original->DeterministicPossibleMajorArray);
  ASSERT_NE(loaded->Hero, nullptr);
  EXPECT_EQ(loaded->Hero->Name->FirstName, "Ana");
  EXPECT_EQ(loaded->Hero->Att_happiness, 62.5f);
  const auto job = std::static_pointer_cast<Employee>(loaded->Hero->Occupation);
  ASSERT_EQ(loaded->Hero->Occupation->Kind(), Employee::kKind);
  EXPECT_EQ(job->Company->CompanyName, "Ace Motors");
  ASSERT_TRUE(loaded->DeterministicEmigrationPlaceArray.has_value());
  ASSERT_EQ(loaded->DeterministicEmigrationPlaceArray->size(), 3u);
  EXPECT_EQ((*loaded->DeterministicEmigrationPlaceArray)[2]->Country->Population, 4'294'967'296LL);
  ASSERT_EQ(loaded->ChildArray.size(), 8u);
  std::vector<int> kinds;
  // Child i follows i modulo 4: 0 a student, 1 military, 2 a prisoner, 3 none, which is noted as
  // 0. Child 5 gives 5 % 4 = 1, so Military::kKind.
  for (const auto& child : loaded->ChildArray) kinds.push_back(child->Occupation ? child->Occupation->Kind() : 0);
  EXPECT_EQ(kinds, (std::vector<int>{Student::kKind, Military::kKind, Prisoner::kKind, 0, Student::kKind,
                                     Military::kKind, Prisoner::kKind, 0}));
  const auto school = std::static_pointer_cast<Student>(loaded->ChildArray[0]->Occupation);
  EXPECT_EQ(school->StudentLoan->Terms.Years, 10);
  EXPECT_EQ(school->StudentLoan->Balance, -1500.0f);
}

TEST_F(RecordTableTest, OneObjectReferredToTwiceComesBackAsTwoEqualObjects) {
  const auto original = MakeSampleLife(0);
  ASSERT_EQ(original->Hero->PlaceOfResidence, (*original->DeterministicEmigrationPlaceArray)[0]);

  const auto loaded = DecodeSave<Life>(EncodeSave(original));

  const auto residence = loaded->Hero->PlaceOfResidence;
  const auto firstDestination = (*loaded->DeterministicEmigrationPlaceArray)[0];
  // Each mention is written out in full, so the tie between them is lost; a change to one place
  // after loading does not reach the other.
  EXPECT_NE(residence, firstDestination);
  EXPECT_NE(residence->Country, firstDestination->Country);
  EXPECT_EQ(EncodeRecord(residence), EncodeRecord(firstDestination));
}

TEST_F(RecordTableTest, BaseMembersStandWhereTheTableSplicesThem) {
  // YearsLeft and CrimeArray are the prisoner's own, with the base's two members spliced between
  // them. The record is freshly made, which shows that keys are written even for members never
  // filled in.
  EXPECT_EQ(TopLevelKeys(EncodeRecord(std::make_shared<Prisoner>())),
            (std::vector<std::string>{"YearsLeft", "OccupationType", "Salary", "CrimeArray"}));
  EXPECT_EQ(TopLevelKeys(EncodeRecord(std::make_shared<Child>())),
            (std::vector<std::string>{"RelationshipStatus", "RelationshipStrength", "FatherNameString", "Name",
                                      "PlaceOfResidence", "Age", "Alive", "Occupation", "Att_happiness",
                                      "RecordArray"}));
  // Base members are set on reading too.
  const auto child = DecodeSave<Child>(Hex("82") + Str("Age") + Hex("09") + Str("RelationshipStatus") + Hex("02"));
  EXPECT_EQ(child->Age, 9);
  EXPECT_EQ(child->RelationshipStatus, 2);
}

TEST_F(RecordTableTest, ListsKeepNoneApartFromEmpty) {
  // 83 opens three entries; 92 C0 and a string make a list of two, nil then x, where nil stays as
  // an entry without text, unlike in lists of records.
  const auto country = DecodeSave<Country>(Hex("83") + Str("Cities") + Hex("C0") + Str("Nicknames") + Hex("92 C0") +
                                           Str("x") + Str("Name") + Hex("C0"));
  EXPECT_TRUE(country->Cities.empty()) << "a list the model always holds reads nil as empty";
  ASSERT_TRUE(country->Nicknames.has_value());
  EXPECT_EQ(*country->Nicknames, (std::vector<std::optional<std::string>>{std::nullopt, "x"}));

  auto empty = std::make_shared<Country>();
  empty->Nicknames = std::vector<std::optional<std::string>>{};
  const auto back = DecodeSave<Country>(EncodeRecord(empty));
  ASSERT_TRUE(back->Nicknames.has_value()) << "the empty list stays a list";
  EXPECT_TRUE(back->Nicknames->empty());
  EXPECT_EQ(DecodeSave<Country>(EncodeRecord(std::make_shared<Country>()))->Nicknames, std::nullopt);
}

TEST_F(RecordTableTest, AnEnumerationValueOutsideItsEnumeratorsIsKept) {
  const auto log = DecodeSave<Log>(Hex("81") + Str("LifeLogCategory") + Hex("07"));
  EXPECT_EQ(static_cast<int>(log->LifeLogCategory), 7);
}

TEST_F(RecordTableTest, ATableRefusesARepeatedKey) {
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  // The check runs when the table is built, before any record is read or written with it.
  EXPECT_THROW((RecordTable<Crime>{{"CrimeType", &Crime::CrimeType}, {"CrimeType", &Crime::HeroAge}}), std::logic_error);
}

// Builds from the tail forward, so the head has Index 1 and the last link has Index length and no
// Next. ChainOf(3) makes link 3, then 2, then 1; a length of 0 gives null.
std::shared_ptr<Chain> ChainOf(int length) {
  std::shared_ptr<Chain> head;
  for (int i = length; i > 0; --i) {
    auto link = std::make_shared<Chain>();
    link->Index = i;
    link->Next = head;
    head = link;
  }
  return head;
}

TEST_F(RecordTableTest, NestingIsCappedTheSameWayWhenWritingAndReading) {
  // Exactly the cap is still allowed: the nil after the last link adds no level.
  const std::string deepest = EncodeRecord(ChainOf(kestrum::kMaxSaveDepth));
  const auto back = DecodeSave<Chain>(deepest);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(EncodeRecord(back), deepest);

  EXPECT_THROW(EncodeRecord(ChainOf(kestrum::kMaxSaveDepth + 1)), SaveFormatError);

  std::string tooDeep;
  // The bound is inclusive, so this makes kMaxSaveDepth + 1 nested maps, one more than the cap,
  // and the nil below fills the innermost entry.
  for (int i = 0; i <= kestrum::kMaxSaveDepth; ++i) tooDeep += Hex("81") + Str("Next");
  tooDeep += Hex("C0");
  EXPECT_THROW(DecodeSave<Chain>(tooDeep), SaveFormatError);
}

TEST_F(RecordTableTest, UnknownValuesAreSkippedWithoutRecursionAtAnyDepth) {
  const int depth = 200'000;  // far past what a recursive skip could take on a thread's stack
  // Each 91 is a list of one element, so the junk is 200,000 lists inside one another, ending in
  // nil. Index comes after it, so its value shows that the skip stopped at the right byte.
  const std::string bytes = Hex("82") + Str("Junk") + std::string(depth, '\x91') + Hex("C0") + Str("Index") + Hex("05");
  const auto chain = DecodeSave<Chain>(bytes);
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->Index, 5);
}

TEST_F(RecordTableTest, AReferenceCycleIsAnErrorForTheCaller) {
  auto loop = ChainOf(3);
  // The last link now points to the first, so following Next never ends; the writer has to give up
  // with an error instead of running on.
  loop->Next->Next->Next = loop;
  EXPECT_THROW(EncodeSave(loop), SaveFormatError);
  loop->Next->Next->Next.reset();  // break the cycle so the records are freed
}

}  // namespace
}  // namespace savetest
