// Builds the main scene in code and hands its widgets, templates and picture lists to the
// controller: the "Canvas"-tagged root, the hero bar with its labels, pictures and four attribute
// bars, the life-log scroll list with "LogContent", the three log-line templates and the dialog
// template. The lower part of the screen is left free for the toolbar and the age button.
#pragma once

class GameManager;

namespace kestrum {
class SceneObject;
}

class MainSceneBuilder {
public:
  // Screen bands in canvas units (y grows upwards from the bottom edge).
  static constexpr float kHeroBarTop = 1920;
  static constexpr float kHeroBarHeight = 330;
  static constexpr float kLogTop = 1920 - 330;
  static constexpr float kLogBottom = 420;

  static void Build(GameManager& game);

private:
  static void BuildPictureLists(GameManager& game);
  static void BuildHeroBar(GameManager& game, kestrum::SceneObject& canvas);
  static void BuildLogView(GameManager& game, kestrum::SceneObject& canvas);
  static void BuildLogTemplates(GameManager& game);
};
