// Times the scene operations a long life log stresses (layout, frame tick, lookups, hit tests,
// clearing the log) at growing sizes: with one object per line under a vertical layout group, where
// they grow with the log, and with a virtual list, as the log view has it, where they stay flat.
#include <chrono>
#include <cstdio>
#include <string>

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

// A press and a release in the middle of the log, the mean of many after a first one.
double ClickMilliseconds(kestrum::Runtime& runtime) {
  constexpr int kClicks = 50;
  runtime.GetEvents().PointerDown({540, 960});
  runtime.GetEvents().PointerUp({540, 960});
  const auto start = Clock::now();
  for (int i = 0; i < kClicks; ++i) {
    runtime.GetEvents().PointerDown({540, 960});
    runtime.GetEvents().PointerUp({540, 960});
  }
  return MillisecondsSince(start) / kClicks;
}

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

  start = Clock::now();
  for (const auto& child : content.Children()) child->Destroy();
  runtime.Tick(0);
  const double clear = MillisecondsSince(start);

  std::printf("%7d lines: build %8.2f ms  first layout %8.2f ms  frame+layout %7.3f ms  find last %6.3f ms  "
              "click %6.3f ms  clear %7.2f ms  (%s)\n",
              lines, build, firstLayout, frames, find, click, clear, last ? "found" : "MISSING");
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

  std::printf("%7d lines: build %8.2f ms  first layout %8.2f ms  frame+layout %7.3f ms  to the end %6.3f ms  "
              "click %6.3f ms  objects %zu  (virtual list)\n",
              lines, build, firstLayout, frames, toEnd, click, content.Children().size());
}

}  // namespace

int main() {
  for (int lines : {1000, 4000, 16000}) Run(lines);
  for (int lines : {1000, 4000, 16000, 1000000}) RunVirtual(lines);
  return 0;
}
