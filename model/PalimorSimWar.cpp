// The war: its two sides drawn from the catalogue, and its news lines filled from the war narratives.
// Countries are told apart by their codes: after a load every holder has its own copy of a country.
#include "model/PalimorSimWar.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "data/CsvLines.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataWarScenario.h"
#include "data/TemplateFiller.h"
#include "engine/PalimorReference.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "platform/random/RandomGenerator.h"
#include "platform/services/PlatformLog.h"

using kestrum::CsvLines;

namespace {

// Tries of the continent rule for side B before the last candidate drawn is taken as it is. Every
// candidate passes a try with chance 1 in 3 at least, so the bound is never reached in play.
constexpr int kMaxSideBTries = 1000;

const std::vector<std::string> kPlaceholders = {
    "<country>",    "<city>",     "<country possessive>",
    "<full name>",  "<country2>", "<country2 possessive>",
    "<full name2>", "<country3>", "<full name3>",
    "<age>",
};

std::string CodeOf(const std::shared_ptr<PalimorDataCountry>& country) {
  return country ? country->Code : std::string();
}

// The catalogue's countries whose codes differ from every code given.
std::vector<std::shared_ptr<PalimorDataCountry>> CountriesOtherThan(const std::vector<std::string>& codes) {
  std::vector<std::shared_ptr<PalimorDataCountry>> others;
  for (const auto& country : PalimorDataHub::GetAllCountries()) {
    const bool excluded = std::any_of(codes.begin(), codes.end(),
                                      [&country](const std::string& code) { return country->Code == code; });
    if (!excluded) others.push_back(country);
  }
  return others;
}

// A uniform catalogue draw, as drawing from every country until one fits would give.
std::shared_ptr<PalimorDataCountry> DrawFrom(
    const std::vector<std::shared_ptr<PalimorDataCountry>>& countries) {
  if (countries.empty()) return nullptr;
  return countries[static_cast<size_t>(
      PalimorDataHub::GetRandomNumber(0, static_cast<int>(countries.size())))];
}

std::string FullNameOf(const std::shared_ptr<PalimorDataCountry>& country) {
  return country ? country->FullName() : std::string();
}

std::string FullNameOf(const std::shared_ptr<PalimorSimPersonName>& name) {
  return name ? name->FullName() : std::string();
}

std::shared_ptr<PalimorSimPersonName> LeaderOf(const std::shared_ptr<PalimorDataCountry>& country,
                                               bool canBeCustom) {
  return country->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(2, canBeCustom, false);
}

std::string InnerText(const std::string& placeholder, std::string_view prefix) {
  const size_t start = placeholder.find(prefix);
  std::string inner = placeholder.substr(start + prefix.size());
  if (!inner.empty() && inner.back() == '>') inner.pop_back();
  return inner;
}

// "<numA-B>": a whole number from A to B with group separators; nothing when A and B cannot be read
// or the range is wider than one draw can give, which leaves the placeholder as written.
std::optional<std::string> NumberFor(const std::string& placeholder) {
  const std::vector<std::string> parts = CsvLines::SplitList(InnerText(placeholder, "<num"), '-', true);
  if (parts.size() < 2) return std::nullopt;
  const auto first = CsvLines::ParseWholeNumber(parts[0]);
  const auto second = CsvLines::ParseWholeNumber(parts[1]);
  if (!first || !second) return std::nullopt;
  const int64_t low = std::min(*first, *second);
  const int64_t high = std::max(*first, *second);
  constexpr int64_t kIntMin = std::numeric_limits<int>::min();
  constexpr int64_t kIntMax = std::numeric_limits<int>::max();
  if (low < kIntMin || high > kIntMax || high - low >= kIntMax) return std::nullopt;
  const int64_t value = low + PalimorSimWar::GetRandomNumber(0, static_cast<int>(high - low + 1));
  return PalimorReference::NumberGroupingStringForAmount(static_cast<int>(value));
}

// Any other placeholder: one of its "/"-separated alternatives.
std::string AlternativeFor(const std::string& placeholder) {
  const std::vector<std::string> choices =
      CsvLines::SplitList(CsvLines::RemoveChars(placeholder, "<>"), '/', false);
  return choices[static_cast<size_t>(PalimorSimWar::GetRandomNumber(0, static_cast<int>(choices.size())))];
}

}  // namespace

