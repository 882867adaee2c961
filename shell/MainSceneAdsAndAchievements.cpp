// The scene's parts for ads and achievements: the ad manager and the configuration request on the
// controller's own object, the achievement banner above the top edge, and the achievements row.
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/AchievementBanner.h"
#include "shell/AchievementsList.h"
#include "shell/AdManager.h"
#include "shell/GameManager.h"
#include "shell/MainSceneBuilder.h"
#include "shell/SceneParts.h"
#include "shell/SemaphoreInit.h"

using kestrum::SceneObject;

void MainSceneBuilder::BuildAdsAndAchievements(GameManager& game, SceneObject& canvas) {
  if (SceneObject* controller = game.ControllerRect.Get()) {
    game.AdManager = &controller->AddComponent<::AdManager>();
    controller->AddComponent<SemaphoreInit>();
  }
  game.AchievementItemTemplate = AchievementsList::BuildRowTemplate();

  // Centred on the top edge: at y = 82 it is out of sight, at y = -82 it covers the hero bar.
  SceneObject& banner = SceneParts::Node(canvas, "AchievementBanner", {0.5f, 1}, {0.5f, 0.5f},
                                         {0, AchievementBanner::kHiddenY}, {1020, 150});
  auto& card = banner.AddComponent<kestrum::Image>();
  card.SetPicture(SceneParts::Shapes(), SceneParts::kCardShape);
  card.SetRaycastTarget(kestrum::RaycastTarget::No);
  banner.AddComponent<kestrum::CanvasGroup>().SetAlpha(0);
  auto& component = banner.AddComponent<AchievementBanner>();
  SceneObject& icon = SceneParts::TopLeft(banner, "Icon", {30, 30}, {90, 90});
  SceneParts::Emoji(icon, "\xF0\x9F\x8F\x86");
  component.Icon = icon.GetComponent<kestrum::Image>();
  SceneObject& title = SceneParts::TopLeft(banner, "Title", {150, 22}, {840, 60});
  component.Title = &SceneParts::Label(title, 44, kestrum::FontWeight::Bold, SceneParts::kInk);
  SceneObject& subtitle = SceneParts::TopLeft(banner, "SubTitle", {150, 84}, {840, 46});
  component.SubTitle = &SceneParts::Label(subtitle, 32, kestrum::FontWeight::Regular, SceneParts::kMutedInk);
  game.AchievementBannerGO = &component;
}
