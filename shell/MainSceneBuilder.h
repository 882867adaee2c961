// Builds the main scene in code and hands its widgets, templates and picture lists to the
// controller: the "Canvas"-tagged root; the hero bar and the life-log scroll list with the line
// templates; the bottom panel with the age button and the toolbar; the four toolbar panels and the
// main menu with their nested lists; the modal panels, the obituary panel and the splash; and the
// dialog template. Each area is built in a file of its own (MainScene*.cpp).
#pragma once

class GameManager;

namespace kestrum {
class SceneObject;
}

class MainSceneBuilder {
public:
  // Screen bands in canvas units, measured down from the top edge.
  static constexpr float kHeroBarTop = 1920;
  static constexpr float kHeroBarHeight = 330;
  static constexpr float kLogTop = 1920 - 330;
  static constexpr float kLogBottom = 420;
  // The toolbar panels are laid out on lists 800 wide, scaled up to the canvas width.
  static constexpr float kPanelScale = 1080.0f / 800.0f;

  static void Build(GameManager& game);

private:
  static void BuildPictureLists(GameManager& game);
  static void BuildHeroBar(GameManager& game, kestrum::SceneObject& canvas);
  static void BuildLogView(GameManager& game, kestrum::SceneObject& canvas);
  static void BuildLogTemplates(GameManager& game);
  // MainSceneRowTemplates.cpp
  static void BuildRowTemplates(GameManager& game);
  // MainSceneToolbar.cpp
  static void BuildBottomPanel(GameManager& game, kestrum::SceneObject& canvas);
  // MainScenePanels.cpp
  static void BuildToolbarPanels(GameManager& game, kestrum::SceneObject& canvas);
  static void BuildMainMenu(GameManager& game, kestrum::SceneObject& canvas);
  // MainSceneModals.cpp
  static void BuildModalPanels(GameManager& game, kestrum::SceneObject& canvas);
  static void BuildObituary(GameManager& game, kestrum::SceneObject& canvas);
  static void BuildSplash(kestrum::SceneObject& canvas);
  // MainSceneAdsAndAchievements.cpp
  static void BuildAdsAndAchievements(GameManager& game, kestrum::SceneObject& canvas);
};
