// The world's year and its wars: stages and their lines, the gates of a new war and of the news, one
// news line per template and life, the sides of a war told apart by country code (also in a life
// written to the save file and read back), the war's text filled in one pass, and the data faults.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PalimorSimWar.h"
#include "model/PalimorSimWorld.h"
#include "save/LifeSaveFile.h"
#include "shell/CustomPerson.h"
#include "tests/model/DrawsByRange.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/ExpectPlatformErrors.h"

namespace {

// The columns stand in the order in which CountryLine writes its values, so a column added,
// dropped or moved here needs the same change there.
const std::string kCountryHeader =
    "Continent,Name,Code,DefiniteArticle,Demonym,ReversesNames,Cities,Religion,Disasters,TravelAppeal,"
    "Volatility,Strictness,Population,PriceOfCoke,LifeExpectancyMale,LifeExpectancyFemale,"
    "RetirementAgeMale,RetirementAgeFemale,DrivingAge,SchoolLeavingAge,Hdi,TopTaxRate,DeathPenalty,"
    "Prostitution\n";

// One catalogue line of a country with one city.
std::string CountryLine(const std::string& continent, const std::string& name, const std::string& code,
                        bool article, const std::string& city, const std::string& disasters = "") {
  // What is not passed in is the same for every country. An empty disasters argument still leaves
  // both of its commas, so the values after it stay under their headings.
  return continent + "," + name + "," + code + "," + (article ? "yes" : "no") + ",Demonym,no," + city +
         ",None," + disasters + ",5,1,2,1000,$1.00,70,80,65,65,16,16,0.9,30%,no,no\n";
}

// The tests that play a year script its random draws by their bounds, the upper one excluded: (0,
// 10) begins a war, (0, 4) moves it on, (0, 3) ends a new one at once, (0, 150) brings rare news
// and (0, 5) common news. In each of these 0 is the hit. The same bounds can serve another draw,
// as (0, 3) also does when a war's second side is on another continent.
class WorldAndWarTest : public ModelTest {
 protected:
  // The countries have to be pinned before LiveIn looks up "aa" among them.
  void SetUp() override {
    ModelTest::SetUp();
    // Three countries of one continent; the hero lives in the first.
    PinCountries(CountryLine("Alpha", "Homeland", "aa", false, "Home City") +
                 CountryLine("Alpha", "Bland", "bb", true, "Bee Town", "Flood") +
                 CountryLine("Alpha", "Cland", "cc", false, "Sea Town"));
    PinAsset("ENC_war-scenarios",
             "Stage,Scenario\n1,Stage one: <country> against <country2>.\n2,Stage two.\n3,Stage three.\n"
             "4,Stage four.\n");
    // A type is either "All", "All-Rare" or the name of a disaster, which is matched with the
    // Disasters column of the countries. Here only Bland has "Flood".
    PinAsset("ENC_news-events",
             "Type,Scenario\nAll,Common news from <country>.\nAll-Rare,Rare news from <country>.\n"
             "Flood,Floods in <country>.\n");
    Life()->LifeLog = std::make_shared<PalimorLifeLog>();
    Life()->World = std::make_shared<PalimorSimWorld>();
    LiveIn("aa");
  }

  // Replaces the whole catalogue, and pins the names with it. The names are keyed by country code
  // and differ from row to row, so a drawn name shows its country: Homer can only come from aa.
  void PinCountries(const std::string& lines) {
    PinAsset("ENC_countries", kCountryHeader + lines);
    PinAsset("ENC_names",
             "Code,MaleNames,FemaleNames,LastNames\naa,Hal,Hanna,Homer\nbb,Al,Bea,Bee\ncc,Cy,Cat,Sea\n"
             "dd,Dan,Di,Dee\nee,Ed,Em,Eel\nff,Fred,Flo,Fay\n");
  }

  // The hero lives in a copy of the catalogue's country, as after a save and a load.
  void LiveIn(const std::string& code) {
    // A failed ASSERT in this helper returns from the helper only; the test that called it runs
    // on.
    const auto country = PalimorDataHub::GetCountryForCountryCode(code);
    ASSERT_TRUE(country);
    // The copy has the catalogue's code but is another object, so code that compared pointers
    // would not recognise the hero's country.
    hero->PlaceOfResidence = Place(std::make_shared<PalimorDataCountry>(*country), country->Cities.front());
  }

