// Car models and car parts: their loaders, the weighted draws, the colour and type tables, and the
// injury text of a car accident.
#include <algorithm>
#include <array>
#include <cstdint>

#include "data/AssetRow.h"
#include "data/CarTypes.h"
#include "data/CsvLines.h"
#include "data/PalimorDataBodyPart.h"
#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataCarPart.h"
#include "data/PalimorDataHub.h"

using kestrum::CsvLines;

namespace {

// A car type number is the position here plus one: Hatchback is 1 and Truck is 8. CarTypeForString
// and GetStringForCarType both rely on this order.
constexpr std::array<const char*, 8> kCarTypeNames = {"Hatchback", "Coupe", "Convertible", "Sedan",
                                                      "Wagon",     "SUV",   "Minivan",     "Truck"};

// Color numbers also start at 1, so Beige is 1 and Yellow is 21. The three palettes below hold
// these numbers, and reordering the names would change what they mean.
constexpr std::array<const char*, 21> kColorNames = {
    "Beige", "Black",   "Blue",    "Brown", "Burgundy",  "Cream", "Gold",
    "Gray",  "Green",   "Mustard", "Olive", "Orange",    "Pink",  "Purple",
    "Red",   "Seafoam", "Silver",  "Tan",   "Turquoise", "White", "Yellow"};

// Each number appears once in its palette, so the colors of a palette are equally likely.
// Repeating a number would raise its odds.
const std::vector<int> kEverydayColors = {2, 3, 4, 5, 8, 9, 14, 15, 17, 20, 21};
const std::vector<int> kSportyColors = {2, 3, 12, 13, 8, 9, 14, 15, 17, 20, 21};
const std::vector<int> kFamilyColors = {1, 4, 5, 6, 7, 10, 11, 16, 18, 19, 20, 2, 3};

// Returns 0 for an unlisted name. GetStringForCarType turns that into an empty string, and
// GetRandomColorForCarType answers it with white.
int CarTypeForString(const std::string& text) {
  for (size_t i = 0; i < kCarTypeNames.size(); ++i) {
    if (text == kCarTypeNames[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

// How often a model stands in the dealers' draw: the cheaper, the more often. Each bound belongs
// to the band below it.
int DrawWeightForCost(float cost) {
  if (cost <= 30000) return 5;
  if (cost <= 45000) return 4;
  if (cost <= 65000) return 3;
  if (cost <= 100000) return 2;
  return 1;
}

}  // namespace

// Replaces the whole set. If no record is loaded the set stays empty, and CarModels tries again on
// its next call.
void PalimorDataHub::LoadCarModelSet() {
  _carModelSet.clear();
  ForEachRecordLine("ENC_car-models", [](AssetRow& row) {
    auto model = std::make_shared<PalimorDataCarModel>();
    model->Make = row.SafeString(0);
    model->Model = row.SafeString(1);
    model->CarType = CarTypeForString(row.SafeString(2));
    // Currency signs and commas are removed first, so "$30,000" is parsed as 30000, which
    // DrawWeightForCost puts in its cheapest band.
    model->Cost = row.ParseFloat(CsvLines::RemoveChars(row.SafeString(3), "$,"), 3);
    model->DepreciationScore = row.Int(4);
    model->ReliabilityScore = row.Int(5);
    model->LongevityScore = row.Int(6);
    model->CoolScore = row.Int(7);
    _carModelSet.push_back(std::move(model));
  });
}

void PalimorDataHub::LoadCarPartSet() {
  _carPartSet.clear();
  const auto text = ReadAssetText("vrk_car-parts");
  // The set has already been cleared, so a missing asset leaves it empty and the next call of
  // CarParts repeats the attempt.
  if (!text) return;
  // Records are read as multi-line ones because a description cell can hold line breaks; each of
  // its lines becomes one description below.
  ForEachMultiLineRecord("vrk_car-parts", *text, [](AssetRow& row) {
    auto part = std::make_shared<PalimorDataCarPart>();
    part->BrokenTerms = CsvLines::SplitList(row.SafeString(4), ',', true);
    const std::string descriptions = row.SafeString(5);
    // Assigned only when the cell has text, so a part without descriptions keeps the member's
    // initial state.
    if (!descriptions.empty()) part->OptionalDescriptions = CsvLines::SplitList(descriptions, '\n', true);
    part->Name = row.SafeString(0);
    part->NumParts = row.Int(1);
    part->BaseCost = static_cast<float>(row.Int(2));
    part->BreakCommonnessScore = row.Int(3);
    _carPartSet.push_back(std::move(part));
  });
}

const std::vector<std::shared_ptr<PalimorDataCarModel>>& PalimorDataHub::CarModels() {
  if (_carModelSet.empty()) LoadCarModelSet();
  return _carModelSet;
}

const std::vector<std::shared_ptr<PalimorDataCarPart>>& PalimorDataHub::CarParts() {
  if (_carPartSet.empty()) LoadCarPartSet();
  return _carPartSet;
}

const std::vector<std::shared_ptr<PalimorDataCarModel>>& PalimorDataHub::GetAllCarModels() {
  return CarModels();
}
const std::vector<std::shared_ptr<PalimorDataCarPart>>& PalimorDataHub::GetAllCarParts() {
  return CarParts();
}

// Lays the models end to end as bands of tickets, each as wide as its weight, and walks along
// until the ticket falls inside one. With weights 5, 4 and 1, ticket 5 becomes 0 after the first
// model and -4 after the second, so the second is returned.
std::shared_ptr<PalimorDataCarModel> PalimorDataHub::GetRandomCarModel() {
  const auto& models = CarModels();
  int total = 0;
  for (const auto& model : models)
    total += DrawWeightForCost(model->Cost);
  // Every model weighs at least 1, so this happens only when there are no models.
  if (total <= 0) return nullptr;
  int ticket = GetRandomNumber(0, total);
  for (const auto& model : models) {
    // Must use the same weight as the sum above; otherwise the bands no longer fill the range the
    // ticket was drawn from.
    ticket -= DrawWeightForCost(model->Cost);
    if (ticket < 0) return model;
  }
  return nullptr;
}

// Make and model must both match exactly, letter case included. The first match is returned, or
// null.
std::shared_ptr<PalimorDataCarModel> PalimorDataHub::GetCarModelForMakeAndModel(const std::string& make,
                                                                                const std::string& model) {
  for (const auto& candidate : CarModels()) {
    if (candidate->Make == make && candidate->Model == model) return candidate;
  }
  return nullptr;
}

int PalimorDataHub::GetRandomColorForCarType(int carType) {
  const std::vector<int>* colors = nullptr;
  switch (carType) {
    case CAR_TYPE::_HATCHBACK:
    case CAR_TYPE::_SEDAN:
    case CAR_TYPE::_SUV:
    case CAR_TYPE::_TRUCK:
      colors = &kEverydayColors;
      break;
    case CAR_TYPE::_COUPE:
    case CAR_TYPE::_CONVERTIBLE:
      colors = &kSportyColors;
      break;
    case CAR_TYPE::_WAGON:
    case CAR_TYPE::_MINIVAN:
      colors = &kFamilyColors;
      break;
    // A type outside the list gets a fixed color without a draw. This return also guarantees that
    // `colors` is set once the switch is left.
    default:
      return CAR_COLOR::_WHITE;
  }
  return (*colors)[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(colors->size())))];
}

std::string PalimorDataHub::GetStringForCarColor(int color) {
  // Here the upper bound is valid, because numbers start at 1: 21 is Yellow, found at index 20.
  if (color < 1 || color > static_cast<int>(kColorNames.size())) return "";
  return kColorNames[static_cast<size_t>(color - 1)];
}

std::string PalimorDataHub::GetStringForCarType(int carType) {
  if (carType < 1 || carType > static_cast<int>(kCarTypeNames.size())) return "";
  return kCarTypeNames[static_cast<size_t>(carType - 1)];
}

// The list is static, so the references and pointers that callers take into it stay valid.
const std::vector<std::string>& PalimorDataHub::AccidentVerbs() {
  static const std::vector<std::string> verbs = {
      "scraped",  "popped",    "impaled",   "scratched",  "snapped",   "ripped",  "burst",
      "crushed",  "pierced",   "cracked",   "perforated", "shattered", "jammed",  "stretched",
      "grazed",   "busted",    "fractured", "detached",   "bruised",   "bashed",  "flattened",
      "inverted", "lacerated", "loosened",  "punctured",  "severed",   "squashed"};
  return verbs;
}

std::string PalimorDataHub::GetRandomAccidentVerb() {
  const auto& verbs = AccidentVerbs();
  return verbs[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(verbs.size())))];
}

