// The random player in the toolbar panels: with a look into a panel every year it taps entries in
// all four panels, reaches classes only the panels open, and leaves every panel closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/ScenarioRegistry.h"
#include "tools/autoplay/Autoplay.h"

namespace kestrum::autoplay {
namespace {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrum-autoplay-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
    m_path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

int LivesShowing(const Report& report, const std::string& className) {
  for (const auto& row : report.classes.Rows(ScenarioRegistry::Game().ClassNames()))
    if (row.className == className) return row.lives;
  return 0;
}

TEST(AutoplayPanelsTest, LookingIntoAPanelEveryYearReachesWhatOnlyThePanelsOpen) {
  TempFolder folder;
  Report report;
  {
    Autoplay player(11, folder.Path(), 100);
    report = player.Play(2);
  }
  EXPECT_TRUE(report.failures.empty()) << report.failures.front();
  EXPECT_EQ(report.lives, 2);
  EXPECT_GE(report.panelVisits, report.years / 2);
  EXPECT_GT(report.panelTaps, report.panelVisits / 2);
  // A parent's profile opens from the relationships panel, these activities from theirs.
  EXPECT_GT(LivesShowing(report, "PalimorScenarioProfileParent"), 0);
  int activities = 0;
  for (const char* name : {"PalimorScenarioOpportunityMovie", "PalimorScenarioSocialMedia", "PalimorScenarioDoctors",
                           "PalimorScenarioLottery", "PalimorScenarioGym", "PalimorScenarioLibrary",
                           "PalimorScenarioMeditation", "PalimorScenarioOpportunityClub"})
    activities += LivesShowing(report, name);
  EXPECT_GT(activities, 0);
}

}  // namespace
}  // namespace kestrum::autoplay
