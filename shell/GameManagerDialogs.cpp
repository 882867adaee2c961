// Dialog objects for scenarios: copies of the (laid-out) dialog template, parked below the screen; the
// top-level object first, its backdrop and panel when the dialog is first used.
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/time/Runtime.h"
#include "shell/GameManager.h"
#include "shell/ScenarioAlert.h"

kestrum::SceneObject* GameManager::InstantiateScenarioObject() {
  if (!ScenarioAlertTemplate || !m_runtime) return nullptr;
  // Laid out first, as for a whole copy, so the object starts from the template's laid-out state.
  ScenarioAlert::LayOutTemplate(ScenarioAlertTemplate->Root(), m_runtime->GetMeasurer());
  kestrum::SceneObject& dialog =
      ScenarioAlert::InstantiateTopLevelObject(ScenarioAlertTemplate->Root(), m_runtime->GetScene().Root());
  dialog.Rect().anchoredPosition = {0, -2000};
  return &dialog;
}

ScenarioAlert* GameManager::BuildScenarioPanel(kestrum::SceneObject& dialog) {
  if (!ScenarioAlertTemplate || !m_runtime || !dialog.GetScene() || dialog.IsQueuedForDestroy()) return nullptr;
  if (dialog.ChildCount() > 0) return nullptr;
  ScenarioAlert::LayOutTemplate(ScenarioAlertTemplate->Root(), m_runtime->GetMeasurer());
  ScenarioAlert* alert = ScenarioAlert::InstantiateParts(ScenarioAlertTemplate->Root(), dialog);
  if (!alert) return nullptr;
  alert->WireControls();
  alert->InitPanelDefaults();
  return alert;
}
