// A life with a million log lines, saved and started on: the whole log is there, only the lines in
// and near the view have objects, the view comes to rest on the newest line, scrolls to the first
// one and back, takes clicks, and the next year's line joins at the bottom.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimHero.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VirtualList.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

constexpr size_t kLines = 1000000;

// Each year: two blank lines, the age line and an event.
LifeLogHistory LongHistory() {
  LifeLogHistory history;
  for (size_t year = 0; history.size() < kLines; ++year) {
    for (const std::string& line : {std::string(), std::string(), std::to_string(year % 100),
                                    "Year " + std::to_string(year) + " went by like any other."})
      if (history.size() < kLines) history.push_back(line);
  }
  return history;
}

std::string ShownText(const VirtualList& lines, size_t row) {
  const SceneObject* object = lines.ObjectOf(row);
  const auto* label = object ? object->GetComponent<TextLabel>() : nullptr;
  return label ? label->Text() : "(no object)";
}

TEST(LongLogTest, AMillionLinesLoadShowTheNewestScrollAndTakeTheNextYear) {
  std::filesystem::path kept;
  {
    TestGame game;
    game.NewLife(40).LifeLog->EntireLogHistory = LongHistory();
    game.Game().OnApplicationPause(true);
    kept = game.DataFolderPath().string() + "-kept";
    std::filesystem::copy(game.DataFolderPath(), kept);
  }
  TestGame game(TestGame::Launch::PastSplash, kept);
  ASSERT_NE(game.Game()._currentLife_, nullptr);
  EXPECT_EQ(game.LogHistory().size(), kLines);
  const VirtualList& lines = *game.Game().LogLines();
  ASSERT_EQ(lines.Size(), kLines);
  EXPECT_EQ(lines.TextAt(2), "Age: 0 years");
  const std::string newest = "Year " + std::to_string(kLines / 4 - 1) + " went by like any other.";
  EXPECT_EQ(lines.TextAt(kLines - 1), newest);
  EXPECT_LT(game.Game().LogContent->Children().size(), 400u) << "objects for the view, not for every line";

  // At rest on the newest line, at the bottom of the view.
  ScrollRect& scroll = *game.Game().LogScroll.Get();
  EXPECT_FLOAT_EQ(scroll.NormalizedVerticalPosition(), 0);
  EXPECT_EQ(ShownText(lines, kLines - 1), newest);
  const ScreenRect view = CanvasRect(scroll.Owner());
  EXPECT_GT(CanvasRect(*lines.ObjectOf(kLines - 1)).Bottom(), view.Bottom());
  EXPECT_LT(CanvasRect(*lines.ObjectOf(kLines - 1)).Top(), view.Top());

  // To the first line and back; a click on the log lands on the view, as on a short log.
  scroll.SetNormalizedVerticalPosition(1);
  game.Harness().AdvanceFrames(1);
  EXPECT_EQ(lines.FirstRealised(), 0u);
  EXPECT_EQ(ShownText(lines, 2), "Age: 0 years");
  EXPECT_GT(CanvasRect(*lines.ObjectOf(2)).Top(), view.Bottom());
  EXPECT_NO_THROW(game.Harness().ClickAt(view.Center()));
  scroll.SetNormalizedVerticalPosition(0);
  game.Harness().AdvanceFrames(1);
  EXPECT_EQ(ShownText(lines, kLines - 1), newest);

  // The next year's age line joins the log and glides into view.
  const int age = game.Hero().Age;
  game.PressAgeButton();
  game.Settle();
  ASSERT_GT(lines.Size(), kLines);
  game.AdvanceSeconds(1);
  EXPECT_FLOAT_EQ(scroll.NormalizedVerticalPosition(), 0);
  bool ageLineShown = false;
  for (size_t row = kLines; row < lines.Size(); ++row)
    ageLineShown |= ShownText(lines, row) == "Age: " + std::to_string(age + 1) + " years";
  EXPECT_TRUE(ageLineShown);
}

}  // namespace
}  // namespace kestrum::test
