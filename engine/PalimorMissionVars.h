// Per-installation counters and markers. Nothing changes them during a run, so the counters read 0
// and the texts none; the birthplace and surname rules read the two life counters.
#pragma once

#include <optional>
#include <string>

class PalimorMissionVars {
 public:
  int LivesStarted = 0;
  int LivesCompleted = 0;
  int MoviesWatched = 0;
  int SocialMediaPosts = 0;
  std::optional<std::string> DateOfLastInterstitial;
  std::optional<std::string> InterruptionAnalysisVersion;
  int InterruptionAnalysisLifeStartToken = 0;
  int InterruptionAnalysisLifeStopToken = 0;
  std::optional<std::string> DateOfLastAppDeveloperScenario;
  int ConsecutiveAppDeveloperScenarioRefusals = 0;
  bool LoadingSavedLife = false;

  void LoadMissionVars() {}
  void SaveMissionVars() {}
  void CheckForNewVersion() {}
  void LifeStarts() {}
  void LifeStops() {}

  // Counters and tokens 0, the three texts empty, the flag false.
  void LoadDefaults() {
    LivesStarted = 0;
    LivesCompleted = 0;
    MoviesWatched = 0;
    SocialMediaPosts = 0;
    DateOfLastInterstitial = "";
    InterruptionAnalysisVersion = "";
    InterruptionAnalysisLifeStartToken = 0;
    InterruptionAnalysisLifeStopToken = 0;
    DateOfLastAppDeveloperScenario = "";
    ConsecutiveAppDeveloperScenarioRefusals = 0;
    LoadingSavedLife = false;
  }
};
