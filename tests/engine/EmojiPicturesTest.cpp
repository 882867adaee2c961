// The authored picture list against the picture tables: every index a table can return has a
// picture, the flags spell their country codes, and the car colours can be told apart.
#include "shell/EmojiPictures.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/PalimorEmojiHub.h"

namespace {

using Hub = PalimorEmojiHub;

// Code points of a UTF-8 text; empty when the text is not well-formed UTF-8.
std::u32string CodePoints(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The top bits of the first byte tell how many bytes the character has. A byte that can't
    // start a character, such as a continuation byte, gets 0 and is turned down below, as is a
    // character cut short by the end of the text.
    const int length = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) return {};
    // The shift leaves just the payload bits of the first byte: 0x1F for two bytes, 0x0F for three
    // and 0x07 for four. Each further byte adds six bits. F0 9F 9A 97 goes from 0 to 0x1F, then
    // 0x7DA and finally 0x1F697, the car.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) return {};
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

bool IsRegionalIndicator(char32_t c) {
  // The 26 regional indicators stand for the letters A to Z in order, and two of them together
  // make a flag.
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// Every index any lookup can return, defaults included.
std::set<int> EveryReturnableIndex() {
  std::set<int> indexes;
  // A generic lambda, because the tables hold different entry types that have only the Index
  // member in common here.
  auto add = [&](auto table) {
    for (const auto& entry : table) {
      // This value is not looked up in the picture list, so it must not reach the range checks of
      // the caller.
      if (entry.Index != Hub::kHeroPersonIndex) indexes.insert(entry.Index);
    }
  };
  add(Hub::PlasticSurgeryKeys());
  add(Hub::MilitaryBranchKeys());
  add(Hub::SchoolTypeKeys());
  add(Hub::AlternativeDoctorKeys());
  add(Hub::FoodKeys());
  add(Hub::AnimalKeys());
  add(Hub::DiseaseTypeKeys());
  add(Hub::DiseaseSeriousnessDefaults());
  add(Hub::CareerKeys());
  add(Hub::CountryCodeKeys());
  add(Hub::HouseValueBands());
  add(Hub::DrugKeys());
  add(Hub::OccupationLabelKeys());
  add(Hub::ScenarioClassKeys());
  // An age band holds two indexes, one for each gender, and has to be added by hand.
  for (const Hub::AgeBand& band : Hub::PersonAgeBands())
    indexes.insert({band.Male, band.Female});
  // The range reaches past the colours 1 to 21 at both ends, so the answer for a colour that
  // doesn't exist is collected too.
  for (int color = -1; color <= 23; ++color)
    indexes.insert(Hub::EmojiForCarColor(color));
  // These are answers given outside the table rows, so walking the tables would miss them. A new
  // default has to be added here as well, or its picture goes unchecked.
  indexes.insert({Hub::kDeadPersonIndex, Hub::kOtherGenderIndex, Hub::kPlasticSurgeryDefault,
                  Hub::kMilitaryBranchDefault, Hub::kSchoolTypeDefault, Hub::kAlternativeDoctorDefault,
                  Hub::kCruiseIndex, Hub::kVacationIndex, Hub::kFoodDefault, Hub::kAnimalDefault,
                  Hub::kDiseaseSeriousnessFallback, Hub::kCareerDefault, Hub::kCountryDefault,
                  Hub::kCarColorDefault, Hub::kHouseLowestBandIndex, Hub::kDrugDefault,
                  Hub::kOccupationDefault, Hub::kScenarioClassDefault});
  return indexes;
}

TEST(EmojiPicturesTest, EveryIndexOfThePictureTablesHasAPicture) {
  const std::vector<std::string>& pictures = kestrum::EmojiPictures();
  EXPECT_GE(pictures.size(), 330u);
  const std::set<int> indexes = EveryReturnableIndex();
  ASSERT_FALSE(indexes.empty());
  // The set is sorted, so its last element is the highest index. Indexes start at 0, which is why
  // 329 needs at least 330 pictures.
  EXPECT_EQ(*indexes.rbegin(), 329);
  for (int index : indexes) {
    SCOPED_TRACE(index);
    ASSERT_GE(index, 0);
    ASSERT_LT(static_cast<size_t>(index), pictures.size());
  }
  // This walks the whole picture list, including pictures that no index above leads to.
  for (size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(i);
    const std::u32string points = CodePoints(pictures[i]);
    ASSERT_FALSE(points.empty()) << "empty or malformed";
    for (char32_t c : points)
      EXPECT_GE(c, 0x80u) << "plain text is not a picture";
  }
}

TEST(EmojiPicturesTest, FlagsSpellTheirCountryCodes) {
  const std::vector<std::string>& pictures = kestrum::EmojiPictures();
  const auto codes = Hub::CountryCodeKeys();
  ASSERT_EQ(codes.size(), 38u);
  for (const Hub::KeyedIndex& code : codes) {
    SCOPED_TRACE(std::string(code.Key));
    const std::u32string points = CodePoints(pictures.at(static_cast<size_t>(code.Index)));
    ASSERT_EQ(points.size(), 2u);
    ASSERT_TRUE(IsRegionalIndicator(points[0]) && IsRegionalIndicator(points[1]));
    // Turns the flag back into letters by their distance from the first indicator. For "gb" the
    // code points are 0x1F1EC and 0x1F1E7, which are 6 and 1 places on and give 'g' and 'b'.
    const std::string spelt{static_cast<char>('a' + (points[0] - 0x1F1E6)),
                            static_cast<char>('a' + (points[1] - 0x1F1E6))};
    EXPECT_EQ(spelt, code.Key);
  }
  // Any other country is not a flag.
  const std::u32string other = CodePoints(pictures.at(Hub::kCountryDefault));
  ASSERT_FALSE(other.empty());
  EXPECT_FALSE(IsRegionalIndicator(other[0]));
}

TEST(EmojiPicturesTest, CarColoursAreCarsAndDistinct) {
  const std::vector<std::string>& pictures = kestrum::EmojiPictures();
  std::set<std::string> seen;
  for (int color = 1; color <= 21; ++color) {
    SCOPED_TRACE(color);
    const std::string& picture = pictures.at(static_cast<size_t>(Hub::EmojiForCarColor(color)));
    EXPECT_NE(CodePoints(picture).find(U'\U0001F697'), std::u32string::npos) << "no car";
    // The insert fails if the same text was seen for an earlier colour. Since each picture has to
    // contain the same car, the difference must come from the other code points in it.
    EXPECT_TRUE(seen.insert(picture).second) << "two colours look alike";
  }
}

}  // namespace
