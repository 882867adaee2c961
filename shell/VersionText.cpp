// The version label's text.
#include "shell/VersionText.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

// An object without a TextLabel is left alone. The notice starts on the label's second line.
void VersionText::Start(const std::string& appVersion) {
  if (auto* label = Owner().GetComponent<kestrum::TextLabel>())
    label->SetText("Kestrum v" + appVersion + "\r\n" + kMakerNotice);
}
