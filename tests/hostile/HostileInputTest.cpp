// Whole files and answers an attacker could hand the game, each taken through the game's own start:
// the save file, the data assets, the preference file and the advertising configuration. Every case
// runs in a child process with a deadline, so a crash, a hang or a runaway allocation shows as an
// outcome of its own; what each must give is a life or none with the file kept, the defaults, or a
// logged error. The single damaged values of a save file, a header-only or undecipherable asset and
// a damaged preference file are tried where those readers are tested; these are whole inputs.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "kestrum/BuildConfig.h"
#include "model/PalimorSimHero.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/CurlHttpClient.h"
#include "platform/services/DataFolder.h"
#include "platform/services/FilePreferenceStore.h"
#include "platform/services/PlatformLog.h"
#include "platform/services/ResourceLoader.h"
#include "platform/testing/FakeServices.h"
#include "platform/testing/SceneHarness.h"
#include "save/LifeSaveFile.h"
#include "save/SaveFile.h"
#include "scenarios/family/PalimorScenarioDeathHero.h"
#include "shell/GameManager.h"
#include "shell/SemaphoreInit.h"
#include "tests/hostile/Contained.h"
#include "tests/save/LifeSaveTestSupport.h"
#include "tests/save/RandomPlayer.h"
#include "tests/scenarios/CatalogueWithSet.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ObservedHttpClient.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using lifesave::ReadBytes;
using lifesave::WriteBytes;

// Far above what any case needs: a case past it holds on to its input many times over. The
// sanitizers' shadow memory and slower code get room of their own.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kMemoryBoundMegabytes = 4096;
constexpr auto kDeadline = 300s;
#else
constexpr long kMemoryBoundMegabytes = 1536;
// The deadline applies to one case, not to a whole table, because RunTable hands it to a new child
// each time.
constexpr auto kDeadline = 60s;
#endif

// `attempt` runs in a forked child, so what it changes in memory never reaches the next case. Only
// its returned text comes back, and that must equal `expected` exactly.
struct HostileCase {
  const char* what;
  std::function<std::string()> attempt;
  std::string expected;
};

void RunTable(const std::vector<HostileCase>& cases) {
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ContainedRun run = RunContained(c.attempt, kDeadline);
    // A crash, a passed deadline or an exception also arrives as outcome text, such as "still
    // running", so this one comparison catches them all. The expectations do not stop the loop,
    // and the remaining cases still run.
    EXPECT_EQ(run.outcome, c.expected);
    EXPECT_LT(run.peakMegabytes, kMemoryBoundMegabytes);
  }
}

