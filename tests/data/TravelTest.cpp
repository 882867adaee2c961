// House types, cruises, wedding venues, movies and pastimes: the columns as read, the weighted house
// draw, cruise and venue prices in the current life, movie genres and titles filled for a place.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/CurrentLifeFacts.h"
#include "data/LeisureTypes.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataCruise.h"
#include "data/PalimorDataHouseType.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataMovie.h"
#include "data/PalimorDataWeddingVenue.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "tests/data/DataTestSupport.h"

namespace {

// Fixture that starts with a cost factor of 1, so prices can be compared as plain numbers; the
// tests of the factor set their own. The hero is left to each test, since the cruise price depends
// on where he lives.
class TravelTest : public CatalogueTest {
 protected:
  // The base class has to run first: the line after it writes to the current life.
  void SetUp() override {
    CatalogueTest::SetUp();
    manager._currentLife_->DeterministicCostAdjustmentPercent = 1.0f;
  }

  // The current hero lives in a city of the country.
  void HeroLivesIn(const std::string& code) {
    manager._hero_ = std::make_shared<PalimorSimHero>();
    manager._hero_->PlaceOfResidence = std::make_shared<PalimorSimPlace>();
    manager._hero_->PlaceOfResidence->Country = PalimorDataHub::GetCountryForCountryCode(code);
    // A failed ASSERT leaves only this helper, not the test that called it. It stops a wrong
    // country code from passing as a hero without a country, which is a case of its own below.
    ASSERT_NE(manager._hero_->PlaceOfResidence->Country, nullptr);
  }

  // Only the continent differs between these cruises. The other columns keep their defaults, so a
  // price difference can come from the continent alone.
  static PalimorDataCruise Cruise(const std::string& continent) {
    PalimorDataCruise cruise;
    cruise.Name = "Test";
    cruise.Continent = continent;
    return cruise;
  }
};

TEST_F(TravelTest, CabinPricesBeforeTheFactorOnTheHerosContinentAndElsewhere) {
  HeroLivesIn("us");  // North America
  struct Case {
    int cabin;
    float same;
    float other;
  };
  // Another continent adds 250, 350, 500 or 700 depending on the cabin, so it is no flat
  // surcharge. Cabins outside 0 to 3 cost 0.
  const std::vector<Case> cases = {
      {0, 1210, 1460}, {1, 1550, 1900}, {2, 1880, 2380}, {3, 2740, 3440}, {4, 0, 0}, {-1, 0, 0},
  };
  const PalimorDataCruise home = Cruise("North America");
  const PalimorDataCruise away = Cruise("Europe");
  const PalimorDataCruise lowerCase = Cruise("north america");  // another continent to an exact comparison
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cabin);
    EXPECT_FLOAT_EQ(home.CostWithCabin(c.cabin), c.same);
    EXPECT_FLOAT_EQ(away.CostWithCabin(c.cabin), c.other);
    EXPECT_FLOAT_EQ(lowerCase.CostWithCabin(c.cabin), c.other);
  }
  // The factor applies to the whole price, with the part for another continent included: 3440 *
  // 1.1 = 3784 for the suite.
  manager._currentLife_->DeterministicCostAdjustmentPercent = 1.1f;
  EXPECT_FLOAT_EQ(home.CostWithCabin(CRUISE_CABIN::_INTERIOR), 1210 * 1.1f);
  EXPECT_FLOAT_EQ(away.CostWithCabin(CRUISE_CABIN::_SUITE), 3440 * 1.1f);
}

