// The player's custom persons: the stored list, the custom-people list of the main menu, and the
// new-person and edit-person panels with their prefill, save and delete.
#include <algorithm>
#include <string>
#include <vector>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/TextTrim.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/PreferenceStore.h"
#include "platform/text/LetterCase.h"
#include "platform/time/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "shell/CustomPersonRecords.h"
#include "shell/GameManager.h"
#include "shell/GenderDropdown.h"
#include "shell/MCDPanel.h"
#include "shell/TypedName.h"

using kestrum::SceneObject;

namespace {

// Keeps the persons as records joined in one preference string and builds the list rows from it.
// Both save methods read that string afresh, write back a complete new set of records, let
// UpdateCustomPersonsList read it again and then dismiss their panel. Records carry no id: a
// person is known by first name, last name and gender. The selectedEdit fields hold those three
// values for the person being edited, so they must be set before the edit panel is filled and stay
// unchanged until SaveEditCustomPerson has run.
constexpr const char* kCustomPeopleListName = "ItemListScrollCustomPeople";

// The name typed into an editor as it may be stored.
std::string StorableName(const kestrum::Handle<kestrum::InputField>& input) {
  // Separators are taken out because the records share one string, where a separator inside a name
  // would be read as the end of a field or record. A missing input field counts as an empty name.
  return TypedName::Cleaned(CustomPersonRecords::WithoutSeparators(input.Get() ? input->Text() : ""));
}

// What an editor panel holds, as it may be stored.
struct TypedPerson {
  std::string first;
  std::string last;
  int gender = 0;

  // One name is enough: a first name with an empty last name can be saved, and only two empty
  // names are refused.
  bool HasNoName() const { return first.empty() && last.empty(); }
  std::string Record() const { return CustomPersonRecords::Record(first, last, gender); }
};

TypedPerson ReadEditor(const kestrum::Handle<kestrum::InputField>& firstName,
                       const kestrum::Handle<kestrum::InputField>& lastName,
                       const kestrum::Handle<kestrum::Dropdown>& gender) {
  return {StorableName(firstName), StorableName(lastName), GenderDropdown::SelectedGender(gender.Get())};
}

// Stands in for an id. Letter case is ignored for ASCII letters while gender must match exactly:
// "Ann Lee" and "ANN lee" with gender 1 are one person, but with genders 0 and 1 they are two.
bool IsPerson(const CustomPerson& person, const std::string& first, const std::string& last, int gender) {
  return kestrum::EqualIgnoringAsciiCase(person.FirstName, first) &&
         kestrum::EqualIgnoringAsciiCase(person.LastName, last) && person.Gender == gender;
}

// The country whose names prefill the new-person panel: the first one coded "us", else the first
// of the alphabetical list; none for an empty catalogue.
std::shared_ptr<PalimorDataCountry> PrefillCountry() {
  const std::vector<std::shared_ptr<PalimorDataCountry>> countries = PalimorDataHub::GetCountriesAlphabetized();
  // The code is trimmed and lowered before the comparison, so " US " matches too.
  for (const auto& country : countries)
    if (kestrum::AsciiLower(TrimWhiteSpace(country->Code)) == "us") return country;
  return countries.empty() ? nullptr : countries.front();
}

void SetInputText(const kestrum::Handle<kestrum::InputField>& input, const std::string& text) {
  if (kestrum::InputField* field = input.Get()) field->SetText(text);
}

void Dismiss(const kestrum::Handle<MCDPanel>& panel) {
  if (MCDPanel* p = panel.Get()) p->Dismiss();
}

// Replaces the whole stored list, so callers must pass the records they want to keep along with
// the changed ones. Save follows at once rather than being left to a later moment.
void Store(kestrum::PreferenceStore& preferences, const std::vector<std::string>& records) {
  preferences.SetString(CustomPersonRecords::kPreferenceKey, CustomPersonRecords::Join(records));
  preferences.Save();
}

// Assigns the handler, replacing one set before. A row without a button is left without a tap
// action.
void OnTap(SceneObject& row, std::function<void()> tap) {
  if (auto* button = row.GetComponent<kestrum::Button>()) button->on_click = std::move(tap);
}

}  // namespace

