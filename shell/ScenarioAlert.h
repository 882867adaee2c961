// The dialog view of one scenario: caption, icon, header, body, table rows, inputs, drop-downs, bars,
// up to four choice buttons and a dismiss button, or the plain-message look. Filled by the scenario's
// refresh, opened by PalimorScenario::Show, and the way back: choices, dismissal, closing and the
// hand-over to the next scenario of the chain.
//
// Lifetime: the component sits on the panel "ModalBackDrop/ScenarioPanel" of its own top-level
// dialog object. Closures on its buttons capture `this` (the buttons are its descendants); anything
// that can outlive the dialog (the confirmation alert, the closing fade) holds a handle and does
// nothing once the dialog is gone.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorScenarioDropDown.h"
#include "engine/PalimorScenarioInputField.h"
#include "engine/ScenarioTable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Color.h"
#include "shell/GenericBarGraph.h"

namespace kestrum {
class CanvasGroup;
class Scene;
class Image;
class PictureList;
class SceneObject;
class Template;
class TextLabel;
class TextMeasurer;
}  // namespace kestrum

class PalimorScenario;

class ScenarioAlert final : public kestrum::ClonableComponent<ScenarioAlert> {
public:
  // --- names of the dialog's parts -------------------------------------------------------------
  static constexpr const char* kBackDropName = "ModalBackDrop";
  static constexpr const char* kPanelName = "ScenarioPanel";
  static constexpr const char* kPanelPath = "ModalBackDrop/ScenarioPanel";
  static constexpr const char* kTitleName = "ScenarioTitle";
  static constexpr const char* kIconName = "ScenarioIcon";
  static constexpr const char* kHeaderContainerName = "ScenarioHeaderContainer";
  static constexpr const char* kHeaderName = "ScenarioTextHeader";
  static constexpr const char* kTextName = "ScenarioText";
  static constexpr const char* kTableName = "ScenarioTextTable";
  static constexpr const char* kBarGraphsName = "ScenarioBarGraphs";
  static constexpr const char* kBarContainerName = "BarContainer";
  static constexpr const char* kBarShadowName = "AlertBarShadow";
  static constexpr const char* kFooterName = "ScenarioFooterLabel";
  static constexpr const char* kButtonContainerName = "ScenarioButtonContainer";
  static constexpr const char* kButtonNames[4] = {"ScenarioButton1", "ScenarioButton2", "ScenarioButton3",
                                                  "ScenarioButton4"};
  static constexpr const char* kButtonTextName = "ButtonText";
  static constexpr const char* kDismissButtonName = "DismissButton";
  static constexpr const char* kInputTemplateName = "ScenarioInputTemplate";
  static constexpr const char* kDropdownTemplateName = "ScenarioDropdownTemplate";
  static constexpr const char* kBarTemplateName = "ScenarioBarTemplate";
  static constexpr const char* kInputHeaderName = "HeaderLabel";
  static constexpr const char* kDropdownHeaderName = "DropdownHeaderLabel";
  static constexpr const char* kDropdownCaptionName = "Label";
  static constexpr const char* kBarLabelName = "AttrLabel";
  static constexpr const char* kBarName = "ColorBar";

  // --- colours -----------------------------------------------------------------------------------
  static constexpr kestrum::Color m_ColorMaroon = kestrum::Color::Rgba8(70, 20, 24);
  static constexpr kestrum::Color m_ColorBlueHeader = kestrum::Color::Rgba8(85, 144, 185);
  static constexpr kestrum::Color m_ColorBlue = kestrum::Color::Rgba8(57, 90, 115);
  static constexpr kestrum::Color m_ColorBarGreen = kestrum::Color::Rgba8(38, 155, 57);
  static constexpr kestrum::Color m_ColorBarOrange = kestrum::Color::Rgba8(233, 120, 46);
  static constexpr kestrum::Color m_ColorBarRed = kestrum::Color::Rgba8(156, 48, 34);

