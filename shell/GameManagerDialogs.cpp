// Dialog objects for scenarios: copies of the dialog template, parked below the screen.
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"
#include "shell/GameManager.h"
#include "shell/ScenarioAlert.h"

kestrum::SceneObject* GameManager::InstantiateScenarioObject() {
  if (!ScenarioAlertTemplate || !m_runtime) return nullptr;
  kestrum::SceneObject& dialog = m_runtime->GetScene().Instantiate(*ScenarioAlertTemplate);
  dialog.Rect().anchoredPosition = {0, -2000};
  if (kestrum::SceneObject* panel = dialog.FindPath(ScenarioAlert::kPanelPath))
    if (auto* alert = panel->GetComponent<ScenarioAlert>()) {
      alert->WireControls();
      alert->InitPanelDefaults();
    }
  return &dialog;
}
