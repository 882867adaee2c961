// The scenario dialog: content setters, the panel height rule, the entrance, and the return path of
// choices and dismissals with the hand-over to the next scenario of the chain.
#include "shell/ScenarioAlert.h"

#include <algorithm>
#include <chrono>

#include "engine/PalimorScenario.h"
#include "engine/TextTrim.h"
#include "platform/anim/TweenService.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/time/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/ModalBlocker.h"
#include "platform/ui/TextLabel.h"
#include "shell/BackdropTaps.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"

using kestrum::Handle;
using kestrum::SceneObject;
using kestrum::TextLabel;

namespace {

// Sound clips of the dialog.
constexpr int kClipDropDown = 7;
constexpr int kClipMessageOpens = 8;
constexpr int kClipDismissed = 9;
constexpr int kClipDismissDown = 6;
constexpr int kClipChoiceDown = 14;
constexpr int kClipDialogOpens = 15;

// Zero width and no line break: after a '<' it keeps the label from reading a tag there.
constexpr const char* kWordJoiner = "\xE2\x81\xA0";

}  // namespace

// --- per-button flags ------------------------------------------------------------------------------

bool& ScenarioAlert::ButtonCollapseAnyList(int button) {
  // The index counts from 0 here, unlike the 1 to 4 that SetButtonText and OnScenarioButtonClick
  // take. Anything outside 0 to 2 lands on the fourth button, so a wrong index is not caught; the
  // two lookups below work the same way.
  switch (button) {
    case 0: return scenarioButton1CollapseAnyList;
    case 1: return scenarioButton2CollapseAnyList;
    case 2: return scenarioButton3CollapseAnyList;
    default: return scenarioButton4CollapseAnyList;
  }
}

bool& ScenarioAlert::ButtonIsDefaultStyle(int button) {
  switch (button) {
    case 0: return scenarioButton1IsDefaultStyle;
    case 1: return scenarioButton2IsDefaultStyle;
    case 2: return scenarioButton3IsDefaultStyle;
    default: return scenarioButton4IsDefaultStyle;
  }
}

std::string& ScenarioAlert::ButtonConfirmationString(int button) {
  switch (button) {
    case 0: return scenarioButton1ConfirmationString;
    case 1: return scenarioButton2ConfirmationString;
    case 2: return scenarioButton3ConfirmationString;
    default: return scenarioButton4ConfirmationString;
  }
}

// --- small helpers ---------------------------------------------------------------------------------

void ScenarioAlert::SetPartActive(const Handle<SceneObject>& part, bool active) {
  // A part that was not found leaves an empty handle, which this and the label helpers below skip.
  if (SceneObject* object = part.Get()) object->SetActive(active);
}

void ScenarioAlert::SetLabelColor(const Handle<SceneObject>& part, const kestrum::Color& color) {
  if (SceneObject* object = part.Get())
    if (auto* label = object->GetComponent<TextLabel>()) label->SetColor(color);
}

void ScenarioAlert::SetLabelText(const Handle<SceneObject>& part, const std::string& text) {
  if (SceneObject* object = part.Get())
    if (auto* label = object->GetComponent<TextLabel>()) label->SetText(text);
}

// Reads the height stored in the rect, so it is current only if LayoutDialog has run since the
// text last changed. A missing label counts as 0, the same as an absent body or table.
float ScenarioAlert::LabelHeight(const Handle<SceneObject>& label) const {
  const SceneObject* object = label.Get();
  return object ? object->Rect().sizeDelta.y : 0.0f;
}

// Refreshes the sizes that LabelHeight reads. Without a GameManager there is no measurer, and the
// rects keep their previous sizes.
void ScenarioAlert::LayoutDialog(LayoutScope scope) const {
  GameManager* game = GameManager::Inst;
  if (!game) return;
  SceneObject* root = &Owner();
  if (scope == LayoutScope::TextLabels) {
    // The body and the table hanging from it are all the height rule reads; they take their width
    // from the panel alone, so the rest of the dialog need not be laid out for them.
    root = m_text.Get();
    if (!root) return;
  }
  kestrum::LayoutPass::Run(*root, game->GetRuntime().GetMeasurer());
}

void ScenarioAlert::PlayClip(int clip) const {
  if (GameManager* game = GameManager::Inst) game->Sounds().PlayOneShot(clip);
}

// The panel's own tree is searched before the separate tree of row templates, so a name present in
// both resolves to the panel's object.
SceneObject* ScenarioAlert::Part(const char* name) const {
  if (SceneObject* part = Owner().FindByName(name)) return part;
  return m_rowTemplates ? m_rowTemplates->Root().FindByName(name) : nullptr;
}

// The panel sits two levels below the dialog's root, with the backdrop between them. The result is
// null when either level is missing, and Destroy then does nothing.
SceneObject* ScenarioAlert::TopLevelObject() const {
  SceneObject* backDrop = Owner().Parent();
  return backDrop ? backDrop->Parent() : nullptr;
}

// --- wiring ----------------------------------------------------------------------------------------