  // --- state copied from the scenario by its refresh --------------------------------------------
  bool HasDismissButton = false;
  bool DismissSelected = false;  // set by every way of dismissing, cleared by a choice
  float CustomWidth = 0;
  int CustomSoundFileIndex = -1;
  std::vector<PalimorScenarioInputField> ScenarioInputs;
  std::vector<PalimorScenarioDropDown> ScenarioDropdowns;
  std::vector<GenericBarGraph> ScenarioBarGraphList;
  // Shown when this dialog has closed; kept current by PalimorScenario::SetNextScenario.
  std::shared_ptr<PalimorScenario> NextScenario;
  bool PushScenario = false;
  int Damage = 0;  // kept, never shown
  bool scenarioButton1CollapseAnyList = false;
  bool scenarioButton2CollapseAnyList = false;
  bool scenarioButton3CollapseAnyList = false;
  bool scenarioButton4CollapseAnyList = false;
  bool scenarioButton1IsDefaultStyle = false;
  bool scenarioButton2IsDefaultStyle = false;
  bool scenarioButton3IsDefaultStyle = false;
  bool scenarioButton4IsDefaultStyle = false;
  std::string scenarioButton1ConfirmationString;
  std::string scenarioButton2ConfirmationString;
  std::string scenarioButton3ConfirmationString;
  std::string scenarioButton4ConfirmationString;
  // Set by the first accepted choice; later choices of this dialog are ignored.
  bool AlreadyMadeChoice = false;
  // The input and drop-down widgets built by Show, in order.
  std::vector<kestrum::Handle<kestrum::SceneObject>> InstantiatedInputs;
  std::vector<kestrum::Handle<kestrum::SceneObject>> InstantiatedDropdowns;

  // Per button (0 to 3) views of the twelve flags above.
  bool& ButtonCollapseAnyList(int button);
  bool& ButtonIsDefaultStyle(int button);
  std::string& ButtonConfirmationString(int button);

  // --- content and layout -----------------------------------------------------------------------
  // The default look of a new dialog; also parks it hidden (its backdrop inactive) until Show.
  void InitPanelDefaults();
  bool FeedbackStyleScenario() const { return m_feedbackStyle; }
  // True switches to the plain-message look; either value recomputes the panel height.
  void SetFeedbackStyleScenario(bool feedbackStyle);
  int ScenarioOptions() const { return m_scenarioOptions; }
  // The number of choices: hides the button places beyond it (all of them for 0).
  void SetScenarioOptions(int count);
  void SetScenarioTitle(const std::string& text);
  void SetScenarioIcon(int emojiIndex);
  void SetScenarioTextHeader(const std::string& text);
  void SetScenarioText(const std::string& text);
  // Rows in the table's order; the table is placed from its template position on every call.
  void SetScenarioTextTable(const ScenarioTable& tableRows, bool addTopSpacing);
  // button 1 to 4.
  void SetButtonText(int button, const std::string& text);
  void SetScenarioInputs();
  void SetScenarioDropdowns();
  void SetScenarioBarGraphs();
  void SetBarGraphWidth(int percentage, kestrum::SceneObject& bar, bool inverseColor);
  void SetAdjustedPanelSize(float additionalHeightOffset);
  // Opens the dialog: builds inputs, drop-downs and bars, sizes the panel, plays the entrance.
  void Show();
  void PlayDropDownSound();

  // --- choices, dismissal, closing --------------------------------------------------------------
  // button 1 to 4: the confirmation when the choice has one, then the choice.
  void OnScenarioButtonClick(int button);
  // indexZI 0 to 3.
  void ScenarioButtonAction(int indexZI);
  void OnScenarioButtonMouseDown();
  void DismissButtonClick();
  void DismissMouseDown();
  void OnModalBackDropClick();
  // Starts closing; a dialog closes once, whatever asks it again during the fade.
  void Dismiss();
  // End of the closing fade: dismissal, next scenario or interstitial, removal. Runs once.
  void DestroyScenario();
  void CollapseAllLists();
  // Removes the whole dialog object (the panel's parent's parent).
  void Destroy();
  bool IsClosing() const { return m_closing; }
  // The dialog in front on the scene's canvas: the newest one that is shown and not closing; null
  // when no dialog is open.
  static ScenarioAlert* TopmostOpen(kestrum::Scene& scene);

  // --- pure rules, shared with tests ------------------------------------------------------------
  // "<b>label:</b> value" per row with "<br>" between rows, "<br>" first with top spacing.
  static std::string TableText(const ScenarioTable& tableRows, bool addTopSpacing);
  // Red up to 12, orange 13 to 30, green from 31, judged on 100 - percentage when inverse.
  static kestrum::Color BarColorFor(int percentage, bool inverseColor);
  // Player-typed text as plain text: a '<' can no longer open a label tag.
  static std::string NeutraliseMarkup(const std::string& typed);

