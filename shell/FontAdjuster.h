// Shrinks a panel header's font to fit: a wide header once at start, a navigation-bar header once
// its text grows past 24 characters. A label is adjusted at most once.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace kestrum {
class Runtime;
class TextLabel;
}  // namespace kestrum

class FontAdjuster final : public kestrum::ClonableComponent<FontAdjuster> {
public:
  bool IsNavHeader = false;
  bool wasFontAdjusted = false;

  // The start of the label: the width rule, then the per-frame length rule on the runtime.
  void Start(kestrum::Runtime& runtime);
  void Update();

private:
  kestrum::Handle<kestrum::TextLabel> headerLabel;
};