void ScenarioAlert::BindParts() {
  SceneObject& panel = Owner();
  auto find = [&](const char* name) { return Handle<SceneObject>(Part(name)); };
  m_backDrop = Handle<SceneObject>(panel.Parent());
  m_title = find(kTitleName);
  m_icon = find(kIconName);
  m_headerContainer = find(kHeaderContainerName);
  m_header = find(kHeaderName);
  m_text = find(kTextName);
  m_table = find(kTableName);
  m_barGraphs = find(kBarGraphsName);
  m_barContainer = find(kBarContainerName);
  m_barShadow = find(kBarShadowName);
  m_footer = find(kFooterName);
  m_buttonContainer = find(kButtonContainerName);
  for (size_t i = 0; i < m_buttons.size(); ++i) m_buttons[i] = find(kButtonNames[i]);
  m_dismissButton = find(kDismissButtonName);
  m_inputTemplate = find(kInputTemplateName);
  m_dropdownTemplate = find(kDropdownTemplateName);
  m_barTemplate = find(kBarTemplateName);
  // This has to be read before SetScenarioTextTable moves the table, because that method adds its
  // offset to the value kept here.
  if (SceneObject* table = m_table.Get()) m_tableTemplateY = table->Rect().anchoredPosition.y;
  if (SceneObject* header = m_headerContainer.Get()) m_headerContainerTemplateY = header->Rect().anchoredPosition.y;
  if (SceneObject* shadow = m_barShadow.Get()) m_barShadowTemplateHeight = shadow->Rect().sizeDelta.y;
}

// Measures the template before it is copied and remembers the measurer, so a further call with the
// same one returns at once. Another measurer may give other text sizes and causes a new layout.
void ScenarioAlert::LayOutTemplate(SceneObject& templateRoot, const kestrum::TextMeasurer& measurer) {
  SceneObject* panel = templateRoot.FindPath(kPanelPath);
  auto* view = panel ? panel->GetComponent<ScenarioAlert>() : nullptr;
  if (!view || view->m_templateLaidOutFor == &measurer) return;
  kestrum::LayoutPass::Run(templateRoot, measurer);
  view->m_templateLaidOutFor = &measurer;
}

// Creates the root alone, with the template's name, tag, active state and rect but none of its
// children. InstantiateParts fills it afterwards.
SceneObject& ScenarioAlert::InstantiateTopLevelObject(const SceneObject& templateRoot, SceneObject& parent) {
  SceneObject& dialog = parent.AddChild(templateRoot.Name());
  dialog.SetTag(templateRoot.Tag());
  dialog.SetActive(templateRoot.ActiveSelf());
  dialog.Rect() = templateRoot.Rect();
  return dialog;
}

// Clones the template's children under a root that already exists and returns the view inside the
// copy. The result is null when the template has no panel carrying this component.
ScenarioAlert* ScenarioAlert::InstantiateParts(SceneObject& templateRoot, SceneObject& dialog) {
  SceneObject* templatePanel = templateRoot.FindPath(kPanelPath);
  auto* templateView = templatePanel ? templatePanel->GetComponent<ScenarioAlert>() : nullptr;
  if (!templateView) return nullptr;
  // Each part is copied with its own map: the view's handles all point into the backdrop's subtree.
  for (const auto& part : templateRoot.Children())
    dialog.AdoptChild(part.get() == templatePanel->Parent() ? part->CloneTree(templateView->m_partsCopySize)
                                                             : part->CloneTree());
  // The path is followed again in the copy, because templateView belongs to the template and must
  // not be returned as the shown dialog.
  SceneObject* panel = dialog.FindPath(kPanelPath);
  return panel ? panel->GetComponent<ScenarioAlert>() : nullptr;
}

// The copied handles still refer to the source's parts, and the map leads each one to its
// counterpart in the copy. A handle added to BindParts needs an entry here too, or the copy would
// act on the template's object.
void ScenarioAlert::OnCloned(const kestrum::CloneMap& map) {
  // Both values describe the template as a source for copies, so a copy starts without them.
  m_templateLaidOutFor = nullptr;
  m_partsCopySize = {};
  for (auto* handle : {&m_backDrop, &m_title, &m_icon, &m_headerContainer, &m_header, &m_text, &m_table,
                       &m_barGraphs, &m_barContainer, &m_barShadow, &m_footer, &m_buttonContainer,
                       &m_dismissButton, &m_inputTemplate, &m_dropdownTemplate, &m_barTemplate})
    *handle = map.Remap(*handle);
  for (auto& button : m_buttons) button = map.Remap(button);
  // Widgets built by Show belong to the shown dialog, never to a copy.
  InstantiatedInputs.clear();
  InstantiatedDropdowns.clear();
}

