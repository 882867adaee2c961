// The exact bytes the save writer produces for each value kind, and for whole small records.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "save/SaveFile.h"
#include "tests/save/SaveTestBytes.h"
#include "tests/save/SaveTestRecords.h"

namespace savetest {
namespace {

using kestrum::MessagePackWriter;

struct GoldenCase {
  const char* name;
  std::function<void(MessagePackWriter&)> write;
  // Raw bytes, not hex text: Hex() turns the notation into bytes, and Letters() or a key is
  // appended as it stands. The row for 32 letters therefore expects 34 bytes, D9 20 and then 32
  // times 78.
  std::string expected;
};

std::string Letters(size_t n) { return std::string(n, 'x'); }

TEST(SaveGoldenBytes, EachValueKindTakesItsFixedForm) {
  // Many rows come in pairs on either side of a change of form, where a wrong comparison in the
  // writer would show. 127 is the single byte 7F and 128 needs CC 80; -32 is E0 and -33 is D0 DF;
  // 31 letters fit the header BF, 32 need D9 20. Multi-byte numbers are big-endian, so 70000,
  // which is 0x11170, gives CE 00 01 11 70.
  const std::vector<GoldenCase> cases = {
      // int: the smallest form, unsigned forms for values of 0 and above.
      {"int 0", [](auto& w) { w.WriteInt(0); }, Hex("00")},
      {"int 127", [](auto& w) { w.WriteInt(127); }, Hex("7F")},
      {"int 128", [](auto& w) { w.WriteInt(128); }, Hex("CC 80")},
      {"int 200", [](auto& w) { w.WriteInt(200); }, Hex("CC C8")},
      {"int 256", [](auto& w) { w.WriteInt(256); }, Hex("CD 01 00")},
      {"int 65535", [](auto& w) { w.WriteInt(65535); }, Hex("CD FF FF")},
      {"int 65536", [](auto& w) { w.WriteInt(65536); }, Hex("CE 00 01 00 00")},
      {"int 70000", [](auto& w) { w.WriteInt(70000); }, Hex("CE 00 01 11 70")},
      {"int max", [](auto& w) { w.WriteInt(INT32_MAX); }, Hex("CE 7F FF FF FF")},
      {"int -1", [](auto& w) { w.WriteInt(-1); }, Hex("FF")},
      {"int -32", [](auto& w) { w.WriteInt(-32); }, Hex("E0")},
      {"int -33", [](auto& w) { w.WriteInt(-33); }, Hex("D0 DF")},
      {"int -128", [](auto& w) { w.WriteInt(-128); }, Hex("D0 80")},
      {"int -129", [](auto& w) { w.WriteInt(-129); }, Hex("D1 FF 7F")},
      {"int -200", [](auto& w) { w.WriteInt(-200); }, Hex("D1 FF 38")},
      {"int -32769", [](auto& w) { w.WriteInt(-32769); }, Hex("D2 FF FF 7F FF")},
      {"int min", [](auto& w) { w.WriteInt(INT32_MIN); }, Hex("D2 80 00 00 00")},
      // long: the population past the int range.
      {"population 4294967295", [](auto& w) { w.WriteInt(4294967295LL); }, Hex("CE FF FF FF FF")},
      {"population 4294967296", [](auto& w) { w.WriteInt(4294967296LL); }, Hex("CF 00 00 00 01 00 00 00 00")},
      {"long below int", [](auto& w) { w.WriteInt(int64_t{INT32_MIN} - 1); }, Hex("D3 FF FF FF FF 7F FF FF FF")},
      // float: always CA and four bytes, whole numbers included.
      {"float 50", [](auto& w) { w.WriteFloat(50.0f); }, Hex("CA 42 48 00 00")},
      {"float 0.95", [](auto& w) { w.WriteFloat(0.95f); }, Hex("CA 3F 73 33 33")},
      {"float -1500", [](auto& w) { w.WriteFloat(-1500.0f); }, Hex("CA C4 BB 80 00")},
      {"float 85", [](auto& w) { w.WriteFloat(85.0f); }, Hex("CA 42 AA 00 00")},
      {"float 0", [](auto& w) { w.WriteFloat(0.0f); }, Hex("CA 00 00 00 00")},
      {"bool false", [](auto& w) { w.WriteBool(false); }, Hex("C2")},
      {"bool true", [](auto& w) { w.WriteBool(true); }, Hex("C3")},
      // string: header by UTF-8 byte count.
      {"empty text", [](auto& w) { kestrum::SaveCodec<std::optional<std::string>>::Write(w, std::string()); }, Hex("A0")},
      {"no text", [](auto& w) { kestrum::SaveCodec<std::optional<std::string>>::Write(w, std::nullopt); }, Hex("C0")},
      {"31 letters", [](auto& w) { w.WriteString(Letters(31)); }, Hex("BF") + Letters(31)},
      {"32 letters", [](auto& w) { w.WriteString(Letters(32)); }, Hex("D9 20") + Letters(32)},
      {"40 letters", [](auto& w) { w.WriteString(Letters(40)); }, Hex("D9 28") + Letters(40)},
      {"256 letters", [](auto& w) { w.WriteString(Letters(256)); }, Hex("DA 01 00") + Letters(256)},
      {"65536 letters", [](auto& w) { w.WriteString(Letters(65536)); }, Hex("DB 00 01 00 00") + Letters(65536)},
      {"non-ASCII by bytes", [](auto& w) { w.WriteString("Zo\xC3\xAB"); }, Hex("A4 5A 6F C3 AB")},
      {"33-byte key", [](auto& w) { w.WriteString("DeterministicEmigrationPlaceArray"); },
       Hex("D9 21") + "DeterministicEmigrationPlaceArray"},
      {"short key", [](auto& w) { w.WriteString("LifeLog"); }, Hex("A7") + "LifeLog"},
      // array and map headers.
      {"array 15", [](auto& w) { w.WriteArrayHeader(15); }, Hex("9F")},
      {"array 16", [](auto& w) { w.WriteArrayHeader(16); }, Hex("DC 00 10")},
      {"array 65536", [](auto& w) { w.WriteArrayHeader(65536); }, Hex("DD 00 01 00 00")},
      {"map 15", [](auto& w) { w.WriteMapHeader(15); }, Hex("8F")},
      {"map 67", [](auto& w) { w.WriteMapHeader(67); }, Hex("DE 00 43")},
      {"map 65536", [](auto& w) { w.WriteMapHeader(65536); }, Hex("DF 00 01 00 00")},
      // the union key, never in a shorter form.
      {"union key 0", [](auto& w) { w.WriteInt32Fixed(0); }, Hex("D2 00 00 00 00")},
      {"union key 3", [](auto& w) { w.WriteInt32Fixed(3); }, Hex("D2 00 00 00 03")},
  };
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new writer for each row, so the bytes compared come from that row's call alone.
    MessagePackWriter writer;
    c.write(writer);
    // Both sides go through ToHex so that a mismatch prints as readable byte pairs and not as
    // unprintable text.
    EXPECT_EQ(ToHex(writer.Bytes()), ToHex(c.expected));
  }
}

// T is taken from the argument's static type, and that type picks the codec. A shared_ptr<Name> is
// written as a map or nil, a Terms as a plain map, and a shared_ptr<Occupation> as a union, so
// callers that want the union must convert to the base pointer first.
template <class T>
std::string Encode(const T& record) {
  MessagePackWriter writer;
  kestrum::SaveCodec<T>::Write(writer, record);
  return writer.TakeBytes();
}

TEST(SaveGoldenBytes, WholeRecordsAreExactlyTheirMaps) {
  auto name = std::make_shared<Name>();
  name->FirstName = "Ana";
  name->LastName = "Ruiz";
  // 84 is a map of four pairs, A9 the header of the nine-letter key FirstName and A3 that of Ana.
  // The two flags were not set, yet both appear as C2: members at their default value are written
  // too.
  EXPECT_EQ(ToHex(Encode(name)),
            "84 A9 46 69 72 73 74 4E 61 6D 65 A3 41 6E 61 A8 4C 61 73 74 4E 61 6D 65 A4 52 75 69 7A AD 52 65 76 65 "
            "72 73 65 73 4E 61 6D 65 73 C2 A8 49 73 43 75 73 74 6F 6D C2");

  auto dealer = std::make_shared<Company>();
  dealer->CompanyType = 11;
  dealer->CompanyName = "Ace Motors";
  dealer->CompensationCoef = 1.0f;
  dealer->ProfitMarginCoef = 1.1f;
  // The pairs stand in the order of the Company table. 11 is the one byte 0B, while 1.0f still
  // takes CA and four bytes.
  EXPECT_EQ(ToHex(Encode(dealer)),
            "84 AB 43 6F 6D 70 61 6E 79 54 79 70 65 0B AB 43 6F 6D 70 61 6E 79 4E 61 6D 65 AA 41 63 65 20 4D 6F 74 "
            "6F 72 73 B0 43 6F 6D 70 65 6E 73 61 74 69 6F 6E 43 6F 65 66 CA 3F 80 00 00 B0 50 72 6F 66 69 74 4D 61 "
            "72 67 69 6E 43 6F 65 66 CA 3F 8C CC CD");

  const Terms mortgage{0.04f, 30, 0.10f};
  // Compared without ToHex because the keys are given as letters. All Hex pieces but the last end
  // with the header of the key after them: A5 belongs to Years, and in 1E B2 the value 30 is
  // followed by the header for the 18 letters of DownPaymentPercent.
  EXPECT_EQ(Encode(mortgage), Hex("83 AC") + "InterestRate" + Hex("CA 3D 23 D7 0A A5") + "Years" + Hex("1E B2") +
                                  "DownPaymentPercent" + Hex("CA 3D CC CC CD"));

  EXPECT_EQ(ToHex(Encode(std::shared_ptr<Name>())), "C0");
}

TEST(SaveGoldenBytes, UnionsWrapTheKindsMapWithAFiveByteKey) {
  using Held = std::shared_ptr<Occupation>;
  // The seven bytes are 92 for an array of two, D2 and four bytes for the key, and the header of
  // the kind's map. The key is the one in the union table, not kKind: Employee has key 0 but kKind
  // 2.
  EXPECT_EQ(ToHex(Encode(Held(std::make_shared<Employee>())).substr(0, 7)), "92 D2 00 00 00 00 84");
  // Military has one property of its own and two from the base, hence 83 where the other kinds
  // have 84.
  EXPECT_EQ(ToHex(Encode(Held(std::make_shared<Military>())).substr(0, 7)), "92 D2 00 00 00 01 83");
  EXPECT_EQ(ToHex(Encode(Held(std::make_shared<Prisoner>())).substr(0, 7)), "92 D2 00 00 00 02 84");
  EXPECT_EQ(ToHex(Encode(Held(std::make_shared<Student>())).substr(0, 7)), "92 D2 00 00 00 03 84");
  EXPECT_EQ(ToHex(Encode(Held())), "C0");

  // Inside a history list the same kind is a plain map, without the union's array.
  std::vector<std::shared_ptr<Employee>> history{std::make_shared<Employee>()};
  // The vector's element type is already Employee, so nothing needs to tell the kind: 91 is the
  // list of one and 84 opens the map directly.
  EXPECT_EQ(ToHex(Encode(history).substr(0, 2)), "91 84");
}

TEST(SaveGoldenBytes, NoLifeIsTheSingleByteNil) {
  EXPECT_EQ(ToHex(kestrum::EncodeSave(std::shared_ptr<Life>())), "C0");
}

}  // namespace
}  // namespace savetest
