// Restarting the app on what a played life left in the data folder: the screen comes back as the
// player left it, a damaged or too short file starts with no life and stays until the next save (a
// damaged one then kept aside, where later saves leave it), and a save that dies before its rename
// keeps the life saved before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "platform/random/RandomGenerator.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/DataFolder.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "save/PlaceRecords.h"
#include "save/SaveFile.h"
#include "tests/save/RandomPlayer.h"
#include "tests/support/ExpectPlatformErrors.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using State = GameManager::ToolbarState;

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string SavedFile(TestGame& game) { return FileBytes(game.DataFolderPath() / "gamedatainfo"); }

// A copy of the game's data folder, as the next start of the app finds it.
std::filesystem::path KeptFolder(TestGame& game) {
  const std::filesystem::path kept = game.DataFolderPath().string() + "-kept";
  std::filesystem::remove_all(kept);
  std::filesystem::copy(game.DataFolderPath(), kept);
  return kept;
}

std::filesystem::path FolderHolding(const std::string& bytes) {
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrum-restart-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
  std::ofstream(std::filesystem::path(pattern) / "gamedatainfo", std::ios::binary) << bytes;
  return pattern;
}

// What one attribute bar shows.
struct BarLook {
  float width = 0;
  Color color;
  std::string percent;  // the percentage label that is shown, inside or beside the bar
  float alertAlpha = 0;

  friend bool operator==(const BarLook&, const BarLook&) = default;
};

void PrintTo(const BarLook& bar, std::ostream* out) {
  *out << "{" << bar.width << ", " << bar.percent << ", alert " << bar.alertAlpha << "}";
}

// What the hero bar and the log show.
struct Screen {
  State toolbar = State::Init;
  bool heroBar = false;
  std::string balance;
  Color balanceColor;
  std::string name;
  std::string occupation;
  int flag = -1;
  int occupationPicture = -1;
  std::vector<BarLook> bars;
  std::vector<std::string> log;
};

std::string ShownPercent(SceneObject& bar) {
  for (const char* name : {"InnerPercent", "OuterPercent"}) {
    const SceneObject* label = bar.FindByName(name);
    if (label && label->ActiveSelf())
      if (const auto* text = label->GetComponent<TextLabel>()) return text->Text();
  }
  return "";
}

Screen ReadScreen(TestGame& game) {
  game.AdvanceSeconds(2);  // past every bar and log animation
  GameManager& gm = game.Game();
  Screen screen;
  screen.toolbar = game.ShownToolbarState();
  screen.heroBar = game.HeroBarShown();
  screen.balance = gm.HeroBankBalanceLabel->Text();
  screen.balanceColor = gm.HeroBankBalanceLabel->GetColor();
  screen.name = gm.HeroNameLabel->Text();
  screen.occupation = gm.HeroOccupationLabel->Text();
  screen.flag = gm.HeroNationalityEmoji->PictureIndex();
  screen.occupationPicture = gm.HeroOccupationEmoji->PictureIndex();
  const std::pair<SceneObject*, SceneObject*> bars[] = {
      {gm.HeroHappinessBarGraph.Get(), gm.HeroHappinessAlertIcon.Get()},
      {gm.HeroHealthBarGraph.Get(), gm.HeroHealthAlertIcon.Get()},
      {gm.HeroSmartsBarGraph.Get(), gm.HeroSmartsAlertIcon.Get()},
      {gm.HeroLooksBarGraph.Get(), gm.HeroLooksAlertIcon.Get()}};
  for (const auto& [bar, alert] : bars) {
    if (!bar || !alert) throw std::runtime_error("the hero bar lacks a bar or its alert icon");
    BarLook look;
    look.width = bar->Rect().sizeDelta.x;
    if (const auto* image = bar->GetComponent<Image>()) look.color = image->GetColor();
    look.percent = ShownPercent(*bar);
    if (const auto* image = alert->GetComponent<Image>()) look.alertAlpha = image->GetColor().a;
    screen.bars.push_back(look);
  }
  screen.log = game.DisplayedLogLines();
  return screen;
}

