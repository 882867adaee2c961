// A year whose save fails stands, and the player is told once, in the game's alert, while saves go on
// failing; the raw error goes to the log once. A save that lands ends the streak, so a later failure
// is told again. The pause and quit saves that fail are only logged. A damaged save file that
// cannot be kept aside gives one clear notice and no error of the year.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/PalimorLife.h"
#include "model/PalimorSimHero.h"
#include "platform/services/DataFolder.h"
#include "platform/testing/FakeServices.h"
#include "platform/testing/SceneHarness.h"
#include "platform/ui/ModalAlertService.h"
#include "save/LifeSaveFile.h"
#include "shell/SaveFailureNotice.h"
#include "tests/save/LifeSaveTestSupport.h"
#include "tests/save/RandomPlayer.h"
#include "tests/support/ExpectPlatformErrors.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

namespace fs = std::filesystem;
using lifesave::ReadBytes;

// The messages of the failed-save notices shown so far, oldest first.
std::vector<std::string> Notices(TestGame& game) {
  std::vector<std::string> messages;
  for (const AlertRequest& alert : game.Fakes().alerts.Shown())
    if (alert.title == SaveFailureNotice::kTitle) messages.push_back(alert.message);
  return messages;
}

// The hero's age in the save file; -1 without a life there.
int SavedAge(TestGame& game) {
  const lifesave::ScopedController reader;
  const auto life = LifeSaveFile::Decode(ReadBytes(game.DataFolderPath() / "gamedatainfo"));
  return life && life->Hero ? life->Hero->Age : -1;
}

// Every write of the folder fails with `error` while it is not 0.
void FailWrites(TestGame& game, const int& error) {
  auto& folder = dynamic_cast<FileDataFolder&>(game.Game().Services().dataFolder);
  folder.before_rename = [&error] {
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot replace gamedatainfo");
  };
}

TEST(SaveFailureNoticeTest, AFailedYearSaveIsToldOncePerStreakAndTheNextYearTriesAgain) {
  int error = 0;  // outlives the game, whose folder reads it
  TestGame game;
  lifesave::RandomPlayer player(game, 6100);
  player.StartLife();
  player.PlayYear();
  const std::string saved = ReadBytes(game.DataFolderPath() / "gamedatainfo");
  const int savedAge = game.Hero().Age;
  FailWrites(game, error);
  error = ENOSPC;
  {
    ExpectPlatformErrors errors;
    for (int year = 0; year < 3; ++year)
      player.PlayYear();
    ASSERT_EQ(errors.Errors().size(), 1u) << "one line while the disk stays full";
    EXPECT_NE(errors.Errors()[0].find("No space left on device"), std::string::npos) << errors.Errors()[0];
    // The pause's save fails as well: logged, and not told (nobody may be there).
    game.Game().OnApplicationPause(true);
    EXPECT_EQ(errors.Errors().size(), 2u);
  }
  ASSERT_TRUE(player.HeroAlive());
  EXPECT_EQ(game.Hero().Age, savedAge + 3) << "the years stand";
  EXPECT_EQ(Notices(game), std::vector<std::string>{"Your progress could not be saved: the disk is full"});
  EXPECT_EQ(ReadBytes(game.DataFolderPath() / "gamedatainfo"), saved) << "the last whole save stays";

  // Space again: the next year's save lands and ends the streak.
  error = 0;
  player.PlayYear();
  EXPECT_EQ(SavedAge(game), game.Hero().Age);
  EXPECT_EQ(Notices(game).size(), 1u);

  error = EROFS;
  {
    ExpectPlatformErrors errors;
    player.PlayYear();
    player.PlayYear();
  }
  EXPECT_EQ(Notices(game),
            (std::vector<std::string>{"Your progress could not be saved: the disk is full",
                                      "Your progress could not be saved: the disk is read-only"}));
}

TEST(SaveFailureNoticeTest, ADamagedSaveThatCannotBeKeptAsideIsToldOnceAndStaysUntilItCan) {
  const std::string damaged = "\x81\xA4Hero\x93 not a hero at all";
  const fs::path folder = [&] {
    std::string pattern = (fs::temp_directory_path() / "kestrum-notice-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
    lifesave::WriteBytes(fs::path(pattern) / "gamedatainfo", damaged);
    // A folder where the copy would go, with something in it: the rename aside fails.
    fs::create_directories(fs::path(pattern) / "gamedatainfo.damaged-1" / "in the way");
    return fs::path(pattern);
  }();
  TestGame game(TestGame::Launch::PastSplash, folder);
  ASSERT_EQ(game.Game()._currentLife_, nullptr);
  lifesave::RandomPlayer player(game, 6200);
  {
    ExpectPlatformErrors errors;
    player.StartLife();
    for (int year = 0; year < 3; ++year)
      player.PlayYear();
    ASSERT_EQ(errors.Errors().size(), 1u) << "one clear line, not one each year";
    EXPECT_EQ(errors.Errors()[0].find("the age button's year failed"), std::string::npos)
        << errors.Errors()[0];
  }
  EXPECT_EQ(Notices(game),
            std::vector<std::string>{"Your progress could not be saved: the damaged save file cannot be kept "
                                     "aside, so the new life is not saved"});
  EXPECT_EQ(ReadBytes(folder / "gamedatainfo"), damaged);

  fs::remove_all(folder / "gamedatainfo.damaged-1");
  player.PlayYear();
  EXPECT_EQ(ReadBytes(folder / "gamedatainfo.damaged-1"), damaged);
  EXPECT_EQ(SavedAge(game), game.Hero().Age);
  EXPECT_EQ(Notices(game).size(), 1u);
}

TEST(SaveFailureNoticeTest, TheNoticeOfABackgroundSaveIsDrawnInTheWindowOverTheYearsDialogs) {
  const lifesave::TempFolder temp;
  FakeServices fakes;
  FileDataFolder folder(temp.Path().string());
  folder.before_rename = [] { throw std::system_error(ENOSPC, std::generic_category(), "cannot write"); };
  SceneHarness harness;
  ModalAlertService alerts(harness.GetRuntime());
  GameManager* const previous = GameManager::Inst;
  {
    GameManager game(harness.GetRuntime(), {fakes.preferences, folder, fakes.sound, alerts, fakes.urls, fakes.http,
                                            fakes.ads, fakes.system, fakes.resources});
    game.Start();
    harness.AdvanceSeconds(6.5);
    ExpectPlatformErrors errors;
    game.AgeButtonClick();  // a new life
    harness.AdvanceSeconds(0.5);
    game.AgeButtonClick();  // its first year, saved on the writer thread
    for (int frame = 0; frame < 2000 && alerts.OpenAlertCount() == 0; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      harness.AdvanceFrames(1);
    }
    ASSERT_EQ(alerts.OpenAlertCount(), 1u);
    EXPECT_EQ(harness.LabelText("ModalAlert/AlertPanel/AlertTitle"), SaveFailureNotice::kTitle);
    EXPECT_EQ(harness.LabelText("ModalAlert/AlertPanel/AlertMessage"),
              "Your progress could not be saved: the disk is full");
    EXPECT_EQ(harness.Root().Children().back().get(), alerts.TopAlert()) << "drawn over everything";
    harness.Click("AlertPositiveButton");
    harness.AdvanceFrames(1);
    EXPECT_EQ(alerts.OpenAlertCount(), 0u);
  }
  GameManager::Inst = previous;
}

}  // namespace
}  // namespace kestrum::test