// The handles must already be filled, by BindParts or by the remapping in OnCloned; a control that
// is not found stays unwired. The closures name this particular view, so each shown copy needs its
// own wiring.
void ScenarioAlert::WireControls() {
  for (int i = 0; i < 4; ++i) {
    SceneObject* object = m_buttons[static_cast<size_t>(i)].Get();
    auto* button = object ? object->GetComponent<kestrum::Button>() : nullptr;
    if (!button) continue;
    // The buttons are descendants of this panel, so they cannot outlive it.
    button->on_click = [this, i] { OnScenarioButtonClick(i + 1); };
    button->on_pointer_down = [this] { OnScenarioButtonMouseDown(); };
  }
  if (SceneObject* object = m_dismissButton.Get())
    if (auto* button = object->GetComponent<kestrum::Button>()) {
      button->on_click = [this] { DismissButtonClick(); };
      button->on_pointer_down = [this] { DismissMouseDown(); };
    }
  if (SceneObject* backDrop = m_backDrop.Get())
    if (auto* blocker = backDrop->GetComponent<kestrum::ModalBlocker>()) {
      // The backdrop is this panel's parent: it holds a handle, not `this`.
      Handle<ScenarioAlert> self(this);
      blocker->on_click = [self] {
        if (ScenarioAlert* alert = self.Get()) alert->OnModalBackDropClick();
      };
    }
}

// --- content ---------------------------------------------------------------------------------------

void ScenarioAlert::InitPanelDefaults() {
  // These defaults are the look of a dialog with choices. SetFeedbackStyleScenario changes only
  // what differs from them, so it has to come after this method.
  SetPartActive(m_title, true);
  SetPartActive(m_icon, true);
  if (auto* image = Owner().GetComponent<kestrum::Image>(); image && m_panelImages) image->SetPicture(m_panelImages, 0);
  if (SceneObject* header = m_header.Get()) header->Rect().anchoredPosition = {57, -66};
  SetLabelColor(m_header, m_ColorMaroon);
  SetLabelColor(m_text, m_ColorMaroon);
  SetLabelColor(m_footer, m_ColorMaroon);
  SetPartActive(m_footer, false);
  SetPartActive(m_buttonContainer, true);
  for (const auto& button : m_buttons) SetPartActive(button, true);
  SetPartActive(m_dismissButton, HasDismissButton);
  // Parked below the screen and inactive until Show: a hidden dialog must not block the screen.
  SetPartActive(m_backDrop, false);
}

// Only true changes the look. With false the flag is stored and the height recomputed, and
// colours, picture and hidden parts stay as they are.
void ScenarioAlert::SetFeedbackStyleScenario(bool feedbackStyle) {
  m_feedbackStyle = feedbackStyle;
  if (feedbackStyle) {
    if (auto* image = Owner().GetComponent<kestrum::Image>(); image && m_panelImages) image->SetPicture(m_panelImages, 1);
    // Hiding the title and the icon also turns SetScenarioTitle and SetScenarioIcon into calls
    // without effect, since both check that their part is active.
    SetPartActive(m_title, false);
    SetPartActive(m_icon, false);
    // With no options, AdjustPanelSize leaves out the height of the button area.
    m_scenarioOptions = 0;
    SetPartActive(m_buttonContainer, false);
    if (SceneObject* header = m_header.Get()) header->Rect().anchoredPosition = {0, -66};
    SetLabelColor(m_header, m_ColorBlueHeader);
    SetLabelColor(m_text, m_ColorBlue);
    SetLabelColor(m_table, m_ColorBlue);
    SetLabelColor(m_footer, m_ColorBlue);
    SetPartActive(m_footer, true);
  }
  AdjustPanelSize(0, LayoutScope::TextLabels);
}

void ScenarioAlert::SetScenarioOptions(int count) {
  m_scenarioOptions = count;
  SetPartActive(m_buttonContainer, count > 0);
  // With no options the hidden container already hides the buttons, so their own flags stay on.
  // With a count of 2, the first two are active and the others are not.
  for (int i = 0; i < 4; ++i) SetPartActive(m_buttons[static_cast<size_t>(i)], count <= 0 || i < count);
  AdjustPanelSize(0, LayoutScope::TextLabels);
}

void ScenarioAlert::SetScenarioTitle(const std::string& text) {
  const SceneObject* title = m_title.Get();
  // An empty text keeps the title that is already there, and a title hidden by the feedback style
  // is not written.
  if (text.empty() || !title || !title->ActiveSelf()) return;
  SetLabelText(m_title, TrimWhiteSpace(text));
}

void ScenarioAlert::SetScenarioIcon(int emojiIndex) {
  SceneObject* icon = m_icon.Get();
  GameManager* game = GameManager::Inst;
  if (!icon || !icon->ActiveSelf() || !game || !game->Emojis) return;
  if (auto* image = icon->GetComponent<kestrum::Image>()) image->SetPicture(game->Emojis, emojiIndex);
}

void ScenarioAlert::SetScenarioTextHeader(const std::string& text) {
  // A header containing this word is replaced as a whole by a fixed text, which puts the line
  // break before the last word.
  if (text.find("Enlargement") != std::string::npos) {
    SetLabelText(m_header, "Penis Enlargement\nSurgery");
    return;
  }
  SetLabelText(m_header, TrimWhiteSpace(text));
}

void ScenarioAlert::SetScenarioText(const std::string& text) {
  SetLabelText(m_text, TrimWhiteSpace(text));
  // The body's height feeds the height rule, so a new text makes the previous panel height stale.
  AdjustPanelSize(0, LayoutScope::TextLabels);
}

