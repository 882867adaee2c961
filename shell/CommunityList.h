// The main menu's community list: rate the game on its store page, send feedback by mail, visit the
// makers' page. An entry whose link the build left empty is hidden, and the menu's own Community
// entry when every link is empty: it would open an empty page.
#pragma once

struct AppLinks;
class GameManager;

namespace kestrum {
class SceneObject;
}

class CommunityList {
public:
  CommunityList() = delete;

  static constexpr const char* kRateGameRowName = "RateGameButton";
  static constexpr const char* kSendFeedbackRowName = "SendFeedbackButton";
  static constexpr const char* kMakersPageRowName = "MakersPageButton";
  // The main menu's entry that opens the list.
  static constexpr const char* kMenuEntryName = "CommunityButton";

  // The three rows into the list's rows container, once with the scene.
  static void BuildRows(GameManager& game, kestrum::SceneObject& content);
  // Shows each row of `list` whose link is set and hides the others.
  static void ShowRowsWithLinks(const AppLinks& links, kestrum::SceneObject& list);
  // Shows the menu's Community entry when at least one link is set, else hides it.
  static void ShowMenuEntry(const AppLinks& links, kestrum::SceneObject& menu);
};