// Builds one line per injury, with no body part name and no verb used twice. The text can be
// shorter than asked for: the 27 verbs alone limit it to 27 lines. Zero or fewer sentences give an
// empty string.
std::string PalimorDataHub::GetAccidentStringWithSentencesAndGenderVictim(int numSentences, int gender) {
  const auto& parts = BodyParts();
  if (numSentences <= 0) return "";
  std::vector<std::string> usedParts;
  std::vector<std::string> usedVerbs;
  std::string text;
  // Drawing until an unused fitting part (or verb) comes would never end once they run out; drawing
  // among the ones that fit gives the same odds, and the text stops when none is left.
  for (int line = 0; line < numSentences; ++line) {
    std::vector<const PalimorDataBodyPart*> fitting;
    for (const auto& part : parts) {
      // A part with Gender 2 fits either victim. Used parts are remembered by name, so two entries
      // sharing a name count as one injury.
      if (part->AssaultPossible && (part->Gender == gender || part->Gender == 2) &&
          std::find(usedParts.begin(), usedParts.end(), part->Name) == usedParts.end()) {
        fitting.push_back(part.get());
      }
    }
    std::vector<const std::string*> freshVerbs;
    for (const auto& verb : AccidentVerbs()) {
      if (std::find(usedVerbs.begin(), usedVerbs.end(), verb) == usedVerbs.end()) freshVerbs.push_back(&verb);
    }
    if (fitting.empty() || freshVerbs.empty()) break;
    const PalimorDataBodyPart& part =
        *fitting[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(fitting.size())))];
    const std::string& verb =
        *freshVerbs[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(freshVerbs.size())))];
    usedParts.push_back(part.Name);
    usedVerbs.push_back(verb);
    // The break goes before each line but the first, so the text doesn't end in one.
    if (!text.empty()) text += "\n";
    // "<pronoun>" stays in the returned text as a literal marker. A part named "nose" with the
    // verb "bruised" gives "<pronoun> nose is bruised."
    text += "<pronoun> " + part.Name + " is " + verb + ".";
  }
  return text;
}

// Uses the same ticket walk as GetRandomCarModel, weighted by the score from the asset. The sum is
// 64-bit because many large scores could overflow an int; a sum too large for the int draw gives
// null.
std::shared_ptr<PalimorDataCarPart> PalimorDataHub::GetRandomCarPartToBreak() {
  const auto& parts = CarParts();
  int64_t total = 0;
  for (const auto& part : parts)
    total += std::max(part->BreakCommonnessScore, 0);
  if (total <= 0 || total > INT32_MAX) return nullptr;
  int64_t ticket = GetRandomNumber(0, static_cast<int>(total));
  for (const auto& part : parts) {
    // A negative score counts as 0 here just as in the sum. Such a part leaves the ticket
    // unchanged, so it can't be the one that takes it below zero.
    ticket -= std::max(part->BreakCommonnessScore, 0);
    if (ticket < 0) return part;
  }
  return nullptr;
}

std::shared_ptr<PalimorDataCarPart> PalimorDataHub::GetCarPartForName(const std::string& name) {
  for (const auto& part : CarParts()) {
    if (part->Name == name) return part;
  }
  return nullptr;
}
