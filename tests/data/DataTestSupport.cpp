// Test assets, device facts and the catalogue fixture.
#include "tests/data/DataTestSupport.h"

#include <ctime>
#include <fstream>
#include <sstream>

#include "data/AssetCipher.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorReference.h"
#include "kestrum/BuildConfig.h"
#include "platform/random/RandomGenerator.h"

// Gives catalogue tests assets held in memory, a settable clock and scripted random draws. SetUp
// builds the doubles, fills the assets through ServeFixtures and only then hands them to
// PalimorDataHub, which is reached through static calls and so outlives a single test; TearDown
// detaches them and unloads the sets so that nothing leaks into the next test. The draw helpers at
// the end share the generators' one script, so setting a new script replaces the one before it.
void TestAssets::Set(const std::string& name, const std::string& plain) {
  if (name.rfind("ENC_", 0) != 0) {
    m_texts[name] = plain;
    return;
  }
  const auto iv = kestrum::AssetCipher::RandomIv();
  const auto text = kestrum::AssetCipher::EncipherAsset(plain, kestrum::build::kAssetKey, iv.value());
  m_texts[name] = text.value();
}

std::string TestAssets::Fixture(const std::string& file) {
  const std::string path = std::string(KESTRUM_TEST_SOURCE_DIR) + "/data/fixtures/" + file;
  // Binary mode keeps the line endings as the file has them, so the readers see the same bytes on
  // every platform.
  std::ifstream in(path, std::ios::binary);
  // This failure is not fatal: the test is marked as failed, but the function goes on and returns
  // an empty text.
  EXPECT_TRUE(in.good()) << "missing fixture " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int TestAssets::RequestCount(const std::string& name) const {
  const auto it = m_requests.find(name);
  return it == m_requests.end() ? 0 : it->second;
}

std::optional<std::string> TestAssets::LoadTextAsset(const std::string& name) const {
  // Counted before the lookup, so a request for an asset that is not there counts too.
  ++m_requests[name];
  const auto it = m_texts.find(name);
  if (it == m_texts.end()) return std::nullopt;
  return it->second;
}

void TestSystemInfo::SetLocalDate(int year, int month, int day) {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so 2023, 3, 14 is stored as 123, 2, 14.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = 12;  // midday: no time-zone shift can move it to another date
  // A negative value makes mktime work out by itself whether daylight saving applies on that date.
  local.tm_isdst = -1;
  now = std::chrono::system_clock::from_time_t(std::mktime(&local));
}

void CatalogueTest::SetUp() {
  // The fixed seed repeats the same unscripted draws on each run, which keeps tests that count
  // outcomes within a tolerance stable.
  kestrum::RandomGenerator::SeedAll(20240601);
  assets = std::make_shared<TestAssets>();
  system = std::make_shared<TestSystemInfo>();
  system->language = "English";
  system->SetLocalDate(2023, 3, 14);
  ServeFixtures();
  // Sets are read on first use and then kept, so any left from earlier must go before the new
  // loader can be heard.
  PalimorDataHub::UnloadAllSets();
  PalimorDataHub::SetResourceLoader(assets);
  PalimorDataHub::SetSystemInfo(system);
  manager._MissionVarsPalimor_ = std::make_shared<PalimorMissionVars>();
  manager._currentLife_ = std::make_shared<PalimorLife>();
  GameManager::Inst = &manager;
}

void CatalogueTest::TearDown() {
  kestrum::RandomGenerator::SetScript(nullptr);
  // Undoes the "GB" that a test may have set to turn on clean mode, as the code is static.
  PalimorReference::SetDeviceLanguageCode("EN");
  GameManager::Inst = nullptr;
  PalimorDataHub::UnloadAllSets();
  PalimorDataHub::SetResourceLoader(nullptr);
  PalimorDataHub::SetSystemInfo(nullptr);
  kestrum::RandomGenerator::ResetTestHook();
}

// Changes only the stored texts. A set that was already read keeps its records until UnloadAllSets
// is called.
void CatalogueTest::ServeFixtures() {
  static const char* kFixtures[][2] = {
      {"ENC_countries", "countries.csv"},
      {"ENC_names", "names.csv"},
      {"ENC_careers", "careers.csv"},
      {"ENC_disease-types", "disease-types.csv"},
      {"ENC_drugs", "drugs.csv"},
      {"ENC_food", "food.csv"},
      {"ENC_colleges", "colleges.csv"},
      {"ENC_military-ranks", "military-ranks.csv"},
      {"ENC_company-name-structure", "company-name-structure.csv"},
      {"ENC_company-name-color", "company-name-color.csv"},
      {"ENC_company-name-type", "company-name-type.csv"},
      {"ENC_car-models", "car-models.csv"},
      {"vrk_car-parts", "car-parts.csv"},
      {"ENC_animals", "animals.csv"},
      {"ENC_birth-circumstances", "birth-circumstances.csv"},
      {"ENC_breakup-scenarios", "breakup-scenarios.csv"},
      {"ENC_bully-scenarios", "bully-scenarios.csv"},
      {"ENC_child-break-items", "child-break-items.csv"},
      {"ENC_child-demands", "child-demands.csv"},
      {"ENC_insults", "insults.csv"},
      {"ENC_news-events", "news-events.csv"},
      {"ENC_war-scenarios", "war-scenarios.csv"},
      {"ENC_weapons", "weapons.csv"},
      {"ENC_hookup-scenarios", "hookup-scenarios.csv"},
      {"ENC_body-parts", "body-parts.csv"},
      {"ENC_death-types", "death-types.csv"},
      {"ENC_plastic-surgeries", "plastic-surgeries.csv"},
      {"ENC_witch-remedies", "witch-remedies.csv"},
      {"ENC_house-types", "house-types.csv"},
      {"ENC_cruises", "cruises.csv"},
      {"ENC_wedding-venues", "wedding-venues.csv"},
      {"ENC_movies", "movies.csv"},
      {"ENC_pastimes", "pastimes.csv"},
  };
  for (const auto& [asset, file] : kFixtures)
    assets->Set(asset, TestAssets::Fixture(file));
}

void CatalogueTest::AddCustomPerson(const std::string& first, const std::string& last, int gender) {
  auto person = std::make_shared<CustomPerson>();
  person->FirstName = first;
  person->LastName = last;
  person->Gender = gender;
  manager.CustomPersonArray.push_back(person);
}

int DrawsMadeBy(const std::function<void()>& act) {
  // The count is held by shared pointer because the script keeps its own copy of the lambda.
  auto calls = std::make_shared<int>(0);
  kestrum::RandomGenerator::SetScript([calls](int min, int) {
    ++*calls;
    // Each draw gets its minimum, so the count is that of the path `act` takes with the lowest
    // answers.
    return min;
  });
  act();
  kestrum::RandomGenerator::SetScript(nullptr);
  return *calls;
}

void ScriptNextDraws(std::vector<int> values) {
  // The script outlives this call, so the values and the position live in shared state that copies
  // of the lambda have in common.
  auto queue = std::make_shared<std::vector<int>>(std::move(values));
  auto next = std::make_shared<size_t>(0);
  kestrum::RandomGenerator::SetScript([queue, next](int min, int) {
    if (*next >= queue->size()) return min;
    // Values are offsets: 2 for a draw from 16 gives 18. The upper bound is not checked, so the
    // caller must keep each value below the width of its range.
    return min + (*queue)[(*next)++];
  });
}
