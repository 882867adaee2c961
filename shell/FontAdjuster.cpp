// Header font sizes.
#include "shell/FontAdjuster.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Utf8.h"
#include "platform/time/Runtime.h"
#include "platform/ui/TextLabel.h"

// Start settles wide headers at once and leaves navigation headers to Update, which polls their
// text each frame until wasFontAdjusted is set.
void FontAdjuster::Start(kestrum::Runtime& runtime) {
  headerLabel = Owner().GetComponent<kestrum::TextLabel>();
  kestrum::TextLabel* label = headerLabel.Get();
  const float width = Owner().Rect().sizeDelta.x;
  if (label && !IsNavHeader && !wasFontAdjusted && width > 565) {
    // Width 600 gives 50 and 800 gives 43; exactly 565 changes nothing.
    label->SetFontSize(width > 750 ? 43 : 50);
    wasFontAdjusted = true;
  }
  // The callback keeps a handle instead of this, so it can skip a component that is gone.
  kestrum::Handle<FontAdjuster> self(this);
  runtime.GetScheduler().EveryFrame(
      [self](double) {
        if (FontAdjuster* adjuster = self.Get()) adjuster->Update();
      },
      kestrum::AnyHandle(self));
}

void FontAdjuster::Update() {
  if (!IsNavHeader || wasFontAdjusted) return;
  kestrum::TextLabel* label = headerLabel.Get();
  // Code points, not bytes: 24 two-byte letters still fit, a 25th shrinks the font.
  if (label && kestrum::utf8::CodePointCount(label->Text()) > 24) {
    label->SetFontSize(50);
    wasFontAdjusted = true;
  }
}