std::string ScenarioAlert::TableText(const ScenarioTable& tableRows, bool addTopSpacing) {
  // The spacing is a break tag and not a newline, so the trimming in SetScenarioTextTable does not
  // remove it.
  std::string text = addTopSpacing ? "<br>" : "";
  const auto& rows = tableRows.Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    text += "<b>" + rows[i].first + ":</b> " + rows[i].second;
    if (i + 1 < rows.size()) text += "<br>";
  }
  return text;
}

void ScenarioAlert::SetScenarioTextTable(const ScenarioTable& tableRows, bool addTopSpacing) {
  const std::string text = TableText(tableRows, addTopSpacing);
  // The offset below depends on whether the body has any height, so the body must be measured
  // first.
  LayoutDialog(LayoutScope::TextLabels);
  if (SceneObject* table = m_table.Get()) {
    // From the template position every time, so a repeated refresh leaves the table where it was.
    const float offset = LabelHeight(m_text) > 0 ? -20.0f : 50.0f;
    table->Rect().anchoredPosition.y = m_tableTemplateY + offset;
  }
  SetLabelText(m_table, TrimWhiteSpace(text));
  AdjustPanelSize(0, LayoutScope::TextLabels);
}

void ScenarioAlert::SetButtonText(int button, const std::string& text) {
  // Buttons count from 1 here, and other numbers are ignored.
  if (button < 1 || button > 4) return;
  SceneObject* object = m_buttons[static_cast<size_t>(button - 1)].Get();
  SceneObject* caption = object ? object->FindChild(kButtonTextName) : nullptr;
  if (!caption) return;
  if (auto* label = caption->GetComponent<TextLabel>()) label->SetText(TrimWhiteSpace(text));
}

// Replaces the fields of an earlier call with one for each entry of ScenarioInputs, then
// recomputes the panel height. ScenarioButtonAction later reads the typed texts back through
// InstantiatedInputs, in the order of the entries.
void ScenarioAlert::SetScenarioInputs() {
  LayoutDialog(LayoutScope::TextLabels);
  for (const auto& input : InstantiatedInputs)
    if (SceneObject* object = input.Get()) object->Destroy();
  InstantiatedInputs.clear();
  SceneObject* body = m_text.Get();
  SceneObject* source = m_inputTemplate.Get();
  if (body && source && body->GetScene()) {
    const float T = LabelHeight(m_text);
    const float B = LabelHeight(m_table);
    // The fields start 10 below the body when there is no table, and 120 below the table
    // otherwise.
    const float g = B == 0 ? 10.0f : 120.0f;
    for (size_t i = 0; i < ScenarioInputs.size(); ++i) {
      const PalimorScenarioInputField& entry = ScenarioInputs[i];
      SceneObject& input = body->GetScene()->Instantiate(*source, body);
      input.SetName("ScenarioInput" + std::to_string(i + 1));
      input.SetActive(true);
      // With a body of 200 and no table, the first field sits at -(200 + 0 + 10) = -210 and the
      // second at -420. AdjustPanelSize adds 205 for each field, so a change of this step concerns
      // that figure too.
      input.Rect().anchoredPosition.y = -(T + B + g + 210.0f * static_cast<float>(i));
      if (auto* field = input.GetComponent<kestrum::InputField>()) {
        field->SetText(entry.StartingContents);
        field->SetPlaceholder(entry.Placeholder);
      }
      if (SceneObject* header = input.FindChild(kInputHeaderName))
        if (auto* label = header->GetComponent<TextLabel>()) label->SetText(entry.Title);
      // The handle is kept even if the copy has no InputField, so positions in this list go on
      // matching ScenarioInputs.
      InstantiatedInputs.emplace_back(&input);
    }
  }
  AdjustPanelSize(0, LayoutScope::TextLabels);
}

// Follows the same steps as SetScenarioInputs: measure, remove the old widgets, build new ones
// below the body and table, then recompute the height.
void ScenarioAlert::SetScenarioDropdowns() {
  LayoutDialog(LayoutScope::TextLabels);
  for (const auto& dropdown : InstantiatedDropdowns)
    if (SceneObject* object = dropdown.Get()) object->Destroy();
  InstantiatedDropdowns.clear();
  SceneObject* body = m_text.Get();
  SceneObject* source = m_dropdownTemplate.Get();
  if (body && source && body->GetScene()) {
    const float T = LabelHeight(m_text);
    const float B = LabelHeight(m_table);
    const float g = B == 0 ? 10.0f : 120.0f;
    for (size_t k = 0; k < ScenarioDropdowns.size(); ++k) {
      const PalimorScenarioDropDown& entry = ScenarioDropdowns[k];
      SceneObject& object = body->GetScene()->Instantiate(*source, body);
      object.SetName("ScenarioDropdown" + std::to_string(k + 1));
      object.SetActive(true);
      // The spacing is that of the inputs, moved down by a further 151. A body of 200 without a
      // table puts the first drop-down at -151 - 210 = -361 and the second at -571.
      object.Rect().anchoredPosition.y = -151.0f - (T + B + g + 210.0f * static_cast<float>(k));
      if (auto* dropdown = object.GetComponent<kestrum::Dropdown>()) {
        // The options must be in place before an index can select one of them. The selection is
        // made without notification and before the handler is attached, so building the dialog
        // plays no drop-down sound.
        dropdown->SetOptions(entry.ContentsArray);
        // The dialog's own rule holds: open at the scenario's default entry when it exists.
        dropdown->SetValue(entry.DefaultSelectedIndexZI, kestrum::Notify::No);
        // A closure on a descendant of this panel.
        dropdown->on_value_changed = [this](int) { PlayDropDownSound(); };
      }
      if (SceneObject* header = object.FindChild(kDropdownHeaderName))
        if (auto* label = header->GetComponent<TextLabel>()) label->SetText(entry.Title);
      InstantiatedDropdowns.emplace_back(&object);
    }
  }
  AdjustPanelSize(0, LayoutScope::TextLabels);
}