TEST_F(TravelTest, CabinPriceWithoutAHeroOrALife) {
  // No hero lives anywhere, so every cruise sails another continent; no life has no factor.
  const PalimorDataCruise home = Cruise("North America");
  EXPECT_FLOAT_EQ(home.CostWithCabin(CRUISE_CABIN::_INTERIOR), 1460);
  HeroLivesIn("us");
  // A residence without a country has no continent to match, so the dearer price applies, just as
  // without a hero.
  manager._hero_->PlaceOfResidence->Country = nullptr;
  EXPECT_FLOAT_EQ(home.CostWithCabin(CRUISE_CABIN::_INTERIOR), 1460);
  HeroLivesIn("us");
  // The hero belongs to the manager and not to the life, so the cheaper home price stays and only
  // the factor falls back to 1.
  manager._currentLife_ = nullptr;
  EXPECT_FLOAT_EQ(home.CostWithCabin(CRUISE_CABIN::_INTERIOR), 1210);
  // With no manager there is neither hero nor life: the price for another continent, times 1.
  GameManager::Inst = nullptr;
  EXPECT_FLOAT_EQ(home.CostWithCabin(CRUISE_CABIN::_BALCONY), 2380);
  EXPECT_FLOAT_EQ(CurrentLifeFacts::CostAdjustment(), 1);
}

TEST_F(TravelTest, CruisesAndVenuesAsRead) {
  const auto& cruises = PalimorDataHub::GetAllCruises();
  ASSERT_EQ(cruises.size(), 3u);
  EXPECT_EQ(cruises[1]->Name, "Norwegian Fjords");
  EXPECT_EQ(cruises[1]->Continent, "Europe");
  EXPECT_EQ(cruises[1]->CostScore, 3);
  EXPECT_EQ(cruises[1]->AppealScore, 5);
  EXPECT_EQ(cruises[0]->Description(), "Caribbean Islands Cruise");
  // Equality with the full list means that each cruise comes up for one first draw, in list order,
  // so none is favoured. The venues are held to the same.
  EXPECT_EQ(ForEachFirstDraw([] { return PalimorDataHub::GetRandomCruise(); }), cruises);
  EXPECT_EQ(ForEachFirstDraw([] { return PalimorDataHub::GetRandomWeddingVenue(); }),
            PalimorDataHub::GetAllWeddingVenues());

  // The description is in lower case and takes its article from the first letter, "an old barn"
  // but "a castle". The courthouse gets "the" instead.
  std::map<std::string, std::string> descriptions;
  for (const auto& venue : PalimorDataHub::GetAllWeddingVenues())
    descriptions[venue->Name] = venue->VenueDescription();
  EXPECT_EQ(descriptions, (std::map<std::string, std::string>{{"COURTHOUSE", "the courthouse"},
                                                              {"Old Barn", "an old barn"},
                                                              {"Island Resort", "an island resort"},
                                                              {"Castle", "a castle"},
                                                              {"Palace", "a palace"}}));
}

TEST_F(TravelTest, VenuePriceByCostScoreTimesTheLifesFactor) {
  // The prices before the factor are 50, 250, 1000, 5000 and 15000; score 2 gives 250 * 1.05 =
  // 262.5. Scores outside 1 to 5 cost 0.
  manager._currentLife_->DeterministicCostAdjustmentPercent = 1.05f;
  const std::vector<std::pair<int, float>> cases = {{1, 52.5f}, {2, 262.5f}, {3, 1050}, {4, 5250},
                                                    {5, 15750}, {0, 0},      {6, 0},    {-1, 0}};
  for (const auto& [score, cost] : cases) {
    SCOPED_TRACE(score);
    PalimorDataWeddingVenue venue;
    venue.CostScore = score;
    EXPECT_FLOAT_EQ(venue.Cost(), cost);
  }
}

