// The random player's --data-dir: the lives it plays are saved by the real controller, so the last
// life's save file is left in the folder, and a fresh controller starts on it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimHero.h"
#include "save/LifeSaveFile.h"
#include "tests/save/LifeSaveTestSupport.h"
#include "tests/support/TestGame.h"

namespace lifesave {
namespace {

using kestrum::test::TestGame;

// ctest runs the tests in the build folder and names it; a direct run from there works too.
std::filesystem::path AutoplayProgram() {
  const char* build = std::getenv("KESTRUM_BUILD_DIR");
  const std::filesystem::path folder = build ? std::filesystem::path(build) : std::filesystem::current_path();
  return folder / "tools" / "autoplay" / "kestrum_autoplay";
}

// Runs the program and returns its exit status; what it prints goes to `output`.
int RunCommand(const std::string& command, std::string& output) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    output.append(buffer, n);
  return ::pclose(pipe);
}

TEST(AutoplayDataFolder, TheLastLifeIsLeftInTheFolderAndAFreshControllerStartsOnIt) {
  const std::filesystem::path program = AutoplayProgram();
  ASSERT_TRUE(std::filesystem::exists(program)) << program << " is not built";
  const TempFolder temp;
  const std::filesystem::path folder = temp / "data";  // made by the program
  std::string output;
  const int status =
      RunCommand("'" + program.string() + "' --lives 2 --seed 4242 --data-dir '" + folder.string() + "' 2>&1", output);
  ASSERT_EQ(status, 0) << output;
  EXPECT_NE(output.find("lives: 2"), std::string::npos) << output;

  const std::string bytes = ReadBytes(folder / "gamedatainfo");
  ASSERT_GT(bytes.size(), 1000u);
  const ScopedController controller;
  const auto life = LifeSaveFile::Decode(bytes);
  ASSERT_NE(life, nullptr);
  EXPECT_EQ(LifeSaveFile::Encode(life), bytes);
  ASSERT_NE(life->Hero, nullptr);
  EXPECT_GT(life->Hero->Age, 0);

  // The game's own start on a copy of the folder (the game removes its folder when it ends).
  const std::filesystem::path copy = temp / "copy";
  std::filesystem::copy(folder, copy);
  TestGame game(TestGame::Launch::PastSplash, copy);
  ASSERT_NE(game.Game()._currentLife_, nullptr);
  EXPECT_EQ(game.Hero().Age, life->Hero->Age);
  using State = GameManager::ToolbarState;
  const State expected = !life->Hero->Alive                ? State::Death
                         : life->Hero->CurrentlyInPrison() ? State::Prison
                                                           : State::GameStarted;
  EXPECT_EQ(game.ShownToolbarState(), expected);
  EXPECT_TRUE(game.HeroBarShown());
  EXPECT_EQ(game.Life().LifeLog->EntireLogHistory, life->LifeLog->EntireLogHistory);
  EXPECT_EQ(game.DisplayedLogLines().size(), life->LifeLog->EntireLogHistory.size());
}

}  // namespace
}  // namespace lifesave
