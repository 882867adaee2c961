// Filling a news template for a country.
#include "data/PalimorDataNewsEvent.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "data/CsvLines.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "data/TemplateFiller.h"
#include "engine/PalimorReference.h"
#include "model/PalimorSimPersonName.h"

using kestrum::CsvLines;

namespace {

// Turns a news template into a finished line for one country. FormatScenarioForCountry gives the
// template to a TemplateFiller together with this fixed list, sets the listed placeholders from
// country data, then passes whatever else stood in angle brackets to ValueOfOther, which reads
// number ranges and alternatives. A placeholder that gets no value keeps its written text. Most
// draws here go through the one generator behind Rng, while the second country is picked with the
// hub's own draw.
const std::vector<std::string> kPlaceholders = {
    "<country>",     "<city>",          "<country possessive>", "<first name>", "<full name>", "<male name>",
    "<female name>", "<American name>", "<American full name>", "<country2>",   "<city2>",     "<body part>",
};

// The upper bound of GetRandomNumber is exclusive here: a list of 3 draws index 0, 1 or 2. An
// empty list gives an empty text without a draw.
std::string DrawFrom(const std::vector<std::string>& list) {
  if (list.empty()) return "";
  return list[static_cast<size_t>(PalimorDataNewsEvent::GetRandomNumber(0, static_cast<int>(list.size())))];
}

// A whole number from 0 to span inclusive. A span wider than one draw takes two 30-bit halves,
// drawn again when they land in the uneven top end (at most a few times, then taken as they are).
int64_t DrawUpTo(int64_t span) {
  // "<num5-5>" has span 0 and gives its low end without a draw.
  if (span <= 0) return 0;
  // Strictly less, so that span + 1 still fits an int.
  if (span < std::numeric_limits<int>::max()) {
    return PalimorDataNewsEvent::GetRandomNumber(0, static_cast<int>(span + 1));
  }
  const uint64_t range = static_cast<uint64_t>(span) + 1;
  // The largest multiple of range within 60 bits; below it every remainder is equally likely. For
  // a span of 3,000,000,000 only the top 222,539,808 of the 2^60 values lie above it, so a second
  // attempt is very rare.
  const uint64_t limit = (uint64_t{1} << 60) / range * range;
  uint64_t value = 0;
  for (int attempt = 0; attempt < 16; ++attempt) {
    value = (static_cast<uint64_t>(PalimorDataNewsEvent::GetRandomNumber(0, 1 << 30)) << 30) |
            static_cast<uint64_t>(PalimorDataNewsEvent::GetRandomNumber(0, 1 << 30));
    if (value < limit) break;
  }
  return static_cast<int64_t>(value % range);
}

// "A-B" (more parts are ignored) as two whole numbers that fit an int, smaller first; nothing when
// there are fewer than two parts or a part is not a whole number.
std::optional<std::pair<int64_t, int64_t>> RangeOf(std::string_view inner) {
  const std::vector<std::string> parts = CsvLines::SplitList(inner, '-', true);
  if (parts.size() < 2) return std::nullopt;
  const auto low = CsvLines::ParseWholeNumber(parts[0]);
  const auto high = CsvLines::ParseWholeNumber(parts[1]);
  constexpr int64_t kMin = std::numeric_limits<int>::min();
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  // Holding both ends to int keeps the later sums, and the tenfold ones for decimals, well inside
  // 64 bits.
  if (!low || !high || *low < kMin || *low > kMax || *high < kMin || *high > kMax) return std::nullopt;
  // "10-5" reads as 5 to 10, so the span handed to DrawUpTo is not negative.
  if (*high < *low) return std::make_pair(*high, *low);
  return std::make_pair(*low, *high);
}

// Cuts the prefix and the closing bracket: "<num5-10>" with prefix "<num" leaves "5-10".
std::string Inner(const std::string& placeholder, std::string_view prefix) {
  std::string inner = placeholder.substr(prefix.size());
  if (!inner.empty() && inner.back() == '>') inner.pop_back();
  return inner;
}

// The value of a placeholder outside the fixed list; nothing leaves it as written.
std::optional<std::string> ValueOfOther(const std::string& placeholder) {
  if (placeholder.find("<num") != std::string::npos) {
    const auto range = RangeOf(Inner(placeholder, "<num"));
    if (!range) return std::nullopt;
    // For "<num5-10>" this is 5 plus 0 to 5, both ends included. The sum cannot pass the high end,
    // so the cast to int below loses nothing.
    const int64_t value = range->first + DrawUpTo(range->second - range->first);
    return PalimorReference::NumberGroupingStringForAmount(static_cast<int>(value));
  }
  if (placeholder.find("<decnum") != std::string::npos) {
    const auto range = RangeOf(Inner(placeholder, "<decnum"));
    if (!range) return std::nullopt;
    // Drawn in tenths: "<decnum1-2>" gives 10 plus 0 to 10, which prints as "1.0" to "2.0".
    const int64_t tenths = 10 * range->first + DrawUpTo(10 * (range->second - range->first));
    const float value = static_cast<float>(tenths) / 10.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return std::string(text);
  }
  // "<rose/fell>" becomes a list of two to draw from; a text without a slash is a list of one and
  // comes back as it is.
  const std::vector<std::string> choices =
      CsvLines::SplitList(CsvLines::RemoveChars(placeholder, "<>"), '/', false);
  return DrawFrom(choices);
}

}  // namespace