  // --- wiring -----------------------------------------------------------------------------------
  // Finds the parts below the owner by name (the template builder calls it once).
  void BindParts();
  // Lays the dialog template out once for `measurer`, so every copy starts with the first layout
  // (its labels sized and their text measured) instead of each working out the same one.
  static void LayOutTemplate(kestrum::SceneObject& templateRoot, const kestrum::TextMeasurer& measurer);
  // The template's top-level object alone (name, tag, active flag, transform), as the new last
  // child of `parent`. The template keeps every component below that object, so this is all of it.
  static kestrum::SceneObject& InstantiateTopLevelObject(const kestrum::SceneObject& templateRoot,
                                                         kestrum::SceneObject& parent);
  // The template's parts below its top-level object, copied in order as the children of `dialog`
  // (an object made by InstantiateTopLevelObject); the copied panel's view, or null.
  static ScenarioAlert* InstantiateParts(kestrum::SceneObject& templateRoot, kestrum::SceneObject& dialog);
  void OnCloned(const kestrum::CloneMap& map) override;
  // Wires the button and backdrop callbacks of an instantiated dialog (callbacks are not copied).
  void WireControls();
  // The two panel pictures: 0 normal, 1 plain message.
  void SetPanelImages(std::shared_ptr<const kestrum::PictureList> images) { m_panelImages = std::move(images); }
  // The input, drop-down and bar row templates, shared by the template's dialogs (BindParts finds
  // them there when the panel holds none of its own).
  void SetRowTemplates(std::shared_ptr<kestrum::Template> rows) { m_rowTemplates = std::move(rows); }

  // The parts, for tests and the back end; the row templates included.
  kestrum::SceneObject* Part(const char* name) const;
  kestrum::SceneObject* TopLevelObject() const;

private:
  float LabelHeight(const kestrum::Handle<kestrum::SceneObject>& label) const;
  // How much of the dialog a forced layout pass covers: the body and table labels whose heights
  // the height rule reads, or the whole dialog (the last computation of Show, before it opens).
  enum class LayoutScope { TextLabels, Dialog };
  void LayoutDialog(LayoutScope scope) const;
  void AdjustPanelSize(float additionalHeightOffset, LayoutScope scope);
  void PlayClip(int clip) const;
  void SetPartActive(const kestrum::Handle<kestrum::SceneObject>& part, bool active);
  void SetLabelColor(const kestrum::Handle<kestrum::SceneObject>& part, const kestrum::Color& color);
  void SetLabelText(const kestrum::Handle<kestrum::SceneObject>& part, const std::string& text);

  kestrum::Handle<kestrum::SceneObject> m_backDrop;
  kestrum::Handle<kestrum::SceneObject> m_title;
  kestrum::Handle<kestrum::SceneObject> m_icon;
  kestrum::Handle<kestrum::SceneObject> m_headerContainer;
  kestrum::Handle<kestrum::SceneObject> m_header;
  kestrum::Handle<kestrum::SceneObject> m_text;
  kestrum::Handle<kestrum::SceneObject> m_table;
  kestrum::Handle<kestrum::SceneObject> m_barGraphs;
  kestrum::Handle<kestrum::SceneObject> m_barContainer;
  kestrum::Handle<kestrum::SceneObject> m_barShadow;
  kestrum::Handle<kestrum::SceneObject> m_footer;
  kestrum::Handle<kestrum::SceneObject> m_buttonContainer;
  std::array<kestrum::Handle<kestrum::SceneObject>, 4> m_buttons;
  kestrum::Handle<kestrum::SceneObject> m_dismissButton;
  kestrum::Handle<kestrum::SceneObject> m_inputTemplate;
  kestrum::Handle<kestrum::SceneObject> m_dropdownTemplate;
  kestrum::Handle<kestrum::SceneObject> m_barTemplate;
  std::shared_ptr<const kestrum::PictureList> m_panelImages;
  std::shared_ptr<kestrum::Template> m_rowTemplates;

  float m_tableTemplateY = 0;
  float m_headerContainerTemplateY = 0;
  float m_barShadowTemplateHeight = 0;
  bool m_feedbackStyle = false;
  int m_scenarioOptions = 0;
  bool m_closing = false;
  bool m_handedOn = false;
  // On the template's own view: the measurer it was laid out for, and what the last copy of the
  // parts below the top-level object took (see InstantiateParts).
  const kestrum::TextMeasurer* m_templateLaidOutFor = nullptr;
  kestrum::SceneObject::CopySize m_partsCopySize;
};
