// Every data asset in turn holding only its header, and then not readable at all (not deciphering;
// the plain one missing), under the random player: three lives end as lives do, and the asset that
// cannot be read is reported once at most, however often the game looks it up. Without countries no life
// starts, and the player is told so once.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/AssetCipher.h"
#include "data/PalimorDataHub.h"
#include "kestrum/BuildConfig.h"

namespace {

enum class Damage { HeaderOnly, Unreadable };

struct Case {
  std::string asset;
  Damage damage;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.asset << (c.damage == Damage::HeaderOnly ? " with only its header" : " unreadable");
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const auto& entry : PalimorDataHub::AssetTable())
    for (Damage damage : {Damage::HeaderOnly, Damage::Unreadable}) cases.push_back({std::string(entry.AssetName), damage});
  return cases;
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
  std::string name = info.param.asset + (info.param.damage == Damage::HeaderOnly ? "_HeaderOnly" : "_Unreadable");
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

std::filesystem::path BuildFolder() {
  const char* build = std::getenv("KESTRUM_BUILD_DIR");
  return build ? std::filesystem::path(build) : std::filesystem::current_path();
}

std::string OutputOf(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

// The number after "label: " in the player's report, or -1.
long Reported(const std::string& output, const std::string& label) {
  const size_t at = output.find("\n" + label + ": ");
  return at == std::string::npos ? -1 : std::strtol(output.c_str() + at + label.size() + 3, nullptr, 10);
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class DamagedAssetLivesTest : public testing::TestWithParam<Case> {
protected:
  void SetUp() override {
    m_folder = std::filesystem::temp_directory_path() /
               ("kestrum-damaged-assets-" + std::to_string(::getpid()) + "-" + NameOf({GetParam(), 0}));
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder / "assets");
    for (const auto& entry : PalimorDataHub::AssetTable())
      std::filesystem::copy_file(std::filesystem::path(kestrum::build::kAssetDir) / std::string(entry.AssetName),
                                 m_folder / "assets" / std::string(entry.AssetName));
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }

  void DamageAsset(const Case& c) {
    const std::filesystem::path file = m_folder / "assets" / c.asset;
    const bool enciphered = c.asset.rfind("ENC_", 0) == 0;
    if (c.damage == Damage::Unreadable) {
      if (enciphered)
        std::ofstream(file, std::ios::binary) << "this was never enciphered";
      else
        std::filesystem::remove(file);
      return;
    }
    const std::string header = "Header\n";
    const auto text = enciphered ? kestrum::AssetCipher::EncipherAsset(header, kestrum::build::kAssetKey,
                                                                      *kestrum::AssetCipher::RandomIv())
                                 : std::optional<std::string>(header);
    ASSERT_TRUE(text.has_value());
    std::ofstream(file, std::ios::binary) << *text;
  }

  std::filesystem::path m_folder;
};

TEST_P(DamagedAssetLivesTest, ThreeLivesEndAndAnUnreadableAssetIsReportedOnce) {
  const Case& c = GetParam();
  DamageAsset(c);
  const std::filesystem::path program = BuildFolder() / "tools" / "autoplay" / "kestrum_autoplay";
  ASSERT_TRUE(std::filesystem::exists(program)) << program << " is not built";
  const std::string output = OutputOf("'" + program.string() + "' --lives 3 --seed 31 --asset-dir '" +
                                 (m_folder / "assets").string() + "' 2>/dev/null");
  SCOPED_TRACE(output);

  const bool unreadable = c.damage == Damage::Unreadable;
  const std::string report =
      "platform log: data asset " + c.asset + (unreadable ? (c.asset.rfind("ENC_", 0) == 0 ? " does not decipher"
                                                                                          : " is missing")
                                                         : "");
  if (c.asset == "ENC_countries") {
    // No country, no life: every press of the age button brings none, and says nothing more.
    EXPECT_EQ(Reported(output, "lives"), 0);
    EXPECT_EQ(Occurrences(output, "platform log:"), unreadable ? 1u : 0u);
    return;
  }
  EXPECT_EQ(Reported(output, "lives"), 3);
  // The report, when the lives looked the asset up at all, is the only thing that went wrong.
  const size_t reports = unreadable ? Occurrences(output, report) : 0;
  EXPECT_LE(reports, 1u);
  EXPECT_EQ(Reported(output, "failures"), static_cast<long>(reports));
}

INSTANTIATE_TEST_SUITE_P(EveryAsset, DamagedAssetLivesTest, testing::ValuesIn(AllCases()), NameOf);

}  // namespace
