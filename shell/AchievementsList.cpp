// The achievements rows: built from the catalogue, enabled or disabled by completion.
#include "shell/AchievementsList.h"

#include <string>

#include "engine/PalimorEmojiHub.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureList.h"
#include "platform/ui/TextLabel.h"
#include "shell/AchieveListItem.h"
#include "shell/GameManager.h"
#include "shell/SceneParts.h"

using kestrum::SceneObject;

namespace {

// Builds the achievements rows and fills them from the controller's loaded catalogue. Opening the
// list loads the catalogue first, then matches the rows to it by position, and last shows the
// screen. Rows are copies of one template whose AchieveListItem holds the parts to fill in. Both
// the template and the filled rows take their pictures from one shared list, built on first use.
constexpr float kRowWidth = 720;
constexpr float kRowHeight = 150;
constexpr const char* kTrophy = "\xF0\x9F\x8F\x86";

// The achievements' pictures by key, and a trophy last for any key without one.
const std::shared_ptr<kestrum::PictureList>& Icons() {
  static const std::shared_ptr<kestrum::PictureList> icons = [] {
    auto list = std::make_shared<kestrum::PictureList>("AchievementIcons");
    for (const PalimorEmojiHub::KeyedPicture& entry : PalimorEmojiHub::AchievementPictures())
      list->Add(kestrum::Picture::EmojiText(std::string(entry.Key), std::string(entry.Picture)));
    // Has to stay the last entry, because IconIndex and BuildRowTemplate find it at Size() - 1.
    list->Add(kestrum::Picture::EmojiText("", kTrophy));
    return list;
  }();
  return icons;
}

// A negative index means the key has no picture. With 3 keyed pictures the size is 4, so an
// unknown key gets index 3, the trophy.
int IconIndex(const std::string& key) {
  const int index = Icons()->IndexOf(key);
  return index >= 0 ? index : Icons()->Size() - 1;
}

void ShowAchievement(SceneObject& row, const GameManager::Achievement& achievement, bool complete) {
  auto* item = row.GetComponent<AchieveListItem>();
  if (!item) return;
  if (kestrum::TextLabel* title = item->Title.Get()) title->SetText(achievement.Title);
  if (kestrum::TextLabel* description = item->Description.Get()) description->SetText(achievement.Description);
  if (kestrum::Image* icon = item->Icon.Get()) icon->SetPicture(Icons(), IconIndex(achievement.Key));
  if (complete)
    item->Enable();
  else
    item->Disable();
}

}  // namespace

void AchievementsList::OpenFromMenu(GameManager& game) {
  // Has to come before Populate, which takes both the number of rows and their contents from the
  // loaded catalogue.
  game.LoadAchievements();
  Populate(game);
  game.ShowAchievements();
}

void AchievementsList::Populate(GameManager& game) {
  SceneObject* content = game.AchievementsItemList.Get();
  if (!content || !game.AchievementItemTemplate || !content->GetScene()) return;
  // A reference to the live child list, not a copy: the loop below ends only because this size
  // grows with each new row.
  const auto& rows = content->Children();
  const size_t wanted = game.AchievementsDictionary.size();
  while (rows.size() < wanted) content->GetScene()->Instantiate(*game.AchievementItemTemplate, content);
  for (size_t i = 0; i < rows.size(); ++i) {
    SceneObject& row = *rows[i];
    if (i >= wanted) {
      row.Destroy();
      continue;
    }
    // Row i shows entry i, whatever it showed before, so a reused row gets its texts, icon and
    // look written afresh.
    const GameManager::Achievement& achievement = game.AchievementsDictionary[i];
    ShowAchievement(row, achievement, game.IsAchievementComplete(achievement.Key));
  }
}

std::shared_ptr<kestrum::Template> AchievementsList::BuildRowTemplate() {
  auto rowTemplate = std::make_shared<kestrum::Template>("AchievementItem");
  SceneObject& row = rowTemplate->Root();
  kestrum::RectTransform& rect = row.Rect();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
  rect.sizeDelta = {kRowWidth, kRowHeight};
  row.AddComponent<kestrum::Image>().SetPicture(SceneParts::Shapes(), SceneParts::kRowShape);
  auto& item = row.AddComponent<AchieveListItem>();

  SceneObject& icon = SceneParts::Node(row, "Icon", {0, 0.5f}, {0, 0.5f}, {26, 0}, {86, 86});
  auto& iconImage = icon.AddComponent<kestrum::Image>();
  iconImage.SetPicture(Icons(), Icons()->Size() - 1);
  iconImage.SetRaycastTarget(kestrum::RaycastTarget::No);
  // This and the other handles point into the template; AchieveListItem::OnCloned redirects them
  // in each copy.
  item.Icon = &iconImage;

  SceneObject& title = SceneParts::TopLeft(row, "Title", {134, 22}, {480, 56});
  item.Title = &SceneParts::Label(title, 40, kestrum::FontWeight::Bold, item.m_ColorGrey);
  SceneObject& description = SceneParts::TopLeft(row, "Description", {134, 80}, {500, 48});
  item.Description = &SceneParts::Label(description, 30, kestrum::FontWeight::Regular, item.m_ColorGrey);

  SceneObject& check = SceneParts::Node(row, "CompleteCheck", {1, 0.5f}, {1, 0.5f}, {-26, 0}, {60, 60});
  SceneParts::Emoji(check, "\xE2\x9C\x85");
  // Matches the grey labels, so an unfilled row looks open until ShowAchievement sets its real
  // state.
  check.SetActive(false);
  item.CompleteCheck = check.GetHandle();
  return rowTemplate;
}
