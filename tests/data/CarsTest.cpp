// Car models and parts: the columns as read, lifespans and accident proneness, the weighted model
// and breakdown draws, the colour and type tables, and the accident text.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "data/CarTypes.h"
#include "data/PalimorDataBodyPart.h"
#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataCarPart.h"
#include "data/PalimorDataHub.h"
#include "tests/data/DataTestSupport.h"

namespace {

// Compares what the hub and the model class return with exact expected values. The plain tests
// fill a model by hand or ask for names by number, while those on CarsTest use the catalogue and
// assets inherited from CatalogueTest. Weighted draws are checked by going through the first draw
// values and counting the answers, so a weight shows up as an exact count and not as a rough
// frequency. Where a test swaps asset text, UnloadAllSets must come before the next lookup, so
// that the set is read again from the new text.
class CarsTest : public CatalogueTest {};

// Splits with getline, so "a\nb" and "a\nb\n" both give two lines and empty text gives none.
// Counts taken from the result therefore don't show whether the text ended in a line feed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Scores 1 to 4 have their own lifespans; a score outside them, whether 0, 5 or negative, falls
// back to 25 years.
TEST(CarModelTest, LifespanByLongevity) {
  const std::vector<std::pair<int, int>> cases = {{1, 7},  {2, 10}, {3, 14}, {4, 16},
                                                  {0, 25}, {5, 25}, {-1, 25}};
  for (const auto& [longevity, years] : cases) {
    SCOPED_TRACE(longevity);
    PalimorDataCarModel model;
    model.LongevityScore = longevity;
    EXPECT_EQ(model.LifespanYears(), years);
  }
}

TEST(CarModelTest, AccidentPronenessByTypeAndReliability) {
  struct Case {
    int type;
    int reliability;
    float score;
  };
  // The score is a base for the type times a factor for the reliability, capped at 100. The
  // sedan's base is 40, seen where the reliability is unknown, so 50 at reliability 3 means a
  // factor of 1.25. The hatchback's 96 at factor 1.6 comes from a base of 60. An unknown type has
  // base 0, so no factor can lift it.
  const std::vector<Case> cases = {
      {CAR_TYPE::_CONVERTIBLE, 1, 100},  // 75 x 2.0 = 150, capped
      {CAR_TYPE::_COUPE, 2, 100},        // 70 x 1.6 = 112, capped
      {CAR_TYPE::_HATCHBACK, 2, 96},
      {CAR_TYPE::_SEDAN, 3, 50},
      {CAR_TYPE::_WAGON, 4, 20},
      {CAR_TYPE::_SUV, 5, 7.5f},
      {CAR_TYPE::_MINIVAN, 5, 3.75f},
      {CAR_TYPE::_TRUCK, 1, 10},
      {CAR_TYPE::_SEDAN, 0, 40},  // an unknown reliability leaves the base
      {CAR_TYPE::_SEDAN, 6, 40},
      {0, 1, 0},
      {9, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " reliability " + std::to_string(c.reliability));
    PalimorDataCarModel model;
    model.CarType = c.type;
    model.ReliabilityScore = c.reliability;
    EXPECT_FLOAT_EQ(model.AccidentPronenessScore(), c.score);
  }
}

TEST_F(CarsTest, ModelColumnsAreReadAsTheAssetWritesThem) {
  const auto thirty = PalimorDataHub::GetCarModelForMakeAndModel("Aster", "Thirty");
  ASSERT_NE(thirty, nullptr);
  EXPECT_EQ(thirty->CarType, CAR_TYPE::_SEDAN);
  EXPECT_FLOAT_EQ(thirty->Cost, 30000);  // "$30,000"
  EXPECT_EQ(thirty->DepreciationScore, 2);
  EXPECT_EQ(thirty->ReliabilityScore, 4);
  EXPECT_EQ(thirty->LongevityScore, 1);
  EXPECT_EQ(thirty->CoolScore, 1);
  // Half a dollar above the Thirty must survive the parsing, because the draw weights put the two
  // models in different price bands.
  EXPECT_FLOAT_EQ(PalimorDataHub::GetCarModelForMakeAndModel("Aster", "Thirty Half")->Cost, 30000.5f);
  EXPECT_FLOAT_EQ(PalimorDataHub::GetCarModelForMakeAndModel("Borel", "Breeze")->Cost, 45000);  // "$45000"
  // The type words compare exactly: "suv" is no type and scores 0.
  const auto oddity = PalimorDataHub::GetCarModelForMakeAndModel("Borel", "Oddity");
  EXPECT_EQ(oddity->CarType, 0);
  EXPECT_FLOAT_EQ(oddity->AccidentPronenessScore(), 0);
  EXPECT_EQ(PalimorDataHub::GetCarModelForMakeAndModel("aster", "Thirty"), nullptr);
  // The unmatched type word is read as 0 without being reported as a read problem.
  EXPECT_TRUE(PalimorDataHub::ReadProblems().empty());
}

TEST_F(CarsTest, CheaperModelsStandMoreOftenInTheDraw) {
  std::map<std::string, int> entries;
  // A model turns up once for each first draw value that leads to it, so its count is its weight.
  // The weights below add up to 24, which gives the Thirty 5 chances in 24 and the Hundred Plus 1.
  for (const auto& model : ForEachFirstDraw([] { return PalimorDataHub::GetRandomCarModel(); })) {
    ASSERT_NE(model, nullptr);
    ++entries[model->Model];
  }
  // Upper limits belong to the cheaper band: up to 30,000 weighs 5, up to 45,000 weighs 4, up to
  // 65,000 weighs 3, up to 100,000 weighs 2, and anything dearer 1. The Oddity keeps its weight
  // although its type is 0.
  const std::map<std::string, int> expected = {
      {"Thirty", 5},       // exactly 30,000 belongs to the lowest band
      {"Thirty Half", 4},  // 30,000.5
      {"Breeze", 4},       // exactly 45,000
      {"Roomy", 3},        // exactly 65,000
      {"Hundred", 2},      // exactly 100,000
      {"Hundred Plus", 1}, {"Oddity", 5},
  };
  EXPECT_EQ(entries, expected);
}

TEST_F(CarsTest, ColoursSuitTheBodyType) {
  // Keeps the colours in the order of the draw values, so the comparison with a row also fails
  // when a colour is repeated or moved.
  auto colours = [](int type) {
    std::vector<int> drawn;
    for (int colour : ForEachFirstDraw([type] { return PalimorDataHub::GetRandomColorForCarType(type); }))
      drawn.push_back(colour);
    return drawn;
  };
  const std::vector<int> everyday = {2, 3, 4, 5, 8, 9, 14, 15, 17, 20, 21};
  // The everyday row with 12 and 13 in place of 4 and 5.
  const std::vector<int> sporty = {2, 3, 12, 13, 8, 9, 14, 15, 17, 20, 21};
  const std::vector<int> family = {1, 4, 5, 6, 7, 10, 11, 16, 18, 19, 20, 2, 3};
  const std::vector<std::pair<int, const std::vector<int>*>> cases = {
      {1, &everyday}, {2, &sporty},   {3, &sporty}, {4, &everyday},
      {5, &family},   {6, &everyday}, {7, &family}, {8, &everyday},
  };
  for (const auto& [type, row] : cases) {
    SCOPED_TRACE(PalimorDataHub::GetStringForCarType(type));
    EXPECT_EQ(colours(type), *row);
  }
  // Repeats two of the exclusions through the named constants, which ties the bare numbers in the
  // rows to the colours they mean.
  const auto coupe = colours(CAR_TYPE::_COUPE);
  EXPECT_EQ(std::count(coupe.begin(), coupe.end(), CAR_COLOR::_BEIGE), 0);
  const auto wagon = colours(CAR_TYPE::_WAGON);
  EXPECT_EQ(std::count(wagon.begin(), wagon.end(), CAR_COLOR::_RED), 0);
  for (int type : {0, 9, -3}) {
    SCOPED_TRACE(type);
    int colour = 0;
    // An unknown type must return white without using up a random number, so the draws that follow
    // are not shifted.
    EXPECT_EQ(DrawsMadeBy([&] { colour = PalimorDataHub::GetRandomColorForCarType(type); }), 0);
    EXPECT_EQ(colour, CAR_COLOR::_WHITE);
  }
}

TEST(CarNamesTest, ColourAndTypeNames) {
  // Colours run from 1 to 21 and types from 1 to 8; the numbers just outside both ranges give an
  // empty name.
  const std::vector<std::pair<int, std::string>> colours = {
      {1, "Beige"}, {8, "Gray"}, {16, "Seafoam"}, {19, "Turquoise"}, {21, "Yellow"}, {0, ""}, {22, ""}};
  for (const auto& [colour, name] : colours) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(PalimorDataHub::GetStringForCarColor(colour), name);
  }
  const std::vector<std::pair<int, std::string>> types = {
      {1, "Hatchback"}, {3, "Convertible"}, {6, "SUV"}, {8, "Truck"}, {0, ""}, {9, ""}};
  for (const auto& [type, name] : types) {
    SCOPED_TRACE(type);
    EXPECT_EQ(PalimorDataHub::GetStringForCarType(type), name);
  }
}

