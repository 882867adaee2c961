// The scenario dialog template, built in code: the full-screen backdrop, the rounded panel with its
// caption, icon, header, body, table, bars, footer, four choice buttons and dismiss button, and
// beside it the inactive input, drop-down and bar row templates its dialogs copy when they open.
#pragma once

#include <memory>

namespace kestrum {
class PictureList;
class Template;
}  // namespace kestrum

class ScenarioAlertTemplate {
public:
  // Panel geometry in the template's units; the panel is drawn at kPanelScale.
  static constexpr float kPanelWidth = 1600;
  static constexpr float kContentWidth = 1400;
  static constexpr float kPanelScale = 0.6f;
  static constexpr float kBarFullWidth = 700;

  // `buttonImages` holds the two choice-button pictures (0 normal, 1 default style).
  static std::shared_ptr<kestrum::Template> Build(const std::shared_ptr<const kestrum::PictureList>& buttonImages);
};