TEST_F(TravelTest, HouseKindsAreDrawnByCommonnessAndByName) {
  // Counts how many first draws lead to each kind, so the numbers are the weights: an apartment
  // for 6 draws out of 7, a cabin for 1. The mansion has commonness 0 and never comes up.
  std::map<std::string, int> entries;
  for (const auto& type : ForEachFirstDraw([] { return PalimorDataHub::GetRandomHouseType(); })) {
    ASSERT_NE(type, nullptr);
    // Two kinds of one name are one kind with both weights: always the first.
    ++entries[type->Name + " " + type->DescriptorArray.front()];
  }
  EXPECT_EQ(entries, (std::map<std::string, int>{{"apartment cozy", 6}, {"cabin rustic", 1}}));

  const auto& types = PalimorDataHub::GetAllHouseTypes();
  ASSERT_EQ(types.size(), 4u);
  EXPECT_EQ(types[0]->AlternateNameArray, (std::vector<std::string>{"flat", "walk-up"}));
  EXPECT_EQ(types[0]->DescriptorArray, (std::vector<std::string>{"cozy", "sunny"}));
  // A kind without other names holds one empty string, not an empty list, so picking from the list
  // can give an empty name.
  EXPECT_EQ(types[3]->AlternateNameArray, (std::vector<std::string>{""}));
  // The lookup by name ignores commonness, so a kind that is never drawn can still be found.
  const auto mansion = PalimorDataHub::GetHouseTypeForName("mansion");
  ASSERT_NE(mansion, nullptr);
  EXPECT_TRUE(mansion->RequiresHomeAfterName);
  EXPECT_TRUE(mansion->AppreciatesInValue);
  EXPECT_EQ(mansion->MinBedrooms, 5);
  EXPECT_EQ(mansion->MaxBedrooms, 9);
  EXPECT_EQ(mansion->MinBathrooms, 4);
  EXPECT_EQ(mansion->MaxBathrooms, 8);
  EXPECT_EQ(mansion->MinAge, 0);
  EXPECT_EQ(mansion->MaxAge, 120);
  EXPECT_EQ(mansion->PriceScore, 5);
  EXPECT_EQ(mansion->CommonnessScore, 0);
  EXPECT_FALSE(types[0]->RequiresHomeAfterName);
  // Names are compared exactly, capitals included.
  EXPECT_EQ(PalimorDataHub::GetHouseTypeForName("Mansion"), nullptr);
}

TEST_F(TravelTest, GenreNamesAndTheChildrensFilter) {
  const std::vector<std::pair<int, std::string>> names = {
      {0, "Adventure"},       {1, "Childrens"},       {2, "Drama"},    {3, "Fantasy"},
      {4, "Horror"},          {5, "Comedy"},          {6, "Thriller"}, {7, "Documentary"},
      {8, "Romantic Comedy"}, {9, "Science Fiction"}, {10, ""},        {-1, ""},
  };
  for (const auto& [genre, name] : names) {
    SCOPED_TRACE(genre);
    // Genres run from 0 to 9, and a value on either side gives an empty name.
    PalimorDataMovie movie;
    movie.Genre = genre;
    EXPECT_EQ(movie.GenreString(), name);
  }
  std::map<std::string, int> genres;
  for (const auto& movie : PalimorDataHub::GetAllMovies())
    genres[movie->Title] = movie->Genre;
  EXPECT_EQ(genres["Robot Uprising"], MOVIE_GENRE::_SCIFI);
  // An unknown word becomes adventure, which also decides the filter: the movie counts as one for
  // grown-ups below.
  EXPECT_EQ(genres["Mystery Box"], MOVIE_GENRE::_ADVENTURE);  // no such genre word

  std::set<std::string> grownUp;
  for (const auto& movie : ForEachFirstDraw([] { return PalimorDataHub::GetRandomNonChildrenMovie(); }))
    grownUp.insert(movie->Title);
  EXPECT_EQ(grownUp.size(), 5u);
  EXPECT_EQ(grownUp.count("Puppy Parade"), 0u);
  EXPECT_EQ(grownUp.count("Mystery Box"), 1u);
  std::set<std::string> children;
  // The two draws split the movies between them: the title kept out above is the only one offered
  // here.
  for (const auto& movie : ForEachFirstDraw([] { return PalimorDataHub::GetRandomMovieForChildren(); }))
    children.insert(movie->Title);
  EXPECT_EQ(children, (std::set<std::string>{"Puppy Parade"}));
}

