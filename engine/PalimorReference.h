// The shared helpers the whole game leans on: the scenarios' random number, the English text
// builders (money, number words, articles, possessives, title case, joined lists), the impact-score
// table and the clean-content switch. Static only; it keeps no per-life state.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/random/RandomGenerator.h"

class PalimorSimChild;
class PalimorSimCrime;

class PalimorReference {
 public:
  struct SHARE_ORIGINS {
    enum : int {
      _UNINCENTIVIZED_LOG = 1,
      _UNINCENTIVIZED_OBITUARY = 2,
      _INCENTIVIZED_JOIN_SOCIAL_MEDIA = 4,
      _INCENTIVIZED_POST_SOCIAL_MEDIA = 5,
      _INCENTIVIZED_APP_DEVELOPER_SCENARIO = 6,
    };
  };

  // Exists for completeness; everything is class-level.
  PalimorReference() = default;

  // --- the shared random number -------------------------------------------------------------
  // The generator every scenario draws from, made on first use and seeded from the clock.
  static kestrum::RandomGenerator& Rng();
  // min <= n < max; equal bounds give min. A greater min throws std::out_of_range.
  static int GetRandomNumber(int min, int max);

  // --- money and numbers ----------------------------------------------------------------------
  // "$" then the grouped amount, so minus seven reads "$-7".
  static std::string CurrencyStringForAmount(int amount);
  // The amount with a comma between groups of three digits and a leading minus sign.
  static std::string NumberGroupingStringForAmount(int amount);
  // Capitalised English words without hyphens or "and": 115 is "One Hundred Fifteen".
  // The smallest int is written out in full rather than overflowing on its negation.
  static std::string IntegerToWritten(int n);
  // IntegerToWritten in lower case.
  static std::string LonghandStringForAmount(int amount);
  // A float money amount as the whole number the money texts take: truncated toward zero,
  // clamped to the int range, NaN as 0. Casting an out-of-range float to int directly is undefined.
  static int SafeTruncateToInt(double value);
  // a + b held to the int range: for counts that grow year on year, which a damaged save may have
  // started near the limit.
  static int SaturatingAdd(int a, int b);

  // --- sentence building ----------------------------------------------------------------------
  // "an " before a text starting with a, e, i, o or u (any case), otherwise "a ": "a hour".
  // An empty text gets "a " rather than failing.
  static std::string AddIndefiniteArticleToString(const std::string& text);
  // The text followed by "'s", also after a final s.
  static std::string AddPossessionToNameString(const std::string& text);
  // English title case, unless the text is already all capitals. A word written wholly in
  // capitals stays as it is.
  static std::string CapitalizeString(const std::string& text);
  // The first character upper-cased, the rest unchanged.
  static std::string CapitalizeFirstLetterOfSentenceString(const std::string& text);
  // The children's first names joined the same way; a child without a name counts as an empty one.
  static std::string StringForChildArray(const std::vector<std::shared_ptr<PalimorSimChild>>& children);
  // "", "A", "A and B", "A, B, and C".
  static std::string GroupedStringForStringArray(const std::vector<std::string>& items);
  // The crimes' names in list order, each name once, joined by ", " or by " and ": two assaults and
  // a drug possession read "assault, drug possession" or "assault and drug possession".
  static std::string GetAggregatedStringForCrimeArrayUseCommas(
      const std::vector<std::shared_ptr<PalimorSimCrime>>& crimes, bool useCommas);

  // --- lists ----------------------------------------------------------------------------------
  // The same items in random order in a new list; `list` ends empty. Draws from the shared
  // generator: a generator per call seeded from the clock's millisecond would allow only a
  // thousand orders and give equal orders to shuffles made within one millisecond.
  template <typename T>
  static std::vector<T> RandomizeOrderOfMutableArray(std::vector<T>& list) {
    kestrum::RandomGenerator& rng = Rng();
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    while (!list.empty()) {
      const int index = rng.GetRandomNumber(0, static_cast<int>(list.size()));
      shuffled.push_back(std::move(list[static_cast<size_t>(index)]));
      list.erase(list.begin() + index);
    }
    return shuffled;
  }

