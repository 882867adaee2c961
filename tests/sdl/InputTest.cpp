// Input as the window delivers it: clicks and touches reach the topmost control and not what a modal
// backdrop covers, typed text reaches the focused input, drop-downs report one change, the wheel
// scrolls lists, Escape and Enter behave as on a desktop (Escape also as a phone's back button), and
// pause and quit reach the app.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModalAlertService.h"
#include "platform/ui/ModalBlocker.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/sdl/SceneBuilder.h"
#include "tests/sdl/SdlTestKit.h"

namespace kestrum::sdltest {
namespace {

class InputTest : public FrontEndTest {
protected:
  SceneObject& AddButton(SceneObject& parent, const std::string& name, float x, float y, float w, float h,
                         int* clicks) {
    SceneObject& object = ColorRect(parent, name, x, y, w, h, Color::Rgba8(57, 90, 115), m_pictures);
    object.AddComponent<Button>().on_click = [clicks] { ++*clicks; };
    return object;
  }

  // A full-screen modal backdrop, as a dialog or a panel puts over the screen.
  SceneObject& AddModal() {
    SceneObject& modal = ColorRect(Root(), "ModalBackDrop", 0, 0, 1080, 1920, Color::Black().WithAlpha(0.5f), m_pictures);
    modal.AddComponent<ModalBlocker>();
    return modal;
  }

  SceneObject& AddInput(const std::string& name, float y) {
    SceneObject& object = ColorRect(Root(), name, 100, y, 800, 120, Color::Rgba8(240, 240, 240), m_pictures);
    object.AddComponent<InputField>();
    return object;
  }

  void Finger(Uint32 type, Vec2 canvasPoint, SDL_FingerID finger) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(FrontEnd().Window(), &w, &h);
    const Vec2 pixel = PixelOf(canvasPoint);
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = pixel.x / static_cast<float>(w);
    event.tfinger.y = pixel.y / static_cast<float>(h);
    Push(event);
  }

  // Press, move in steps, release, as a mouse drag arrives.
  void Drag(Vec2 from, Vec2 to) {
    const Uint32 window = SDL_GetWindowID(FrontEnd().Window());
    auto pixel = [&](Vec2 canvas) { return PixelOf(canvas); };
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = window;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(pixel(from).x);
    event.button.y = static_cast<int>(pixel(from).y);
    Push(event);
    for (int step = 1; step <= 5; ++step) {
      const Vec2 at = from + (to - from) * (static_cast<float>(step) / 5);
      SDL_Event motion{};
      motion.type = SDL_MOUSEMOTION;
      motion.motion.windowID = window;
      motion.motion.state = SDL_BUTTON_LMASK;
      motion.motion.x = static_cast<int>(pixel(at).x);
      motion.motion.y = static_cast<int>(pixel(at).y);
      Push(motion);
    }
    event.type = SDL_MOUSEBUTTONUP;
    event.button.x = static_cast<int>(pixel(to).x);
    event.button.y = static_cast<int>(pixel(to).y);
    Push(event);
    Frame();
  }