kestrum::Color ScenarioAlert::BarColorFor(int percentage, bool inverseColor) {
  // With inverseColor a high value is the bad one: 90 is judged as 10 and turns red. The wider
  // type keeps the subtraction from overflowing for an extreme negative percentage.
  const long long judged = inverseColor ? 100LL - percentage : static_cast<long long>(percentage);
  // The limits belong to the lower colour: 12 is still red, 30 still orange, and 31 is green.
  if (judged <= 12) return m_ColorBarRed;
  if (judged <= 30) return m_ColorBarOrange;
  return m_ColorBarGreen;
}

void ScenarioAlert::SetBarGraphWidth(int percentage, SceneObject& bar, bool inverseColor) {
  if (auto* image = bar.GetComponent<kestrum::Image>()) image->SetColor(BarColorFor(percentage, inverseColor));
  // The template's bar gives the full width whenever it can be found, so setting the width twice
  // does not shrink an already shortened bar. The bar's current width is only the fallback.
  float fullWidth = bar.Rect().sizeDelta.x;
  if (SceneObject* source = m_barTemplate.Get())
    if (SceneObject* templateBar = source->FindByName(kBarName)) fullWidth = templateBar->Rect().sizeDelta.x;
  // On a full width of 500, 30 percent gives 150. Negative values end at width 0, while values
  // above 100 are not capped and make the bar longer than the full width.
  bar.Rect().sizeDelta.x = static_cast<float>(std::max(0, percentage)) * 0.01f * fullWidth;
}

// Also does its work for an empty list: it hides the shadow, removes old rows and still sets the
// panel height, which is why Show calls it without a condition.
void ScenarioAlert::SetScenarioBarGraphs() {
  LayoutDialog(LayoutScope::TextLabels);
  const float T = LabelHeight(m_text);
  const float B = LabelHeight(m_table);
  const size_t G = ScenarioBarGraphList.size();
  SetPartActive(m_barShadow, G > 0);

  // c is how far down the graph area is placed. A body of 200 without a table and a single bar in
  // the choice style give 200 + 0 + 380 - 150 = 430, so the area lands at y -430.
  float c = (B > 0 && T == 0) ? T + B + 300.0f : T + B + 380.0f;
  if (m_feedbackStyle) c -= 140.0f;
  if (G == 1) c -= m_feedbackStyle ? 40.0f : 150.0f;
  SceneObject* area = m_barGraphs.Get();
  if (area) area->Rect().anchoredPosition.y = -c;

  if (SceneObject* shadow = m_barShadow.Get(); shadow && G > 0) {
    // Up to four bars the shadow grows by 60 for each, so four give 240. From five on it has a
    // fixed height and position.
    if (G >= 5) {
      shadow->Rect().anchoredPosition.y = -18.5f;
      shadow->Rect().sizeDelta.y = 310.0f;
    } else {
      shadow->Rect().sizeDelta.y = 60.0f * static_cast<float>(G);
    }
  }

  // E gathers the height that the bars add to the panel. Three rows give 270, and the feedback
  // style raises that to 400.
  float E = 0;
  float widest = 0;
  SceneObject* container = m_barContainer.Get();
  SceneObject* source = m_barTemplate.Get();
  if (container && source && container->GetScene()) {
    // Rows left from an earlier call go first, or a repeated call would show the bars twice.
    for (const auto& row : container->Children()) row->Destroy();
    // The bar labels take the body's colour and so follow the style chosen before. Maroon stands
    // in when there is no body label.
    const kestrum::Color labelColor = [&] {
      const SceneObject* body = m_text.Get();
      const auto* label = body ? body->GetComponent<TextLabel>() : nullptr;
      return label ? label->GetColor() : m_ColorMaroon;
    }();
    GameManager* game = GameManager::Inst;
    for (const GenericBarGraph& graph : ScenarioBarGraphList) {
      SceneObject& row = container->GetScene()->Instantiate(*source, container);
      row.SetName("ScenarioBar");
      row.SetActive(true);
      E += 90.0f;
      SceneObject* labelObject = row.FindChild(kBarLabelName);
      if (auto* label = labelObject ? labelObject->GetComponent<TextLabel>() : nullptr) {
        label->SetText(TrimWhiteSpace(graph.Label));
        label->SetColor(labelColor);
        // The label is laid out on its own right after its text is set, because its width is
        // needed for the area's position before the whole dialog is laid out.
        if (game) kestrum::LayoutPass::Run(*labelObject, game->GetRuntime().GetMeasurer());
        widest = std::max(widest, labelObject->Rect().sizeDelta.x);
      }
      if (SceneObject* bar = row.FindChild(kBarName)) SetBarGraphWidth(graph.Percentage, *bar, graph.InverseColor);
    }
  }
  // This does not depend on there being bars: a feedback dialog without any also gets the header
  // position and the extra 130.
  if (m_feedbackStyle) {
    if (SceneObject* header = m_headerContainer.Get()) header->Rect().anchoredPosition.y = -363.0f;
    E += 130.0f;
  }
  // The area moves right by the width of the longest label. A widest label of 200 gives x 143, or
  // 75 with a custom width.
  if (area) area->Rect().anchoredPosition.x = (widest - (CustomWidth > 0 ? 68.0f : 0.0f)) - 57.0f;
  // The last computation of Show: the whole dialog is laid out with it.
  AdjustPanelSize(E, LayoutScope::Dialog);
}

