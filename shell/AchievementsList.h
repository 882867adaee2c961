// The main menu's achievements list: one row per catalogue entry, in catalogue order, each showing
// whether the achievement is complete. The rows are built from the catalogue when the list opens.
#pragma once

#include <memory>

class GameManager;

namespace kestrum {
class Template;
}

class AchievementsList {
public:
  AchievementsList() = delete;

  // The menu's achievements entry: loads the catalogue, fills the rows and slides the list in.
  static void OpenFromMenu(GameManager& game);
  // One row per loaded achievement, reusing the rows already there.
  static void Populate(GameManager& game);
  // The row: an "Icon", a "Title", a "Description" and the "CompleteCheck" mark.
  static std::shared_ptr<kestrum::Template> BuildRowTemplate();
};