// The generator is built on first use and handed out by reference, so all news events advance the
// same sequence.
kestrum::RandomGenerator& PalimorDataNewsEvent::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorDataNewsEvent::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}

std::string PalimorDataNewsEvent::FormatScenarioForCountry(
    const std::shared_ptr<PalimorDataCountry>& country) const {
  TemplateFiller filler(Scenario, kPlaceholders, true);
  const std::string countryName = country ? country->FullName() : "";
  // Without a country this sets an empty text, while the city and the full names are not set and
  // keep their placeholders.
  filler.Set("<country>", countryName);
  if (country && filler.Has("<city>")) filler.Set("<city>", DrawFrom(country->Cities));
  filler.Set("<country possessive>", PalimorReference::AddPossessionToNameString(countryName));
  filler.Set("<first name>", country ? country->GetRandomFirstNameForGender(2) : "");

  auto blockedName = [&](const std::shared_ptr<PalimorDataCountry>& from, int gender) {
    return from->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(gender, true, true);
  };
  if (country) {
    if (filler.Has("<full name>")) filler.Set("<full name>", blockedName(country, 2)->FullName());
    if (filler.Has("<male name>")) filler.Set("<male name>", blockedName(country, 0)->FullName());
    if (filler.Has("<female name>")) filler.Set("<female name>", blockedName(country, 1)->FullName());
  }
  // One person serves both placeholders, so a line that uses the two speaks of the same American.
  if (filler.Has("<American name>") || filler.Has("<American full name>")) {
    if (const auto us = PalimorDataHub::GetCountryForCountryCode("us")) {
      const auto name = blockedName(us, 2);
      filler.Set("<American name>", name->FirstName);
      filler.Set("<American full name>", name->FullName());
    }
  }
  if (filler.Has("<country2>") || filler.Has("<city2>")) {
    // A uniform country other than this very record, as drawing until one differs would give.
    std::vector<std::shared_ptr<PalimorDataCountry>> others;
    // Records are compared by pointer, not by code or name; with a null country every record
    // qualifies.
    for (const auto& candidate : PalimorDataHub::GetAllCountries()) {
      if (candidate != country) others.push_back(candidate);
    }
    if (!others.empty()) {
      const auto& second =
          others[static_cast<size_t>(PalimorDataHub::GetRandomNumber(0, static_cast<int>(others.size())))];
      filler.Set("<country2>", second->FullName());
      if (filler.Has("<city2>")) filler.Set("<city2>", DrawFrom(second->Cities));
    }
  }
  if (filler.Has("<body part>")) {
    filler.Set("<body part>", PalimorDataHub::GetRandomAssaultableBodyPartForGender(0));
  }
  // Set changes only the values, not the list being walked here.
  for (const std::string& placeholder : filler.Others()) {
    if (auto value = ValueOfOther(placeholder)) filler.Set(placeholder, std::move(*value));
  }
  // Capitalized after filling, because a line may begin with a placeholder whose value is lower
  // case.
  return PalimorReference::CapitalizeFirstLetterOfSentenceString(filler.Result());
}
