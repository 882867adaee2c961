// The settings panel: the sound tick box with its stored setting, the haptics tick box, and the
// panel's opener.
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "shell/GameManager.h"
#include "shell/MCDPanel.h"
#include "shell/SoundManager.h"

namespace {
constexpr int kTicked = 0;
constexpr int kNotTicked = 1;
}  // namespace

bool GameManager::IsSoundsEnabled() { return Sounds().IsSoundsEnabled(); }

void GameManager::ToggleSoundVolume() {
  const bool wasOn = IsSoundsEnabled();
  if (kestrum::Image* check = SoundsCheck.Get()) check->SetPicture(CheckboxImages, wasOn ? kNotTicked : kTicked);
  Services().preferences.SetInt("SoundVolume", wasOn ? 0 : 1);
  Services().preferences.Save();
}

void GameManager::ToggleHaptics() {
  // Haptics never vibrate in this game; the box only remembers that it was tapped.
  if (kestrum::Image* check = HapticsCheck.Get()) check->SetPicture(CheckboxImages, kTicked);
  Services().preferences.SetInt("HapticsNew", 1);
  Services().preferences.Save();
}

void GameManager::ShowSettingsPanel() {
  if (MCDPanel* panel = SettingsPanel.Get()) panel->Show();
}