// Parses the preference string on each call, so a change to the returned objects is not stored
// until records are written back.
std::vector<std::shared_ptr<CustomPerson>> GameManager::GetSavedCustomPersons() const {
  if (!m_services) return {};
  return CustomPersonRecords::Parse(m_services->preferences.GetString(CustomPersonRecords::kPreferenceKey));
}

// --- the custom-people list -------------------------------------------------------------------------

void GameManager::ShowCustomPeople() {
  // A second tap during the slide would push the list twice and leave the menu blank on the way back.
  if (m_IsAnimatingListPanel) return;
  // The rows are built on the first opening only. Later openings reuse them, so code that changes
  // the stored records has to call UpdateCustomPersonsList itself, as both save methods do.
  if (!WasCustomPersonListLoaded) {
    WasCustomPersonListLoaded = true;
    UpdateCustomPersonsList();
  }
  SceneObject* menu = MainMenuPanel.Get();
  SceneObject* list = menu ? menu->FindByName(kCustomPeopleListName) : nullptr;
  if (!list) return;
  if (SceneObject* scroll = list->FindByName("ItemScroll"))
    ScrollToTopDelayed(scroll->GetComponent<kestrum::ScrollRect>());
  PushNestedList(*list, 1, MainMenuPanelBackButton);
}

// Rebuilds the rows from the preferences, not from memory, so new records must be stored before
// this is called.
void GameManager::UpdateCustomPersonsList() {
  SceneObject* list = CustomPersonsList.Get();
  if (list)
    for (const auto& row : list->Children()) row->Destroy();
  // Refreshed before the check for the list object, so CustomPersonArray matches the store even
  // when there is nothing to show it in.
  CustomPersonArray = GetSavedCustomPersons();
  if (!list) return;

  for (const std::shared_ptr<CustomPerson>& record : CustomPersonArray) {
    SceneObject* row = InstantiateListRow(ItemCustomPersonTemplate, list);
    auto* person = row ? row->GetComponent<CustomPerson>() : nullptr;
    if (!person) continue;
    // Picture 0 stands for gender 0 and picture 1 for any other value, which keeps the index
    // within 0 and 1.
    if (kestrum::Image* image = person->GenderImage.Get())
      image->SetPicture(GenderEmojiImages, record->Gender != 0 ? 1 : 0);
    if (kestrum::TextLabel* text = person->ItemText.Get()) text->SetText(record->FirstName + " " + record->LastName);
    // The record is copied into the row's own component, because the tap handler below reaches
    // just that component and not the record.
    person->FirstName = record->FirstName;
    person->LastName = record->LastName;
    person->Gender = record->Gender;
    // A handle is captured instead of the raw pointer, since a rebuild destroys the rows; the
    // handler tests it before use.
    kestrum::Handle<CustomPerson> tapped(person);
    OnTap(*row, [tapped] {
      if (const CustomPerson* p = tapped.Get()) p->ShowEditCustomPersonPanel();
    });
  }
  // The add row is made even when no person is stored, so a first one can be created from an empty
  // list.
  if (SceneObject* add = InstantiateListRow(ItemAddCustomPersonTemplate, list)) {
    kestrum::Handle<CustomPerson> tapped(add->GetComponent<CustomPerson>());
    OnTap(*add, [tapped] {
      if (const CustomPerson* p = tapped.Get()) p->ShowNewCustomPersonPanel();
    });
  }
  InstantiateCustomPersonListSpace();
  InstantiateCustomPersonListSpace();
}

SceneObject* GameManager::InstantiateCustomPersonListSpace() {
  return InstantiateListRow(ItemSpaceTemplate, CustomPersonsList.Get());
}

// Returns null when the template, the list or the runtime is missing; the callers that use the row
// test for that.
SceneObject* GameManager::InstantiateListRow(const std::shared_ptr<kestrum::Template>& rowTemplate, SceneObject* list) {
  if (!rowTemplate || !list || !m_runtime) return nullptr;
  return &m_runtime->GetScene().Instantiate(*rowTemplate, list);
}

// --- the new-person panel ---------------------------------------------------------------------------

void GameManager::ShowNewCustomPersonPanel() {
  // Passing false resets the gender and draws new names, so text left from an earlier opening does
  // not come back.
  UpdateNewCustomPersonInputs(false);
  if (MCDPanel* panel = NewCustomPersonPanel.Get()) panel->Show();
}