void ExpectSameScreen(const Screen& restarted, const Screen& left) {
  EXPECT_TRUE(restarted.heroBar);
  EXPECT_EQ(restarted.balance, left.balance);
  EXPECT_EQ(restarted.balanceColor, left.balanceColor);
  EXPECT_EQ(restarted.name, left.name);
  EXPECT_EQ(restarted.occupation, left.occupation);
  EXPECT_EQ(restarted.flag, left.flag);
  EXPECT_EQ(restarted.occupationPicture, left.occupationPicture);
  EXPECT_EQ(restarted.bars, left.bars);
  EXPECT_EQ(restarted.log, left.log);
}

// A game playing a random life of its own.
struct PlayedGame {
  explicit PlayedGame(uint64_t seed) : player(game, seed) {
    RandomGenerator::SeedAll(seed);
    player.StartLife();
  }
  void PlayYears(int years) {
    for (int i = 0; i < years && player.HeroAlive(); ++i)
      player.PlayYear();
  }

  TestGame game;
  lifesave::RandomPlayer player;
};

TEST(LifeRestartTest, AfterSomeYearsTheScreenComesBackAsThePlayerLeftIt) {
  enum class Ending { Playing, InPrison, Dead };
  const struct {
    const char* what;
    Ending ending;
    State state;
  } cases[] = {{"playing", Ending::Playing, State::GameStarted},
               {"in prison", Ending::InPrison, State::Prison},
               {"dead", Ending::Dead, State::Death}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayedGame played(5200);
    played.PlayYears(9);
    ASSERT_TRUE(played.player.HeroAlive());
    ASSERT_EQ(played.game.Hero().PlaceOfBirth, played.game.Life().DeterministicEmigrationPlaceArray.at(0));
    if (c.ending == Ending::InPrison) {
      // Sentenced to four years; the year step serves the first of them.
      played.game.Hero().Occupation = std::make_shared<PalimorSimOccupationPrisoner>(
          std::vector<std::shared_ptr<PalimorSimCrime>>{}, 4);
      played.PlayYears(1);
      ASSERT_TRUE(played.game.Hero().CurrentlyInPrison());
    }
    if (c.ending == Ending::Dead) played.PlayYears(200);
    ASSERT_EQ(played.player.HeroAlive(), c.ending != Ending::Dead);
    // The player leaves the app.
    played.game.Game().OnApplicationQuit();
    const Screen left = ReadScreen(played.game);
    const std::vector<std::string> history = played.game.LogHistory();
    const int age = played.game.Hero().Age;

    TestGame restarted(TestGame::Launch::PastSplash, KeptFolder(played.game));
    ASSERT_NE(restarted.Game()._currentLife_, nullptr);
    EXPECT_EQ(restarted.Hero().Age, age);
    const Screen screen = ReadScreen(restarted);
    EXPECT_EQ(screen.toolbar, c.state);
    ExpectSameScreen(screen, left);
    EXPECT_EQ(restarted.LogHistory(), history);
    ASSERT_FALSE(screen.log.empty());
    // One place in the running game, two equal ones after the load.
    const PalimorLife& life = restarted.Life();
    ASSERT_FALSE(life.DeterministicEmigrationPlaceArray.empty());
    EXPECT_NE(life.Hero->PlaceOfBirth, life.DeterministicEmigrationPlaceArray[0]);
    EXPECT_EQ(EncodeSave(life.Hero->PlaceOfBirth), EncodeSave(life.DeterministicEmigrationPlaceArray[0]));
  }
}

