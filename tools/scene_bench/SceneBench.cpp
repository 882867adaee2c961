// Times the scene operations a long life log stresses (layout, frame tick, lookups, hit tests inside
// and beside the log, clearing the log) at growing sizes: with one object per line under a vertical
// layout group, where they grow with the log, and with a virtual list, as the log view has it, where
// they stay flat. Then the copy of a dialog-sized template, made and destroyed as a hidden dialog is.
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/scene/Template.h"
#include "platform/testing/HeadlessBackEnd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/VirtualList.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A press and a release at `point` (by default the middle of the log), the mean of many after a
// first one.
double ClickMilliseconds(kestrum::Runtime& runtime, kestrum::Vec2 point = {540, 960}) {
  constexpr int kClicks = 50;
  runtime.GetEvents().PointerDown(point);
  runtime.GetEvents().PointerUp(point);
  const auto start = Clock::now();
  for (int i = 0; i < kClicks; ++i) {
    runtime.GetEvents().PointerDown(point);
    runtime.GetEvents().PointerUp(point);
  }
  return MillisecondsSince(start) / kClicks;
}

// Below the log's list, where every line is clipped away from the press.
constexpr kestrum::Vec2 kBesideTheLog{540, 200};

// The log's scroll list and its content, hanging from the list's top.
kestrum::SceneObject& LogContent(kestrum::Runtime& runtime) {
  kestrum::SceneObject& list = runtime.Root().AddChild("LogScroll");
  list.Rect().sizeDelta = {1000, 1200};
  auto& scroll = list.AddComponent<kestrum::ScrollRect>();
  kestrum::SceneObject& content = list.AddChild("LogContent");
  content.Rect().anchorMin = {0, 1};
  content.Rect().anchorMax = {1, 1};
  content.Rect().pivot = {0.5f, 1};
  content.Rect().sizeDelta = {0, 0};
  scroll.SetContent(&content);
  return content;
}

void Run(int lines) {
  kestrum::HeadlessBackEnd backEnd;
  kestrum::Runtime& runtime = backEnd.GetRuntime();
  kestrum::SceneObject& content = LogContent(runtime);
  content.AddComponent<kestrum::VerticalLayoutGroup>();

  auto start = Clock::now();
  for (int i = 0; i < lines; ++i) {
    kestrum::SceneObject& row = content.AddChild("Line" + std::to_string(i));
    row.Rect().anchorMin = {0, 1};
    row.Rect().anchorMax = {1, 1};
    row.Rect().sizeDelta = {0, 40};
    auto& label = row.AddComponent<kestrum::TextLabel>();
    label.SetText("I went to the <b>doctor</b> and was told I am in fine health, year " + std::to_string(i));
    label.SetFit(kestrum::LabelFit::Height);
  }
  const double build = MillisecondsSince(start);

  start = Clock::now();
  runtime.ForceLayout();
  const double firstLayout = MillisecondsSince(start);

  for (int i = 0; i < 50; ++i)
    runtime.GetTweens().MoveY(content.Child(static_cast<size_t>(i)).GetHandle(), 10, 10.0);
  start = Clock::now();
  for (int frame = 0; frame < 60; ++frame) backEnd.Frame();
  const double frames = MillisecondsSince(start) / 60;

  start = Clock::now();
  kestrum::SceneObject* last = runtime.GetScene().FindByName("Line" + std::to_string(lines - 1));
  const double find = MillisecondsSince(start);

  const double click = ClickMilliseconds(runtime);
  const double besides = ClickMilliseconds(runtime, kBesideTheLog);

  start = Clock::now();
  for (const auto& child : content.Children()) child->Destroy();
  runtime.Tick(0);
  const double clear = MillisecondsSince(start);

  std::printf("%7d lines: build %8.2f ms  first layout %8.2f ms  frame+layout %7.3f ms  find last %6.3f ms  "
              "click %6.3f ms  click beside %7.2f us  clear %7.2f ms  (%s)\n",
              lines, build, firstLayout, frames, find, click, besides * 1000, clear, last ? "found" : "MISSING");
}

size_t ObjectsIn(const kestrum::SceneObject& object) {
  size_t count = 1;
  for (const auto& child : object.Children()) count += ObjectsIn(*child);
  return count;
}