// With selectionChanged true the dropdown keeps its value and the first name is drawn for that
// gender. With false the dropdown is reset to 0 and the names are drawn for 0. Without a country
// both names become empty.
void GameManager::UpdateNewCustomPersonInputs(bool selectionChanged) {
  int gender = 0;
  if (!selectionChanged) {
    if (kestrum::Dropdown* dropdown = ScenarioDropdownNewGender.Get()) GenderDropdown::Reset(*dropdown, 0);
  } else {
    gender = GenderDropdown::SelectedGender(ScenarioDropdownNewGender.Get());
  }
  const std::shared_ptr<PalimorDataCountry> country = PrefillCountry();
  const std::string first = country ? country->GetRandomFirstNameForGender(gender) : "";
  const std::string last = country ? country->GetRandomLastNameAndCanBeCustom(false) : "";
  // Proposed names are stripped just as typed ones are on saving, so the field does not show
  // separators that would then vanish.
  SetInputText(ScenarioInputNewFirstName, CustomPersonRecords::WithoutSeparators(first));
  SetInputText(ScenarioInputNewLastName, CustomPersonRecords::WithoutSeparators(last));
}

void GameManager::SaveNewCustomPerson() {
  const std::vector<std::shared_ptr<CustomPerson>> stored = GetSavedCustomPersons();
  const TypedPerson typed = ReadEditor(ScenarioInputNewFirstName, ScenarioInputNewLastName, ScenarioDropdownNewGender);
  // Leaves before anything is stored, and the panel stays open for a name to be entered.
  if (typed.HasNoName()) return;

  std::vector<std::string> records;
  bool duplicate = false;
  for (const auto& person : stored) {
    records.push_back(CustomPersonRecords::Record(*person));
    // The flag stays true once a match is found. With "Ann Lee" of gender 1 stored, typing "ann
    // lee" with gender 1 adds nothing, while gender 0 adds a second record.
    duplicate = duplicate || IsPerson(*person, typed.first, typed.last, typed.gender);
  }
  // A duplicate is dropped silently; the panel closes as after a save.
  if (!duplicate) records.push_back(typed.Record());
  // Runs for a duplicate too and then writes back the same persons. It has to come before the list
  // update, which reads the store.
  Store(Services().preferences, records);
  UpdateCustomPersonsList();
  Dismiss(NewCustomPersonPanel);
}

// --- the edit-person panel --------------------------------------------------------------------------

void GameManager::ShowEditCustomPersonPanel() { UpdateEditCustomPersonInputs(); }

// Fills the panel from the selectedEdit fields before showing it. SaveEditCustomPerson later looks
// for the stored person by these same values, not by what is typed.
void GameManager::UpdateEditCustomPersonInputs() {
  if (kestrum::Dropdown* dropdown = ScenarioDropdownEditGender.Get())
    GenderDropdown::Reset(*dropdown, selectedEditGender);
  SetInputText(ScenarioInputEditFirstName, selectedEditFirstName);
  SetInputText(ScenarioInputEditLastName, selectedEditLastName);
  if (MCDPanel* panel = EditCustomPersonPanel.Get()) panel->Show();
}

void GameManager::SaveEditCustomPerson(bool deletePerson) {
  const std::vector<std::shared_ptr<CustomPerson>> stored = GetSavedCustomPersons();
  const TypedPerson typed =
      ReadEditor(ScenarioInputEditFirstName, ScenarioInputEditLastName, ScenarioDropdownEditGender);
  // Also a delete needs a name in the panel.
  if (typed.HasNoName()) return;

  // Every stored record of the edited person is edited or deleted alike.
  std::vector<std::string> records;
  // Rebuilds the records in their stored order, so an edited person keeps its place. With A, B, A
  // stored, changing A to C gives C, B, C, and deleting A gives B.
  for (const auto& person : stored) {
    // Compares with the values from before the edit; the typed ones may already differ and would
    // miss the record.
    if (!IsPerson(*person, selectedEditFirstName, selectedEditLastName, selectedEditGender)) {
      records.push_back(CustomPersonRecords::Record(*person));
    } else if (!deletePerson) {
      // For a delete nothing is pushed, which is what removes the person from the list stored
      // below.
      records.push_back(typed.Record());
    }
  }
  Store(Services().preferences, records);
  UpdateCustomPersonsList();
  Dismiss(EditCustomPersonPanel);
}
