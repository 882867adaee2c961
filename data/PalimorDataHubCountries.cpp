// Countries and their names: the loader, the country lookups, the device-language code, the birth
// country of a new life and the income tax.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "data/AssetRow.h"
#include "data/CsvLines.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "platform/services/SystemInfo.h"
#include "shell/GameManager.h"
#include "platform/text/LetterCase.h"

using kestrum::CsvLines;

namespace {

// A list cell split at `separator` into trimmed entries. Empty entries (an empty cell, a doubled or
// trailing separator) are dropped: no city or person is called "".
std::vector<std::string> NonEmptyEntries(std::string_view text, char separator) {
  std::vector<std::string> entries = CsvLines::SplitList(text, separator, true);
  // Entries are trimmed before this step, so one made only of spaces is dropped too: "Oslo;
  // ;Bergen;" gives Oslo and Bergen.
  entries.erase(std::remove(entries.begin(), entries.end(), std::string()), entries.end());
  return entries;
}

// The cells are views into the text of the names asset and own nothing, so a NamesLine must not
// outlive that text.
struct NamesLine {
  std::string code;
  std::vector<std::string_view> cells;
};

// The device's language numbers, in order; numbers past the table (the two Chinese scripts and an
// unrecognised language) read as English.
struct Language {
  const char* name;
  const char* code;
};
constexpr std::array<Language, 40> kLanguages = {{
    {"Afrikaans", "AF"},  {"Arabic", "AR"},     {"Basque", "EU"},    {"Belarusian", "BY"},
    {"Bulgarian", "BG"},  {"Catalan", "CA"},    {"Chinese", "ZH"},   {"Czech", "CS"},
    {"Danish", "DA"},     {"Dutch", "NL"},      {"English", "EN"},   {"Estonian", "ET"},
    {"Faroese", "FO"},    {"Finnish", "FI"},    {"French", "FR"},    {"German", "DE"},
    {"Greek", "EL"},      {"Hebrew", "IW"},     {"Hungarian", "HU"}, {"Icelandic", "IS"},
    {"Indonesian", "IN"}, {"Italian", "IT"},    {"Japanese", "JA"},  {"Korean", "KO"},
    {"Latvian", "LV"},    {"Lithuanian", "LT"}, {"Norwegian", "NO"}, {"Polish", "PL"},
    {"Portuguese", "PT"}, {"Romanian", "RO"},   {"Russian", "RU"},   {"Serbo-Croatian", "SH"},
    {"Slovak", "SK"},     {"Slovenian", "SL"},  {"Spanish", "ES"},   {"Swedish", "SV"},
    {"Thai", "TH"},       {"Turkish", "TR"},    {"Ukrainian", "UK"}, {"Vietnamese", "VI"},
}};
// Lies past the 40 entries of the table, so Get2LetterISOCodeForSystemLanguage turns it into "EN".
constexpr int kUnknownLanguage = 42;

// One tax bracket: only the part of the income between `from` and `upTo` is taxed at `rate`.
struct TaxSlice {
  double from;
  double upTo;
  double rate;
};
// Each bracket begins where the previous one ends. A gap would leave income untaxed and an overlap
// would tax it twice.
constexpr std::array<TaxSlice, 7> kUsTaxSlices = {{
    {0, 9325, 0.10},
    {9325, 37950, 0.15},
    {37950, 91900, 0.25},
    {91900, 191650, 0.28},
    {191650, 416700, 0.33},
    {416700, 418400, 0.35},
    {418400, 2147483647, 0.396},
}};

// Gives 0 when there is no game manager or no mission data. GetRandomBirthCountryForNewLife then
// takes its weighted draw, since 0 % 3 is 0.
int LivesStarted() {
  const GameManager* manager = GameManager::Inst;
  return manager && manager->_MissionVarsPalimor_ ? manager->_MissionVarsPalimor_->LivesStarted : 0;
}

}  // namespace

