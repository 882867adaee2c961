// The one contract every dialog of the game follows, and the plain result message itself. A scenario
// holds what its dialog shows and the next scenario of its chain; it owns one dialog view, filled by
// RefreshScenario and opened by Show. The dialog returns the player's answer through the six
// overridable operations.
//
// The constructor places the view's top-level object, hidden, where the scenario's dialog stands
// among the scene's dialogs; the backdrop and panel inside it are built on the view's first use
// (RefreshScenario, Show, AlertView). A scenario that is never shown, such as a candidate the year's
// draw turns away, so costs one empty object, and its Destroy releases just that.
//
// Scenarios are shared (the year's queue, the scenario before in a chain, the dialog, the visible
// scenario): always make them with std::make_shared. The view is held through checked handles, so a
// scenario whose dialog has gone simply has no view any more.
//
// A concrete scenario:
//   class PalimorScenarioX : public PalimorScenario {
//    public:
//     static constexpr const char* kClassName = "PalimorScenarioX";
//     std::string ClassName() const override { return kClassName; }
//     using PalimorScenario::ChoiceSelectedAtIndex;  // keeps the other overload visible
//     void ChoiceSelectedAtIndex(int indexZI) override;
//     void RefreshScenario();  // builds the content, ends with PalimorScenario::RefreshScenario()
//     void ShowFromDerived() override { RefreshScenario(); PalimorScenario::Show(); }
//     void Show() { RefreshScenario(); PalimorScenario::Show(); }
//   };
// and one line in its folder's registration list (engine/ScenarioRegistry.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorScenarioChoice.h"
#include "engine/PalimorScenarioDropDown.h"
#include "engine/PalimorScenarioInputField.h"
#include "engine/ScenarioTable.h"
#include "platform/scene/Handle.h"
#include "shell/GenericBarGraph.h"

namespace kestrum {
class SceneObject;
}
class ScenarioAlert;

class PalimorScenario : public std::enable_shared_from_this<PalimorScenario> {
public:
  static constexpr const char* kClassName = "PalimorScenario";

  // Places the hidden dialog view (no view when there is no controller).
  PalimorScenario();
  // The plain result message: message style, no dismiss button, no caption.
  PalimorScenario(const std::string& theTitle, const std::string& theBody,
                  std::shared_ptr<PalimorScenario> theNextScenario);
  virtual ~PalimorScenario();
  PalimorScenario(const PalimorScenario&) = delete;
  PalimorScenario& operator=(const PalimorScenario&) = delete;

  // The class name the presentation log, the picture table and the registry know the class by.
  virtual std::string ClassName() const { return kClassName; }

  // --- the six overridable operations ---------------------------------------------------------
  // What a dismissal (dismiss button, tap beside a plain message) does; called after the fade.
  virtual void DismissSelected() {}
  virtual bool ScenarioIsAgeAppropriateForPush() { return false; }
  // May this object be the year's random scenario? A class that keeps false is never drawn.
  virtual bool ScenarioIsEligibleForRandomPush() { return false; }
  // The outcome of button indexZI (0 to 3).
  virtual void ChoiceSelectedAtIndex(int /*indexZI*/) {}
  // The outcome when the dialog has inputs or drop-downs: the trimmed input texts and the selected
  // drop-down texts, each in the order of the scenario's lists.
  virtual void ChoiceSelectedAtIndex(int /*indexZI*/, const std::vector<std::string>& /*inputFieldStrings*/,
                                     const std::vector<std::string>& /*dropDownStrings*/) {}
  // Builds the content from the current model, then the base Show.
  virtual void ShowFromDerived() {}
  // Asked when the chain reaches this scenario, before it is shown: an earlier dialog of the same
  // chain may have removed its subject (the partner, the car, the job). One that no longer applies
  // is skipped silently: its hidden dialog is released and the chain goes on with its next; it is
  // not written to the presentation log and shows, writes and charges nothing. Only reads the model.
  virtual bool ScenarioStillApplies() { return true; }

  // --- the base operations (not virtual: a concrete class's own versions hide them) ------------
  // Copies the scenario into its dialog view, in a fixed order.
  void RefreshScenario();
  // 0 for a plain message, else the picture of the class name.
  int EmojiIndex() const;
  // Logs the presentation, becomes the visible scenario and opens the dialog.
  void Show();
  // Releases the dialog object of a scenario that will not be shown; again, or after the dialog
  // has closed, it does nothing.
  void Destroy();

  // Shows the entry a chain reaches: `scenario`, or, past those that no longer apply (each skipped
  // and released), the first of its followers that does. A plain message is shown by RefreshScenario
  // and Show; any other class by its ShowFromDerived. Answers false when nothing was shown: no
  // scenario, or every remaining entry skipped, which ends the chain. A chain that comes back to an
  // entry already skipped ends there.
  static bool ShowScenarioOfAnyClass(const std::shared_ptr<PalimorScenario>& scenario);

  // --- members ---------------------------------------------------------------------------------
  int CustomEmojiIndex = -1;  // 0 or more: this picture instead of the class picture
  bool DismissSelectedCallback = false;
  float CustomWidth = 0;  // above 0: the wide bar layout
  const std::shared_ptr<PalimorScenario>& NextScenario() const { return m_nextScenario; }
  // Also hands the new value to the dialog view while it exists, so a result can be inserted ahead
  // of the rest of the chain at any time, also while the dialog is open.
  void SetNextScenario(std::shared_ptr<PalimorScenario> next);
  int CustomSoundFileIndex = -1;  // below 0: the dialog's own opening clip
  bool HasDismissButton = false;
  std::string ExteriorTitle;  // the caption above the panel; empty leaves it unchanged
  std::string Title;          // the header; every scenario sets it before it is shown
  std::string Body;
  ScenarioTable TableDictionary;
  std::vector<std::string> TableOrderArray;  // kept by many scenarios beside the table; unused here
  std::vector<PalimorScenarioInputField> InputFieldArray;
  std::vector<PalimorScenarioDropDown> DropDownArray;
  std::vector<GenericBarGraph> BarGraphArray;
  std::vector<PalimorScenarioChoice> ChoiceArray;  // the first four are shown
  bool RandomizeChoices = false;                    // nothing reads it
  bool PushScenario = false;                        // queued by the year step (log category Push)
  bool FeedbackStyleScenario = false;               // the plain-message look
  int Damage = 0;
  // The root of this scenario's dialog object; null once it is gone.
  kestrum::Handle<kestrum::SceneObject> ScenarioAlertPrefab;

  // The dialog component of the view, built on first use; null once the view is gone.
  ScenarioAlert* AlertView() const;

private:
  void InstantiateScenarioAlert();

  std::shared_ptr<PalimorScenario> m_nextScenario;
  // Whether SetNextScenario was called: a view built later starts with that scenario, as one built
  // by the constructor would have been handed it.
  bool m_nextScenarioSet = false;
  // Built (or found impossible) on first use; AlertView is const.
  mutable bool m_alertBuilt = false;
  mutable kestrum::Handle<ScenarioAlert> m_alert;
};