  std::shared_ptr<PictureList> m_pictures = TestPictures();
};

TEST_F(InputTest, ClickReachesTheButtonUnlessAModalBackdropCoversIt) {
  int beneath = 0;
  SceneObject& covered = AddButton(Root(), "Covered", 200, 800, 680, 300, &beneath);
  Click(CentreOf(covered));
  ASSERT_EQ(beneath, 1);

  SceneObject& modal = AddModal();
  int onPanel = 0;
  SceneObject& panelButton = AddButton(modal, "PanelButton", 200, 1400, 680, 200, &onPanel);
  Frame();
  Click(CentreOf(covered));
  Click(CentreOf(panelButton));
  EXPECT_EQ(beneath, 1);
  EXPECT_EQ(onPanel, 1);
}

TEST_F(InputTest, PressesInTheLetterboxAreIgnored) {
  SDL_SetWindowSize(FrontEnd().Window(), 1000, 960);
  WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  int clicks = 0;
  AddButton(Root(), "Everywhere", 0, 0, 1080, 1920, &clicks);
  Frame();
  Click({-20, 960});  // left of the canvas, in the bar
  EXPECT_EQ(clicks, 0);
  Click({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, TouchTapsLikeAClickAndASecondFingerIsIgnored) {
  int first = 0;
  int second = 0;
  SceneObject& a = AddButton(Root(), "A", 100, 1200, 400, 300, &first);
  SceneObject& b = AddButton(Root(), "B", 580, 1200, 400, 300, &second);
  Frame();
  Finger(SDL_FINGERDOWN, CentreOf(a), 1);
  Finger(SDL_FINGERDOWN, CentreOf(b), 2);  // multi-touch is off
  Finger(SDL_FINGERUP, CentreOf(b), 2);
  Finger(SDL_FINGERUP, CentreOf(a), 1);
  Frame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(InputTest, TypedTextReachesTheFocusedInputOnly) {
  SceneObject& name = AddInput("Name", 1400);
  SceneObject& other = AddInput("Other", 1000);
  Frame();
  EXPECT_FALSE(SDL_IsTextInputActive());

  Click(CentreOf(name));
  EXPECT_TRUE(SDL_IsTextInputActive());
  Type("Zo\xC3\xAB");  // UTF-8
  Type("!");
  PressKey(SDLK_BACKSPACE);
  EXPECT_EQ(name.GetComponent<InputField>()->Text(), "Zo\xC3\xAB");
  EXPECT_EQ(other.GetComponent<InputField>()->Text(), "");

  // Enter ends the editing; text typed afterwards goes nowhere.
  PressKey(SDLK_RETURN);
  EXPECT_FALSE(name.GetComponent<InputField>()->IsFocused());
  EXPECT_FALSE(SDL_IsTextInputActive());
  Click(CentreOf(other));
  Type("Ann");
  EXPECT_EQ(other.GetComponent<InputField>()->Text(), "Ann");
  EXPECT_EQ(name.GetComponent<InputField>()->Text(), "Zo\xC3\xAB");
}

// The keyboard of a desktop on a focused field: Ctrl+A selects all and what is typed next replaces
// it ("Brian", Ctrl+A, Backspace, "Ada" gives "Ada"); Shift with the arrows, Home and End selects;
// Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste through the clipboard; held arrows and Delete repeat.
// Without a focused field these keys do nothing.
TEST_F(InputTest, AFocusedFieldEditsWithTheDesktopKeys) {
  SceneObject& name = AddInput("Name", 1400);
  auto* input = name.GetComponent<InputField>();
  Frame();
  Click(CentreOf(name));
  Type("Brian");
  PressKey(SDLK_a, KMOD_LCTRL);
  EXPECT_EQ(input->SelectedText(), "Brian");
  PressKey(SDLK_BACKSPACE);
  Type("Ada");
  EXPECT_EQ(input->Text(), "Ada");

  PressKey(SDLK_HOME);
  PressKey(SDLK_END, KMOD_LSHIFT);
  PressKey(SDLK_c, KMOD_RCTRL);
  char* copied = SDL_GetClipboardText();
  ASSERT_TRUE(copied);
  EXPECT_STREQ(copied, "Ada");
  SDL_free(copied);
  PressKey(SDLK_RIGHT);  // collapses the selection at its end
  Type(" ");
  PressKey(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(input->Text(), "Ada Ada");

  PressKey(SDLK_LEFT, KMOD_LSHIFT);
  PressKey(SDLK_LEFT, KMOD_LSHIFT, true);
  PressKey(SDLK_LEFT, KMOD_LSHIFT, true);
  PressKey(SDLK_x, KMOD_LCTRL);
  EXPECT_EQ(input->Text(), "Ada ");
  PressKey(SDLK_HOME);
  PressKey(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(input->Text(), "AdaAda ");
  PressKey(SDLK_DELETE);
  PressKey(SDLK_DELETE, 0, true);
  EXPECT_EQ(input->Text(), "Adaa ");

  // A pasted line break is dropped, as a typed one is.
  ASSERT_EQ(SDL_SetClipboardText("Lin\ne"), 0);
  PressKey(SDLK_a, KMOD_LCTRL);
  PressKey(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(input->Text(), "Line");

  // Enter ends the editing: Ctrl+A and Ctrl+V then change nothing.
  PressKey(SDLK_RETURN);
  PressKey(SDLK_a, KMOD_LCTRL);
  PressKey(SDLK_v, KMOD_LCTRL);
  PressKey(SDLK_DELETE);
  EXPECT_EQ(input->Text(), "Line");
  EXPECT_FALSE(input->HasSelection());
}

TEST_F(InputTest, DropdownSelectionFiresItsChangeOnceAndEscapeClosesTheList) {
  SceneObject& object = ColorRect(Root(), "Gender", 200, 1400, 680, 120, Color::Rgba8(240, 240, 240), m_pictures);
  auto& dropdown = object.AddComponent<Dropdown>();
  SceneObject& caption = object.AddChild("Label");
  caption.Rect().anchorMin = {0, 0};
  caption.Rect().anchorMax = {1, 1};
  caption.Rect().sizeDelta = {0, 0};
  dropdown.SetCaptionLabel(&caption.AddComponent<TextLabel>());
  dropdown.SetOptions({"Male", "Female", "Random"});
  std::vector<int> changes;
  dropdown.on_value_changed = [&](int value) { changes.push_back(value); };
  Frame();

  Click(CentreOf(object));
  ASSERT_TRUE(dropdown.IsExpanded());
  Click(dropdown.OptionRect(2).Center());
  EXPECT_EQ(changes, std::vector<int>{2});
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(caption.GetComponent<TextLabel>()->Text(), "Random");

  Click(CentreOf(object));
  ASSERT_TRUE(dropdown.IsExpanded());
  PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(InputTest, WheelScrollsTheListUnderThePointer) {
  SceneObject& content = ScrollList(Root(), "List", 100, 600, 880, 600, 0);
  auto& scroll = *content.Parent()->GetComponent<ScrollRect>();
  content.AddComponent<VerticalLayoutGroup>();
  for (int i = 0; i < 20; ++i) {
    SceneObject& row = content.AddChild("Row" + std::to_string(i));
    row.Rect().anchorMin = {0, 1};
    row.Rect().anchorMax = {1, 1};
    row.Rect().pivot = {0.5f, 1};
    row.Rect().sizeDelta = {0, 100};
    row.AddComponent<Image>().SetPicture(m_pictures, kWhiteRect);
  }
  scroll.SetContent(&content);
  Frame();
  ASSERT_FLOAT_EQ(scroll.NormalizedVerticalPosition(), 1);

  Wheel({540, 1500}, -1);  // beside the list: nothing moves
  EXPECT_FLOAT_EQ(scroll.NormalizedVerticalPosition(), 1);
  Wheel({540, 900}, -1);  // towards the user: further down the list
  const float afterDown = scroll.NormalizedVerticalPosition();
  EXPECT_LT(afterDown, 1);
  Wheel({540, 900}, 1);
  EXPECT_FLOAT_EQ(scroll.NormalizedVerticalPosition(), 1);

  // Dragging the content upwards with the mouse shows what lies further down, and clicks nothing.
  int clicks = 0;
  content.FindChild("Row3")->AddComponent<Button>().on_click = [&] { ++clicks; };
  Drag({540, 800}, {540, 1100});
  EXPECT_LT(scroll.NormalizedVerticalPosition(), 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, EscapeAndEnterAnswerTheTopAlert) {
  ModalAlertService alerts(GetRuntime());
  FrontEnd().SetModalAlerts(&alerts);
  std::vector<std::string> answers;
  auto ask = [&] {
    alerts.ShowAlert({"New life?", "Your current life ends.", "Yes", "Cancel", [&] { answers.push_back("yes"); },
                      [&] { answers.push_back("cancel"); }});
    Frame();
  };
  ask();
  PressKey(SDLK_ESCAPE);
  ask();
  PressKey(SDLK_RETURN);
  EXPECT_EQ(answers, (std::vector<std::string>{"cancel", "yes"}));
  EXPECT_EQ(alerts.OpenAlertCount(), 0u);
  PressKey(SDLK_RETURN);  // no alert: nothing happens
  EXPECT_EQ(answers.size(), 2u);
  // A notice with one button: Escape closes it with that button.
  alerts.ShowAlert({"Not saved", "The disk is full.", "OK", "", [&] { answers.push_back("ok"); }, nullptr});
  Frame();
  PressKey(SDLK_ESCAPE);
  EXPECT_EQ(answers.back(), "ok");
  EXPECT_EQ(alerts.OpenAlertCount(), 0u);
}

TEST_F(InputTest, EscapeTapsTheTopmostShownBackControlOnly) {
  // Two panels with a back button each; the later one is drawn over the earlier.
  std::vector<std::string> calls;
  auto addPanel = [&](const std::string& name, float y) -> SceneObject& {
    SceneObject& panel = ColorRect(Root(), name, 0, y, 1080, 800, Color::Rgba8(250, 248, 244), m_pictures);
    SceneObject& back = ColorRect(panel, name + "Back", 20, 680, 100, 100, Color::Rgba8(57, 90, 115), m_pictures);
    auto& button = back.AddComponent<Button>();
    button.SetBackKey(BackKey::Presses);
    button.on_pointer_down = [&calls, name] { calls.push_back(name + " down"); };
    button.on_click = [&calls, name] { calls.push_back(name + " click"); };
    return panel;
  };
  SceneObject& lower = addPanel("Lower", 200);
  SceneObject& upper = addPanel("Upper", 600);
  int plainClicks = 0;
  AddButton(Root(), "NotBack", 600, 1700, 300, 150, &plainClicks);
  Frame();

  PressKey(SDLK_ESCAPE);
  EXPECT_EQ(calls, (std::vector<std::string>{"Upper down", "Upper click"})) << "tapped like a press";
  calls.clear();

  upper.Rect().anchoredPosition.y = -2000;  // slid off the screen
  PressKey(SDLK_ESCAPE);
  EXPECT_EQ(calls, (std::vector<std::string>{"Lower down", "Lower click"}));
  calls.clear();

  upper.Rect().anchoredPosition.y = 600;
  upper.FindByName("UpperBack")->GetComponent<Button>()->SetInteractable(false);
  PressKey(SDLK_ESCAPE);
  EXPECT_TRUE(calls.empty()) << "the topmost is disabled: nothing, not the panel beneath";

  // A modal panel without a back control of its own: nothing.
  SceneObject& modal = AddModal();
  PressKey(SDLK_ESCAPE);
  EXPECT_TRUE(calls.empty());
  modal.Destroy();
  lower.Destroy();
  upper.Destroy();
  Frame();
  PressKey(SDLK_ESCAPE);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(plainClicks, 0);
}

TEST_F(InputTest, PauseIsReportedOncePerChangeAndClosingQuitsOnce) {
  std::vector<AppPause> pauses;
  int quits = 0;
  FrontEnd().on_pause_changed = [&](AppPause pause) { pauses.push_back(pause); };
  FrontEnd().on_quit = [&] { ++quits; };

  // A new window is hidden and shown once while it opens: no pause.
  WindowEvent(SDL_WINDOWEVENT_HIDDEN);
  WindowEvent(SDL_WINDOWEVENT_SHOWN);
  EXPECT_TRUE(pauses.empty());

  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // still paused: no second report
  WindowEvent(SDL_WINDOWEVENT_RESTORED);   // shown again but without focus: still paused
  EXPECT_EQ(pauses, std::vector<AppPause>{AppPause::Paused});
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(pauses, (std::vector<AppPause>{AppPause::Paused, AppPause::Resumed, AppPause::Paused}));

  WindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(FrontEnd().RunOnce(WaitForEvents::Never));
  FrontEnd().RequestQuit();
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace kestrum::sdltest
