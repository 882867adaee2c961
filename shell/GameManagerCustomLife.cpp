// The custom-life panel: a name, a gender, a country and a city chosen by the player, names of the
// chosen country proposed until the player types their own, and the life started from them.
#include <string>
#include <vector>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/TextTrim.h"
#include "model/PalimorSimPersonName.h"
#include "platform/text/LetterCase.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "shell/GameManager.h"
#include "shell/GenderDropdown.h"
#include "shell/MCDPanel.h"
#include "shell/SoundManager.h"
#include "shell/TypedName.h"

namespace {

constexpr int kDropDownClip = 7;

using Countries = std::vector<std::shared_ptr<PalimorDataCountry>>;

// The country a new custom life starts in: the last one coded "us", else the first of the list.
size_t DefaultCountryIndex(const Countries& countries) {
  size_t index = 0;
  for (size_t i = 0; i < countries.size(); ++i)
    if (kestrum::AsciiLower(countries[i]->Code) == "us") index = i;
  return index;
}

std::string Lowered(const std::string& text) { return kestrum::AsciiLower(text); }

std::string InputText(const kestrum::Handle<kestrum::InputField>& input) { return input.Get() ? input->Text() : ""; }

void SetInputText(const kestrum::Handle<kestrum::InputField>& input, const std::string& text) {
  if (kestrum::InputField* field = input.Get()) field->SetText(text);
}

// The country of the selected country entry, matched by name as the entries were made.
std::shared_ptr<PalimorDataCountry> SelectedCountry(const kestrum::Dropdown* dropdown) {
  const std::string selected = Lowered(TrimWhiteSpace(dropdown ? dropdown->SelectedText() : ""));
  for (const auto& country : PalimorDataHub::GetCountriesAlphabetized())
    if (Lowered(TrimWhiteSpace(country->Name)) == selected) return country;
  return nullptr;
}

// The country's cities in their stored order, the first selected.
void FillCities(kestrum::Dropdown* dropdown, const std::shared_ptr<PalimorDataCountry>& country) {
  if (!dropdown) return;
  dropdown->SetOptions(country ? country->Cities : std::vector<std::string>{});
  dropdown->SetValue(0, kestrum::Notify::No);
}

}  // namespace

void GameManager::ShowNewCustomLifePanel() {
  PopulateCustomLifeUIInputs();
  if (MCDPanel* panel = NewLifePanel.Get()) panel->Dismiss();
  if (MCDPanel* panel = NewCustomLifePanel.Get()) panel->Show();
}

void GameManager::PopulateCustomLifeUIInputs() {
  if (kestrum::Dropdown* gender = ScenarioDropdownGender.Get()) GenderDropdown::Reset(*gender, 0);

  const Countries countries = PalimorDataHub::GetCountriesAlphabetized();
  const size_t defaultIndex = DefaultCountryIndex(countries);
  const std::shared_ptr<PalimorDataCountry> country = countries.empty() ? nullptr : countries[defaultIndex];
  if (kestrum::Dropdown* dropdown = ScenarioDropdownCountry.Get()) {
    std::vector<std::string> names;
    for (const auto& c : countries) names.push_back(c->Name);
    dropdown->SetOptions(std::move(names));
    dropdown->SetValue(static_cast<int>(defaultIndex), kestrum::Notify::No);
  }
  FillCities(ScenarioDropdownCity.Get(), country);
  ProposeCustomLifeNames(country.get(), 0);
}

void GameManager::UpdateCustomLifeUIInputs(bool playSound) {
  if (playSound) PlayDropDownSound();
  const int gender = GenderDropdown::SelectedGender(ScenarioDropdownGender.Get());
  const std::shared_ptr<PalimorDataCountry> country = SelectedCountry(ScenarioDropdownCountry.Get());
  FillCities(ScenarioDropdownCity.Get(), country);
  // Names the player has typed stay as they are.
  const bool unedited =
      Lowered(TrimWhiteSpace(InputText(ScenarioInputFirstName))) == Lowered(populatedCustomLife_FirstName) &&
      Lowered(TrimWhiteSpace(InputText(ScenarioInputLastName))) == Lowered(populatedCustomLife_LastName);
  if (unedited) ProposeCustomLifeNames(country.get(), gender);
}

void GameManager::ProposeCustomLifeNames(const PalimorDataCountry* country, int gender) {
  populatedCustomLife_FirstName = country ? country->GetRandomFirstNameForGender(gender) : "";
  populatedCustomLife_LastName = country ? country->GetRandomLastNameAndCanBeCustom(false) : "";
  SetInputText(ScenarioInputFirstName, populatedCustomLife_FirstName);
  SetInputText(ScenarioInputLastName, populatedCustomLife_LastName);
}

void GameManager::PlayDropDownSound() { Sounds().PlayOneShot(kDropDownClip); }

void GameManager::StartNewCustomLife() {
  if (ConfirmEndingLivingHero(&GameManager::CreateNewCustomLifeActionGroup)) return;
  CreateNewCustomLifeActionGroup();
}

void GameManager::CreateNewCustomLifeActionGroup() {
  if (MCDPanel* panel = NewCustomLifePanel.Get()) panel->Dismiss();
  CollapseAllLists();
  CreateNewCustomLife();
}

void GameManager::CreateNewCustomLife() {
  // Nothing is checked: empty names start a life too.
  auto name = std::make_shared<PalimorSimPersonName>(TypedName::Cleaned(InputText(ScenarioInputFirstName)),
                                                     TypedName::Cleaned(InputText(ScenarioInputLastName)), false);
  const int gender = GenderDropdown::SelectedGender(ScenarioDropdownGender.Get());
  const kestrum::Dropdown* cities = ScenarioDropdownCity.Get();
  const std::string city = cities ? cities->SelectedText() : "";
  const std::shared_ptr<PalimorDataCountry> country = SelectedCountry(ScenarioDropdownCountry.Get());
  // Only an empty catalogue offers no country; there is no life to start then.
  if (!country) return;
  _currentLife_ = std::make_shared<PalimorLife>();
  _currentLife_->SetupNewCustomLifeWithNameAndGenderAndCountryCodeAndCity(std::move(name), gender, country->Code, city);
  FinishNewLife();
}