void PalimorDataHub::LoadCountrySet() {
  _countrySet.clear();
  const auto countriesText = ReadAssetText("ENC_countries");
  // Without the asset the set stays empty, and the next call of Countries attempts the load again.
  if (!countriesText) return;
  // The names asset is read once per load of the countries; its lines are split once and matched
  // to the countries by code.
  const auto namesText = ReadAssetText("ENC_names");
  std::vector<NamesLine> namesLines;
  // The names are optional: without them the countries still load, only without name lists from
  // this asset.
  if (namesText) {
    const std::vector<std::string_view> lines = CsvLines::SplitLines(*namesText);
    // Starts at 1 to pass over the first line of the asset, which is not treated as data.
    for (size_t i = 1; i < lines.size(); ++i) {
      NamesLine line{std::string(), CsvLines::SplitCells(lines[i])};
      line.code = std::string(CsvLines::Trim(line.cells[0]));
      namesLines.push_back(std::move(line));
    }
  }
  auto nameList = [](const NamesLine& line, size_t column) {
    // A line with too few cells gives an empty list instead of reading past its end.
    if (column >= line.cells.size()) return std::vector<std::string>();
    // Working storage for the text without quotes. It only has to last through this call, because
    // NonEmptyEntries returns strings that own their characters.
    std::string unquoted;
    return NonEmptyEntries(CsvLines::WithoutChars(line.cells[column], "\"", unquoted), '|');
  };

  ForEachRecordLine("ENC_countries", *countriesText, [&](AssetRow& row) {
    auto country = std::make_shared<PalimorDataCountry>();
    country->Continent = row.SafeString(0);
    country->Name = row.SafeString(1);
    // Kept in the letter case of the asset. The names are matched to it exactly, and the birth
    // country draw compares it with lower-case codes such as "gb".
    country->Code = row.SafeString(2);
    country->DefiniteArticle = row.SafeString(3) == "yes";
    country->Demonym = row.SafeString(4);
    country->ReversesNames = row.SafeString(5) == "yes";
    country->Cities = NonEmptyEntries(row.Cell(6), ';');
    country->Religion = row.Trimmed(7);
    country->Disasters = NonEmptyEntries(row.Cell(8), ';');
    country->TravelAppeal = row.Int(9);
    country->Volatility = row.Int(10);
    country->Strictness = row.Int(11);
    // Quotes and thousands commas are stripped before parsing, so "1,234,567" in quotes becomes
    // 1234567.
    country->Population = row.ParseInt64(CsvLines::RemoveChars(row.Cell(12), "\","), 12);
    country->PriceOfCoke = row.ParseFloat(CsvLines::RemoveChars(row.Cell(13), "$"), 13);
    country->LifeExpectancyMale = row.Int(14);
    country->LifeExpectancyFemale = row.Int(15);
    country->RetirementAgeMale = row.Int(16);
    country->RetirementAgeFemale = row.Int(17);
    country->DrivingAge = row.Int(18);
    country->SchoolLeavingAge = row.Int(19);
    country->Hdi = row.ParseFloat(row.Cell(20), 20);
    // Stored in percent, not as a fraction: "39.6%" becomes 39.6.
    // GetTaxRateForUnadjustedIncomeInCountry uses only the ratio of two such values, so the unit
    // cancels out.
    country->TopTaxRate = row.ParseFloat(CsvLines::RemoveChars(row.Cell(21), "%"), 21);
    country->DeathPenalty = row.Flag(22, "yes");
    country->Prostitution = row.Flag(23, "yes");
    for (const NamesLine& line : namesLines) {
      if (line.code == country->Code) {
        country->MaleNames = nameList(line, 1);
        country->FemaleNames = nameList(line, 2);
        country->LastNames = nameList(line, 3);
        // The first line with the country's code supplies all three lists; later lines with the
        // same code are ignored.
        break;
      }
    }
    _countrySet.push_back(std::move(country));
  });
}

const std::vector<std::shared_ptr<PalimorDataCountry>>& PalimorDataHub::Countries() {
  if (_countrySet.empty()) LoadCountrySet();
  return _countrySet;
}

// Returns the language's index in kLanguages, found by its exact English name. With no system info
// or an unlisted name it returns kUnknownLanguage.
int PalimorDataHub::SystemLanguageNumber() {
  const auto info = CurrentSystemInfo();
  if (!info) return kUnknownLanguage;
  const std::string language = info->Language();
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    if (language == kLanguages[i].name) return static_cast<int>(i);
  }
  return kUnknownLanguage;
}

std::string PalimorDataHub::Get2LetterISOCodeForSystemLanguage(int language) {
  if (language < 0 || language >= static_cast<int>(kLanguages.size())) return "EN";
  return kLanguages[static_cast<size_t>(language)].code;
}

std::string PalimorDataHub::Get2LetterISOCodeFromSystemLanguage() {
  return Get2LetterISOCodeForSystemLanguage(SystemLanguageNumber());
}

// Each country has the same chance whatever its size, unlike the city-weighted draw for a new
// life. Returns null when no countries are loaded.
std::shared_ptr<PalimorDataCountry> PalimorDataHub::GetRandomCountry() {
  const auto& countries = Countries();
  if (countries.empty()) return nullptr;
  return countries[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(countries.size())))];
}

const std::vector<std::shared_ptr<PalimorDataCountry>>& PalimorDataHub::GetAllCountries() {
  return Countries();
}

std::vector<std::shared_ptr<PalimorDataCountry>> PalimorDataHub::GetCountriesAlphabetized() {
  // Sorts a copy, so the stored order, which the first-match lookups depend on, does not change.
  std::vector<std::shared_ptr<PalimorDataCountry>> sorted = Countries();
  // Alphabetical as a reader sorts: letter case does not decide; equal names keep file order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return kestrum::AsciiLower(a->Name) < kestrum::AsciiLower(b->Name); });
  return sorted;
}

std::vector<std::string> PalimorDataHub::GetCountryNamesAlphabetized() {
  std::vector<std::string> names;
  for (const auto& country : GetCountriesAlphabetized())
    names.push_back(country->Name);
  return names;
}