// Lays out the whole dialog before computing, where the content setters make do with the labels.
void ScenarioAlert::SetAdjustedPanelSize(float additionalHeightOffset) {
  AdjustPanelSize(additionalHeightOffset, LayoutScope::Dialog);
}

// Computes the height anew from the label heights and the content counts, so repeated calls do not
// add up. The additional offset is not remembered: a content setter called after the bars are
// built passes 0 and drops their height again.
void ScenarioAlert::AdjustPanelSize(float additionalHeightOffset, LayoutScope scope) {
  LayoutDialog(scope);
  const double T = LabelHeight(m_text);
  const double B = LabelHeight(m_table);
  const int n = m_scenarioOptions;
  const double I = static_cast<double>(ScenarioInputs.size());
  const double K = static_cast<double>(ScenarioDropdowns.size());
  const size_t G = ScenarioBarGraphList.size();

  // A body of 200, two options and nothing else give 200 + 0 + 40 + 758.6 + 407.34 = 1405.94, less
  // 381.8 for two missing buttons and 25 for no bars, so 999.14.
  double h = T + B + 40 + 758.6 + 407.34;
  // The starting sum has room for four buttons at 190.9 each, and every unused one is taken off.
  // Without options, three buttons' worth goes here and another half with the next line, 668.15 in
  // all.
  h -= n == 0 ? 572.7 : (4 - n) * 190.9;
  if (n == 0) h -= 95.45;
  if (G > 0 && B > 0) h -= 90;
  if (m_feedbackStyle) h -= 80;
  // The table gets 40 more, except when it stands without a body above visible buttons.
  if (B > 0 && (n == 0 || T > 0)) h += 40;
  h += 205 * I + 205 * K;
  if (G == 0) h -= 25;
  h += additionalHeightOffset;
  Owner().Rect().sizeDelta.y = static_cast<float>(h);
}

// --- opening ---------------------------------------------------------------------------------------

void ScenarioAlert::Show() {
  GameManager* game = GameManager::Inst;
  if (SceneObject* area = m_barGraphs.Get(); area && CustomWidth > 0) area->Rect().scale = {1.2f, 1.2f};
  // Without inputs or drop-downs, to build or left from an earlier opening, these two would only lay
  // the labels out once more and set a panel height that the bars' step below sets anew.
  if (!ScenarioInputs.empty() || !InstantiatedInputs.empty()) SetScenarioInputs();
  if (!ScenarioDropdowns.empty() || !InstantiatedDropdowns.empty()) SetScenarioDropdowns();
  SetScenarioBarGraphs();
  // HasDismissButton may have been set after InitPanelDefaults ran, so it is applied once more.
  SetPartActive(m_dismissButton, HasDismissButton);
  for (int i = 0; i < 4; ++i) {
    SceneObject* button = m_buttons[static_cast<size_t>(i)].Get();
    auto* image = button ? button->GetComponent<kestrum::Image>() : nullptr;
    if (image && ButtonIsDefaultStyle(i) && game && game->ScenarioButtonImages) image->SetPicture(game->ScenarioButtonImages, 1);
  }

  SceneObject& panel = Owner();
  if (auto* group = panel.GetComponent<kestrum::CanvasGroup>()) group->SetAlpha(1);
  SceneObject* backDrop = m_backDrop.Get();
  if (backDrop) backDrop->SetActive(true);
  // The tweens and sounds come from the GameManager. The backdrop is active by now, so without one
  // the dialog opens with no animation.
  if (!game) return;
  kestrum::TweenService& tweens = game->GetRuntime().GetTweens();
  if (auto* image = backDrop ? backDrop->GetComponent<kestrum::Image>() : nullptr) {
    image->SetAlpha(0);
    tweens.Fade(Handle<kestrum::Image>(image), 0.79f, 0.4, kestrum::Easing::OutCubic);
  }

  // The callbacks hold a handle because the dialog may be destroyed before the first step of its
  // entrance ends.
  Handle<SceneObject> panelHandle(&panel);
  if (m_feedbackStyle) {
    // The panel grows from nothing to slightly over its final size, 0.63, and then settles at 0.6.
    panel.Rect().scale = {0, 0};
    tweens.Scale(panelHandle, {0.63f, 0.63f}, 0.16,
                 kestrum::TweenOptions().OnComplete([&tweens, panelHandle] {
                   tweens.Scale(panelHandle, {0.6f, 0.6f}, 0.18);
                 }));
  } else {
    // The panel drops in from above, passes its resting place by 30 and comes back up to 0.
    panel.Rect().anchoredPosition.y = 1204;
    tweens.MoveY(panelHandle, -30, 0.15,
                 kestrum::TweenOptions().OnComplete([&tweens, panelHandle] { tweens.MoveY(panelHandle, 0, 0.17); }));
  }
  // Clip 0 is a valid custom sound, so only a negative index falls back to the sound of the style.
  PlayClip(CustomSoundFileIndex >= 0 ? CustomSoundFileIndex : (m_feedbackStyle ? kClipMessageOpens : kClipDialogOpens));
}

