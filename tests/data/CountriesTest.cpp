// Countries and names: the columns as read, the lookups, the device-language code, the birth
// country of a new life, surnames and custom names, and the income tax.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "model/PalimorSimPersonName.h"
#include "platform/random/RandomGenerator.h"
#include "tests/data/DataTestSupport.h"

namespace {

using kestrum::RandomGenerator;

// Checks country records, and the names, birth countries and tax rates derived from them, against
// exact values. Tests steer the code through shared state: the life counts and custom persons of
// the manager, the system language, the asset texts, and the script that answers RandomGenerator's
// draws. That script is static and stays in force until it is replaced, so a test that sets one
// clears it with nullptr. Changed asset text needs UnloadAllSets before the next lookup, while
// life counts and language are simply set before the call that reads them.
class CountriesTest : public CatalogueTest {
 protected:
  // ASSERT_NE can't be used in a function that returns a value, so an unknown code records a
  // failure here and the null still goes back to the caller.
  std::shared_ptr<PalimorDataCountry> Country(const std::string& code) {
    auto country = PalimorDataHub::GetCountryForCountryCode(code);
    EXPECT_NE(country, nullptr) << code;
    return country;
  }

  // Every birth country the draws can give, with how many of the possible draw values give it.
  // The draw values are scripted one by one, so no generator's sequence is assumed.
  std::map<std::string, int> BirthCountryTickets(int livesStarted) {
    manager._MissionVarsPalimor_->LivesStarted = livesStarted;
    std::map<std::string, int> tickets;
    for (int value = 0; value < 100; ++value) {
      // Stays 0 unless the script is called, which is how a country chosen without a draw is told
      // apart from one that was drawn.
      int range = 0;
      // Reports the upper bound back to the loop and ignores the lower one, so the counting relies
      // on draws that start at 0.
      RandomGenerator::SetScript([&](int, int max) {
        range = max;
        return value;
      });
      const auto country = PalimorDataHub::GetRandomBirthCountryForNewLife();
      // The script holds references to range and value, so it has to be removed before they go out
      // of scope.
      RandomGenerator::SetScript(nullptr);
      // A null country is counted under "none", so a failed choice shows in the compared map
      // instead of crashing.
      ++tickets[country ? country->Code : "none"];
      if (range == 0) break;  // no draw was made: one answer only
      // The upper bound is exclusive: with a range of 3 the values 0, 1 and 2 are tried and the
      // loop ends, since a 3 could never be drawn.
      if (value + 1 >= range) break;
    }
    return tickets;
  }
};

TEST_F(CountriesTest, ColumnsAreReadAsTheAssetWritesThem) {
  const auto us = Country("us");
  EXPECT_EQ(us->Continent, "North America");
  EXPECT_EQ(us->Name, "United States");
  EXPECT_EQ(us->FullName(), "the United States");
  EXPECT_EQ(us->Demonym, "American");
  EXPECT_EQ(us->Cities, (std::vector<std::string>{"New York", "Chicago", "Houston"}));
  EXPECT_EQ(us->Disasters, (std::vector<std::string>{"Hurricane", "Tornado"}));
  EXPECT_EQ(us->Population, 331002651);  // a quoted number with thousands separators
  EXPECT_FLOAT_EQ(us->PriceOfCoke, 1.25f);
  EXPECT_FLOAT_EQ(us->Hdi, 0.926f);
  EXPECT_FLOAT_EQ(us->TopTaxRate, 39.6f);  // the number before the percent sign
  EXPECT_EQ(us->GetLifeExpectancyForGender(0), 76);
  EXPECT_EQ(us->GetLifeExpectancyForGender(1), 81);
  EXPECT_EQ(us->GetRetirementAgeForGender(0), 67);
  // An unknown gender still gets an age, and it is not the one for gender 0, which is 67.
  EXPECT_EQ(us->GetRetirementAgeForGender(7), 66);
  EXPECT_EQ(us->DrivingAge, 16);
  EXPECT_TRUE(us->DeathPenalty);
  EXPECT_FALSE(us->Prostitution);
  EXPECT_EQ(us->MaleNames, (std::vector<std::string>{"James", "John", "Robert"}));
  EXPECT_EQ(us->LastNames.size(), 4u);

  EXPECT_EQ(Country("ca")->FullName(), "Canada");  // "Yes" is not "yes"
  EXPECT_TRUE(Country("jp")->ReversesNames);
  EXPECT_EQ(Country("jp")->Population, 126476461);
  const auto nl = Country("nl");
  EXPECT_EQ(nl->FullName(), "the Netherlands");
  EXPECT_TRUE(nl->Cities.empty());
  EXPECT_TRUE(nl->MaleNames.empty());  // no names line
  // Empty name lists give an empty string, so callers must be ready for a person without a name.
  EXPECT_EQ(nl->GetRandomFirstNameForGender(0), "");
  EXPECT_EQ(nl->GetRandomLastNameAndCanBeCustom(false), "");
  EXPECT_TRUE(PalimorDataHub::ReadProblems().empty());
}

TEST_F(CountriesTest, SchoolWordsAndFixedAgesFollowTheCountryCode) {
  for (const std::string code : {"us", "ca"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Country(code)->ElementarySchoolString(), "elementary school");
    EXPECT_EQ(Country(code)->HighSchoolString(), "high school");
  }
  for (const std::string code : {"gb", "au", "fr", "jp"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Country(code)->ElementarySchoolString(), "primary school");
    EXPECT_EQ(Country(code)->HighSchoolString(), "secondary school");
    EXPECT_EQ(Country(code)->SchoolStartingAge(), 6);
  }
  // The fraction is cut off, not rounded: rounding would give 1235.
  EXPECT_EQ(Country("fr")->AdjustForCostOfLiving(1234.9f), 1234);
}

TEST_F(CountriesTest, LookupsByCodeIgnoreCaseAndByNameMatchExactly) {
  // Comparing shared pointers compares addresses, so both spellings must lead to the same record
  // and not to equal copies.
  EXPECT_EQ(PalimorDataHub::GetCountryForCountryCode("GB"), Country("gb"));
  EXPECT_EQ(PalimorDataHub::GetCountryForCountryCode("xx"), nullptr);
  EXPECT_EQ(PalimorDataHub::GetCountryForCountryName("France"), Country("fr"));
  EXPECT_EQ(PalimorDataHub::GetCountryForCountryName("france"), nullptr);
  EXPECT_EQ(PalimorDataHub::GetAllCountries().size(), 7u);
  EXPECT_EQ(PalimorDataHub::GetCountryNamesAlphabetized(),
            (std::vector<std::string>{"Australia", "Canada", "France", "Japan", "Netherlands",
                                      "United Kingdom", "United States"}));
}

TEST_F(CountriesTest, DeviceLanguageGivesItsTwoLetterCode) {
  // Numbers below 0 or above 39 fall back to EN.
  const std::vector<std::pair<int, std::string>> numbers = {{0, "AF"},  {3, "BY"},  {10, "EN"}, {17, "IW"},
                                                            {31, "SH"}, {39, "VI"}, {40, "EN"}, {41, "EN"},
                                                            {42, "EN"}, {-1, "EN"}};
  for (const auto& [number, code] : numbers) {
    SCOPED_TRACE(number);
    EXPECT_EQ(PalimorDataHub::Get2LetterISOCodeForSystemLanguage(number), code);
  }
  // The same fallback applies to language names, including an empty one.
  const std::vector<std::pair<std::string, std::string>> languages = {
      {"English", "EN"}, {"French", "FR"}, {"Serbo-Croatian", "SH"}, {"Klingon", "EN"}, {"", "EN"}};
  for (const auto& [language, code] : languages) {
    SCOPED_TRACE(language);
    system->language = language;
    EXPECT_EQ(PalimorDataHub::Get2LetterISOCodeFromSystemLanguage(), code);
  }
}

TEST_F(CountriesTest, BirthCountryWithoutALocalCountry) {
  // English gives "en", which is no country's code.
  EXPECT_EQ(BirthCountryTickets(1), (std::map<std::string, int>{{"us", 1}}));
  EXPECT_EQ(BirthCountryTickets(2), (std::map<std::string, int>{{"gb", 1}, {"ca", 1}, {"au", 1}}));
  EXPECT_EQ(BirthCountryTickets(4), (std::map<std::string, int>{{"us", 1}}));
  EXPECT_EQ(BirthCountryTickets(5), (std::map<std::string, int>{{"gb", 1}, {"ca", 1}, {"au", 1}}));
  // By size: one ticket per city, never the English choices, never a country without cities.
  const std::map<std::string, int> bySize = {{"us", 3}, {"fr", 3}, {"jp", 1}};
  EXPECT_EQ(BirthCountryTickets(0), bySize);
  EXPECT_EQ(BirthCountryTickets(3), bySize);
}

TEST_F(CountriesTest, BirthCountryWithALocalCountry) {
  system->language = "French";
  // A local country takes the first life and moves the United States to the second. At 5 it joins
  // the English-speaking choices, making four draw values, and at 6 it is left out of the draw by
  // size, which shrinks from seven values to four.
  EXPECT_EQ(BirthCountryTickets(1), (std::map<std::string, int>{{"fr", 1}}));
  EXPECT_EQ(BirthCountryTickets(2), (std::map<std::string, int>{{"us", 1}}));
  EXPECT_EQ(BirthCountryTickets(5), (std::map<std::string, int>{{"fr", 1}, {"gb", 1}, {"ca", 1}, {"au", 1}}));
  EXPECT_EQ(BirthCountryTickets(6), (std::map<std::string, int>{{"us", 3}, {"jp", 1}}));
}

TEST_F(CountriesTest, LocalEnglishSpeakingCountryIsTwiceAsLikelyAmongTheChoices) {
  // Catalan gives "ca": Canada is the local country and one of the English-speaking choices too.
  system->language = "Catalan";
  // Canada is entered twice and not merged, so it holds two of the four draw values. France is no
  // longer local and returns to the draw by size below.
  EXPECT_EQ(BirthCountryTickets(5), (std::map<std::string, int>{{"ca", 2}, {"gb", 1}, {"au", 1}}));
  EXPECT_EQ(BirthCountryTickets(6), (std::map<std::string, int>{{"us", 3}, {"fr", 3}, {"jp", 1}}));
}

TEST_F(CountriesTest, FirstNamesComeFromTheListOfTheGender) {
  const auto us = Country("us");
  std::set<std::string> male;
  std::set<std::string> female;
  std::set<std::string> either;
  // With three names and even draws, the chance of missing a given one 200 times is (2/3)^200,
  // about 1 in 10^35, so the sets can be compared exactly.
  for (int i = 0; i < 200; ++i) {
    male.insert(us->GetRandomFirstNameForGender(0));
    female.insert(us->GetRandomFirstNameForGender(1));
    either.insert(us->GetRandomFirstNameForGender(2));
  }
  EXPECT_EQ(male, (std::set<std::string>{"James", "John", "Robert"}));
  EXPECT_EQ(female, (std::set<std::string>{"Mary", "Patricia"}));
  // Gender 2 draws from both lists.
  EXPECT_EQ(either, (std::set<std::string>{"James", "John", "Robert", "Mary", "Patricia"}));
}

TEST_F(CountriesTest, DoubleSurnamesNeedTwoCompletedLivesAndNeverRepeatOrRunLong) {
  const auto us = Country("us");
  manager._MissionVarsPalimor_->LivesCompleted = 2;
  // Every "1 in 20" roll scripted to hit; the name draws then come from the seeded generator.
  int hyphenated = 0;
  for (int i = 0; i < 300; ++i) {
    // Rolls with an upper bound of 20 are answered with 0, a hit, and leave the script in place.
    // The first draw with another bound removes the script and gets the middle of its range, for
    // example 2 for bounds 0 and 4, and later draws are random again.
    RandomGenerator::SetScript([](int min, int max) -> int {
      if (max == 20) return 0;
      RandomGenerator::SetScript(nullptr);  // only the first draw is scripted
      return min + (max - min) / 2;
    });
    const std::string name = us->GetRandomLastNameAndCanBeCustom(false);
    RandomGenerator::SetScript(nullptr);
    const size_t dash = name.find('-');
    if (dash == std::string::npos) continue;
    ++hyphenated;
    const std::string first = name.substr(0, dash);
    const std::string second = name.substr(dash + 1);
    EXPECT_NE(first, second);
    // The limit counts the letters of both surnames without the hyphen, so 6 and 7 letters just
    // fit while 7 and 7 do not.
    EXPECT_LE(first.size() + second.size(), 13u) << name;
  }
  // Names without a hyphen are skipped above, so this count proves that the checks on the pairs
  // ran in all 300 rounds.
  EXPECT_EQ(hyphenated, 300);

  // With fewer completed lives, or in a country without them, no double surname comes.
  manager._MissionVarsPalimor_->LivesCompleted = 1;
  // The rolls still hit, so the missing hyphen is due to the number of completed lives, and for
  // France below to the country itself.
  RandomGenerator::SetScript([](int min, int) { return min; });
  EXPECT_EQ(us->GetRandomLastNameAndCanBeCustom(false).find('-'), std::string::npos);
  manager._MissionVarsPalimor_->LivesCompleted = 5;
  EXPECT_EQ(Country("fr")->GetRandomLastNameAndCanBeCustom(false).find('-'), std::string::npos);
  RandomGenerator::SetScript(nullptr);
}

TEST_F(CountriesTest, DoubleSurnameDrawGivesUpOnAListWithoutAFittingPair) {
  // Neither list can give a pair: Washington and Worthington have 10 + 11 = 21 letters, over the
  // limit of 13, and Smith stands alone.
  assets->Set("ENC_names", "Code,M,F,L\nus,Al,Ann,Washington|Worthington\ngb,Al,Ann,Smith\n");
  PalimorDataHub::UnloadAllSets();
  manager._MissionVarsPalimor_->LivesCompleted = 2;
  // The name draws return the same entry again and again, so a search for a second surname without
  // a limit on its attempts would never end. What comes back is the single name.
  RandomGenerator::SetScript([](int min, int max) { return max == 20 ? 0 : min; });
  EXPECT_EQ(Country("us")->GetRandomLastNameAndCanBeCustom(false), "Washington");
  EXPECT_EQ(Country("gb")->GetRandomLastNameAndCanBeCustom(false), "Smith");  // one name: never two different
  RandomGenerator::SetScript(nullptr);
}

TEST_F(CountriesTest, CustomSurnameIsUsedOnlyWhenAllowed) {
  AddCustomPerson("Ann", "Quigley", 1);
  RandomGenerator::SetScript([](int min, int) { return min; });  // every "1 in k" roll hits
  EXPECT_EQ(Country("fr")->GetRandomLastNameAndCanBeCustom(true), "Quigley");
  // The scripted rolls would hit here too, so it is the false argument alone that keeps the custom
  // surname out.
  EXPECT_EQ(Country("fr")->GetRandomLastNameAndCanBeCustom(false), "Martin");
  RandomGenerator::SetScript(nullptr);
}

TEST_F(CountriesTest, FullNameOfACountryPersonTakesTheCountryOrder) {
  RandomGenerator::SetScript([](int min, int) { return min; });
  const auto name =
      Country("jp")->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(1, true, true);
  RandomGenerator::SetScript(nullptr);
  // Japan puts the surname first. Custom names are allowed and the rolls hit, but no custom person
  // was added, so the name is generated from the country's lists.
  EXPECT_EQ(name->FullName(), "Sato Yuki");
  EXPECT_TRUE(name->ReversesNames);
  EXPECT_FALSE(name->IsCustom);
}

TEST_F(CountriesTest, BlockedCustomNameIsNeverGivenTwiceInALife) {
  AddCustomPerson("Ann", "Lee", 1);
  AddCustomPerson("Tom", "Ray", 0);
  AddCustomPerson("Eve", "", 1);                                 // without a last name: never drawn
  RandomGenerator::SetScript([](int min, int) { return min; });  // the custom odds always hit
  const auto us = Country("us");
  const auto first = us->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(1, true, true);
  EXPECT_EQ(first->FullName(), "Ann Lee");
  EXPECT_TRUE(first->IsCustom);
  EXPECT_FALSE(first->ReversesNames);
  // Used custom names are remembered on the current life as full names, and later draws are
  // checked against that list.
  EXPECT_EQ(manager._currentLife_->CustomPersonsNameUsedArray, (std::vector<std::string>{"Ann Lee"}));
  // The only other custom woman has no last name: after 50 draws the name is generated.
  const auto second = us->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(1, true, true);
  EXPECT_FALSE(second->IsCustom);
  // The script keeps choosing Ann Lee, who is now blocked, so the search has to give up and take
  // the first entries of the country's own lists.
  EXPECT_EQ(second->FullName(), "Mary Smith");
  // Drawing the last stored person: a name of either gender may be the man's, and without
  // blocking it may come again.
  RandomGenerator::SetScript([](int min, int max) { return max == 6 ? min : max - 1; });
  for (int i = 0; i < 2; ++i) {
    const auto name = us->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(2, true, false);
    EXPECT_EQ(name->FullName(), "Tom Ray");
    EXPECT_TRUE(name->IsCustom);
  }
  // Only the blocked custom name was recorded: neither the generated Mary Smith nor the unblocked
  // Tom Ray was added.
  EXPECT_EQ(manager._currentLife_->CustomPersonsNameUsedArray.size(), 1u);
  RandomGenerator::SetScript(nullptr);
}

TEST_F(CountriesTest, CustomNamePathWithoutALifeTreatsNothingAsUsed) {
  // The list of used names belongs to the life, so without one a request to block has nowhere to
  // be stored and the same name comes twice.
  manager._currentLife_.reset();
  AddCustomPerson("Ann", "Lee", 1);
  RandomGenerator::SetScript([](int min, int) { return min; });
  const auto us = Country("us");
  EXPECT_EQ(us->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(1, true, true)->FullName(),
            "Ann Lee");
  EXPECT_EQ(us->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(1, true, true)->FullName(),
            "Ann Lee");
  // And with no controller at all, names are generated.
  GameManager::Inst = nullptr;
  EXPECT_FALSE(
      us->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(1, true, true)->IsCustom);
  RandomGenerator::SetScript(nullptr);
}

TEST_F(CountriesTest, UsTaxRateAveragesTheSlices) {
  // Each slice is taxed at its own rate and the sum is divided by the income. For 50,000 that is
  // 9,325 at 10% = 932.50, the next 28,625 at 15% = 4,293.75 and the last 12,050 at 25% =
  // 3,012.50, together 8,238.75 or about 16.5%. Zero and negative incomes give 0, which also
  // avoids dividing by zero.
  const std::vector<std::pair<float, double>> cases = {
      {9325.0f, 0.10}, {37950.0f, (932.5 + 4293.75) / 37950.0},
      {100.0f, 0.10},  {50000.0f, (932.5 + 4293.75 + 12050 * 0.25) / 50000.0},
      {0.0f, 0.0},     {-500.0f, 0.0},
  };
  for (const auto& [income, rate] : cases) {
    SCOPED_TRACE(income);
    EXPECT_NEAR(PalimorDataHub::GetUSTaxRateForUnadjustedIncome(income), rate, 1e-6);
  }
  // Far above the last bracket the average creeps towards the top rate.
  EXPECT_NEAR(PalimorDataHub::GetUSTaxRateForUnadjustedIncome(1e9f), 0.396, 0.001);
}

TEST_F(CountriesTest, CountryTaxRateScalesByTheTopRateAgainstTheUs) {
  const float us = PalimorDataHub::GetUSTaxRateForUnadjustedIncome(50000);
  // France's top rate is half the American 39.6%, so the average of about 16.5% becomes about
  // 8.2%.
  EXPECT_NEAR(PalimorDataHub::GetTaxRateForUnadjustedIncomeInCountry(50000, Country("fr")), us / 2, 1e-6);
  EXPECT_NEAR(PalimorDataHub::GetTaxRateForUnadjustedIncomeInCountry(50000, Country("us")), us, 1e-6);
  EXPECT_EQ(PalimorDataHub::GetTaxRateForUnadjustedIncomeInCountry(0, Country("fr")), 0.0f);

  // Without a "us" country, or with one of rate 0, the US rate stands unscaled.
  std::string noUs = TestAssets::Fixture("countries.csv");
  const size_t usLine = noUs.find("North America,United States");
  // The count includes the line feed: a row starting at 100 whose line feed is at 180 loses 81
  // characters, and no blank line stays behind.
  noUs.erase(usLine, noUs.find('\n', usLine) + 1 - usLine);
  assets->Set("ENC_countries", noUs);
  PalimorDataHub::UnloadAllSets();
  EXPECT_NEAR(PalimorDataHub::GetTaxRateForUnadjustedIncomeInCountry(50000, Country("fr")), us, 1e-6);
  std::string zeroUs = TestAssets::Fixture("countries.csv");
  // Replaces the five characters of "39.6%". A top rate of 0 can't serve as a divisor, so the
  // scaling has to be skipped.
  zeroUs.replace(zeroUs.find("39.6%"), 5, "0%");
  assets->Set("ENC_countries", zeroUs);
  PalimorDataHub::UnloadAllSets();
  // France is looked up again because the sets were unloaded; the expected rate is a plain number
  // taken before the text was changed.
  EXPECT_NEAR(PalimorDataHub::GetTaxRateForUnadjustedIncomeInCountry(50000, Country("fr")), us, 1e-6);
}

TEST_F(CountriesTest, RandomCountryIsNoneForAnEmptySet) {
  // The first line is taken as the header, so this text holds no country, and both draws must
  // answer null instead of picking from an empty list.
  assets->Set("ENC_countries", "header only\n");
  PalimorDataHub::UnloadAllSets();
  EXPECT_EQ(PalimorDataHub::GetRandomCountry(), nullptr);
  EXPECT_EQ(PalimorDataHub::GetRandomBirthCountryForNewLife(), nullptr);
}

}  // namespace