TEST_F(CarsTest, AccidentLinesNameDifferentPartsOfTheVictimWithDifferentVerbs) {
  for (int gender : {0, 1}) {
    // The parts and verbs are really drawn here, so many rounds are needed to give a repeated part
    // or a wrong gender the chance to show.
    for (int round = 0; round < 40; ++round) {
      SCOPED_TRACE("gender " + std::to_string(gender) + " round " + std::to_string(round));
      const auto lines = Lines(PalimorDataHub::GetAccidentStringWithSentencesAndGenderVictim(3, gender));
      ASSERT_EQ(lines.size(), 3u);
      std::set<std::string> parts;
      std::set<std::string> verbs;
      for (const auto& line : lines) {
        const std::string prefix = "<pronoun> ";
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        const size_t is = line.find(" is ");
        ASSERT_NE(is, std::string::npos) << line;
        ASSERT_EQ(line.back(), '.');
        const std::string part = line.substr(prefix.size(), is - prefix.size());
        // Skips the four characters of " is " and drops the final full stop, hence the 5. In
        // "<pronoun> nose is cut." the " is " stands at 14 and the length is 22, so the verb
        // starts at 18 and has 22 - 14 - 5 = 3 letters.
        const std::string verb = line.substr(is + 4, line.size() - is - 5);
        parts.insert(part);
        verbs.insert(verb);
        const auto record = PalimorDataHub::GetBodyPartForString(part);
        ASSERT_NE(record, nullptr) << part;
        EXPECT_TRUE(record->AssaultPossible);
        // A part of gender 2 fits victims of either gender.
        EXPECT_TRUE(record->Gender == gender || record->Gender == 2) << part;
        const auto& all = PalimorDataHub::AccidentVerbs();
        EXPECT_NE(std::find(all.begin(), all.end(), verb), all.end()) << verb;
      }
      // Sets swallow duplicates, so a size of 3 proves that no part or verb was used twice.
      EXPECT_EQ(parts.size(), 3u);
      EXPECT_EQ(verbs.size(), 3u);
    }
  }
  EXPECT_EQ(PalimorDataHub::GetAccidentStringWithSentencesAndGenderVictim(0, 1), "");
  EXPECT_EQ(PalimorDataHub::GetAccidentStringWithSentencesAndGenderVictim(-2, 1), "");
}