// Letter case is ignored here, so "US" and "us" find the same country, whereas
// GetCountryForCountryName needs the exact spelling.
std::shared_ptr<PalimorDataCountry> PalimorDataHub::GetCountryForCountryCode(const std::string& code) {
  for (const auto& country : Countries()) {
    if (kestrum::EqualIgnoringAsciiCase(country->Code, code)) return country;
  }
  return nullptr;
}

std::shared_ptr<PalimorDataCountry> PalimorDataHub::GetCountryForCountryName(const std::string& name) {
  for (const auto& country : Countries()) {
    if (country->Name == name) return country;
  }
  return nullptr;
}

// Chooses by the count of lives started. Life 1 gets the local country, or the US if there is
// none. Life 2 gets the US if there is a local country, otherwise the English list. From then on
// the remainder by 3 decides: life 3 is a city-weighted draw, 4 the US, 5 the English list, 6
// weighted again.
std::shared_ptr<PalimorDataCountry> PalimorDataHub::GetRandomBirthCountryForNewLife() {
  const auto& countries = Countries();
  // The language code is lowered and looked up as a country code, so "FR" searches for "fr". If no
  // country has that code, `local` stays null.
  const std::string code = kestrum::AsciiLower(Get2LetterISOCodeFromSystemLanguage());
  std::shared_ptr<PalimorDataCountry> local;
  for (const auto& country : countries) {
    if (country->Code == code) {
      local = country;
      break;
    }
  }
  // The English-speaking choices; a local country among them is in the list twice.
  std::vector<std::shared_ptr<PalimorDataCountry>> english;
  if (local) english.push_back(local);
  std::shared_ptr<PalimorDataCountry> us;
  for (const auto& country : countries) {
    // A local "gb" makes the list gb, gb, ca, au when all three are loaded, which gives it two
    // chances in four.
    if (country->Code == "gb" || country->Code == "ca" || country->Code == "au") english.push_back(country);
    if (country->Code == "us") us = country;
  }
  auto drawEnglish = [&]() -> std::shared_ptr<PalimorDataCountry> {
    if (english.empty()) return nullptr;
    return english[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(english.size())))];
  };

  const int n = LivesStarted();
  if (n == 1) return local ? local : us;
  if (n == 2) return local ? us : drawEnglish();
  switch (n % 3) {
    case 1:
      return us;
    case 2:
      return drawEnglish();
    default:
      break;
  }
  // Weighted by size: each city of a country outside the list above is one ticket for its name.
  auto inEnglish = [&](const std::shared_ptr<PalimorDataCountry>& country) {
    return std::find(english.begin(), english.end(), country) != english.end();
  };
  int64_t tickets = 0;
  for (const auto& country : countries) {
    if (!inEnglish(country)) tickets += static_cast<int64_t>(country->Cities.size());
  }
  if (tickets <= 0 || tickets > INT32_MAX) return nullptr;
  int64_t ticket = GetRandomNumber(0, static_cast<int>(tickets));
  for (const auto& country : countries) {
    if (inEnglish(country)) continue;
    // With countries of 3 and 2 cities, tickets 0 to 2 choose the first and 3 and 4 the second. A
    // country without cities can't be chosen.
    ticket -= static_cast<int64_t>(country->Cities.size());
    if (ticket < 0) return GetCountryForCountryName(country->Name);  // the first of that name
  }
  return nullptr;
}

// Returns the average rate over the whole income, as a fraction, not the rate of the top bracket.
// For 50000 the tax is 932.50 + 4293.75 + 3012.50 = 8238.75, so the result is about 0.165.
float PalimorDataHub::GetUSTaxRateForUnadjustedIncome(float income) {
  // The average rate divides by the income; nothing is taxed on nothing.
  if (!(income > 0)) return 0;
  const double amount = income;
  double tax = 0;
  for (const TaxSlice& slice : kUsTaxSlices) {
    const double taxed = amount <= slice.upTo ? amount - slice.from : slice.upTo - slice.from;
    // For brackets above the income, `taxed` is zero or negative; adding it would lower the tax
    // already summed.
    if (taxed > 0) tax += taxed * slice.rate;
  }
  return static_cast<float>(tax / amount);
}

// Scales the US average rate by the ratio of the two top rates. If the US average is 0.165 and the
// top rates are 45 and 39.6, the result is about 0.188. A country whose top rate is 0 gives 0.
float PalimorDataHub::GetTaxRateForUnadjustedIncomeInCountry(
    float income, const std::shared_ptr<PalimorDataCountry>& country) {
  const float usRate = GetUSTaxRateForUnadjustedIncome(income);
  const auto us = GetCountryForCountryCode("us");
  // Without a country, or without a positive US top rate to divide by, the US rate is returned
  // unscaled.
  if (!country || !us || !(us->TopTaxRate > 0)) return usRate;
  return usRate * (country->TopTaxRate / us->TopTaxRate);
}
