// The writer checked against an independent MessagePack implementation (Debian's python3-msgpack),
// and the reader fed what that implementation writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "save/SaveFile.h"
#include "tests/save/SaveTestRecords.h"

namespace savetest {
namespace {

using json = nlohmann::ordered_json;

// Passes bytes between the save code and a Python script through a file. DecodeWithPeer writes
// encoded bytes to m_file, runs the script in decode mode and parses the JSON it prints; in encode
// mode the script gets JSON on standard input and leaves its bytes in m_file for the test to read.
// The file name carries the process id and the test's name, so tests running side by side do not
// share it. TearDown also clears the effects that building sample records leaves in shared state.
class PythonMsgpackPeerTest : public testing::Test {
protected:
  void SetUp() override {
    m_file = std::filesystem::temp_directory_path() /
             ("kestrum-msgpack-peer-" + std::to_string(::getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    std::filesystem::remove(m_file);
    Effects() = SideEffects();
  }

  // Runs the peer script; input goes to its standard input, its standard output comes back.
  std::string RunPeer(const std::string& mode, const std::string& input = "") {
    const std::string inputFile = m_file.string() + ".in";
    // The temporary stream closes at the end of this statement, so the whole input is on disk
    // before the shell opens it.
    std::ofstream(inputFile) << input;
    const std::string command = "/usr/bin/python3 '" KESTRUM_TEST_SOURCE_DIR "/save/msgpack_peer.py' " + mode + " '" +
                                m_file.string() + "' < '" + inputFile + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
      ADD_FAILURE() << "cannot run " << command;
      return {};
    }
    std::string output;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    // Waits for the script to end, so its input file can go only after this. A status other than 0
    // fails the test, but the output read so far is still returned.
    const int status = ::pclose(pipe);
    std::filesystem::remove(inputFile);
    EXPECT_EQ(status, 0) << "the peer failed: " << command;
    return output;
  }

  // Gives the script's whole answer: value holds the decoded data, and repacks_identically tells
  // whether packing it again gave the same bytes. The JSON type keeps keys in the order they
  // arrive, which the check of table order relies on.
  json DecodeWithPeer(const std::string& bytes) {
    std::ofstream(m_file, std::ios::binary) << bytes;
    return json::parse(RunPeer("decode"));
  }

  std::filesystem::path m_file;
};

// Compares as doubles, widening the expected float exactly: 0.95f becomes about 0.949999988, so a
// plain 0.95 would not match. A value that arrives as an integer fails first, even when it is
// numerically equal.
void ExpectFloat(const json& value, float expected) {
  ASSERT_TRUE(value.is_number_float()) << value.dump();
  EXPECT_EQ(value.get<double>(), static_cast<double>(expected));
}

TEST_F(PythonMsgpackPeerTest, PeerDecodesTheWriterAndRepacksTheSameBytes) {
  // Without unions: the peer's own rules (smallest integer forms, float 32, str by byte count)
  // then produce the very same bytes, so every form agrees.
  auto life = MakeSampleLife(3);
  life->Hero->Occupation.reset();
  for (auto& child : life->ChildArray) child->Occupation.reset();
  const std::string bytes = kestrum::EncodeSave(life);

  const json result = DecodeWithPeer(bytes);

  EXPECT_TRUE(result["repacks_identically"].get<bool>());
  const json& value = result["value"];
  const auto& table = SaveTable(SaveTag<Life>{});
  ASSERT_EQ(value.size(), table.size());
  size_t index = 0;
  for (const auto& [key, member] : value.items()) {
    SCOPED_TRACE(key);
    EXPECT_EQ(key, table.KeyAt(index++)) << "keys in table order";
  }
  ExpectFloat(value["DeterministicCostAdjustmentPercent"], 0.95f);
  EXPECT_EQ(value["FatherType"], 3);
  EXPECT_TRUE(value["ObituaryString"].is_null());
  EXPECT_EQ(value["LifeLog"]["LifeLogCategory"], 3);
  EXPECT_EQ(value["LifeLog"]["EntireLogHistory"][1], "I was born in Zo\xC3\xAB's town.");
  EXPECT_EQ(value["Hero"]["Name"]["FirstName"], "Ana");
  ExpectFloat(value["Hero"]["Att_happiness"], 62.5f);
  EXPECT_EQ(value["Hero"]["RecordArray"][0]["HeroAge"], 19);
  // The writer keeps a null entry as nil, so the list still has its second place here, although
  // the reader drops such an entry.
  EXPECT_TRUE(value["Hero"]["RecordArray"][1].is_null());
  EXPECT_EQ(value["DeterministicPossibleMajorArray"], json::parse("[1, 5, 9, 12, 16]"));
  const json& places = value["DeterministicEmigrationPlaceArray"];
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[1]["Country"]["Population"], 1'412'000'000);
  // 4,294,967,296 is 2 to the power 32, one more than 32 unsigned bits can hold, so this value
  // needs a 64-bit form; the one above still fits in 32 bits.
  EXPECT_EQ(places[2]["Country"]["Population"], 4'294'967'296LL);
  EXPECT_EQ(places[0]["Country"]["Nicknames"], json::parse(R"(["the Portugal", null, ""])"));
  ASSERT_EQ(value["ChildArray"].size(), 3u);
  EXPECT_EQ(value["ChildArray"][1]["FatherNameString"], "");
  ExpectFloat(value["ChildArray"][2]["RelationshipStrength"], 42.0f);
}

TEST_F(PythonMsgpackPeerTest, PeerSeesUnionsAsKeyAndMap) {
  const json value = DecodeWithPeer(kestrum::EncodeSave(MakeSampleLife(3)))["value"];

  const json& job = value["Hero"]["Occupation"];
  ASSERT_TRUE(job.is_array());
  ASSERT_EQ(job.size(), 2u);
  // The first element picks the kind and the second is that kind's map: 0 here goes with a job at
  // a company, and below 3, 1 and 2 go with the three children's kinds.
  EXPECT_EQ(job[0], 0);
  EXPECT_EQ(job[1]["YearsCompleted"], 7);
  ExpectFloat(job[1]["Salary"], 48'250.75f);
  EXPECT_EQ(job[1]["Company"]["CompanyName"], "Ace Motors");

  const json& school = value["ChildArray"][0]["Occupation"];
  EXPECT_EQ(school[0], 3);
  // 0.05000000074505806 is 0.05f widened to a double; the comparison is exact and also takes in
  // the order of the keys.
  EXPECT_EQ(school[1]["StudentLoan"]["Terms"], json::parse(R"({"InterestRate": 0.05000000074505806, "Years": 10,
                                                                "DownPaymentPercent": 0.0})"));
  EXPECT_EQ(value["ChildArray"][1]["Occupation"][0], 1);
  EXPECT_EQ(value["ChildArray"][2]["Occupation"][0], 2);
}

TEST_F(PythonMsgpackPeerTest, ReaderTakesWhatThePeerWrites) {
  // The peer writes floats as float 64, whole numbers as integers, the union key in one byte, and
  // keys the reader does not know.
  RunPeer("encode", R"({
    "DeterministicCostAdjustmentPercent": 0.95,
    "FatherType": 3,
    "Unknown": {"deep": [1, 2.5, {"x": null}], "more": "text"},
    "Hero": {"Age": 30, "Att_happiness": 50, "Alive": true, "Name": {"FirstName": "Zoë"},
             "Occupation": [1, {"Rank": 4, "Salary": 21000.5}]},
    "DeterministicEmigrationPlaceArray": [{"Country": {"Population": 4294967296, "Nicknames": [null, "x"]}}]
  })");
  std::ifstream in(m_file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();

  const auto life = kestrum::DecodeSave<Life>(bytes.str());

  ASSERT_NE(life, nullptr);
  // The float 64 is narrowed on reading: 0.95 rounds to the same float as the literal 0.95f.
  EXPECT_EQ(life->DeterministicCostAdjustmentPercent, 0.95f);
  EXPECT_EQ(life->FatherType, 3);
  ASSERT_NE(life->Hero, nullptr);
  EXPECT_EQ(life->Hero->Age, 30);
  EXPECT_EQ(life->Hero->Att_happiness, 50.0f);
  EXPECT_TRUE(life->Hero->Alive);
  EXPECT_EQ(life->Hero->Name->FirstName, "Zo\xC3\xAB");
  ASSERT_NE(life->Hero->Occupation, nullptr);
  // Must hold before the static cast below, which checks nothing itself.
  ASSERT_EQ(life->Hero->Occupation->Kind(), Military::kKind);
  EXPECT_EQ(std::static_pointer_cast<Military>(life->Hero->Occupation)->Rank, 4);
  EXPECT_EQ(life->Hero->Occupation->Salary, 21000.5f);
  const auto& country = (*life->DeterministicEmigrationPlaceArray)[0]->Country;
  EXPECT_EQ(country->Population, 4'294'967'296LL);
  EXPECT_EQ(country->Nicknames, (std::vector<std::optional<std::string>>{std::nullopt, "x"}));
}

}  // namespace
}  // namespace savetest
