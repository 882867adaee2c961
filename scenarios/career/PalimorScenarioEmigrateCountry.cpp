// The emigration picker: the destinations rolled for this life, less the hero's own country.
#include "scenarios/career/PalimorScenarioEmigrateCountry.h"

#include <memory>

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/career/PalimorScenarioEmigrateApproval.h"

namespace {

using Places = std::vector<std::shared_ptr<PalimorSimPlace>>;

const Places& Destinations(const PalimorLife& life) {
  return life.DeterministicEmigrationPlaceArray;
}

std::string CountryName(const std::shared_ptr<PalimorSimPlace>& place) {
  return place && place->Country ? place->Country->Name : std::string();
}

std::string HeroCountryName(const PalimorLife& life) {
  return life.Hero ? CountryName(life.Hero->PlaceOfResidence) : std::string();
}

// The first destination in that country; null when there is none.
std::shared_ptr<PalimorSimPlace> DestinationIn(const PalimorLife& life, const std::string& country) {
  for (const auto& place : Destinations(life))
    if (!country.empty() && CountryName(place) == country) return place;
  return nullptr;
}

}  // namespace

PalimorScenarioEmigrateCountry::PalimorScenarioEmigrateCountry() {
  HasDismissButton = true;
  ExteriorTitle = "Emigration";
  Title = "Emigrate";
}

bool PalimorScenarioEmigrateCountry::ScenarioStillApplies() {
  return ScenarioKit::CurrentHero() != nullptr;
}

void PalimorScenarioEmigrateCountry::RefreshScenario() {
  Body = "Move to another country today!";
  _countryArray.clear();
  DropDownArray.clear();
  ChoiceArray.clear();
  if (const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife()) {
    const std::string home = HeroCountryName(*life);
    for (const auto& place : Destinations(*life)) {
      const std::string country = CountryName(place);
      if (!country.empty() && country != home) _countryArray.push_back(country);
    }
  }
  // Nowhere to go: no drop-down, and no request that could move anyone.
  if (!_countryArray.empty()) {
    PalimorScenarioDropDown countries;
    countries.Title = "Pick a country";
    countries.ContentsArray = _countryArray;
    countries.DefaultSelectedIndexZI = 0;
    DropDownArray.push_back(countries);
    ChoiceArray.emplace_back("Request approval", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEmigrateCountry::ChoiceSelectedAtIndex(
    int /*indexZI*/, const std::vector<std::string>& /*inputFieldStrings*/,
    const std::vector<std::string>& dropDownStrings) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || dropDownStrings.empty()) return;
  if (const std::shared_ptr<PalimorSimPlace> destination = DestinationIn(*life, dropDownStrings.front()))
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioEmigrateApproval>(destination));
}

void PalimorScenarioEmigrateCountry::ShowFromDerived() {
  Show();
}

void PalimorScenarioEmigrateCountry::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
