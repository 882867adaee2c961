// The shared helpers: random number, English text building, impact points, clean-content switch,
// and the small app-identity and name-entry rules.
#include "engine/PalimorReference.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "data/PalimorDataHub.h"
#include "engine/TextReplace.h"
#include "kestrum/BuildConfig.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimPersonName.h"

namespace {

// --- UTF-8 ----------------------------------------------------------------------------------------
// Texts are UTF-8; the character rules below work on code points. A malformed byte becomes U+FFFD.

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kRightSingleQuote = 0x2019;

// Turns UTF-8 bytes into code points. A bad sequence gives one U+FFFD and costs a single byte, so
// decoding picks up again at the very next byte: C3 followed by the letter A gives U+FFFD and then
// A. A non-empty text therefore gives at least one code point, which the callers that read index 0
// rely on.
std::u32string Decode(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      cp = lead & 0x07;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Tested before the continuation bytes are read, so a sequence cut off at the end of the text
    // is not read past it.
    if (i + static_cast<size_t>(length) > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      // Each continuation byte adds six bits: for C3 A8 the lead leaves 3, and 3 * 64 + 0x28 gives
      // 0xE8.
      cp = (cp << 6) | (next & 0x3F);
    }
    // A code point must use its shortest form: C0 80 would decode to 0, which belongs in one byte.
    // The test below also refuses surrogates and values above 0x10FFFF, which UTF-8 does not
    // permit.
    const bool overlong =
        (length == 2 && cp < 0x80) || (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (!valid || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

// The reverse of Decode: the size of the code point picks one to four bytes, so 0xE8 becomes C3
// A8. A malformed byte that Decode replaced comes out as the three bytes of U+FFFD, not as the
// original byte.
std::string Encode(const std::u32string& text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

// --- character classes ------------------------------------------------------------------------
// Letter case is known for ASCII and Latin-1, which covers every word and name the game writes.
// Other letters are kept as they are.

bool IsLowerLetter(char32_t c) {
  // 0xF7 is the division sign in the middle of the lower-case letters. 0xAA, 0xB5, 0xBA and 0xDF
  // count as lower case although ToUpper leaves them unchanged.
  return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || c == 0xAA || c == 0xB5 ||
         c == 0xBA;
}

// Latin-1 pairs lie 0x20 apart, except that the capital of 0xFF is outside the block, at 0x178.
// ToLower mirrors these ranges.
char32_t ToUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  return c;
}

char32_t ToLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  return c;
}

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Punctuation, symbols, spaces and controls end a word; letters, digits and marks do not.
bool IsWordSeparator(char32_t c) {
  if (c < 0x80) {
    return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
  }
  if (c < 0xC0) {
    return !(c == 0xAA || c == 0xB5 || c == 0xBA || c == 0xB2 || c == 0xB3 || c == 0xB9 ||
             (c >= 0xBC && c <= 0xBE));
  }
  if (c == 0xD7 || c == 0xF7) return true;
  return IsWhiteSpace(c) || (c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) ||
         (c >= 0x1F000 && c <= 0x1FAFF);
}

// Above 0xFF there is no letter table: whatever is not a separator counts as a letter. U+FFFD is
// excluded, so a damaged byte cannot start a word, though it can sit inside one.
bool IsLetter(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;
  if (c < 0x100) return c != 0xD7 && c != 0xF7;
  return !IsWordSeparator(c) && c != kReplacement;
}

std::u32string Trim(const std::u32string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsWhiteSpace(text[begin]))
    ++begin;
  while (end > begin && IsWhiteSpace(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

std::u32string Lowered(std::u32string text) {
  for (char32_t& c : text)
    c = ToLower(c);
  return text;
}

std::u32string Uppered(std::u32string text) {
  for (char32_t& c : text)
    c = ToUpper(c);
  return text;
}

std::u32string RemoveAllButFirst(char32_t character, const std::u32string& text) {
  std::u32string out;
  bool seen = false;
  for (char32_t c : text) {
    if (c == character) {
      if (seen) continue;
      seen = true;
    }
    out.push_back(c);
  }
  return out;
}

// Latin letters, the name separators and the accented vowels a typed name may hold.
bool IsAllowedNameCharacter(char32_t c) {
  // The hex values are A, E, I, O and U with a grave accent, in both cases; other accented letters
  // are refused. A space is left to the caller, which may or may not allow it.
  static constexpr std::array<char32_t, 14> kExtra = {
      '-', '\'', kRightSingleQuote, '`', 0xC0, 0xE0, 0xC8, 0xE8, 0xCC, 0xEC, 0xD2, 0xF2, 0xD9, 0xF9};
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return std::find(kExtra.begin(), kExtra.end(), c) != kExtra.end();
}

// The separators of a typed name, in the order the name rules rank them.
constexpr std::array<char32_t, 5> kNameSeparators = {'-', ' ', '\'', kRightSingleQuote, '`'};

bool IsNameSeparator(char32_t c) {
  return std::find(kNameSeparators.begin(), kNameSeparators.end(), c) != kNameSeparators.end();
}

}  // namespace

// --- the shared random number --------------------------------------------------------------------

kestrum::RandomGenerator& PalimorReference::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

// Reversed bounds throw instead of being swapped; equal bounds are passed on.
int PalimorReference::GetRandomNumber(int min, int max) {
  if (min > max) {
    throw std::out_of_range("GetRandomNumber: min " + std::to_string(min) + " is greater than max " +
                            std::to_string(max));
  }
  return Rng().GetRandomNumber(min, max);
}

// --- money and numbers ---------------------------------------------------------------------------

std::string PalimorReference::CurrencyStringForAmount(int amount) {
  return "$" + NumberGroupingStringForAmount(amount);
}

// A comma goes in wherever the number of digits still to come is a multiple of three: 1234567 has
// 6 left at index 1 and 3 left at index 4, giving 1,234,567.
std::string PalimorReference::NumberGroupingStringForAmount(int amount) {
  const long long value = amount;
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

std::string PalimorReference::IntegerToWritten(int n) {
  // Widened first: the negation of the smallest int does not fit an int.
  const long long value = n;
  if (value == 0) return "Zero";
  if (value < 0) return "Negative " + FriendlyInteger(-value, "", 0);
  return FriendlyInteger(value, "", 0);
}

// Writes n after the words in leftDigits, then adds the group word for thousands. Each step peels
// off the leading part and hands it down as leftDigits: 234 passes 34 with Two Hundred, which
// passes 4 with the tens word. From 1000 up, the higher groups are written first with thousands
// raised by one; the largest magnitude of an int reaches level 3.
std::string PalimorReference::FriendlyInteger(long long n, std::string leftDigits, int thousands) {
  // Nothing left to add, as when 20 passes down 0 with its tens word.
  if (n == 0) return leftDigits;
  if (!leftDigits.empty()) leftDigits += " ";
  std::string result;
  if (n < 10) {
    result = leftDigits + ones[n];
  } else if (n < 20) {
    result = leftDigits + teens[n - 10];
  } else if (n < 100) {
    result = leftDigits + FriendlyInteger(n % 10, tens[n / 10 - 2], 0);
  } else if (n < 1000) {
    result = leftDigits + FriendlyInteger(n % 100, std::string(ones[n / 100]) + " Hundred", 0);
  } else {
    result = leftDigits + FriendlyInteger(n % 1000, FriendlyInteger(n / 1000, "", thousands + 1), 0);
    // A whole group of thousands already carries its group word from the inner call.
    if (n % 1000 == 0) return result;
  }
  return result + (thousands < 4 ? thousandsGroups[thousands] : "");
}

std::string PalimorReference::LonghandStringForAmount(int amount) {
  std::string text = IntegerToWritten(amount);
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

int PalimorReference::SafeTruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0) return std::numeric_limits<int>::max();
  if (value <= -2147483649.0) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// The sum is made in 64 bits, where two ints cannot overflow, and then held to the int range: the
// largest int plus 1 stays the largest int.
int PalimorReference::SaturatingAdd(int a, int b) {
  return static_cast<int>(std::clamp(static_cast<int64_t>(a) + b, static_cast<int64_t>(std::numeric_limits<int>::min()),
                                     static_cast<int64_t>(std::numeric_limits<int>::max())));
}

// --- sentence building ---------------------------------------------------------------------------

std::string PalimorReference::AddIndefiniteArticleToString(const std::string& text) {
  if (text.empty()) return "a ";
  const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
  return (vowel ? "an " : "a ") + text;
}

std::string PalimorReference::AddPossessionToNameString(const std::string& text) {
  return text + "'s";
}

std::string PalimorReference::CapitalizeString(const std::string& text) {
  const std::u32string source = Decode(text);
  // Nothing to raise: a text already in capitals is returned byte for byte, without the round trip
  // through Decode and Encode.
  if (Uppered(source) == source) return text;

  std::u32string out;
  out.reserve(source.size());
  size_t i = 0;
  while (i < source.size()) {
    if (!IsLetter(source[i])) {
      out.push_back(source[i]);
      ++i;
      continue;
    }
    // A word: its first letter upper case, the rest lower case unless no letter of it is lower
    // case (an acronym stays as written). An apostrophe stays inside the word.
    bool hasLowerCase = IsLowerLetter(source[i]);
    out.push_back(ToUpper(source[i]));
    ++i;
    // The rest of the word is held back from restStart until it is known whether the word has a
    // lower-case letter: USA stays USA, while uSA counts its own first letter and becomes Usa.
    size_t restStart = i;
    auto flushRest = [&](size_t end) {
      for (size_t k = restStart; k < end; ++k)
        out.push_back(hasLowerCase ? ToLower(source[k]) : source[k]);
      restStart = end;
    };
    while (i < source.size()) {
      const char32_t c = source[i];
      if (IsLetter(c)) {
        if (IsLowerLetter(c)) hasLowerCase = true;
        ++i;
      } else if (c == '\'') {
        ++i;
        // The part up to the apostrophe is written with what is known so far, and hasLowerCase
        // carries on: don'T becomes Don't, but DON'ts stays DON'ts because its lower case comes
        // only later.
        flushRest(i);
      } else if (!IsWordSeparator(c)) {
        // Digits and marks stay in the word without deciding its case: b2B becomes B2b.
        ++i;
      } else {
        break;
      }
    }
    flushRest(i);
    if (i < source.size()) {
      out.push_back(source[i]);
      ++i;
    }
  }
  return Encode(out);
}

std::string PalimorReference::CapitalizeFirstLetterOfSentenceString(const std::string& text) {
  if (text.empty()) return text;
  std::u32string chars = Decode(text);
  chars[0] = ToUpper(chars[0]);
  return Encode(chars);
}

std::string PalimorReference::StringForChildArray(const std::vector<std::shared_ptr<PalimorSimChild>>& children) {
  std::vector<std::string> names;
  names.reserve(children.size());
  for (const auto& child : children)
    names.push_back(child && child->Name ? child->Name->FirstName : std::string());
  return GroupedStringForStringArray(names);
}

// Three or more items get commas, with one before the last and: A, B, and C. Two are joined by and
// alone.
std::string PalimorReference::GroupedStringForStringArray(const std::vector<std::string>& items) {
  if (items.empty()) return "";
  if (items.size() == 1) return items[0];
  if (items.size() == 2) return items[0] + " and " + items[1];
  std::string out;
  for (size_t i = 0; i + 1 < items.size(); ++i)
    out += items[i] + ", ";
  return out + "and " + items.back();
}

// --- attributes ----------------------------------------------------------------------------------

int PalimorReference::AttributeAdjustmentPointsForImpactScore(int impactScore) {
  // Scores run from -6 to 6 and are shifted by 6 to index the table: 3 reads index 9 and gives 16.
  // Scores outside the range give 0, while a score of 0 is decided by a draw and gives 1 or -1,
  // never 0.
  static constexpr std::array<int, 13> kPointsFromMinusSix = {-100, -50, -30, -16, -8, -4, 0,
                                                              4,    8,   16,  30,  50, 100};
  if (impactScore < -6 || impactScore > 6) return 0;
  if (impactScore == 0) return GetRandomNumber(0, 2) == 0 ? 1 : -1;
  return kPointsFromMinusSix[static_cast<size_t>(impactScore + 6)];
}

// --- clean content -------------------------------------------------------------------------------

std::string& PalimorReference::DeviceLanguageCode() {
  // The stored code is returned by reference, which is how SetDeviceLanguageCode changes it and
  // KeepItClean sees the change.
  static std::string code = "EN";
  return code;
}

void PalimorReference::SetDeviceLanguageCode(std::string code) {
  DeviceLanguageCode() = std::move(code);
}

// True only for the code gb, in either letter case, and not in debug builds; the starting value EN
// gives false. It lowers a copy, so the stored code keeps its case.
bool PalimorReference::KeepItClean() {
  std::string code = DeviceLanguageCode();
  for (char& c : code)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code == "gb" && !kestrum::build::kDebugBuild;
}

// --- app identity, ads, sharing and name entry ---------------------------------------------------

double PalimorReference::Radians(double degrees) {
  return degrees * 3.14 / 180.0;
}
std::string PalimorReference::AppName() {
  return "Hestrel";
}
std::string PalimorReference::AppHashtag() {
  return "#Hestrel";
}
std::string PalimorReference::AppURLScheme() {
  return "palimor";
}
std::string PalimorReference::AppPublisher() {
  return "Thistlecrane";
}
std::string PalimorReference::AppStoreID() {
  return "0000000000";
}
// GetShareLinkForShareOrigin appends its query to this text, so it must not already carry one.
std::string PalimorReference::AppURL() {
  return "https://www.example.com/hestrel";
}
std::string PalimorReference::AppSupportEmail() {
  return "support@example.com";
}
std::string PalimorReference::AppPrivacyPolicyURL() {
  return "https://www.example.com/hestrel/privacy";
}

bool PalimorReference::ExperiencedEnoughForFeedback(int livesStarted) const {
  return livesStarted > 5;
}

bool PalimorReference::ExperiencedEnoughForInterstitialAndVideoAds(int livesStarted) const {
  return livesStarted > 1;
}

bool PalimorReference::AppHasBannerAds() const {
  return true;
}
bool PalimorReference::UserIsEligibleToReceiveInterstitialAds() const {
  return true;
}

// Debug builds skip the rules. Otherwise a readable last date blocks for 12 hours; after that the
// network must be reachable, at least 3 lives completed and fewer than 3 refusals made in a row.
bool PalimorReference::UserIsEligibleForAppDeveloperScenario(
    const std::optional<std::string>& dateOfLastAppDeveloperScenario, int livesCompleted,
    int consecutiveAppDeveloperScenarioRefusals, bool networkReachable,
    std::chrono::system_clock::time_point now) {
  if (kestrum::build::kDebugBuild) return true;
  if (dateOfLastAppDeveloperScenario) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // All six numbers are needed. A text that does not give them, or a date that fails ok() such
    // as February 30, is treated as no date and sets no waiting time.
    if (std::sscanf(dateOfLastAppDeveloperScenario->c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour,
                    &minute, &second) == 6) {
      const std::chrono::year_month_day date{std::chrono::year(year),
                                             std::chrono::month(static_cast<unsigned>(month)),
                                             std::chrono::day(static_cast<unsigned>(day))};
      if (date.ok()) {
        const auto then = std::chrono::sys_days(date) + std::chrono::hours(hour) +
                          std::chrono::minutes(minute) + std::chrono::seconds(second);
        // Part hours are dropped, so 11 hours 59 minutes counts as 11 and still blocks; a stored
        // time in the future blocks too.
        const auto wholeHours = std::chrono::duration_cast<std::chrono::hours>(now - then).count();
        if (wholeHours < 12) return false;
      }
    }
  }
  if (!networkReachable) return false;
  return livesCompleted >= 3 && consecutiveAppDeveloperScenarioRefusals < 3;
}

float PalimorReference::CurrencyForAppDeveloperScenario() {
  return 100.0f;
}

std::string PalimorReference::ShareStringForHeroNameAndAgeAppendLink(const std::string& fullName, int age,
                                                                     bool appendLink) {
  // The values must follow the numbers in the text: the name is {0} and the age {1} here, the
  // other way round in the post-death text. Without the link, nothing stands in place of {2}.
  return FillNumbered(
      "You would love this funny life simulator game I found called Hestrel! I am playing as {0}, age "
      "{1}.\n\nPlay it free:\n{2}",
      {fullName, std::to_string(age), appendLink ? AppURL() : ""});
}

std::string PalimorReference::ShareStringPostDeathForHeroNameAndAgeAppendLink(const std::string& fullName,
                                                                              int age, bool appendLink) {
  return FillNumbered(
      "You would love this funny life simulator game I found called Hestrel! I just died at age {0} while "
      "playing as {1}.\n\nPlay it free:\n{2}",
      {std::to_string(age), fullName, appendLink ? AppURL() : ""});
}

// The two social media origins share a text with an insult from the callback, the app developer
// origin has a fixed text, and others give an empty string. The callback may be missing, which
// leaves the insult blank, and it is asked only for gender 0 or 2.
std::string PalimorReference::IncentivizedShareStringForShareOriginAndHeroNameAndAge(
    int shareOrigin, const std::string& fullName, int age,
    const std::function<std::string(int gender)>& cleanInsultForGender) {
  if (shareOrigin == SHARE_ORIGINS::_INCENTIVIZED_JOIN_SOCIAL_MEDIA ||
      shareOrigin == SHARE_ORIGINS::_INCENTIVIZED_POST_SOCIAL_MEDIA) {
    const int gender = GetRandomNumber(0, 2) == 0 ? 0 : 2;
    const std::string insult = cleanInsultForGender ? cleanInsultForGender(gender) : "";
    return FillNumbered(
        "Don't be {0}: try this hilarious life simulator game I am playing called Hestrel. Right now I am "
        "playing as {1}, age {2}. Who will you be?\n",
        {insult, fullName, std::to_string(age)});
  }
  if (shareOrigin == SHARE_ORIGINS::_INCENTIVIZED_APP_DEVELOPER_SCENARIO) {
    return "I met the developer of this app today! Try it and let me know what you think:\n";
  }
  return "";
}

std::string PalimorReference::StringForShareOrigin(int shareOrigin) {
  switch (shareOrigin) {
    case SHARE_ORIGINS::_UNINCENTIVIZED_LOG:
      return "Unincentivized Log";
    case SHARE_ORIGINS::_UNINCENTIVIZED_OBITUARY:
      return "Unincentivized Obituary";
    case SHARE_ORIGINS::_INCENTIVIZED_JOIN_SOCIAL_MEDIA:
      return "Incentivized Join Social Media";
    case SHARE_ORIGINS::_INCENTIVIZED_POST_SOCIAL_MEDIA:
      return "Incentivized Post Social Media";
    case SHARE_ORIGINS::_INCENTIVIZED_APP_DEVELOPER_SCENARIO:
      return "Incentivized App Developer Scenario";
    default:
      return "";
  }
}

// An unknown origin still gets the plain link, without a from tag.
std::string PalimorReference::GetShareLinkForShareOrigin(int shareOrigin) {
  switch (shareOrigin) {
    case SHARE_ORIGINS::_UNINCENTIVIZED_LOG:
      return AppURL() + "?from=log";
    case SHARE_ORIGINS::_UNINCENTIVIZED_OBITUARY:
      return AppURL() + "?from=obituary";
    case SHARE_ORIGINS::_INCENTIVIZED_JOIN_SOCIAL_MEDIA:
      return AppURL() + "?from=join";
    case SHARE_ORIGINS::_INCENTIVIZED_POST_SOCIAL_MEDIA:
      return AppURL() + "?from=post";
    case SHARE_ORIGINS::_INCENTIVIZED_APP_DEVELOPER_SCENARIO:
      return AppURL() + "?from=developer";
    default:
      return AppURL();
  }
}

// Works in a fixed order: trim, drop characters that are not allowed, keep only the first space,
// then check the length. Mary Ann2 becomes Mary Ann when spaces are allowed and MaryAnn when not.
// If 15 or more code points remain, the result is empty, not shortened.
std::string PalimorReference::SanitizeStringAllowSpace(const std::string& text, bool allowSpace) {
  if (text.empty()) return "";
  std::u32string kept;
  for (char32_t c : Trim(Decode(text))) {
    if (IsAllowedNameCharacter(c) || (allowSpace && c == ' ')) kept.push_back(c);
  }
  if (allowSpace) kept = RemoveAllButFirst(' ', kept);
  if (kept.size() >= 15) return "";
  return Encode(kept);
}

// Accepts an addition only if sanitizing leaves it exactly as typed and the joined length stays
// under 15 code points, not bytes: 10 plus 4 passes, 10 plus 5 does not.
bool PalimorReference::ShouldAllowChangeToOriginalStringWithAdditionalString(const std::string& original,
                                                                             const std::string& additional) {
  const std::u32string trimmedOriginal = Trim(Decode(original));
  // A space inside the original uses up the one that a name may hold.
  const bool allowSpace = trimmedOriginal.find(U' ') == std::u32string::npos;
  if (SanitizeStringAllowSpace(additional, allowSpace) != additional) return false;
  return Decode(original).size() + Decode(additional).size() < 15;
}

std::string PalimorReference::RemoveAllButFirstInstanceOfCharFromString(char32_t character,
                                                                        const std::string& text) {
  return Encode(RemoveAllButFirst(character, Decode(text)));
}

// Lowers what follows the first character, so mcDONALD becomes Mcdonald. That is why
// ForceNameRulesInString raises the letters after separators only once this has run.
std::string PalimorReference::ForceCapitalizeFirstCharacterInString(const std::string& text) {
  const std::u32string chars = Decode(text);
  if (chars.empty()) return text;
  if (chars.size() == 1) return Encode(std::u32string(1, ToUpper(chars[0])));
  const std::u32string trimmed = Trim(chars);
  // Only white space: there is no first character to raise.
  if (trimmed.empty()) return text;
  std::u32string out(1, ToUpper(trimmed[0]));
  out += Lowered(chars.substr(1));
  return Encode(out);
}

// Traced on jean-luc-o'neil: the second hyphen goes first, then the apostrophe because the hyphen
// ranks higher, and capitalizing gives Jean-Luconeil.
std::string PalimorReference::ForceNameRulesInString(const std::string& text) {
  if (text.empty()) return "";
  std::u32string chars = Decode(text);
  if (!IsLetter(chars[0])) chars.erase(0, 1);
  for (char32_t separator : kNameSeparators)
    chars = RemoveAllButFirst(separator, chars);
  // Only one kind of separator may stay: the first kind present, in rank order.
  bool kept = false;
  for (char32_t separator : kNameSeparators) {
    if (chars.find(separator) == std::u32string::npos) continue;
    if (!kept) {
      kept = true;
      continue;
    }
    chars.erase(std::remove(chars.begin(), chars.end(), separator), chars.end());
  }
  chars = Decode(ForceCapitalizeFirstCharacterInString(Encode(chars)));
  for (size_t i = 1; i < chars.size(); ++i) {
    if (IsNameSeparator(chars[i - 1])) chars[i] = ToUpper(chars[i]);
  }
  return Encode(chars);
}

// Lists each crime name once, in order of first appearance. Duplicates are judged by name, not by
// object, so two crimes of one type give one entry. With useCommas false, three names read A and B
// and C.
std::string PalimorReference::GetAggregatedStringForCrimeArrayUseCommas(
    const std::vector<std::shared_ptr<PalimorSimCrime>>& crimes, bool useCommas) {
  std::vector<std::string> taken;
  std::string text;
  for (const auto& crime : crimes) {
    if (!crime) continue;
    const std::string name = PalimorDataHub::GetStringForCrime(crime->CrimeType);
    // A crime without a name (no crime type) would leave a dangling separator.
    if (name.empty() || std::find(taken.begin(), taken.end(), name) != taken.end()) continue;
    taken.push_back(name);
    if (!text.empty()) text += useCommas ? ", " : " and ";
    text += name;
  }
  return text;
}