TEST(LifeRestartTest, ADamagedOrTooShortFileStartsWithNoLifeAndStaysUntilTheNextSave) {
  std::string real;
  {
    PlayedGame played(5300);
    played.PlayYears(4);
    real = SavedFile(played.game);
  }
  ASSERT_GT(real.size(), 1000u);
  std::string wrongKind = real;
  wrongKind[0] = '\x93';  // an array where the life's map is due
  std::string badBool = real;
  const size_t licence = badBool.find("\xAE" "DrivingLicense");
  ASSERT_NE(licence, std::string::npos);
  badBool[licence + 15] = '\x01';  // a truth value stored as an integer
  const struct {
    const char* what;
    std::string bytes;
    bool damaged;  // what a life may be recovered from, kept aside before the first save
  } cases[] = {{"empty", "", false},
               {"one nil byte", std::string(1, '\xC0'), false},
               {"one map byte", std::string(1, '\x81'), false},
               {"cut at 95 %", real.substr(0, real.size() * 95 / 100), true},
               {"cut in half", real.substr(0, real.size() / 2), true},
               {"one byte short", real.substr(0, real.size() - 1), true},
               {"not a map", wrongKind, true},
               {"a damaged member", badBool, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game(TestGame::Launch::PastSplash, FolderHolding(c.bytes));
    EXPECT_EQ(game.Game()._currentLife_, nullptr);
    EXPECT_EQ(game.Game()._hero_, nullptr) << "no half-read hero is left behind";
    EXPECT_EQ(game.Game()._past_, nullptr);
    EXPECT_EQ(game.ShownToolbarState(), State::Init);
    EXPECT_FALSE(game.HeroBarShown());
    EXPECT_TRUE(game.DisplayedLogLines().empty());
    EXPECT_EQ(SavedFile(game), c.bytes) << "the file is left in place";
    // Without a life, pausing and quitting write nothing over it.
    game.Game().OnApplicationPause(true);
    game.Game().OnApplicationQuit();
    EXPECT_EQ(SavedFile(game), c.bytes);

    // The age button starts a new life; its first year's save replaces the file, a damaged one
    // only once it is kept aside.
    lifesave::RandomPlayer player(game, 5400);
    player.StartLife();
    player.PlayYear();
    const std::filesystem::path aside = game.DataFolderPath() / "gamedatainfo.damaged-1";
    EXPECT_EQ(std::filesystem::exists(aside), c.damaged);
    // The copy outlives the saves on pause and quit that follow.
    game.Game().OnApplicationPause(true);
    game.Game().OnApplicationQuit();
    EXPECT_EQ(std::filesystem::exists(aside), c.damaged);
    if (c.damaged) {
      EXPECT_EQ(FileBytes(aside), c.bytes);
      EXPECT_NE(SavedFile(game), c.bytes);
    }
    TestGame restarted(TestGame::Launch::PastSplash, KeptFolder(game));
    ASSERT_NE(restarted.Game()._currentLife_, nullptr);
    EXPECT_EQ(restarted.LogHistory(), game.LogHistory());
  }
}

TEST(LifeRestartTest, ASaveThatDiesBeforeItsRenameKeepsThePreviousLife) {
  PlayedGame played(5500);
  played.PlayYears(6);
  ASSERT_TRUE(played.player.HeroAlive());
  played.game.Game().OnApplicationPause(true);
  const std::string before = SavedFile(played.game);
  const std::vector<std::string> history = played.game.LogHistory();
  const int age = played.game.Hero().Age;

  auto& folder = dynamic_cast<FileDataFolder&>(played.game.Game().Services().dataFolder);
  folder.before_rename = [] { throw std::runtime_error("killed"); };
  {
    ExpectPlatformErrors errors;
    // The year step's own save, then the pause and the quit.
    played.game.PressAgeButton();
    played.game.Settle();
    played.game.Game().OnApplicationPause(true);
    played.game.Game().OnApplicationQuit();
    EXPECT_EQ(errors.Errors().size(), 3u);
  }
  folder.before_rename = nullptr;
  ASSERT_NE(played.game.Hero().Age, age) << "the year went on in the running game";
  EXPECT_EQ(SavedFile(played.game), before);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(played.game.DataFolderPath()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"gamedatainfo"}) << "no temp file is left behind";

  TestGame restarted(TestGame::Launch::PastSplash, KeptFolder(played.game));
  ASSERT_NE(restarted.Game()._currentLife_, nullptr);
  EXPECT_EQ(restarted.Hero().Age, age);
  EXPECT_EQ(restarted.LogHistory(), history);
  EXPECT_EQ(restarted.ShownToolbarState(), State::GameStarted);
}

}  // namespace
}  // namespace kestrum::test