  // --- attributes -----------------------------------------------------------------------------
  // -6..6 to points (0 draws +1 or -1 from the shared generator); any other score 0.
  static int AttributeAdjustmentPointsForImpactScore(int impactScore);

  // --- clean content --------------------------------------------------------------------------
  // True only for the device-language code "gb" (any case) outside a debug build.
  static bool KeepItClean();
  // The device language's two-letter code, as the catalogue reports it; set once at start-up by
  // the controller. "EN" until then.
  static void SetDeviceLanguageCode(std::string code);

  // --- app identity, ads, sharing and name entry (nothing in the game calls these) --------------
  static double Radians(double degrees);
  static std::string AppName();
  static std::string AppHashtag();
  static std::string AppURLScheme();
  static std::string AppPublisher();
  static std::string AppStoreID();
  static std::string AppURL();
  static std::string AppSupportEmail();
  static std::string AppPrivacyPolicyURL();

  // The counters come from the controller's mission counters.
  bool ExperiencedEnoughForFeedback(int livesStarted) const;
  bool ExperiencedEnoughForInterstitialAndVideoAds(int livesStarted) const;
  bool AppHasBannerAds() const;
  bool UserIsEligibleToReceiveInterstitialAds() const;

  // `dateOfLastAppDeveloperScenario` is "YYYY-MM-DD HH:MM:SS" in UTC; a missing or unreadable
  // date counts as never.
  static bool UserIsEligibleForAppDeveloperScenario(
      const std::optional<std::string>& dateOfLastAppDeveloperScenario, int livesCompleted,
      int consecutiveAppDeveloperScenarioRefusals, bool networkReachable,
      std::chrono::system_clock::time_point now);
  static float CurrencyForAppDeveloperScenario();

  static std::string ShareStringForHeroNameAndAgeAppendLink(const std::string& fullName, int age,
                                                            bool appendLink);
  static std::string ShareStringPostDeathForHeroNameAndAgeAppendLink(const std::string& fullName, int age,
                                                                     bool appendLink);
  // `cleanInsultForGender` is the catalogue's clean-insult picker; it is asked with gender 0 or
  // 2 at even odds, and only for the two social-media origins.
  static std::string IncentivizedShareStringForShareOriginAndHeroNameAndAge(
      int shareOrigin, const std::string& fullName, int age,
      const std::function<std::string(int gender)>& cleanInsultForGender);
  static std::string StringForShareOrigin(int shareOrigin);
  static std::string GetShareLinkForShareOrigin(int shareOrigin);

  static std::string SanitizeStringAllowSpace(const std::string& text, bool allowSpace);
  static bool ShouldAllowChangeToOriginalStringWithAdditionalString(const std::string& original,
                                                                    const std::string& additional);
  static std::string RemoveAllButFirstInstanceOfCharFromString(char32_t character, const std::string& text);
  static std::string ForceCapitalizeFirstCharacterInString(const std::string& text);
  static std::string ForceNameRulesInString(const std::string& text);

 private:
  static std::string FriendlyInteger(long long n, std::string leftDigits, int thousands);
  static std::string& DeviceLanguageCode();

  static constexpr const char* ones[10] = {"",     "One", "Two",   "Three", "Four",
                                           "Five", "Six", "Seven", "Eight", "Nine"};
  static constexpr const char* teens[10] = {"Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                            "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
  // Index 0 is twenty.
  static constexpr const char* tens[8] = {"Twenty", "Thirty",  "Forty",  "Fifty",
                                          "Sixty",  "Seventy", "Eighty", "Ninety"};
  static constexpr const char* thousandsGroups[4] = {"", " Thousand", " Million", " Billion"};
};