TEST_F(TravelTest, TitlesTakeLocalNamesOnePerPlaceholder) {
  PalimorSimPlace place;
  place.Country = PalimorDataHub::GetCountryForCountryCode("us");
  const auto& country = *place.Country;
  // A first name may come from either list, so both are searched.
  auto isFirstName = [&](const std::string& name) {
    return std::count(country.MaleNames.begin(), country.MaleNames.end(), name) +
               std::count(country.FemaleNames.begin(), country.FemaleNames.end(), name) >
           0;
  };
  auto isLastName = [&](const std::string& name) {
    return std::count(country.LastNames.begin(), country.LastNames.end(), name) > 0;
  };
  PalimorDataMovie twice;
  // The same placeholder stands here twice and must get a single name.
  twice.Title = "<first name> <surname> Meets <first name> <surname>";
  PalimorDataMovie two;
  // The plain and the possessive form are different placeholders, so they draw separately.
  two.Title = "<surname> Versus <surname possessive> Revenge";
  PalimorDataMovie firsts;
  firsts.Title = "<first name possessive> Day with <first name>";
  // Two separate draws can give the same surname, so one round proves nothing; it is enough that
  // they differ once in 60.
  bool differed = false;
  for (int i = 0; i < 60; ++i) {
    const std::string title = twice.GetTitleForPlace(place);
    const size_t meets = title.find(" Meets ");
    ASSERT_NE(meets, std::string::npos) << title;
    const std::string name = title.substr(0, meets);
    // 7 is the length of " Meets ", so this compares everything after it with everything before
    // it.
    EXPECT_EQ(title.substr(meets + 7), name);  // one name for both places
    EXPECT_TRUE(isFirstName(name.substr(0, name.find(' ')))) << title;

    const std::string versus = two.GetTitleForPlace(place);
    const size_t at = versus.find(" Versus ");
    const size_t own = versus.find("'s Revenge");
    ASSERT_TRUE(at != std::string::npos && own != std::string::npos) << versus;
    const std::string first = versus.substr(0, at);
    // 8 is the length of " Versus ". In "Smith Versus Jones's Revenge" at is 5 and own is 18, so
    // 18 - 5 - 8 = 5 characters from position 13 give "Jones".
    const std::string second = versus.substr(at + 8, own - at - 8);
    EXPECT_TRUE(isLastName(first) && isLastName(second)) << versus;
    differed = differed || first != second;  // each placeholder draws its own name

    const std::string day = firsts.GetTitleForPlace(place);
    const size_t with = day.find("'s Day with ");
    ASSERT_NE(with, std::string::npos) << day;
    EXPECT_TRUE(isFirstName(day.substr(0, with)) && isFirstName(day.substr(with + 12))) << day;
  }
  EXPECT_TRUE(differed);

  // Without a country there are no name lists to draw from, and the title comes back with its
  // placeholders still in it.
  PalimorSimPlace nowhere;
  EXPECT_EQ(twice.GetTitleForPlace(nowhere), twice.Title);
}

TEST_F(TravelTest, ACustomPersonInATitleGoesByTheWholeName) {
  AddCustomPerson("Zed", "Quill", 1);
  PalimorSimPlace place;
  place.Country = PalimorDataHub::GetCountryForCountryCode("us");
  PalimorDataMovie movie;
  movie.Title = "<first name possessive> Day";
  // Whether the custom person is picked is left to chance, so the loop tries up to 300 times and
  // stops at the first hit. The possessive ending goes after the whole name, not after the first
  // name.
  bool sawCustom = false;
  for (int i = 0; i < 300 && !sawCustom; ++i)
    sawCustom = movie.GetTitleForPlace(place) == "Zed Quill's Day";
  EXPECT_TRUE(sawCustom);
  // Not blocked: a title does not use the name up.
  EXPECT_TRUE(manager._currentLife_->CustomPersonsNameUsedArray.empty());
}

TEST_F(TravelTest, PastimesKeepQuotesAndABlankLineIsAnEmptyPastime) {
  // Each line is taken as it stands: the comma does not split it and the quotes stay. The blank
  // line remains an entry, so the draw below can return an empty pastime.
  EXPECT_EQ(PalimorDataHub::GetAllPastimes(),
            (std::vector<std::string>{"bowling", "\"karaoke, loudly\"", "", "knitting"}));
  EXPECT_EQ(ForEachFirstDraw([] { return PalimorDataHub::GetRandomPastime(); }),
            PalimorDataHub::GetAllPastimes());
}

}  // namespace