void ScenarioAlert::PlayDropDownSound() { PlayClip(kClipDropDown); }

// --- choices, dismissal, closing --------------------------------------------------------------------

std::string ScenarioAlert::NeutraliseMarkup(const std::string& typed) {
  std::string out;
  out.reserve(typed.size());
  // Going byte by byte is enough, as a '<' byte does not occur inside a multi-byte UTF-8
  // character. The joiner breaks up the tag, while the visible text stays as typed.
  for (char c : typed) {
    out += c;
    if (c == '<') out += kWordJoiner;
  }
  return out;
}

// Acts at once, or asks first when the button has a confirmation text. Nothing is marked as chosen
// while the question is open, so after Cancel each button still works.
void ScenarioAlert::OnScenarioButtonClick(int button) {
  if (button < 1 || button > 4 || m_closing) return;
  const int indexZI = button - 1;
  const std::string& confirmation = ButtonConfirmationString(indexZI);
  GameManager* game = GameManager::Inst;
  // Without a GameManager there is no alert service to ask through, and the choice is carried out
  // directly.
  if (confirmation.empty() || !game) {
    ScenarioButtonAction(indexZI);
    return;
  }
  kestrum::AlertRequest request;
  request.title = "Confirm";
  request.message = confirmation;
  request.positiveButton = "Yes";
  request.negativeButton = "Cancel";
  // The answer may come after this dialog has gone.
  Handle<ScenarioAlert> self(this);
  request.on_positive = [self, indexZI] {
    if (ScenarioAlert* alert = self.Get()) alert->ScenarioButtonAction(indexZI);
  };
  request.on_negative = [] {};
  game->Services().alerts.ShowAlert(std::move(request));
}

void ScenarioAlert::ScenarioButtonAction(int indexZI) {
  // Checked again because a confirmation can be answered after the dialog has begun to close or
  // another choice was made.
  if (m_closing || AlreadyMadeChoice) return;
  // Set before the outcome runs, so a second click or a late answer cannot run it again.
  AlreadyMadeChoice = true;
  GameManager* game = GameManager::Inst;
  if (game) game->Sounds().PlayHapticshot();

  // The texts are read while the widgets still exist. A widget that has gone adds an empty text
  // instead of being skipped, so each text keeps the position of its entry.
  std::vector<std::string> inputTexts;
  for (const auto& input : InstantiatedInputs) {
    const SceneObject* object = input.Get();
    const auto* field = object ? object->GetComponent<kestrum::InputField>() : nullptr;
    inputTexts.push_back(NeutraliseMarkup(TrimWhiteSpace(field ? field->Text() : "")));
  }
  std::vector<std::string> dropdownTexts;
  for (const auto& dropdown : InstantiatedDropdowns) {
    const SceneObject* object = dropdown.Get();
    const auto* widget = object ? object->GetComponent<kestrum::Dropdown>() : nullptr;
    dropdownTexts.push_back(widget ? widget->SelectedText() : "");
  }
  if (ButtonCollapseAnyList(indexZI)) CollapseAllLists();

  // A choice is not a dismissal: with the flag cleared, DestroyScenario does not call the
  // scenario's DismissSelected as well.
  DismissSelected = false;
  // This copy keeps the scenario alive during its own outcome, even if the game's current scenario
  // is replaced meanwhile.
  const std::shared_ptr<PalimorScenario> visible = game ? game->_currentVisibleScenario_ : nullptr;
  try {
    if (visible) {
      if (!ScenarioInputs.empty() || !ScenarioDropdowns.empty())
        visible->ChoiceSelectedAtIndex(indexZI, inputTexts, dropdownTexts);
      else
        visible->ChoiceSelectedAtIndex(indexZI);
    }
  } catch (...) {
    // A failing outcome still closes its dialog, so the game can go on; the error is logged above.
    Dismiss();
    throw;
  }
  // Closing comes after the outcome, so a follow-up that the outcome stored in NextScenario is
  // already visible to Dismiss.
  Dismiss();
}

void ScenarioAlert::OnScenarioButtonMouseDown() { PlayClip(kClipChoiceDown); }

