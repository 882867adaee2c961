// What the save reader accepts and refuses, as tables of crafted bytes and their outcomes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "save/SaveFile.h"
#include "save/SaveFormatError.h"
#include "tests/save/SaveTestBytes.h"
#include "tests/save/SaveTestRecords.h"

namespace savetest {

// One member of each scalar kind.
struct Kinds {
  int I = 0;
  int64_t L = 0;
  float F = 0;
  bool B = false;
  // Nil and empty text are kept apart here, C0 as nullopt and A0 as an empty string; Plain below
  // has no such state and reads nil as empty.
  std::optional<std::string> S;
  std::string Plain;
};

// SaveTag<Kinds> makes savetest an associated namespace, so an unqualified SaveTable call from
// another namespace finds this overload by argument-dependent lookup. It has to stay in the
// namespace of Kinds for that.
inline const RecordTable<Kinds>& SaveTable(SaveTag<Kinds>) {
  using T = Kinds;
  static const RecordTable<T> table{
      {"I", &T::I, kAnyValue}, {"L", &T::L, kAnyValue}, {"F", &T::F, kAnyValue},
      {"B", &T::B},            {"S", &T::S, kAnyValue}, {"Plain", &T::Plain, kAnyValue},
  };
  return table;
}

// An occupation and a loan beside a marker that shows whether reading went on after them.
struct Holder {
  // The type is qualified because the member has the same name, which would otherwise hide it
  // inside Holder.
  std::shared_ptr<savetest::Occupation> Occupation;
  std::shared_ptr<savetest::Loan> Loan;
  // Crafted inputs store 7 here after the occupation or loan. A reader that consumed too few or
  // too many bytes of the value before it would not find this key and its 7.
  int Marker = 0;
};

inline const RecordTable<Holder>& SaveTable(SaveTag<Holder>) {
  using T = Holder;
  static const RecordTable<T> table{
      {"Occupation", &T::Occupation},
      {"Loan", &T::Loan},
      {"Marker", &T::Marker, kAnyValue},
  };
  return table;
}

namespace {

using kestrum::DecodeSave;
using kestrum::SaveFormatError;

// A crafted input and what reading it must give: a check of the record, or an error whose message
// holds failText.
template <class Root>
struct ReadCase {
  const char* name;
  std::string bytes;
  // Left empty in rows that must fail. A row without failText needs one, since calling an empty
  // std::function throws std::bad_function_call.
  std::function<void(const Root&)> check;
  const char* failText = nullptr;
};

template <class Root>
void RunCases(const std::vector<ReadCase<Root>>& cases) {
  // An empty table would pass without testing anything.
  ASSERT_FALSE(cases.empty());
  for (const ReadCase<Root>& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + ToHex(c.bytes));
    if (c.failText) {
      // Only SaveFormatError counts as a refusal. Another type of exception leaves RunCases, fails
      // the test and keeps the later rows from running.
      try {
        DecodeSave<Root>(c.bytes);
        ADD_FAILURE() << "read without error";
      } catch (const SaveFormatError& e) {
        EXPECT_NE(std::string(e.what()).find(c.failText), std::string::npos) << e.what();
      }
      continue;
    }
    std::shared_ptr<Root> record;
    try {
      record = DecodeSave<Root>(c.bytes);
    } catch (const SaveFormatError& e) {
      ADD_FAILURE() << "failed: " << e.what();
      continue;
    }
    // Fatal, so it leaves RunCases before the next line can dereference a null record.
    ASSERT_NE(record, nullptr);
    c.check(*record);
  }
}

// A map with a single pair. The value is already encoded, not text: One("I", Hex("7F")) gives 81
// A1 49 7F.
std::string One(std::string_view key, std::string_view value) { return Hex("81") + Str(key) + std::string(value); }

const char* const kWrongType = "expected";
// For a count that claims more elements than there are bytes to hold them; kShort is for input
// that stops inside a value or before it.
const char* const kTooFew = "than the bytes left";
const char* const kShort = "ends early";
const char* const kRange = "does not fit";

TEST(SaveReading, ScalarKindsAcceptExactlyTheirForms) {
  const float inf = std::numeric_limits<float>::infinity();
  // An integer is judged by its value and not by the width it is stored in: the 64-bit form of
  // -2147483648 is accepted for an int, one less is refused. Float members also take integers, so
  // D1 FA 24 reads as -1500, and a double is rounded to float, or becomes infinity beyond its
  // range. Bools and nil are not converted to numbers. In A3 C3 28 41 the byte C3 lacks its
  // continuation byte, so it alone is replaced by EF BF BD and "(A" is kept.
  RunCases<Kinds>({
      {"int fixint", One("I", Hex("7F")), [](auto& k) { EXPECT_EQ(k.I, 127); }},
      {"int uint8", One("I", Hex("CC C8")), [](auto& k) { EXPECT_EQ(k.I, 200); }},
      {"int negative fixint", One("I", Hex("E0")), [](auto& k) { EXPECT_EQ(k.I, -32); }},
      {"int int8", One("I", Hex("D0 DF")), [](auto& k) { EXPECT_EQ(k.I, -33); }},
      {"int from int64 that fits", One("I", Hex("D3 FF FF FF FF 80 00 00 00")), [](auto& k) { EXPECT_EQ(k.I, INT32_MIN); }},
      {"int from uint64 that fits", One("I", Hex("CF 00 00 00 00 7F FF FF FF")), [](auto& k) { EXPECT_EQ(k.I, INT32_MAX); }},
      {"int 2^31 fails", One("I", Hex("CE 80 00 00 00")), {}, kRange},
      {"int below int32 fails", One("I", Hex("D3 FF FF FF FF 7F FF FF FF")), {}, kRange},
      {"int from float fails", One("I", Hex("CA 42 48 00 00")), {}, kWrongType},
      {"int from bool fails", One("I", Hex("C3")), {}, kWrongType},
      {"int from nil fails", One("I", Hex("C0")), {}, kWrongType},
      {"long past 32 bits", One("L", Hex("CF 00 00 00 01 00 00 00 00")), [](auto& k) { EXPECT_EQ(k.L, 4294967296LL); }},
      {"long min", One("L", Hex("D3 80 00 00 00 00 00 00 00")), [](auto& k) { EXPECT_EQ(k.L, INT64_MIN); }},
      {"long 2^63 fails", One("L", Hex("CF 80 00 00 00 00 00 00 00")), {}, kRange},
      {"float 32", One("F", Hex("CA 42 48 00 00")), [](auto& k) { EXPECT_EQ(k.F, 50.0f); }},
      {"float 64 rounded", One("F", Hex("CB 3F EE 66 66 66 66 66 66")), [](auto& k) { EXPECT_EQ(k.F, 0.95f); }},
      {"float 64 past the float range", One("F", Hex("CB 7E 37 E4 3C 88 00 75 9C")), [=](auto& k) { EXPECT_EQ(k.F, inf); }},
      {"float from fixint", One("F", Hex("32")), [](auto& k) { EXPECT_EQ(k.F, 50.0f); }},
      {"float from int16", One("F", Hex("D1 FA 24")), [](auto& k) { EXPECT_EQ(k.F, -1500.0f); }},
      {"float from uint64", One("F", Hex("CF FF FF FF FF FF FF FF FF")), [](auto& k) { EXPECT_EQ(k.F, 18446744073709551615.0f); }},
      {"float from bool fails", One("F", Hex("C2")), {}, kWrongType},
      {"float from nil fails", One("F", Hex("C0")), {}, kWrongType},
      {"bool true", One("B", Hex("C3")), [](auto& k) { EXPECT_TRUE(k.B); }},
      {"bool stored as 0 fails", One("B", Hex("00")), {}, kWrongType},
      {"bool stored as 1 fails", One("B", Hex("01")), {}, kWrongType},
      {"bool from nil fails", One("B", Hex("C0")), {}, kWrongType},
      {"text nil is none", One("S", Hex("C0")), [](auto& k) { EXPECT_EQ(k.S, std::nullopt); }},
      {"text empty", One("S", Hex("A0")), [](auto& k) { EXPECT_EQ(k.S, std::string()); }},
      {"text str8", One("S", Hex("D9 03") + "abc"), [](auto& k) { EXPECT_EQ(k.S, "abc"); }},
      {"text str16", One("S", Hex("DA 00 03") + "abc"), [](auto& k) { EXPECT_EQ(k.S, "abc"); }},
      {"text str32", One("S", Hex("DB 00 00 00 03") + "abc"), [](auto& k) { EXPECT_EQ(k.S, "abc"); }},
      {"text not UTF-8 is mended", One("S", Hex("A3 C3 28 41")), [](auto& k) { EXPECT_EQ(k.S, "\xEF\xBF\xBD(A"); }},
      {"text from bin fails", One("S", Hex("C4 03") + "abc"), {}, kWrongType},
      {"text from int fails", One("S", Hex("01")), {}, kWrongType},
      {"text longer than the file fails", One("S", Hex("DB FF FF FF FF") + "a"), {}, kShort},
      {"plain text from nil is empty", One("Plain", Hex("C0")), [](auto& k) { EXPECT_EQ(k.Plain, ""); }},
  });
}

TEST(SaveReading, MapsFollowTheKeyRules) {
  RunCases<Kinds>({
      {"a duplicate key's second value wins", Hex("82") + Str("I") + Hex("01") + Str("I") + Hex("02"),
       [](auto& k) { EXPECT_EQ(k.I, 2); }},
      {"a nil key is an empty key and skipped", Hex("82 C0 05") + Str("I") + Hex("07"),
       [](auto& k) { EXPECT_EQ(k.I, 7); }},
      {"an unknown key's nested value is skipped whole",
       Hex("82") + Str("X") + Hex("82") + Str("a") + Hex("91 90") + Str("b") + Hex("C7 01 05 FF") + Str("I") + Hex("09"),
       [](auto& k) { EXPECT_EQ(k.I, 9); }},
      {"keys differing in case do not match", One("i", Hex("05")), [](auto& k) { EXPECT_EQ(k.I, 0); }},
      {"a key with a trailing blank does not match", One("I ", Hex("05")), [](auto& k) { EXPECT_EQ(k.I, 0); }},
      {"order does not matter", Hex("82") + Str("B") + Hex("C3") + Str("I") + Hex("04"),
       [](auto& k) { EXPECT_EQ(k.I, 4); EXPECT_TRUE(k.B); }},
      // Keys as we write them are recognised by their bytes, at least 32 of which are loaded at once
      // when the file goes on that far; every other form of the same key is read as a key.
      {"keys in table order with a long value after them",
       Hex("83") + Str("I") + Hex("01") + Str("L") + Hex("02") + Str("Plain") + Str(std::string(40, 'p')),
       [](auto& k) { EXPECT_EQ(k.I, 1); EXPECT_EQ(k.L, 2); EXPECT_EQ(k.Plain, std::string(40, 'p')); }},
      {"keys in longer str forms are the same keys",
       Hex("84 D9 01") + "I" + Hex("05 DA 00 01") + "L" + Hex("06 DB 00 00 00 01") + "F" + Hex("07") + Str("S") +
           Str(std::string(40, 's')),
       [](auto& k) { EXPECT_EQ(k.I, 5); EXPECT_EQ(k.L, 6); EXPECT_EQ(k.F, 7.0f); EXPECT_EQ(k.S, std::string(40, 's')); }},
      {"a key that begins with the expected one is another key",
       Hex("82") + Str("Iz") + Hex("05") + Str("S") + Str(std::string(40, 'y')),
       [](auto& k) { EXPECT_EQ(k.I, 0); EXPECT_EQ(k.S, std::string(40, 'y')); }},
      {"a key that differs from the expected one in its last byte is another key",
       Hex("82") + Str("J") + Hex("05") + Str("S") + Str(std::string(40, 'y')),
       [](auto& k) { EXPECT_EQ(k.I, 0); EXPECT_EQ(k.S, std::string(40, 'y')); }},
      {"a map count larger than the bytes left fails", Hex("DE 00 10") + Str("I") + Hex("01"), {}, kTooFew},
      {"a fix map count larger than the bytes left fails", Hex("8F") + Str("I") + Hex("01"), {}, kTooFew},
      {"a huge map count fails", Hex("DF FF FF FF FF") + Str("I") + Hex("01"), {}, kTooFew},
      {"a cut-off map fails", Hex("82") + Str("I") + Hex("01") + Str("L"), {}, kShort},
      {"a key that is no text fails", Hex("81 01 01"), {}, kWrongType},
      {"a record that is no map fails", Hex("91 01"), {}, kWrongType},
      {"an unknown value with a huge count fails", One("X", Hex("DD FF FF FF FF 00")), {}, kTooFew},
      {"an unknown value of the never-used code fails", One("X", Hex("C1")), {}, kWrongType},
  });
  // Cities is a list of strings. 93 A0 claims three elements with one byte left. In 92 A0 01 the
  // empty first string is fine and the integer after it is refused, so one bad element fails the
  // whole read.
  RunCases<Country>({
      {"a list count larger than the bytes left fails", One("Cities", Hex("DD 00 01 00 00 A0 A0")), {}, kTooFew},
      {"a fix list count larger than the bytes left fails", One("Cities", Hex("93 A0")), {}, kTooFew},
      {"a list element of the wrong kind fails", One("Cities", Hex("92 A0 01")), {}, kWrongType},
  });
}

TEST(SaveReading, UnionsAndLoanTerms) {
  // Serves both as a valid employee body and as the body under the unknown key 4, which must be
  // skipped.
  const std::string employeeMap = Hex("81") + Str("YearsCompleted") + Hex("05");
  const std::string marker = Str("Marker") + Hex("07");
  const auto withOccupation = [&](const std::string& occupation) { return Hex("82") + Str("Occupation") + occupation + marker; };
  const auto withLoan = [&](const std::string& loan) { return Hex("82") + Str("Loan") + loan + marker; };
  // 0 stands for no occupation; it can't be mistaken for a kind, as kKind runs from 1 to 4.
  const auto kindOf = [](const Holder& h) { return h.Occupation ? h.Occupation->Kind() : 0; };
  // The type name at the end is the one given to the union table for Occupation, so changing it
  // there breaks these rows.
  const char* const kUnion = "Invalid Union data was detected. Type:global::TestOccupation";
  // A union is an array of exactly two: an integer key in whatever form, then a map or nil. A key
  // with no entry in the table, such as 4 or -1, gives a null occupation and its body is skipped,
  // even the nested 91 91 80. A wrong array size, a key that is no integer or a body that is
  // neither map nor nil is an error. Terms are held by value and can't be null, so nil is refused
  // there, while a missing Terms leaves the zeros.
  RunCases<Holder>({
      {"an employee", withOccupation(Hex("92 D2 00 00 00 00") + employeeMap), [&](auto& h) {
         // Must hold before the cast below. Occupation has no virtual functions, so a dynamic cast
         // is not possible, and static_pointer_cast does not check the kind.
         ASSERT_EQ(kindOf(h), Employee::kKind);
         EXPECT_EQ(std::static_pointer_cast<Employee>(h.Occupation)->YearsCompleted, 5);
         EXPECT_EQ(h.Marker, 7);
       }},
      {"the key in its one-byte form", withOccupation(Hex("92 01 80")), [&](auto& h) { EXPECT_EQ(kindOf(h), Military::kKind); }},
      {"the array in its 16-bit form", withOccupation(Hex("DC 00 02 02 80")), [&](auto& h) { EXPECT_EQ(kindOf(h), Prisoner::kKind); }},
      {"nil is no occupation", withOccupation(Hex("C0")), [](auto& h) { EXPECT_EQ(h.Occupation, nullptr); EXPECT_EQ(h.Marker, 7); }},
      {"a nil body is no occupation", withOccupation(Hex("92 D2 00 00 00 03 C0")), [](auto& h) { EXPECT_EQ(h.Occupation, nullptr); }},
      {"key 4 reads as none, its body skipped", withOccupation(Hex("92 D2 00 00 00 04") + employeeMap),
       [](auto& h) { EXPECT_EQ(h.Occupation, nullptr); EXPECT_EQ(h.Marker, 7); }},
      {"key -1 reads as none", withOccupation(Hex("92 FF 91 91 80")), [](auto& h) { EXPECT_EQ(h.Occupation, nullptr); EXPECT_EQ(h.Marker, 7); }},
      {"a union of 1 fails", withOccupation(Hex("91 D2 00 00 00 00")), {}, kUnion},
      {"a union of 3 fails", withOccupation(Hex("93 D2 00 00 00 00") + employeeMap + Hex("C0")), {}, kUnion},
      {"a union of 0 fails", withOccupation(Hex("90")), {}, kUnion},
      {"a union that is no array fails", withOccupation(employeeMap), {}, kWrongType},
      {"a key that is no integer fails", withOccupation(Hex("92 C2 80")), {}, kWrongType},
      {"a key past 32 bits fails", withOccupation(Hex("92 CF 00 00 00 01 00 00 00 00 80")), {}, kRange},
      {"a body that is no map fails", withOccupation(Hex("92 00 91 01")), {}, kWrongType},
      {"terms stored as nil fail", withLoan(Hex("81") + Str("Terms") + Hex("C0")), {}, "typecode is null, struct not supported"},
      {"terms with only Years", withLoan(Hex("81") + Str("Terms") + Hex("81") + Str("Years") + Hex("1E")), [](auto& h) {
         // ASSERT returns from this lambda only, before a null loan is dereferenced; RunCases goes
         // on to the next row.
         ASSERT_NE(h.Loan, nullptr);
         EXPECT_EQ(h.Loan->Terms.Years, 30);
         EXPECT_EQ(h.Loan->Terms.InterestRate, 0.0f);
         EXPECT_EQ(h.Loan->Terms.DownPaymentPercent, 0.0f);
       }},
      {"a loan without terms has zero terms", withLoan(Hex("81") + Str("LoanType") + Hex("03")), [](auto& h) {
         ASSERT_NE(h.Loan, nullptr);
         EXPECT_EQ(h.Loan->LoanType, 3);
         EXPECT_EQ(h.Loan->Terms.Years, 0);
       }},
      {"terms with a repeated key keep the last", withLoan(Hex("81") + Str("Terms") + Hex("82") + Str("Years") + Hex("05") + Str("Years") + Hex("0A")),
       [](auto& h) { EXPECT_EQ(h.Loan->Terms.Years, 10); }},
  });
}

}  // namespace
}  // namespace savetest
