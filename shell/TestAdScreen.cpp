// The test ads' placeholders.
#include "shell/TestAdScreen.h"

#include <memory>

#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModalBlocker.h"
#include "platform/ui/TextLabel.h"
#include "shell/SceneParts.h"

using kestrum::Color;
using kestrum::SceneObject;

namespace {

// Marks everything that belongs to a test ad: the heading, the close button's tint and the
// banner's text.
constexpr Color kAdInk = Color::Rgba8(255, 214, 10);
constexpr Color kAdBackdrop = Color::Rgba8(20, 20, 24, 235);
constexpr float kBannerHeight = 40;

// The provider's label has one fact per line; the strip has room for one line.
std::string OneLine(std::string text) {
  // Works on the by-value copy, so the caller's label keeps its line feeds: "a\nb" comes back as
  // "a b".
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

}  // namespace

// The overlay is added to the runtime's root and stretched over it. Everything else is a child of
// the overlay, so destroying that one object removes the whole placeholder.
void TestAdScreen::PresentOverlay(kestrum::Runtime& runtime, const std::string& label, std::function<void()> onClosed) {
  SceneObject& overlay = runtime.Root().AddChild(kOverlayName);
  SceneParts::Stretch(overlay);
  auto& backdrop = overlay.AddComponent<kestrum::Image>();
  backdrop.SetPicture(SceneParts::Shapes(), SceneParts::kBackdropShape);
  backdrop.SetColor(kAdBackdrop);
  overlay.AddComponent<kestrum::ModalBlocker>();

  // Positions count from the centre, y up, and the three blocks do not overlap: the heading covers
  // 290 to 430, the text -100 to 260 and the button -380 to -220.
  SceneObject& heading = SceneParts::Node(overlay, "TestAdHeading", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 360}, {960, 140});
  SceneParts::Label(heading, 110, kestrum::FontWeight::Bold, kAdInk, kestrum::HorizontalAlign::Center)
      .SetText("TEST AD");
  SceneObject& text = SceneParts::Node(overlay, kOverlayTextName, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {960, 360});
  SceneParts::Label(text, 48, kestrum::FontWeight::Regular, Color::White(), kestrum::HorizontalAlign::Center)
      .SetText(label + "\n\nNo ad network is reached: this is a placeholder.");

  SceneObject& close = SceneParts::Node(overlay, kCloseButtonName, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {560, 160});
  // The closure lives on a child of the overlay: it never outlives the overlay's handle.
  auto closed = std::make_shared<bool>(false);
  // The flag is held by a shared pointer so that copies of the closure share it; a bool captured
  // by value would be separate in each copy.
  SceneParts::MakeButton(close, SceneParts::kButtonShape, kAdInk,
                         [self = overlay.GetHandle(), closed, onClosed = std::move(onClosed)] {
                           // A second press can arrive before the overlay is really removed; it
                           // must not run onClosed again.
                           if (*closed) return;
                           *closed = true;
                           // Destroy only queues the removal, so the closure, which belongs to the
                           // overlay's button, still exists for the onClosed call after it.
                           if (SceneObject* object = self.Get()) object->Destroy();
                           if (onClosed) onClosed();
                         })
      .SetBackKey(kestrum::BackKey::Presses);
  SceneParts::Caption(close, "ButtonText", 64, SceneParts::kInk, "Close");
}

void TestAdScreen::PresentBanner(kestrum::Runtime& runtime, const std::string& label) {
  const std::string text = "TEST AD  " + OneLine(label);
  // A strip already under the root is reused, so repeated requests do not stack strips on each
  // other.
  if (SceneObject* shown = runtime.Root().FindByName(kBannerName)) {
    // The lookup relies on the name that Caption gives the label's object at the end of this
    // function; both must change together.
    if (auto* caption = shown->FindByName("ButtonText")) caption->GetComponent<kestrum::TextLabel>()->SetText(text);
    return;
  }
  // Node puts both anchors on one point, which would make the strip 0 wide. The two lines below
  // spread them over the bottom edge, so the width 0 then means the parent's full width, while the
  // height stays 40.
  SceneObject& banner = SceneParts::Node(runtime.Root(), kBannerName, {0.5f, 0}, {0.5f, 0}, {0, 0}, {0, kBannerHeight});
  banner.Rect().anchorMin = {0, 0};
  banner.Rect().anchorMax = {1, 0};
  auto& strip = banner.AddComponent<kestrum::Image>();
  strip.SetPicture(SceneParts::Shapes(), SceneParts::kBackdropShape);
  strip.SetColor(kAdBackdrop);
  // It only marks where a banner would be: the toolbar beneath keeps its presses.
  strip.SetRaycastTarget(kestrum::RaycastTarget::No);
  SceneParts::Caption(banner, "ButtonText", 26, kAdInk, text);
}