  // Fills a war by hand instead of letting the constructor draw it, so sides and leaders are known
  // and no scripted draw is used up. The age of 3 shows as "3-year" in the war's text and becomes
  // 4 after one more year.
  std::shared_ptr<PalimorSimWar> WarOf(const std::string& codeA, const std::string& codeB, int stage) {
    auto war = std::make_shared<PalimorSimWar>();
    war->BelligerentCountryA = PalimorDataHub::GetCountryForCountryCode(codeA);
    war->BelligerentCountryB = PalimorDataHub::GetCountryForCountryCode(codeB);
    war->BelligerentLeaderA = std::make_shared<PalimorSimPersonName>("Al", "Bee", false);
    war->BelligerentLeaderB = std::make_shared<PalimorSimPersonName>("Cy", "Sea", false);
    war->Stage = stage;
    war->Age = 3;
    return war;
  }

  std::vector<std::string> LoggedLines() const {
    std::vector<std::string> lines;
    for (const std::string_view line : Life()->LifeLog->EntireLogHistory) {
      // Blank entries are dropped so that the tests compare text only. A test that cares about
      // blank lines reads EntireLogHistory itself.
      if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
  }

  PalimorSimWorld& World() { return *Life()->World; }
};

TEST_F(WorldAndWarTest, AWarMovesOnOneStageInFourYearsAndEndsThroughTheClosingStagesInOneStep) {
  struct Case {
    const char* what;
    int stage, move;
    std::vector<std::string> lines;
    bool ends;
  };
  // Of the four values of the (0, 4) draw only 0 moves the war, so 1 and 3 both leave the stage as
  // it is. From stage 1 a 0 leads to stage 2 and its line. From stage 2 it runs through 3 and 4 in
  // the same year, writes both lines and ends the war.
  const Case cases[] = {
      {"stays", 1, 1, {}, false},
      {"escalates", 1, 0, {"Stage two."}, false},
      {"stays escalated", 2, 3, {}, false},
      {"closes", 2, 0, {"Stage three.", "Stage four."}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Life()->LifeLog = std::make_shared<PalimorLifeLog>();
    Life()->AgeAtLastWarEnd = 0;
    Life()->AgeAtLastNewsEvent = 0;
    const auto war = WarOf("bb", "cc", c.stage);
    World().War = war;
    DrawsByRange draws;
    // At age 30 with a news marker of 0 and both news draws set to hit, the war is the only thing
    // left that can hold the news back.
    draws.Answer(0, 4, c.move).Always(0, 150, 0).Always(0, 5, 0);  // news would come if it could
    World().IncrementAge();
    EXPECT_EQ(war->Age, 4);
    EXPECT_EQ(LoggedLines(), c.lines) << "no news line in a year of war, nor in the year it ends";
    if (c.ends) {
      EXPECT_FALSE(World().War);
      // The world lets go of the war, but the test's own pointer keeps it alive, so its last stage
      // can still be read.
      EXPECT_EQ(war->Stage, 4);
      // The marker holds the hero's age, which is 30 in this fixture, not a calendar year.
      EXPECT_EQ(Life()->AgeAtLastWarEnd, 30);
    } else {
      EXPECT_EQ(World().War, war);
      EXPECT_EQ(war->Stage, c.stage + (c.move == 0 ? 1 : 0));
      EXPECT_EQ(Life()->AgeAtLastWarEnd, 0);
    }
    EXPECT_TRUE(Life()->NewsEventStringArray.empty());
  }
}

TEST_F(WorldAndWarTest, ANewWarWaitsFiveYearsAfterTheLastAndMayEndInItsFirstYear) {
  struct Case {
    const char* what;
    int lastWarEnd, begin, endAtOnce;
    bool begins, endsAtOnce;
  };
  // More than five years must lie between the wars: 30 - 25 = 5 is too soon, 30 - 24 = 6 is
  // enough. A marker of 0 means that there was no war yet and leaves only the draw to decide.
  const Case cases[] = {
      {"no war yet", 0, 0, 1, true, false},
      {"no war yet, no luck", 0, 1, 1, false, false},
      {"five years after the last", 25, 0, 1, false, false},
      {"six years after the last", 24, 0, 1, true, false},
      {"ends in its first year", 0, 0, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Life()->LifeLog = std::make_shared<PalimorLifeLog>();
    Life()->AgeAtLastWarEnd = c.lastWarEnd;
    World().War = nullptr;
    DrawsByRange draws;
    // All countries of the fixture share a continent, so choosing the sides tosses no (0, 3) coin,
    // and the first draw with these bounds is the one that decides whether the new war ends at
    // once.
    draws.Answer(0, 10, c.begin).Answer(0, 3, c.endAtOnce).Always(0, 150, 1).Always(0, 5, 1);
    World().IncrementAge();
    const auto lines = LoggedLines();
    if (!c.begins) {
      EXPECT_FALSE(World().War);
      EXPECT_TRUE(lines.empty());
      continue;
    }
    // A war that ends in the year it began writes no closing lines, unlike one that closes from
    // stage 2.
    ASSERT_EQ(lines.size(), 1u) << "only the first stage's line";
    EXPECT_EQ(lines[0].rfind("Stage one: ", 0), 0u) << lines[0];
    if (c.endsAtOnce) {
      EXPECT_FALSE(World().War);
      EXPECT_EQ(Life()->AgeAtLastWarEnd, 30);
    } else {
      ASSERT_TRUE(World().War);
      EXPECT_EQ(World().War->Stage, 1);
      // The year in which a war begins does not count towards its age.
      EXPECT_EQ(World().War->Age, 0);
      EXPECT_EQ(Life()->AgeAtLastWarEnd, c.lastWarEnd);
    }
  }
}

TEST_F(WorldAndWarTest, AWarThatEndsAtHeroAgeZeroLeavesTheGateOpen) {
  // The end of a war is stored as the hero's age, so an end at age 0 stores the same 0 that stands
  // for no war yet.
  hero->Age = 0;
  {
    DrawsByRange draws;  // begins and ends at once
    World().IncrementAge();
  }
  EXPECT_FALSE(World().War);
  EXPECT_EQ(Life()->AgeAtLastWarEnd, 0);
  EXPECT_EQ(LoggedLines().size(), 1u);

  hero->Age = 1;
  DrawsByRange draws;
  // The draw to begin keeps its lowest value, a hit, while this answer stops the second war from
  // ending at once, so that it can be seen below.
  draws.Answer(0, 3, 1);
  World().IncrementAge();
  EXPECT_TRUE(World().War) << "a war-end marker of 0 reads as no war yet";
}

TEST_F(WorldAndWarTest, NewsComesInPeaceAtMostEveryThirdYearAndNeverInTheYearAWarEnded) {
  struct Case {
    const char* what;
    int heroAge, lastWarEnd, lastNews;
    bool news;
  };
  // After news at 10, the ages 11 and 12 are too soon and 13 is the first that gives news again. A
  // small child does not wait that long: news at 1 may be followed by news at 2. In the last case
  // the news marker would allow a line, but the war that ended at 20 blocks it.
  const Case cases[] = {
      {"the first year of a life", 0, 0, 0, false},        {"the year after birth", 1, 0, 0, true},
      {"a small child, a year after news", 2, 0, 1, true}, {"a year after news", 11, 0, 10, false},
      {"two years after news", 12, 0, 10, false},          {"three years after news", 13, 0, 10, true},
      {"the year a war ended", 20, 20, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Life()->LifeLog = std::make_shared<PalimorLifeLog>();
    // A template told in an earlier case would otherwise be withheld in the later ones.
    Life()->NewsEventStringArray.clear();
    hero->Age = c.heroAge;
    Life()->AgeAtLastWarEnd = c.lastWarEnd;
    Life()->AgeAtLastNewsEvent = c.lastNews;
    DrawsByRange draws;
    draws.Always(0, 10, 1).Always(0, 150, 1).Always(0, 5, 0);  // no war; common news when allowed
    World().IncrementAge();
    if (c.news) {
      // An "All" event may name the hero's own country.
      EXPECT_EQ(LoggedLines(), std::vector<std::string>{"Common news from Homeland."});
      // The template is kept as written, with its placeholder unfilled, so a repeat is recognised
      // whichever country it would name.
      EXPECT_EQ(Life()->NewsEventStringArray, std::vector<std::string>{"Common news from <country>."});
      EXPECT_EQ(Life()->AgeAtLastNewsEvent, c.heroAge);
    } else {
      EXPECT_TRUE(LoggedLines().empty());
      EXPECT_EQ(Life()->AgeAtLastNewsEvent, c.lastNews);
    }
  }
}

TEST_F(WorldAndWarTest, TheNewsKindDecidesTheEventAndTheCountry) {
  struct Case {
    const char* what;
    int rare, common, event;
    const char* line;  // empty: none
  };
  // A hit on the rare draw is enough, even when the common draw misses. The event draw (0, 2)
  // chooses between the two templates that are not rare: 0 is "All" and 1 is "Flood". The flood
  // goes to Bland, whose article flag turns the name into "the Bland".
  const Case cases[] = {
      {"rare", 0, 1, 0, "Rare news from Homeland."},
      {"common", 1, 0, 0, "Common news from Homeland."},
      {"a disaster, in a country that has it", 1, 0, 1, "Floods in the Bland."},
      {"no news", 1, 1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Life()->LifeLog = std::make_shared<PalimorLifeLog>();
    Life()->NewsEventStringArray.clear();
    Life()->AgeAtLastNewsEvent = 0;
    DrawsByRange draws;
    draws.Always(0, 10, 1).Answer(0, 150, c.rare).Answer(0, 5, c.common).Answer(0, 2, c.event);
    World().IncrementAge();
    const std::vector<std::string> expected =
        *c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{};
    EXPECT_EQ(LoggedLines(), expected);
  }
}

TEST_F(WorldAndWarTest, ANewsTemplateComesOncePerLifeAndSetsTheNewsCategoryAfterItsLine) {
  auto& log = *Life()->LifeLog;
  log.LifeLogCategory = PalimorLifeLog::Push;
  log.PreviousLifeLogCategory = PalimorLifeLog::Push;
  {
    DrawsByRange draws;
    draws.Always(0, 10, 1).Always(0, 150, 1).Always(0, 5, 0);
    World().IncrementAge();
  }
  // Written while the category was still the year's: no blank line before it.
  EXPECT_EQ(log.EntireLogHistory, LifeLogHistory{"Common news from Homeland."});
  EXPECT_EQ(log.LifeLogCategory, PalimorLifeLog::News);

  // Ten years after the news at 30 the wait is long over, so only the used template can stop a
  // second line.
  hero->Age = 40;
  DrawsByRange draws;
  draws.Always(0, 10, 1).Always(0, 150, 1).Always(0, 5, 0);
  World().IncrementAge();
  EXPECT_EQ(LoggedLines().size(), 1u) << "the same template drawn again gives no news";
  // The marker stays at 30: a repeat that gives no news does not start a new wait.
  EXPECT_EQ(Life()->AgeAtLastNewsEvent, 30);
  EXPECT_EQ(draws.Count(0, 150), 1) << "and no second draw";
}

TEST_F(WorldAndWarTest, ADisasterNoCountryHasIsReportedAndGivesNoNews) {
  // Without an "All" row the quake is the only common template, so a hit on the common draw must
  // land on it, and no pinned country lists that disaster.
  PinAsset("ENC_news-events", "Type,Scenario\nAll-Rare,Rare news.\nQuake,A quake hit <country>.\n");
  kestrum::ExpectPlatformErrors expected;
  DrawsByRange draws;
  draws.Always(0, 10, 1).Always(0, 150, 1).Always(0, 5, 0);
  World().IncrementAge();
  EXPECT_TRUE(LoggedLines().empty());
  EXPECT_TRUE(Life()->NewsEventStringArray.empty());
  EXPECT_EQ(expected.Errors().size(), 1u);
}

TEST_F(WorldAndWarTest, NeitherSideOfANewWarIsTheHerosCountryAndTheTwoDifferByCode) {
  // The hero's country is a copy of the catalogue's record, as in a life read from the save file.
  for (int seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    kestrum::RandomGenerator::SeedAll(static_cast<uint64_t>(seed));
    // This constructor draws both countries and their leaders itself, unlike the default one that
    // WarOf uses.
    const PalimorSimWar war(false);
    ASSERT_TRUE(war.BelligerentCountryA);
    ASSERT_TRUE(war.BelligerentCountryB);
    EXPECT_NE(war.BelligerentCountryA->Code, "aa");
    EXPECT_NE(war.BelligerentCountryB->Code, "aa");
    EXPECT_NE(war.BelligerentCountryA->Code, war.BelligerentCountryB->Code);
    ASSERT_TRUE(war.BelligerentLeaderA);
    ASSERT_TRUE(war.BelligerentLeaderB);
    EXPECT_FALSE(war.BelligerentLeaderA->IsCustom);
    EXPECT_EQ(war.Stage, 1);
    EXPECT_EQ(war.Age, 0);
  }
}

TEST_F(WorldAndWarTest, ASecondSideFromAnotherContinentPassesOneTryInThree) {
  // Without the hero's country five are left, so side A is drawn with (0, 5), where 0 is Bland.
  // The four that remain are all in Gamma, so each candidate for side B has to pass a coin.
  PinCountries(CountryLine("Alpha", "Homeland", "aa", false, "Home City") +
               CountryLine("Alpha", "Bland", "bb", false, "Bee Town") +
               CountryLine("Gamma", "Dland", "dd", false, "Dee Town") +
               CountryLine("Gamma", "Eland", "ee", false, "Eel Town") +
               CountryLine("Gamma", "Fland", "ff", false, "Fay Town") +
               CountryLine("Gamma", "Gland", "gg", false, "Gee Town"));
  LiveIn("aa");
  struct Case {
    const char* what;
    std::vector<int> coins;  // then every coin fails
    int tries;               // 0: the bound
  };
  // With coins 1, 2, 0 the first two candidates fail and the third passes, which makes three
  // tosses. When no coin passes, the tries stop at a bound and the last candidate is taken all the
  // same, so a war still gets its second side.
  const Case cases[] = {
      {"at the first try", {0}, 1},
      {"at the third try", {1, 2, 0}, 3},
      {"never, so the last draw stands", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawsByRange draws;
    draws.Answer(0, 5, 0).Always(0, 3, 1);  // side A: Bland, the only other country of Alpha
    // The last argument numbers the toss being answered, and these answers go before the standing
    // 1 set above.
    for (size_t i = 0; i < c.coins.size(); ++i)
      draws.Answer(0, 3, c.coins[i], static_cast<int>(i));
    const PalimorSimWar war(false);
    ASSERT_TRUE(war.BelligerentCountryA);
    EXPECT_EQ(war.BelligerentCountryA->Code, "bb");
    ASSERT_TRUE(war.BelligerentCountryB);
    EXPECT_EQ(war.BelligerentCountryB->Continent, "Gamma");
    if (c.tries > 0) {
      EXPECT_EQ(draws.Count(0, 3), c.tries);
    } else {
      // The bound itself is not fixed by this test, only that it allows more than three tries.
      EXPECT_GT(draws.Count(0, 3), 3);
    }
  }
}

TEST_F(WorldAndWarTest, ASecondSideOnTheSameContinentNeedsNoCoin) {
  DrawsByRange draws;
  const PalimorSimWar war(false);
  ASSERT_TRUE(war.BelligerentCountryB);
  EXPECT_EQ(draws.Count(0, 3), 0);
}

TEST_F(WorldAndWarTest, ACatalogueWithoutTwoOtherCountriesIsReportedAndTheWorldStaysAtPeace) {
  PinCountries(CountryLine("Alpha", "Homeland", "aa", false, "Home City") +
               CountryLine("Alpha", "Bland", "bb", false, "Bee Town"));
  LiveIn("aa");
  kestrum::ExpectPlatformErrors expected;
  // The (0, 10) draw is left at its lowest value, which would begin a war. With only Bland left
  // beside the hero's country there is no second side, so the attempt must end in one reported
  // error and no war.
  DrawsByRange draws;
  draws.Always(0, 150, 1).Always(0, 5, 1);  // the war begins if it can; no news
  World().IncrementAge();
  EXPECT_FALSE(World().War);
  EXPECT_TRUE(LoggedLines().empty());
  EXPECT_EQ(expected.Errors().size(), 1u);
}

TEST_F(WorldAndWarTest, TheWarsTextIsFilledInOnePass) {
  PinAsset("ENC_war-scenarios",
           "Stage,Scenario\n1,\"<country> <city> <country possessive> <full name> vs <country2> "
           "<country2 possessive> <full name2>; <country3> <full name3>; <age> war; <num1000-2000> "
           "<rose/fell> <decnum1-2> <plain>.\"\n");
  // A player's custom person whose name looks like placeholders.
  auto custom = std::make_shared<CustomPerson>();
  custom->FirstName = "<country>";
  custom->LastName = "<num5-6>";
  manager.CustomPersonArray.push_back(custom);
  const auto war = WarOf("bb", "cc", 1);
  struct Case {
    DrawsByRange::Others draws;
    const char* text;
  };
  // The lowest draws make Bland the first side, the top ones Cland, and leader and city change
  // with it. The custom name keeps its angle brackets, which shows that inserted text is not
  // searched again for placeholders. Number ranges include both ends, 1,000 and 2,000, and an
  // unknown placeholder such as <plain> only loses its brackets.
  const Case cases[] = {
      {DrawsByRange::Others::AtMinimum,
       "The Bland Bee Town the Bland's Al Bee vs Cland Cland's Cy Sea; Homeland <country> <num5-6>; 3-year "
       "war; 1,000 rose decnum1-2 plain."},
      {DrawsByRange::Others::AtTop,
       "Cland Sea Town Cland's Cy Sea vs the Bland the Bland's Al Bee; Homeland Hanna Homer; 3-year war; "
       "2,000 fell decnum1-2 plain."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DrawsByRange draws(c.draws);
    EXPECT_EQ(war->GetStringForStage(), c.text);
  }
}

TEST_F(WorldAndWarTest, InALifeReadBackFromTheSaveFileTheSidesAreStillToldApartByCode) {
  hero->PlaceOfResidence = Place(PalimorDataHub::GetCountryForCountryCode("aa"), "Home City");
  World().War = WarOf("bb", "cc", 1);
  const auto loaded = LifeSaveFile::Decode(LifeSaveFile::Encode(Life()));
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(loaded->World);
  ASSERT_TRUE(loaded->World->War);
  // The checks that follow make sure that the manager now gives the decoded hero; with the old one
  // the rest would prove nothing about a loaded life.
  manager._currentLife_ = loaded;
  const auto& loadedHero = manager._hero_;
  ASSERT_TRUE(loadedHero);
  ASSERT_NE(loadedHero.get(), hero.get());
  // The loaded country must be an object of its own, or comparing pointers would pass this test as
  // well.
  ASSERT_NE(loadedHero->PlaceOfResidence->Country, PalimorDataHub::GetCountryForCountryCode("aa"));

  // The third country of the loaded war is none of its own copies of the sides.
  PinAsset("ENC_war-scenarios", "Stage,Scenario\n1,<country3> watched.\n");
  // Bland and Cland are the sides, which leaves Homeland. Were the sides compared by pointer, the
  // catalogue's Bland and Cland would count as third countries too; trying both the lowest and the
  // top draw keeps a lucky pick from hiding that.
  for (const auto others : {DrawsByRange::Others::AtMinimum, DrawsByRange::Others::AtTop}) {
    DrawsByRange draws(others);
    EXPECT_EQ(loaded->World->War->GetStringForStage(), "Homeland watched.");
  }
  // A new war leaves out the loaded hero's own copy of its country.
  for (const auto others : {DrawsByRange::Others::AtMinimum, DrawsByRange::Others::AtTop}) {
    DrawsByRange draws(others);
    const PalimorSimWar war(false);
    ASSERT_TRUE(war.BelligerentCountryA);
    ASSERT_TRUE(war.BelligerentCountryB);
    // A set, because which country becomes side A depends on the draws.
    EXPECT_EQ((std::set<std::string>{war.BelligerentCountryA->Code, war.BelligerentCountryB->Code}),
              (std::set<std::string>{"bb", "cc"}));
  }
}

}  // namespace