PalimorSimWar::PalimorSimWar() = default;

PalimorSimWar::PalimorSimWar(bool initFromSaved) {
  if (initFromSaved) return;
  const auto hero = CurrentLife::Hero();
  const std::string heroCode =
      hero && hero->PlaceOfResidence ? CodeOf(hero->PlaceOfResidence->Country) : std::string();

  const auto countryA = DrawFrom(CountriesOtherThan({heroCode}));
  std::vector<std::shared_ptr<PalimorDataCountry>> candidatesB;
  if (countryA) candidatesB = CountriesOtherThan({heroCode, countryA->Code});
  if (candidatesB.empty()) {
    kestrum::PlatformLog::Error("A war needs two countries besides the hero's; the catalogue has too few.");
    return;
  }
  BelligerentCountryA = countryA;
  BelligerentLeaderA = LeaderOf(countryA, false);

  // A neighbour on the same continent is three times as likely as any one country elsewhere.
  std::shared_ptr<PalimorDataCountry> countryB;
  for (int attempt = 0; attempt < kMaxSideBTries; ++attempt) {
    countryB = DrawFrom(candidatesB);
    if (countryB->Continent == countryA->Continent || GetRandomNumber(0, 3) == 0) break;
  }
  BelligerentCountryB = countryB;
  BelligerentLeaderB = LeaderOf(countryB, false);
  Age = 0;
  Stage = 1;
}

std::string PalimorSimWar::GetStringForStage() const {
  const auto scenario = PalimorDataHub::GetRandomWarScenarioForStage(Stage);
  if (!scenario) return "";
  const bool bFirst = GetRandomNumber(0, 2) == 1;
  const auto& firstCountry = bFirst ? BelligerentCountryB : BelligerentCountryA;
  const auto& firstLeader = bFirst ? BelligerentLeaderB : BelligerentLeaderA;
  const auto& secondCountry = bFirst ? BelligerentCountryA : BelligerentCountryB;
  const auto& secondLeader = bFirst ? BelligerentLeaderA : BelligerentLeaderB;

  // One pass over the narrative: no inserted name or city is read again for placeholders.
  TemplateFiller filler(scenario->Scenario, kPlaceholders, true);
  const std::string firstName = FullNameOf(firstCountry);
  const std::string secondName = FullNameOf(secondCountry);
  filler.Set("<country>", firstName);
  if (filler.Has("<city>") && firstCountry && !firstCountry->Cities.empty()) {
    const auto& cities = firstCountry->Cities;
    filler.Set("<city>", cities[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(cities.size())))]);
  }
  filler.Set("<country possessive>", PalimorReference::AddPossessionToNameString(firstName));
  filler.Set("<full name>", FullNameOf(firstLeader));
  filler.Set("<country2>", secondName);
  filler.Set("<country2 possessive>", PalimorReference::AddPossessionToNameString(secondName));
  filler.Set("<full name2>", FullNameOf(secondLeader));

  if (filler.Has("<country3>") || filler.Has("<full name3>")) {
    const auto third =
        DrawFrom(CountriesOtherThan({CodeOf(BelligerentCountryA), CodeOf(BelligerentCountryB)}));
    if (third) {
      filler.Set("<country3>", third->FullName());
      filler.Set("<full name3>", LeaderOf(third, true)->FullName());
    } else {
      kestrum::PlatformLog::Error("A war narrative names a third country; the catalogue has none to offer.");
    }
  }
  filler.Set("<age>", std::to_string(Age) + "-year");

  for (const std::string& placeholder : filler.Others()) {
    if (placeholder.find("<num") != std::string::npos) {
      if (auto number = NumberFor(placeholder)) filler.Set(placeholder, std::move(*number));
    } else {
      filler.Set(placeholder, AlternativeFor(placeholder));
    }
  }
  return PalimorReference::CapitalizeFirstLetterOfSentenceString(filler.Result());
}

kestrum::RandomGenerator& PalimorSimWar::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorSimWar::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}
