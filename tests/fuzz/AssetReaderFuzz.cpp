// The asset reader's fuzz check: the splitters, the cell readers, two loaders, the decipher and the
// news template filler on arbitrary bytes.
#include "tests/fuzz/AssetReaderFuzz.h"

#include <memory>
#include <vector>

#include "data/AssetCipher.h"
#include "data/CsvLines.h"
#include "data/PalimorDataCarPart.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataDeathType.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataNewsEvent.h"
#include "data/TemplateFiller.h"
#include "kestrum/BuildConfig.h"
#include "platform/random/RandomGenerator.h"
#include "platform/testing/FakeResourceLoader.h"

namespace kestrum {
namespace {

// A small world for the loaders and the news template: two countries with names, body parts and
// drugs for the death sentences.
constexpr const char* kCountries =
    "Continent,Name,Code,DefiniteArticle,Demonym,ReversesNames,Cities,Religion,Disasters,TravelAppeal,"
    "Volatility,Strictness,Population,PriceOfCoke,LifeExpectancyMale,LifeExpectancyFemale,"
    "RetirementAgeMale,RetirementAgeFemale,DrivingAge,SchoolLeavingAge,Hdi,TopTaxRate,DeathPenalty,"
    "Prostitution\n"
    "North America,United States,us,yes,American,no,Boston;Denver,Christianity,Flood,7,3,4,331002651,"
    "$1.25,76,81,67,66,16,16,0.926,39.6%,yes,no\n"
    "Europe,France,fr,no,French,no,Paris,Christianity,Flood,9,3,3,65273511,$1.80,79,85,62,62,18,16,0.901,"
    "19.8%,no,no\n";
// The codes us and fr match those of kCountries, so both countries have names to draw from. A bar
// separates the names inside one cell.
constexpr const char* kNames =
    "Code,MaleNames,FemaleNames,LastNames\nus,James|John,Mary|Ann,Smith|Lee\nfr,Jean|Paul,Marie|Lea,Martin|Roux\n";
constexpr const char* kBodyParts =
    "Name,DiseasePossible,AssaultPossible,Gender\nlung,yes,no,both\nnose,no,yes,both\nshin,no,yes,male\n";
constexpr const char* kDrugs =
    "Name,Nicknames,Addictiveness,OverdoseLikeliness,Commonness,HealthDamage,Enlightenment,DrugTests,Illegal\n"
    "cocaine,coke,4,3,3,3,0,x,x\n";

// The separator goes between pieces only, so {"a", ""} with a comma gives "a,". A lost empty last
// piece therefore shows as a difference when the result is compared with the source.
std::string Joined(const std::vector<std::string_view>& pieces, char separator) {
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out.push_back(separator);
    out.append(pieces[i]);
  }
  return out;
}

size_t Count(std::string_view text, char c) {
  size_t n = 0;
  for (char x : text)
    n += (x == c);
  return n;
}

// Splitting is checked by joining the pieces again and comparing with what was split, so no
// expected cells are needed for arbitrary bytes.
std::string CheckSplitters(std::string_view text) {
  // One final newline ends the last line and opens no new one: "a\nb\n" is compared as "a\nb",
  // while "a\n\n" still keeps its empty second line as "a\n".
  const std::string_view withoutFinal =
      !text.empty() && text.back() == '\n' ? text.substr(0, text.size() - 1) : text;
  const auto lines = CsvLines::SplitLines(text);
  if (Joined(lines, '\n') != withoutFinal) return "the lines do not join back into the text";
  const auto records = CsvLines::SplitLinesOutsideQuotes(text);
  const std::string joinedRecords = Joined(records, '\n');
  // Both forms pass here, since a final newline inside an open quote may belong to the record
  // instead of ending it.
  if (joinedRecords != text && joinedRecords != withoutFinal) return "the records do not join back into the text";
  for (const auto& line : lines) {
    const auto cells = CsvLines::SplitCells(line);
    if (Joined(cells, ',') != line) return "the cells do not join back into the line";
    // A cut is made only where an even number of quotes follows.
    size_t after = Count(line, '"');
    // The last cell has no cut behind it and is left out; writing i + 1 keeps the bound right for
    // an empty list too. In a,"b,c" the count starts at 2 and is still 2 after the first cell, so
    // that cut passes. A cut at the second comma would leave 1 and fail.
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
      after -= Count(cells[i], '"');
      if (after % 2 != 0) return "a comma inside quotes cut the line";
    }
    // The results are dropped on purpose: arbitrary bytes have no expected value, so these calls
    // can fail only by crashing or hanging.
    for (const auto& cell : cells) {
      CsvLines::SafeString(cell);
      CsvLines::ParseIntCell(cell);
      CsvLines::ParseDecimal(CsvLines::Trim(cell));
      CsvLines::SplitList(CsvLines::SafeString(cell), ',', true);
      CsvLines::SplitList(cell, '|', false);
    }
  }
  return "";
}