void ScenarioAlert::DismissButtonClick() {
  if (m_closing) return;
  if (GameManager* game = GameManager::Inst) game->Sounds().PlayHapticshot();
  // The scenario is not told yet. DestroyScenario reads this flag once the fade has ended.
  DismissSelected = true;
  Dismiss();
}

void ScenarioAlert::DismissMouseDown() { PlayClip(kClipDismissDown); }

void ScenarioAlert::OnModalBackDropClick() {
  // A tap beside the panel closes only the feedback style; a dialog with choices ignores it.
  if (!m_feedbackStyle || m_closing) return;
  DismissSelected = true;
  Dismiss();
}

// Starts the closing and returns at once; DestroyScenario does the rest after 0.12 seconds. Once
// m_closing is set, further calls and clicks have no effect.
void ScenarioAlert::Dismiss() {
  if (m_closing) return;
  m_closing = true;
  PlayClip(kClipDismissed);
  SceneObject* backDrop = m_backDrop.Get();
  // At the end of a chain the screen beneath takes taps from now on; while another dialog follows,
  // the backdrop still keeps taps from starting anything beneath.
  if (!NextScenario && backDrop) BackdropTaps::PassThrough(*backDrop);
  GameManager* game = GameManager::Inst;
  if (!game) return;
  kestrum::TweenService& tweens = game->GetRuntime().GetTweens();
  if (auto* group = Owner().GetComponent<kestrum::CanvasGroup>())
    tweens.Fade(Handle<kestrum::CanvasGroup>(group), 0, 0.12);
  auto* image = backDrop ? backDrop->GetComponent<kestrum::Image>() : nullptr;
  Handle<ScenarioAlert> self(this);
  auto destroyScenario = [self] {
    if (ScenarioAlert* alert = self.Get()) alert->DestroyScenario();
  };
  // The end of the backdrop's fade triggers the hand-over. Without a picture to fade, a timer of
  // the same length takes its place, so the dialog is still removed.
  if (image)
    tweens.Fade(Handle<kestrum::Image>(image), 0, 0.12, kestrum::TweenOptions(kestrum::Easing::OutCubic).OnComplete(destroyScenario, self));
  else
    game->GetRuntime().GetScheduler().After(0.12, destroyScenario, self);
  // The screen is refreshed while the dialog fades and does not wait for the hand-over.
  game->RefreshScreen();
}

void ScenarioAlert::DestroyScenario() {
  // The hand-over runs once; a second pass would show the next scenario twice.
  if (m_handedOn) return;
  m_handedOn = true;
  GameManager* game = GameManager::Inst;
  if (DismissSelected) {
    // The flag is cleared before the call, so the dismissal is reported a single time.
    DismissSelected = false;
    if (game)
      if (const std::shared_ptr<PalimorScenario> visible = game->_currentVisibleScenario_) visible->DismissSelected();
  }
  // Read after the scenario has handled its dismissal, so a follow-up stored during that call is
  // still picked up.
  const std::shared_ptr<PalimorScenario> next = NextScenario;
  // A chain whose remaining entries no longer apply ends here like any other.
  const bool shownNext = PalimorScenario::ShowScenarioOfAnyClass(next);
  // An advertisement is considered only when no further scenario was shown, which keeps it from
  // appearing between two dialogs of a chain.
  bool interstitialDue = false;
  if (!shownNext && game) {
    const int minutes = GameManager::Semaphore::Misc1();
    const auto& last = game->DateAtLastAdShown;
    // No ad yet this run counts as long enough ago.
    if (minutes <= 0 || !last) {
      interstitialDue = true;
    } else {
      // The cast drops the seconds: with a limit of 5, an advertisement shown 4 minutes and 59
      // seconds ago counts as 4 and none is due.
      const auto elapsed = std::chrono::duration_cast<std::chrono::minutes>(game->Services().system.Now() - *last);
      interstitialDue = elapsed.count() >= minutes;
    }
  }
  // From here on only local variables are used, so the last step does not depend on this view.
  Destroy();
  if (interstitialDue && game) game->ShowInterstitialAd();
}

void ScenarioAlert::CollapseAllLists() {
  if (GameManager* game = GameManager::Inst) game->CollapseAllLists();
}

void ScenarioAlert::Destroy() {
  // The whole dialog goes, with its backdrop; removing the panel alone would leave the backdrop
  // over the screen.
  if (SceneObject* top = TopLevelObject()) top->Destroy();
}

ScenarioAlert* ScenarioAlert::TopmostOpen(kestrum::Scene& scene) {
  SceneObject* canvas = scene.FindByTag("Canvas");
  if (!canvas) return nullptr;
  const auto& children = canvas->Children();
  // The search starts at the last child, taking later children as lying above earlier ones.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    SceneObject& child = **it;
    // A destroyed dialog can still be in the child list while it waits for removal.
    if (child.IsQueuedForDestroy()) continue;
    SceneObject* panel = child.FindPath(kPanelPath);
    auto* alert = panel ? panel->GetComponent<ScenarioAlert>() : nullptr;
    // A dialog that is fading out is still active, so the closing check is needed to pass over it
    // and go on to the one beneath.
    if (alert && panel->ActiveInHierarchy() && !alert->IsClosing()) return alert;
  }
  return nullptr;
}
