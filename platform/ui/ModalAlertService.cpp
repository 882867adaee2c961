/*
 * Builds each alert as a small object tree under the runtime's root and tracks the open ones by
 * handle. ShowAlert lays out the backdrop, panel, texts and buttons at once, measuring the message
 * to size the panel. The buttons share one state holding the request and a handle to the alert's
 * root; a press goes through it to queue the root's removal and then run the matching callback.
 * The list of open alerts is not touched by a press: it is pruned when it is next queried.
 */
#include "platform/ui/ModalAlertService.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModalBlocker.h"
#include "platform/ui/PictureList.h"
#include "platform/ui/TextLabel.h"

namespace kestrum {
namespace {

constexpr float kPanelWidth = 880;
constexpr float kMessageWidth = 780;
constexpr float kButtonWidth = 360;
constexpr float kButtonHeight = 120;

// Indexes into the service's picture list, so the order must match the order of the Add calls in
// the constructor.
enum PictureIndex { kBackdrop, kPanel, kButton };

// Stretches the rect across its parent's width less `inset`, half of it on either side, and hangs
// it from the top edge; a negative `y` moves it down. In the 880 wide panel an inset of 80 leaves
// 800.
void AnchorTop(RectTransform& rect, float y, float height, float inset) {
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.anchoredPosition = {0, y};
  rect.sizeDelta = {-inset, height};
}

TextLabel& AddLabel(SceneObject& object, const std::string& text, float fontSize, FontWeight weight) {
  auto& label = object.AddComponent<TextLabel>();
  label.SetWeight(weight);
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetHorizontalAlign(HorizontalAlign::Center);
  label.SetColor(Color::Rgba8(30, 30, 30));
  return label;
}

// What both buttons share: the answer is taken once, whichever button is pressed first.
struct AlertState {
  AlertRequest request;
  Handle<SceneObject> root;
  bool answered = false;

  void Answer(bool positive) {
    if (answered) return;
    // Set before anything else runs, so a second press or a call made from within the callback
    // returns at once.
    answered = true;
    if (SceneObject* r = root.Get()) r->Destroy();
    // A local copy, so the callable stays alive during the call even if the callback leads to the
    // shared state being released. Nothing in the state is read after the call.
    auto callback = positive ? request.on_positive : request.on_negative;
    if (callback) callback();
  }
};

}  // namespace

ModalAlertService::ModalAlertService(Runtime& runtime)
    : m_runtime(runtime), m_pictures(std::make_shared<PictureList>("ModalAlertPictures")) {
  m_pictures->Add(Picture::SolidShape("Backdrop", Color::Black()));
  m_pictures->Add(Picture::SolidShape("Panel", Color::White(), 36));
  m_pictures->Add(Picture::SolidShape("Button", Color::Rgba8(57, 90, 115), 28));
}

void ModalAlertService::ShowAlert(AlertRequest request) {
  SceneObject& root = m_runtime.Root().AddChild(kRootName);
  root.Rect().anchorMin = {0, 0};
  root.Rect().anchorMax = {1, 1};
  root.Rect().sizeDelta = {0, 0};
  auto& backdrop = root.AddComponent<Image>();
  backdrop.SetPicture(m_pictures, kBackdrop);
  backdrop.SetAlpha(0.55f);
  root.AddComponent<ModalBlocker>();  // swallows everything beside the panel

  SceneObject& panel = root.AddChild(kPanelName);
  panel.AddComponent<Image>().SetPicture(m_pictures, kPanel);

  SceneObject& title = panel.AddChild(kTitleName);
  AddLabel(title, request.title, 54, FontWeight::Bold);
  AnchorTop(title.Rect(), -50, 70, 80);

  SceneObject& message = panel.AddChild(kMessageName);
  TextLabel& messageLabel = AddLabel(message, request.message, 42, FontWeight::Regular);
  messageLabel.SetFit(LabelFit::Height);
  // Measured here because the panel's height and the message's rect below both depend on it.
  const float messageHeight = messageLabel.Measure(m_runtime.GetMeasurer(), kMessageWidth).height;
  // The inset is 880 - 780 = 100, so the label gets just the width it was measured for and wraps
  // the same way.
  AnchorTop(message.Rect(), -150, messageHeight, kPanelWidth - kMessageWidth);

  // From the top: 150 down to the message, the message, a gap of 60, the buttons and 50 beneath
  // them. A message 100 high gives 150 + 100 + 60 + 120 + 50 = 480.
  panel.Rect().sizeDelta = {kPanelWidth, 150 + messageHeight + 60 + kButtonHeight + 50};

  auto state = std::make_shared<AlertState>();
  state->root = root.GetHandle();
  auto addButton = [&](const char* name, const std::string& text, float x, bool positive) {
    SceneObject& object = panel.AddChild(name);
    RectTransform& rect = object.Rect();
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {x, 50};
    rect.sizeDelta = {kButtonWidth, kButtonHeight};
    object.AddComponent<Image>().SetPicture(m_pictures, kButton);
    // Stored on a child of the alert: the shared state outlives neither.
    object.AddComponent<Button>().on_click = [state, positive] { state->Answer(positive); };
    SceneObject& caption = object.AddChild(kButtonTextName);
    caption.Rect().anchorMin = {0, 0};
    caption.Rect().anchorMax = {1, 1};
    caption.Rect().sizeDelta = {0, 0};
    TextLabel& label = AddLabel(caption, text, 44, FontWeight::Bold);
    label.SetColor(Color::White());
    label.SetVerticalAlign(VerticalAlign::Middle);
  };
  if (request.negativeButton.empty()) {
    addButton(kPositiveName, request.positiveButton, 0, true);
  } else {
    // The centres lie 360 / 2 + 30 = 210 to either side of the middle, which leaves 60 between the
    // buttons and makes the pair 780 wide, like the message.
    addButton(kNegativeName, request.negativeButton, -(kButtonWidth / 2 + 30), false);
    addButton(kPositiveName, request.positiveButton, kButtonWidth / 2 + 30, true);
  }
  // Moved last, since the title, message and button texts are read from `request` above. The
  // buttons already hold this same state, so they see the callbacks.
  state->request = std::move(request);

  m_open.push_back(root.GetHandle());
}

// Drops the handles that have gone null before counting, which is why a const method may change
// the mutable list.
size_t ModalAlertService::OpenAlertCount() const {
  m_open.erase(std::remove_if(m_open.begin(), m_open.end(), [](const auto& h) { return h.IsNull(); }), m_open.end());
  return m_open.size();
}

// The count comes first for its pruning as well: after it, back() is the newest alert left.
SceneObject* ModalAlertService::TopAlert() const { return OpenAlertCount() == 0 ? nullptr : m_open.back().Get(); }

}  // namespace kestrum