fs::path NewFolder() {
  // mkdtemp writes the chosen letters over the six X characters in place, so the pattern has to be
  // a writable string of our own.
  std::string pattern = (fs::temp_directory_path() / "kestrum-hostile-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
  return pattern;
}

// The standard fixes the output of mt19937, so a size and seed give the same bytes on every run.
// The low byte of each draw is kept.
std::string RandomBytes(size_t size, uint32_t seed) {
  std::mt19937 engine(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(engine());
  return bytes;
}

std::string Repeated(const std::string& piece, size_t times) {
  std::string text;
  // Some callers ask for a million pieces or for tens of megabytes; reserving first avoids growing
  // and copying the text again and again.
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// --- the save file ------------------------------------------------------------------------------

// The bytes of a life played for a few years.
const std::string& PlayedLife() {
  // The life is played once and kept for the process. SaveFiles asks for it before any child is
  // forked, so the children inherit the finished bytes and do not play it again.
  static const std::string bytes = [] {
    TestGame game;
    RandomGenerator::SeedAll(4100);
    lifesave::RandomPlayer player(game, 4100);
    player.StartLife();
    // A hero may die early, so five years is an upper limit; the life is encoded as it stands
    // then.
    for (int year = 0; year < 5 && player.HeroAlive(); ++year) player.PlayYear();
    return LifeSaveFile::Encode(game.Game()._currentLife_);
  }();
  return bytes;
}

// The played life with one more member of its root map, under a key no record knows.
std::string PlayedLifeWithUnknownMember(const std::string& value) {
  const std::string& life = PlayedLife();
  const auto head = static_cast<unsigned char>(life[0]);
  std::string bytes;
  size_t rest = 0;
  // A small map keeps its member count in the head byte itself, so 0x85 becomes 0x86 for one more
  // member. 0x8F is left out because adding one would leave the range of map heads.
  if (head >= 0x80 && head < 0x8F) {
    bytes.push_back(static_cast<char>(head + 1));
    rest = 1;
  } else if (head == 0xDE) {
    // Here the count follows in two bytes, high byte first: 00 40 is 64 and becomes 00 41.
    const unsigned count = (static_cast<unsigned char>(life[1]) << 8 | static_cast<unsigned char>(life[2])) + 1;
    bytes = {static_cast<char>(0xDE), static_cast<char>(count >> 8), static_cast<char>(count & 0xFF)};
    rest = 3;
  } else {
    throw std::runtime_error("a played life is a map of fewer than 65535 members");
  }
  // `rest` skips the old head, which was written anew above. The added member goes last, behind
  // all the members the life already had, so its value is met after them.
  return bytes + life.substr(rest) + "\xA2Zz" + value;
}

// The length is written as four bytes, high byte first, and the text really is that long. For 50
// MB, 52428800, the bytes are 03 20 00 00.
std::string Str32(size_t length) {
  std::string head = "\xDB";
  for (int shift = 24; shift >= 0; shift -= 8) head.push_back(static_cast<char>((length >> shift) & 0xFF));
  return head + std::string(length, 'x');
}

// Starts the game on a folder where `place` put the save file, and tells whether a life loaded and
// the file stayed as it was; then plays a year (of the loaded life, or of a new one) and tells what
// became of the file and whether anything was logged as an error.
std::string StartOnSaveFile(const std::function<void(const fs::path&)>& place) {
  PlatformLog::SetQuiet(true);
  const fs::path folder = NewFolder();
  const fs::path file = folder / kSaveFileName;
  place(file);
  // symlink_status looks at the link itself, so a link to /dev/zero is seen as a link and not as
  // its target.
  const auto before = fs::symlink_status(file);
  // Only a regular file is read here. Opening a named pipe would wait for a writer, and an endless
  // device would never finish.
  const std::string bytes = fs::is_regular_file(before) ? ReadBytes(file) : std::string();
  const auto unchanged = [&] {
    const auto now = fs::symlink_status(file);
    // A regular file must hold the same bytes; for a pipe, folder or link, keeping its type is
    // enough.
    return now.type() == before.type() && (!fs::is_regular_file(now) || ReadBytes(file) == bytes);
  };
  TestGame game(TestGame::Launch::PastSplash, folder);
  std::string outcome = game.Game()._currentLife_ ? "a life" : "no life";
  // This is asked before a year is played, so it tells what loading alone did to the file. The
  // later call tells what saving did.
  outcome += unchanged() ? ", file kept" : ", file changed";
  // Errors logged while starting are dropped, so the last part of the outcome reports those of the
  // played year.
  PlatformLog::ResetErrorCount();
  lifesave::RandomPlayer player(game, 4200);
  // A life can load without a living hero, as when the hero is damaged; a new life is then started
  // so that there is a year to play and save.
  if (!player.HeroAlive()) player.StartLife();
  player.PlayYear();
  // Anything in the folder besides the save file counts as a file kept aside, whatever its name.
  size_t asides = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename() != kSaveFileName) ++asides;
  // One extra file decides the wording first, so "kept aside" says nothing about what now stands
  // under the save name. Without one, the file either still matches what was placed or has been
  // replaced.
  outcome += asides == 1 ? ", then kept aside" : unchanged() ? ", then left in place" : ", then replaced";
  if (PlatformLog::ErrorCount() > 0) outcome += ", an error logged";
  return outcome;
}

std::function<std::string()> SaveHolding(std::string bytes) {
  // The bytes are owned by the returned function, because it runs later, in the child, after this
  // call has ended.
  return [bytes = std::move(bytes)] { return StartOnSaveFile([&](const fs::path& file) { WriteBytes(file, bytes); }); };
}

TEST(HostileInput, SaveFiles) {
  const std::string& life = PlayedLife();
  // A life of some size makes the cuts below meaningful: half of it still holds plenty of data but
  // is no complete file.
  ASSERT_GT(life.size(), 1000u);
  // These texts are built by StartOnSaveFile in three steps: whether a life loaded, whether
  // loading touched the file, and what the next save did with it.
  const std::string noLife = "no life, file kept, then kept aside";
  // Under two bytes, or no regular file at all: it holds no life, so nothing is kept aside.
  const std::string holdsNone = "no life, file kept, then replaced";
  // A file that loaded is simply overwritten by the year's save, so no second file appears.
  const std::string aLife = "a life, file kept, then replaced";
  // A million one-entry lists, each holding the next, take about 1 MB. A reader that calls itself
  // once per level would run out of stack long before the end.
  const std::string millionLists = Repeated("\x91", 1000000) + "\xC0";
  RunTable({
      {"64 KB of random bytes", SaveHolding(RandomBytes(64 << 10, 1)), noLife},
      {"random bytes after a map head", SaveHolding(std::string("\xDE\x00\x40", 3) + RandomBytes(4096, 2)), noLife},
      {"a life cut after its first byte", SaveHolding(life.substr(0, 1)), holdsNone},
      {"a life cut in half", SaveHolding(life.substr(0, life.size() / 2)), noLife},
      {"a life one byte short", SaveHolding(life.substr(0, life.size() - 1)), noLife},
      {"a million nested lists as the root", SaveHolding(millionLists), noLife},
      {"a million nested lists under an unknown key", SaveHolding(PlayedLifeWithUnknownMember(millionLists)), aLife},
      {"a million nested maps as the hero", SaveHolding("\x81\xA4Hero" + Repeated("\x81\xA1h", 1000000) + "\xC0"),
       aLife},
      {"a map declaring four billion members", SaveHolding("\xDF\xFF\xFF\xFF\xFF\xA4Hero\xC0"), noLife},
      {"a key declaring a 4 GB text", SaveHolding("\x81\xDB\xFF\xFF\xFF\xFFHero"), noLife},
      {"the hero's name declaring four billion letters",
       SaveHolding("\x81\xA4Hero\x81\xA4Name\xDB\xFF\xFF\xFF\xFF" + std::string(64, 'a')), noLife},
      {"a list declaring four billion entries as the hero", SaveHolding("\x81\xA4Hero\xDD\xFF\xFF\xFF\xFF\xC0"), noLife},
      {"true as the root", SaveHolding("\xC3"), holdsNone},
      {"a number as the root", SaveHolding("\x2A"), holdsNone},
      {"a text as the root", SaveHolding("\xA4life"), noLife},
      {"a float as the root", SaveHolding(std::string("\xCA\x7F\xC0\x00\x00", 5)), noLife},
      {"binary bytes as the root", SaveHolding("\xC4\x03" "abc"), noLife},
      {"an extension as the root", SaveHolding(std::string("\xD4\x01\x00", 3)), noLife},
      {"the life inside a list", SaveHolding("\x91" + life), noLife},
      {"an empty file", SaveHolding(""), holdsNone},
      {"a 50 MB text under an unknown key", SaveHolding(PlayedLifeWithUnknownMember(Str32(size_t{50} << 20))),
       aLife},
      {"a file past the size limit",
       [] {
         return StartOnSaveFile([](const fs::path& file) {
           // resize_file needs a file that exists, so an empty one is made first. It is then
           // extended to one byte past the limit without building the content in memory.
           WriteBytes(file, "");
           fs::resize_file(file, DataFolder::kMaxFileBytes + 1);
         });
       },
       noLife},
      {"a named pipe", [] { return StartOnSaveFile([](const fs::path& file) { ::mkfifo(file.c_str(), 0600); }); },
       holdsNone},
      {"a folder", [] { return StartOnSaveFile([](const fs::path& file) { fs::create_directory(file); }); },
       "no life, file kept, then left in place, an error logged"},
      {"a link to an endless device",
       [] { return StartOnSaveFile([](const fs::path& file) { fs::create_symlink("/dev/zero", file); }); }, holdsNone},
  });
}

// --- the data assets ----------------------------------------------------------------------------

// Plays a life on the shipped catalogue as changed by `damage`, which runs first.
std::string PlayOnAssets(const std::function<void()>& damage) {
  // The damage has to be in place before the game below is made, so that the game reads the
  // changed assets.
  damage();
  PlatformLog::SetQuiet(true);
  // The reset stands between the damage and the game, so the outcome lists errors from the start
  // and the play but none from preparing the files.
  PlatformLog::ResetErrorCount();
  TestGame game;
  RandomGenerator::SeedAll(4300);
  lifesave::RandomPlayer player(game, 4300);
  player.PlayYear();
  // The first year must give a living hero; otherwise the result is "no life" and the logged
  // errors are not listed.
  if (!player.HeroAlive()) return std::string("no life");
  int years = 0;
  // The limit of 300 years ends the loop for a hero whom bad numbers keep alive. That case then
  // reads "a life without end" and fails its comparison.
  for (; years < 300 && player.HeroAlive(); ++years) player.PlayYear();
  std::string outcome = player.HeroAlive() ? "a life without end" : "a life to its end";
  std::vector<std::string> seen;
  for (const std::string& error : PlatformLog::RecentErrors()) {
    // The same asset error can be logged many times in a life. Listing each text once, in the
    // order first seen, keeps the expected outcome short and independent of the years played.
    if (std::find(seen.begin(), seen.end(), error) != seen.end()) continue;
    seen.push_back(error);
    outcome += "; " + error;
  }
  return outcome;
}

// The shipped asset's text replaced by `plain`, enciphered as the build does.
std::function<std::string()> AssetHolding(std::string asset, std::string plain) {
  return [asset = std::move(asset), plain = std::move(plain)] {
    // The changed catalogue must last through the whole life, not just through the damage step
    // that makes it, so it is kept in a static. Each case has its own child and thus its own copy.
    static std::unique_ptr<CatalogueWithSet> catalogue;
    return PlayOnAssets([&] { catalogue = std::make_unique<CatalogueWithSet>(asset, plain); });
  };
}

// The shipped assets in a folder of their own, with `asset`'s file made by `place`.
std::function<std::string()> AssetFile(std::string asset, std::function<void(const fs::path&)> place) {
  return [asset = std::move(asset), place = std::move(place)] {
    // The folder must outlive the whole game, since it holds the files the loader reads from; it
    // is removed once the outcome is known.
    const lifesave::TempFolder folder;
    return PlayOnAssets([&] {
      for (const auto& entry : PalimorDataHub::AssetTable()) {
        const std::string name(entry.AssetName);
        // The asset under test gets no link. Otherwise `place` would write through the link into
        // the shipped file.
        if (name != asset) fs::create_symlink(fs::path(build::kAssetDir) / name, folder / name);
      }
      place(folder / asset);
      // Sets already loaded from the shipped files are dropped, so that they are read anew through
      // the loader set next.
      PalimorDataHub::UnloadAllSets();
      PalimorDataHub::SetResourceLoader(
          std::make_shared<FolderResourceLoader>(std::vector<std::string>{folder.Path().string()}));
    });
  };
}

std::string ShippedPlain(const std::string& csv) {
  return ReadBytes(fs::path(KESTRUM_TEST_SOURCE_DIR) / ".." / "assets" / "data" / csv);
}

// The header and first record of a shipped set, with every number in the record replaced.
std::string FirstRecordWithNumbersAs(const std::string& csv, const std::string& number) {
  // The record is cut at every comma, including those inside quotes, and put together again with
  // the same commas. The result is a set of one record, with its header unchanged.
  const std::string text = ShippedPlain(csv);
  const size_t headerEnd = text.find('\n');
  const size_t recordEnd = text.find('\n', headerEnd + 1);
  const std::string record = text.substr(headerEnd + 1, recordEnd - headerEnd - 1);
  std::string out;
  size_t start = 0;
  for (;;) {
    const size_t comma = record.find(',', start);
    const std::string field = record.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    char* end = nullptr;
    std::strtod(field.c_str(), &end);
    // A field counts as a number only when strtod reads all of it: 76 is replaced, while $1.25 and
    // 39.6% stay. The test for an empty field is needed because strtod stops at its end too, which
    // would look like a full match.
    out += (!field.empty() && *end == '\0') ? number : field;
    if (comma == std::string::npos) break;
    out += ',';
    start = comma + 1;
  }
  return text.substr(0, headerEnd + 1) + out + "\n";
}

TEST(HostileInput, AssetFiles) {
  // The real header is kept, so the loader finds its columns and the damage lies in the rows
  // alone.
  const std::string namesHeader = ShippedPlain("names.csv").substr(0, ShippedPlain("names.csv").find('\n') + 1);
  const std::string played = "a life to its end";
  // Without usable names the friends go without one, and only an unreadable set is reported.
  const std::string noNames = played;
  // The two error texts are matched to the letter, as PlayOnAssets appends each logged message
  // after a semicolon.
  const std::string undeciphered = played + "; data asset ENC_names does not decipher";
  const std::string missing = played + "; data asset ENC_names is missing";
  RunTable({
      {"names deciphering to random bytes", AssetHolding("ENC_names", RandomBytes(64 << 10, 3)), undeciphered},
      {"names holding a 10 MB field", AssetHolding("ENC_names", namesHeader + std::string(size_t{10} << 20, 'x') + "\n"),
       noNames},
      {"names of 100,000 rows of empty fields", AssetHolding("ENC_names", namesHeader + Repeated(std::string(500, ',') + "\n", 100000)),
       noNames},
      {"names with a quote that never closes", AssetHolding("ENC_names", namesHeader + "\"" + std::string(1 << 20, 'a')),
       noNames},
      {"countries with every number not a number", AssetHolding("ENC_countries", FirstRecordWithNumbersAs("countries.csv", "nan")),
       played},
      {"countries with every number endless", AssetHolding("ENC_countries", FirstRecordWithNumbersAs("countries.csv", "-1e999")),
       played},
      {"countries with every number past the int range",
       AssetHolding("ENC_countries", FirstRecordWithNumbersAs("countries.csv", "99999999999999999999")), played},
      {"careers with every number not a number", AssetHolding("ENC_careers", FirstRecordWithNumbersAs("careers.csv", "nan")),
       played},
      {"names as 20 MB of Base64 letters",
       AssetFile("ENC_names", [](const fs::path& file) { WriteBytes(file, std::string(size_t{20} << 20, 'A')); }),
       undeciphered},
      {"names cut inside a cipher block",
       AssetFile("ENC_names",
                 [](const fs::path& file) {
                   const std::string shipped = ReadBytes(fs::path(build::kAssetDir) / "ENC_names");
                   WriteBytes(file, shipped.substr(0, shipped.size() / 2 + 3));
                 }),
       undeciphered},
      {"car parts of random bytes",
       AssetFile("vrk_car-parts", [](const fs::path& file) { WriteBytes(file, RandomBytes(64 << 10, 4)); }), played},
      {"names as a 1 GB file",
       AssetFile("ENC_names",
                 [](const fs::path& file) {
                   WriteBytes(file, "");
                   // The file is extended to 1 GB without writing that much. The expected error
                   // says the asset is missing, so the loader must turn such a file away and not
                   // pass it on.
                   fs::resize_file(file, size_t{1} << 30);
                 }),
       missing},
      {"names as a named pipe", AssetFile("ENC_names", [](const fs::path& file) { ::mkfifo(file.c_str(), 0600); }),
       missing},
  });
}

// --- the preference file and the advertising configuration --------------------------------------


// The game on a real data folder and preference file; with a configuration address, on the real
// HTTP client too, fetching from there with a short time-out.
class GameOnRealFiles {
public:
  explicit GameOnRealFiles(const fs::path& folder, const std::string& configUrl = "")
      : m_folder(folder.string()), m_preferences(m_folder) {
    // Seeding comes before the game is built, so its random draws repeat from run to run.
    RandomGenerator::SeedAll(4400);
    if (!configUrl.empty()) {
      // The client is given the runtime's main thread queue, so its answers are handled while the
      // harness runs frames. Without frames an answer would stay unhandled.
      m_curl = std::make_unique<CurlHttpClient>(m_harness.GetRuntime().GetMainThreadQueue());
      m_http = std::make_unique<ObservedHttpClient>(*m_curl);
    }
    // The preferences and the folder are real, while the other services are fakes. HTTP is the
    // observed real client only when an address was given.
    PlatformServices services{m_preferences, m_folder,    m_fakes.sound,  m_fakes.alerts,   m_fakes.urls,
                              m_http ? static_cast<HttpClient&>(*m_http) : m_fakes.http,
                              m_fakes.ads,   m_fakes.system, m_fakes.resources};
    m_game = std::make_unique<GameManager>(m_harness.GetRuntime(), services);
    // The address and time-out are set after the game has been built but before Start, so the
    // first request already uses them.
    if (SemaphoreInit* config = FindConfig()) {
      config->Address = configUrl;
      config->TimeoutSeconds = 0.5;
    }
    m_game->Start();
    m_harness.AdvanceFrames(1);
    // These seconds are harness time, not real waiting: ConfigurationAnswers gives the whole start
    // and the answer less than three seconds by the clock.
    m_harness.AdvanceSeconds(6.5);
  }

  GameManager& Game() { return *m_game; }
  SceneHarness& Harness() { return m_harness; }
  FilePreferenceStore& Preferences() { return m_preferences; }

  // Presses the age button; true when a living hero then stands there.
  bool PressAge() {
    m_harness.Click(*m_game->AgeButton.Get());
    m_harness.AdvanceSeconds(0.6);
    const auto& life = m_game->_currentLife_;
    // The life and its hero are tested for null first, so a press that gives no life yields false.
    return life && life->Hero && life->Hero->Alive;
  }

  // Runs frames until the configuration's answer has been handled; false when none came in 10 s.
  bool AwaitConfiguration() {
    // This limit uses the real clock, because the answer comes over a real connection that harness
    // time does not hurry.
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (m_http && !m_http->answered && std::chrono::steady_clock::now() < until) {
      // Running a frame lets the queued answer be handled, and the short sleep gives the transfer
      // time to go on. Without an HTTP client the loop is skipped and the result is false.
      m_harness.AdvanceFrames(1);
      std::this_thread::sleep_for(5ms);
    }
    return m_http && m_http->answered;
  }

private:
  SemaphoreInit* FindConfig() {
    // A depth-first walk from the scene's root with a stack of its own. The scene owns the
    // objects, so the pointer returned is borrowed; it is null when no object has the component.
    std::vector<SceneObject*> stack{&m_harness.GetScene().Root()};
    while (!stack.empty()) {
      SceneObject* object = stack.back();
      stack.pop_back();
      if (auto* config = object->GetComponent<SemaphoreInit>()) return config;
      for (const auto& child : object->Children()) stack.push_back(child.get());
    }
    return nullptr;
  }

  // The order of the members matters. The preferences are built on the folder, and the game,
  // declared last, is destroyed first, while the services it uses still exist.
  FileDataFolder m_folder;
  FilePreferenceStore m_preferences;
  FakeServices m_fakes;
  SceneHarness m_harness;
  std::unique_ptr<CurlHttpClient> m_curl;
  std::unique_ptr<ObservedHttpClient> m_http;
  std::unique_ptr<GameManager> m_game;
};

// Starts the game on a preference file holding `json`, plays a year, and tells what the game made
// of the values it reads: lives completed, the custom persons, the ad interval and the consent.
std::function<std::string()> PreferencesHolding(std::string json) {
  return [json = std::move(json)] {
    PlatformLog::SetQuiet(true);
    const lifesave::TempFolder folder;
    // The file must be written before the game is made, because the store reads it when it is
    // constructed.
    WriteBytes(folder / FilePreferenceStore::kDefaultFileName, json);
    GameOnRealFiles game(folder.Path());
    // Both presses must leave a living hero, so a damaged value that stops the game from being
    // played gives "no life" and not a list of values.
    if (!game.PressAge() || !game.PressAge()) return std::string("no life");
    return "lives completed " + std::to_string(game.Game().LivesCompleted()) + ", " +
           std::to_string(game.Game().CustomPersonArray.size()) + " custom persons, ads every " +
           std::to_string(GameManager::Semaphore::Misc1()) + " minutes, " +
           (GameManager::Semaphore::ObserveGDPR() ? "non-personalised" : "personalised");
  };
}

// The value goes in as raw JSON, so a case can choose its type: "15" gives a number, Text("15") a
// string. Nothing is escaped, so callers must pass text without quotes or backslashes.
std::string Object(const std::string& key, const std::string& value) { return "{\"" + key + "\": " + value + "}"; }
std::string Text(const std::string& text) { return "\"" + text + "\""; }

TEST(HostileInput, PreferenceFiles) {
  // A damaged value falls back to its own default and leaves the others alone. That is why the
  // smallest int, which is in range, is kept while 1e300 gives 0.
  const std::string defaults = "lives completed 0, 0 custom persons, ads every 10 minutes, non-personalised";
  RunTable({
      {"not JSON", PreferencesHolding("LivesCompleted=3"), defaults},
      {"lives completed below zero", PreferencesHolding(Object("LivesCompleted", "-2147483648")),
       "lives completed -2147483648, 0 custom persons, ads every 10 minutes, non-personalised"},
      {"lives completed past the int range", PreferencesHolding(Object("LivesCompleted", "1e300")), defaults},
      {"lives completed as a text", PreferencesHolding(Object("LivesCompleted", Text("3"))), defaults},
      {"lives completed as an object", PreferencesHolding(Object("LivesCompleted", "{\"a\": [1, 2]}")), defaults},
      {"custom persons as 10 MB of junk",
       PreferencesHolding(Object("CustomPersons", Text(std::string(size_t{10} << 20, '|')))), defaults},
      {"custom persons as a million separators",
       PreferencesHolding(Object("CustomPersons", Text(std::string(1000000, ',')))), defaults},
      {"custom persons as 200,000 records",
       PreferencesHolding(Object("CustomPersons", Text("Ann|Lee|1" + Repeated(",Ann|Lee|1", 199999)))),
       "lives completed 0, 200000 custom persons, ads every 10 minutes, non-personalised"},
      {"custom persons as a list", PreferencesHolding(Object("CustomPersons", "[\"Ann|Lee|1\"]")), defaults},
      {"an ad interval of twenty digits", PreferencesHolding(Object("Misc1", Text("99999999999999999999"))), defaults},
      {"an ad interval of 10 MB of digits", PreferencesHolding(Object("Misc1", Text(std::string(size_t{10} << 20, '7')))),
       defaults},
      {"an ad interval as a number", PreferencesHolding(Object("Misc1", "15")), defaults},
      {"a consent of 10 MB", PreferencesHolding(Object("GDPR", Text(std::string(size_t{10} << 20, '1')))),
       defaults},
  });
}

TEST(HostileInput, ACompletedLifeAtTheLargestCountStaysThere) {
  const ContainedRun run = RunContained(
      [] {
        PlatformLog::SetQuiet(true);
        const lifesave::TempFolder folder;
        // 2147483647 is the largest 32-bit int, so counting one more life would overflow it.
        WriteBytes(folder / FilePreferenceStore::kDefaultFileName, Object("LivesCompleted", "2147483647"));
        GameOnRealFiles game(folder.Path());
        if (!game.PressAge()) return std::string("no life");
        // The death scenario is shown directly, so a life is completed at once without playing
        // through the years.
        PalimorScenario::ShowScenarioOfAnyClass(std::make_shared<PalimorScenarioDeathHero>());
        game.Harness().AdvanceSeconds(1);
        FileDataFolder sameFolder(folder.Path().string());
        // A second store reads the file again from the disk while the game still runs, so "stored"
        // shows what was really saved and not what the game holds in memory.
        FilePreferenceStore reread(sameFolder);
        return "lives completed " + std::to_string(game.Game().LivesCompleted()) + ", stored " +
               std::to_string(reread.GetInt("LivesCompleted"));
      },
      kDeadline);
  EXPECT_EQ(run.outcome, "lives completed 2147483647, stored 2147483647");
}

// A port on 127.0.0.1 that was free a moment ago: nothing listens there.
int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // getsockname reads this length and writes it back, so it must hold the size of the address
  // beforehand.
  socklen_t length = sizeof address;
  int port = 0;
  // The port in the zeroed address is 0, which lets the system choose a free one; getsockname then
  // tells which. If a step fails, the function returns 0.
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  // The socket never listened, and closing it gives the port back, so a connection there is
  // refused.
  if (fd >= 0) ::close(fd);
  return port;
}

TEST(HostileInput, ConfigurationAnswers) {
  // These cases run in the test's own process, next to the server they talk to, and not in a child
  // as the tables above do.
  LoopbackServer loopback;
  httplib::Server& server = loopback.Routes();
  const auto answer = [&server](const char* path, std::string body, const char* type = "application/json") {
    // The handler owns a copy of the body, since it answers requests after this call has returned.
    server.Get(path, [body = std::move(body), type](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, type);
    });
  };
  answer("/deep", std::string(15000, '['));
  answer("/odd-types", R"({"misc1": {"a": [1]}, "gdpr": [0]})");
  answer("/big-number", R"({"misc1": 1e999, "gdpr": 1})");
  answer("/twenty-digits", R"({"misc1": "99999999999999999999", "gdpr": "0"})");
  // In a raw string this is the JSON escape written out in six characters; the NUL exists only
  // after the answer has been parsed.
  answer("/nul-bytes", R"({"misc1": "1\u0000", "gdpr": "0"})");
  answer("/empty", "");
  answer("/binary", RandomBytes(8000, 5), "application/octet-stream");
  server.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
  server.Get("/silent", [&loopback](const httplib::Request&, httplib::Response& res) {
    // Up to 300 waits of 10 ms make three seconds, well past the half-second time-out of the game.
    // Watching Stopping lets the server shut down without sitting out the rest.
    for (int i = 0; i < 300 && !loopback.Stopping(); ++i) std::this_thread::sleep_for(10ms);
    res.set_content(R"({"misc1": "15", "gdpr": "0"})", "application/json");
  });
  ASSERT_TRUE(loopback.Start());
  const std::string closedUrl = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/config";

  // These are the values written to the preference file for each case, 25 and 0, so the text shows
  // that the answer changed neither.
  const std::string kept = "earlier values kept: ads every 25 minutes, personalised";
  const struct {
    const char* what;
    std::string url;
    std::string expected;
  } cases[] = {
      {"a list nested 15,000 deep", loopback.Url("/deep"), kept},
      {"members that are a list and an object", loopback.Url("/odd-types"), kept},
      {"a number past every range", loopback.Url("/big-number"), kept},
      {"an interval of twenty digits", loopback.Url("/twenty-digits"), "stored: ads every 10 minutes, personalised"},
      {"NUL bytes in a text", loopback.Url("/nul-bytes"), "stored: ads every 10 minutes, personalised"},
      {"an empty answer", loopback.Url("/empty"), kept},
      {"random bytes", loopback.Url("/binary"), kept},
      {"a redirect to itself", loopback.Url("/loop"), kept},
      {"no answer within the time-out", loopback.Url("/silent"), kept},
      {"nothing listening", closedUrl, kept},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlatformLog::SetQuiet(true);
    // A new folder for each case keeps an answer stored by one from becoming the earlier value of
    // the next.
    const fs::path folder = NewFolder();
    WriteBytes(folder / FilePreferenceStore::kDefaultFileName, R"({"Misc1": "25", "GDPR": "0"})");
    std::string outcome;
    {
      // The clock starts before the game is built, so the limit below covers the start, the press
      // and the wait for the answer.
      const auto started = std::chrono::steady_clock::now();
      GameOnRealFiles game(folder, c.url);
      // The game plays while the answer is on its way.
      EXPECT_TRUE(game.PressAge());
      EXPECT_TRUE(game.AwaitConfiguration());
      EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << "the time-out ends a slow answer";
      // A stored answer is recognised by the interval no longer being 25, so no answer above may
      // use that number. Twenty digits are stored as text, yet the game reads them as its default
      // of 10 minutes.
      const bool stored = game.Preferences().GetString(SemaphoreInit::kMisc1Key) != "25";
      outcome = std::string(stored ? "stored" : "earlier values kept") + ": ads every " +
                std::to_string(GameManager::Semaphore::Misc1()) + " minutes, " +
                (GameManager::Semaphore::ObserveGDPR() ? "non-personalised" : "personalised");
    }
    EXPECT_EQ(outcome, c.expected);
    // The game ended with the block above, so its files are no longer in use when the folder is
    // removed.
    fs::remove_all(folder);
  }
}

}  // namespace
}  // namespace kestrum::test
