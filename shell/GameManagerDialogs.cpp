// Dialog objects for scenarios: copies of the (laid-out) dialog template, parked below the screen.
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/time/Runtime.h"
#include "shell/GameManager.h"
#include "shell/ScenarioAlert.h"

kestrum::SceneObject* GameManager::InstantiateScenarioObject() {
  if (!ScenarioAlertTemplate || !m_runtime) return nullptr;
  ScenarioAlert::LayOutTemplate(ScenarioAlertTemplate->Root(), m_runtime->GetMeasurer());
  kestrum::SceneObject& dialog = m_runtime->GetScene().Instantiate(*ScenarioAlertTemplate);
  dialog.Rect().anchoredPosition = {0, -2000};
  if (kestrum::SceneObject* panel = dialog.FindPath(ScenarioAlert::kPanelPath))
    if (auto* alert = panel->GetComponent<ScenarioAlert>()) {
      alert->WireControls();
      alert->InitPanelDefaults();
    }
  return &dialog;
}