TEST_F(CarsTest, AccidentTextStopsWhenTheFittingPartsRunOut) {
  // A man can be hurt in three places of the pinned set (nose, shin, testicle): a fourth line
  // would draw for ever.
  const auto lines = Lines(PalimorDataHub::GetAccidentStringWithSentencesAndGenderVictim(5, 0));
  EXPECT_EQ(lines.size(), 3u);
  // With 27 verbs for five requested lines, it is the parts that run out and not the verbs.
  EXPECT_EQ(PalimorDataHub::AccidentVerbs().size(), 27u);
}

TEST_F(CarsTest, PartRecordsSpanLinesAndATrailingLineFeedAddsNoPart) {
  const auto& parts = PalimorDataHub::GetAllCarParts();
  ASSERT_EQ(parts.size(), 3u);
  const auto battery = PalimorDataHub::GetCarPartForName("battery");
  ASSERT_NE(battery, nullptr);
  EXPECT_EQ(battery->BrokenTerms, (std::vector<std::string>{"dead", "flat", "drained"}));
  EXPECT_EQ(battery->OptionalDescriptions,
            (std::vector<std::string>{"The car would not start this morning.",
                                      "The dashboard lights flickered and died.",
                                      "A jump start got you home, barely."}));
  EXPECT_EQ(battery->NumParts, 1);
  EXPECT_FLOAT_EQ(battery->BaseCost, 150);
  EXPECT_EQ(battery->BreakCommonnessScore, 3);
  const auto muffler = PalimorDataHub::GetCarPartForName("muffler");
  EXPECT_TRUE(muffler->OptionalDescriptions.empty());
  // The tire holds one empty term, not an empty list as with the muffler's descriptions, so
  // checking BrokenTerms for emptiness doesn't reveal a part without wording.
  EXPECT_EQ(PalimorDataHub::GetCarPartForName("tire")->BrokenTerms, (std::vector<std::string>{""}));
  EXPECT_EQ(PalimorDataHub::GetCarPartForName("Battery"), nullptr);
  EXPECT_TRUE(PalimorDataHub::ReadProblems().empty());

  // Blank records at the end or between records make no part either.
  const std::string header = "Name,NumParts,BaseCost,BreakCommonnessScore,BrokenTerms,OptionalDescriptions\n";
  // Covers an extra empty line, a Windows line ending, and a blank record before the part with one
  // of spaces after it.
  for (const std::string& text : {header + "belt,1,80,2,worn,\n\n", header + "belt,1,80,2,worn,\r\n",
                                  header + "\nbelt,1,80,2,worn,\n  \n"}) {
    SCOPED_TRACE(text);
    PalimorDataHub::UnloadAllSets();
    assets->Set("vrk_car-parts", text);
    ASSERT_EQ(PalimorDataHub::GetAllCarParts().size(), 1u);
    EXPECT_EQ(PalimorDataHub::GetAllCarParts().front()->Name, "belt");
    EXPECT_TRUE(PalimorDataHub::ReadProblems().empty());
  }
}

TEST_F(CarsTest, BreakdownsAreDrawnByCommonness) {
  std::map<std::string, int> entries;
  // The battery's 3 and the tire's 1 make four draw values, so the battery breaks in three cases
  // out of four.
  for (const auto& part : ForEachFirstDraw([] { return PalimorDataHub::GetRandomCarPartToBreak(); })) {
    ASSERT_NE(part, nullptr);
    ++entries[part->Name];
  }
  // The muffler's commonness of 0 never breaks it.
  EXPECT_EQ(entries, (std::map<std::string, int>{{"battery", 3}, {"tire", 1}}));

  // With only a zero and a negative commonness there is nothing to draw from, and the answer is
  // null instead of a part.
  assets->Set("vrk_car-parts",
              "Name,NumParts,BaseCost,BreakCommonnessScore,BrokenTerms,OptionalDescriptions\n"
              "muffler,1,200,0,loud,\nexhaust,1,200,-2,loud,");
  PalimorDataHub::UnloadAllSets();
  EXPECT_EQ(PalimorDataHub::GetRandomCarPartToBreak(), nullptr);
}

}  // namespace