// Built on the first call and shared by later inputs, so the four fixed tables are enciphered
// once. CheckLoaders replaces the other two assets in this same object.
std::shared_ptr<FakeResourceLoader> Assets() {
  static const std::shared_ptr<FakeResourceLoader> assets = [] {
    auto loader = std::make_shared<FakeResourceLoader>();
    const std::string iv(16, '\x5a');
    for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
             {"ENC_countries", kCountries}, {"ENC_names", kNames}, {"ENC_body-parts", kBodyParts},
             {"ENC_drugs", kDrugs}}) {
      // value() throws if a table does not encipher, so a mistake in the tables above stops the
      // run at once.
      loader->SetAsset(name, AssetCipher::EncipherAsset(text, build::kAssetKey, iv).value());
    }
    return loader;
  }();
  return assets;
}

std::string CheckLoaders(std::string_view text) {
  auto assets = Assets();
  PalimorDataHub::SetResourceLoader(assets);
  // Sets loaded for the previous input must go before the getters below run, or the counts would
  // be compared with the wrong text.
  PalimorDataHub::UnloadAllSets();
  assets->SetAsset("vrk_car-parts", std::string(text));
  const auto& parts = PalimorDataHub::GetAllCarParts();
  // Text with n newlines has at most n + 1 records: "a\nb" has one newline and two records. The
  // header is counted as well, so the bound is generous.
  if (parts.size() > Count(text, '\n') + 1) return "more car parts than records";
  // The draw may give nothing, which is accepted; a part that is drawn must have a score above
  // zero.
  const auto broken = PalimorDataHub::GetRandomCarPartToBreak();
  if (broken && broken->BreakCommonnessScore <= 0) return "a part that never breaks broke";

  // An enciphered asset holds UTF-8 text; anything else is refused before it is read.
  if (!AssetCipher::IsValidUtf8(text)) return "";
  const auto enciphered = AssetCipher::EncipherAsset(text, build::kAssetKey, std::string(16, '\x33'));
  if (!enciphered) return "the text does not encipher";
  // This has to come before the first request for death types below, because the sets were
  // unloaded further up and are not unloaded again.
  assets->SetAsset("ENC_death-types", *enciphered);

  const auto& deaths = PalimorDataHub::GetAllDeathTypes();
  if (deaths.size() > Count(text, '\n') + 1) return "more death sentences than lines";
  for (int kind = 0; kind <= 3; ++kind) {
    // Kinds 0 to 2 are drawn just to exercise the sentence code. Kind 3 has one fixed sentence,
    // whatever the death-type asset holds.
    const std::string sentence = PalimorDataHub::GetDescriptiveDeathForDeathType(kind);
    if (kind == 3 && sentence != "<pronoun> was murdered.") return "a murder told otherwise";
  }
  return "";
}

// Bytes that do not decipher pass. For those that do, the plain text is compared and not the
// cipher text, as the second enciphering uses an initialisation vector of its own.
std::string CheckCipher(std::string_view text) {
  const auto plain = AssetCipher::DecipherAsset(text, build::kAssetKey);
  if (!plain) return "";
  const auto again = AssetCipher::EncipherAsset(*plain, build::kAssetKey, std::string(16, '\x11'));
  // Both sides are optionals, so a second deciphering that fails also counts as different from the
  // first.
  if (!again || AssetCipher::DecipherAsset(*again, build::kAssetKey) != plain) {
    return "deciphered text does not survive enciphering again";
  }
  return "";
}

std::string CheckTemplates(std::string_view text) {
  // No placeholder is given a value here, so even text full of placeholders must come out byte for
  // byte.
  TemplateFiller untouched(text, {"<country>", "<first name> <surname>", "<first name>"}, true);
  if (untouched.Result() != text) return "a filler with nothing set changed the text";
  PalimorDataNewsEvent event;
  event.Scenario = std::string(text);
  // The country comes from the loader and tables that CheckLoaders installed, so this check relies
  // on having run after it. The formatted text is not compared with anything.
  event.FormatScenarioForCountry(PalimorDataHub::GetCountryForCountryCode("us"));
  return "";
}

}  // namespace

std::string CheckAssetReaderOn(std::string_view bytes) {
  // The same bytes always take the same draws.
  RandomGenerator::SeedAll(0x5eed);
  // The order matters: CheckLoaders leaves its resource loader in place for CheckTemplates. The
  // first problem ends the run, so later checks are skipped for that input.
  for (auto check : {CheckSplitters, CheckLoaders, CheckCipher, CheckTemplates}) {
    std::string problem = check(bytes);
    if (!problem.empty()) return problem;
  }
  return "";
}

}  // namespace kestrum