// Copies of a dialog-sized template (a backdrop, a panel, labels, pictures and buttons), each put in
// the scene and destroyed again at the end of its frame, as a scenario's hidden dialog is.
void RunCopies(int copies) {
  kestrum::HeadlessBackEnd backEnd;
  kestrum::Runtime& runtime = backEnd.GetRuntime();
  kestrum::Template dialog("Dialog");
  kestrum::SceneObject& backdrop = dialog.Root().AddChild("ModalBackDrop");
  backdrop.AddComponent<kestrum::Image>();
  kestrum::SceneObject& panel = backdrop.AddChild("ScenarioPanel");
  panel.AddComponent<kestrum::Image>();
  for (int i = 0; i < 8; ++i) {
    kestrum::SceneObject& label = panel.AddChild("ScenarioLabel" + std::to_string(i));
    label.AddComponent<kestrum::TextLabel>().SetFit(kestrum::LabelFit::Height);
  }
  kestrum::SceneObject& buttons = panel.AddChild("ScenarioButtonContainer");
  buttons.AddComponent<kestrum::VerticalLayoutGroup>();
  for (int i = 0; i < 5; ++i) {
    kestrum::SceneObject& button = buttons.AddChild("ScenarioButton" + std::to_string(i + 1));
    button.AddComponent<kestrum::Image>();
    button.AddComponent<kestrum::Button>();
    button.AddChild("ButtonText").AddComponent<kestrum::TextLabel>();
  }
  for (int i = 0; i < 4; ++i) panel.AddChild("ScenarioPart" + std::to_string(i)).AddComponent<kestrum::Image>();

  const auto start = Clock::now();
  for (int i = 0; i < copies; ++i) {
    runtime.GetScene().Instantiate(dialog).Destroy();
    runtime.Tick(0);
  }
  std::printf("%7d copies of a %zu-object dialog template, each destroyed: %7.2f us a copy\n", copies,
              ObjectsIn(dialog.Root()), MillisecondsSince(start) * 1000 / copies);
}

void RunVirtual(int lines) {
  kestrum::HeadlessBackEnd backEnd;
  kestrum::Runtime& runtime = backEnd.GetRuntime();
  kestrum::SceneObject& content = LogContent(runtime);
  auto& rows = content.AddComponent<kestrum::VirtualList>();
  auto& scroll = *content.Parent()->GetComponent<kestrum::ScrollRect>();
  auto row = std::make_shared<kestrum::Template>("Line");
  row->Root().Rect().anchorMin = {0, 1};
  row->Root().Rect().anchorMax = {1, 1};
  row->Root().Rect().pivot = {0.5f, 1};
  auto& label = row->Root().AddComponent<kestrum::TextLabel>();
  label.SetFit(kestrum::LabelFit::Height);

  auto start = Clock::now();
  for (int i = 0; i < lines; ++i)
    rows.Append(row, "I went to the <b>doctor</b> and was told I am in fine health, year " + std::to_string(i));
  const double build = MillisecondsSince(start);

  start = Clock::now();
  runtime.ForceLayout();
  const double firstLayout = MillisecondsSince(start);

  start = Clock::now();
  for (int frame = 0; frame < 60; ++frame) backEnd.Frame();
  const double frames = MillisecondsSince(start) / 60;

  // To the end of the log, as the game keeps it, then clicks there.
  start = Clock::now();
  scroll.SetNormalizedVerticalPosition(0);
  runtime.ForceLayout();
  const double toEnd = MillisecondsSince(start);
  const double click = ClickMilliseconds(runtime);

  const double besides = ClickMilliseconds(runtime, kBesideTheLog);

  std::printf("%7d lines: build %8.2f ms  first layout %8.2f ms  frame+layout %7.3f ms  to the end %6.3f ms  "
              "click %6.3f ms  click beside %7.2f us  objects %zu  (virtual list)\n",
              lines, build, firstLayout, frames, toEnd, click, besides * 1000, content.Children().size());
}

}  // namespace

int main() {
  for (int lines : {1000, 4000, 16000}) Run(lines);
  for (int lines : {1000, 4000, 16000, 1000000}) RunVirtual(lines);
  RunCopies(20000);
  return 0;
}
