// The person base: the random and the custom new hero (with the shipped countries), the makers'
// registration with the controller, the person texts and the conception attempt.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "platform/random/RandomGenerator.h"
#include "tests/model/ModelTestSupport.h"

namespace {

using PersonTest = ModelTest;

// Walks the maker over twelve seeds and checks what holds for each result, since the draws
// themselves are not pinned. Exact values would break with a change in the order of draws, while
// ranges and relations survive it.
TEST_F(PersonTest, ARandomNewHeroIsANewbornInItsBirthplaceWithAPlannedDeathNearTheLifeExpectancy) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // Seeding inside the loop makes each pass repeatable by itself, so the seed in a failing trace
    // is enough to reproduce it.
    kestrum::RandomGenerator::SeedAll(seed);
    manager._MissionVarsPalimor_->LivesStarted = static_cast<int>(seed);  // every birth-country branch
    const auto newHero = PalimorSimHero::MakeRandomHero();
    // ASSERT is needed here, because the next lines dereference the place and its country. The
    // reference to the country stays valid as long as newHero holds its place of birth.
    ASSERT_TRUE(newHero->PlaceOfBirth);
    ASSERT_TRUE(newHero->PlaceOfBirth->Country);
    const auto& country = *newHero->PlaceOfBirth->Country;

    EXPECT_EQ(manager._hero_, newHero);
    EXPECT_EQ(newHero->Age, 0);
    EXPECT_TRUE(newHero->Alive);
    EXPECT_EQ(newHero->PlaceOfResidence, newHero->PlaceOfBirth);
    EXPECT_EQ(newHero->Gender, newHero->GenderAtBirth);
    EXPECT_TRUE(newHero->Gender == 0 || newHero->Gender == 1);
    EXPECT_GE(newHero->Att_happiness, 50.0f);
    EXPECT_LE(newHero->Att_happiness, 99.0f);
    EXPECT_GE(newHero->Att_health, 80.0f);
    EXPECT_LE(newHero->Att_health, 99.0f);
    EXPECT_GE(newHero->Att_fertility, 0.0f);
    EXPECT_LE(newHero->Att_fertility, 100.0f);
    EXPECT_TRUE(newHero->DiseaseArray.empty());
    EXPECT_TRUE(newHero->AddictionArray.empty());
    EXPECT_EQ(newHero->Pregnant, 0);
    EXPECT_EQ(newHero->Sexuality, 0);
    EXPECT_FALSE(newHero->Occupation);
    // A city of the country, with its economy set up.
    EXPECT_NE(std::find(country.Cities.begin(), country.Cities.end(), newHero->PlaceOfBirth->City),
              country.Cities.end());
    EXPECT_EQ(newHero->PlaceOfBirth->CompanyArray.size(), 128u);
    // Names from the country; the hero's own name is a separate, equal object.
    ASSERT_TRUE(newHero->Name);
    ASSERT_TRUE(newHero->NameAtBirth);
    // Pointer inequality with equal text: two objects, so that a later change to the current name
    // cannot reach the name at birth.
    EXPECT_NE(newHero->Name, newHero->NameAtBirth);
    EXPECT_EQ(newHero->Name->FullName(), newHero->NameAtBirth->FullName());
    // Gender 0 takes the male list and anything else the female one. The first name must come from
    // the same country as the birthplace.
    const auto& firstNames = newHero->Gender == 0 ? country.MaleNames : country.FemaleNames;
    EXPECT_NE(std::find(firstNames.begin(), firstNames.end(), newHero->Name->FirstName), firstNames.end());
    ASSERT_TRUE(newHero->Death);
    EXPECT_EQ(newHero->Death->DeathType, 0);
    const int expectancy = country.GetLifeExpectancyForGender(newHero->Gender);
    // The planned age may stray from eight years below to seven above: with an expectancy of 80,
    // anything from 72 to 87 passes.
    EXPECT_GE(newHero->Death->AgeAtDeath, expectancy - 8);
    EXPECT_LE(newHero->Death->AgeAtDeath, expectancy + 7);
  }
}

TEST_F(PersonTest, ACustomHeroKeepsTheCallersNameObjectAndGetsAnEqualSeparateName) {
  auto name = std::make_shared<PalimorSimPersonName>("Ada", "Lovelace", false);
  // The flag is set on the caller's object before the hero is made, which lets the checks below
  // tell a plain copy of the object from a new name built of the same two parts. The new one does
  // not carry the flag over.
  name->IsCustom = true;
  const auto custom = PalimorSimHero::MakeCustomHero(name, 1, "GB", "Leeds");
  EXPECT_EQ(manager._hero_, custom);
  EXPECT_EQ(custom->NameAtBirth, name);
  ASSERT_TRUE(custom->Name);
  EXPECT_NE(custom->Name, name);
  EXPECT_EQ(custom->Name->FullName(), "Ada Lovelace");
  EXPECT_FALSE(custom->Name->IsCustom);
  EXPECT_EQ(custom->Gender, 1);
  EXPECT_EQ(custom->GenderAtBirth, 1);
  ASSERT_TRUE(custom->PlaceOfBirth);
  EXPECT_EQ(custom->PlaceOfBirth->City, "Leeds");
  EXPECT_EQ(custom->PlaceOfBirth->Country->Code, "gb");  // the code is looked up ignoring case
  EXPECT_EQ(custom->PlaceOfResidence, custom->PlaceOfBirth);
  EXPECT_EQ(custom->PlaceOfBirth->CompanyArray.size(), 128u);
  EXPECT_TRUE(custom->Alive);
}

TEST_F(PersonTest, ACustomHeroWithAnUnknownCountryCodeIsRefusedAndNotRegistered) {
  auto name = std::make_shared<PalimorSimPersonName>("Ada", "Lovelace", false);
  // The country has to be looked up before the hero is registered. If the order were the other way
  // round, the exception would leave a half-made hero in the manager in place of the fixture's.
  EXPECT_THROW(PalimorSimHero::MakeCustomHero(name, 0, "zz", "Nowhere"), std::invalid_argument);
  EXPECT_EQ(manager._hero_, hero);
}

TEST_F(PersonTest, TheMakersRegisterNothingWithoutAController) {
  // Only the static instance pointer is cleared. The manager object lives on, so its fields can
  // still be read to show that neither maker wrote to them.
  GameManager::Inst = nullptr;
  const auto saved = PalimorSimHero::MakeSavedHero();
  const auto newPast = PalimorSimPast::Make();
  EXPECT_TRUE(saved);
  EXPECT_TRUE(newPast);
  EXPECT_EQ(manager._hero_, hero);
  EXPECT_EQ(manager._past_, past);
}

TEST_F(PersonTest, AGenericPersonMadeForAGeneratorIsAliveWithRolledAttributesAndNothingElse) {
  const PalimorSimGenericPerson person(false, false);
  EXPECT_TRUE(person.Alive);
  EXPECT_FALSE(person.Name);
  EXPECT_FALSE(person.PlaceOfBirth);
  EXPECT_FALSE(person.Death);
  EXPECT_GE(person.Att_fertility, 0.0f);
  // With both flags set, Alive stays false, unlike the person made above with both flags clear.
  const PalimorSimGenericPerson saved(true, true);
  EXPECT_FALSE(saved.Alive);
}

// Checks the order of the rolls as well as their results, because scripted draws are handed out
// one after another: a roll added or moved would shift each later value to another attribute.
TEST_F(PersonTest, AttributeRollsTakeTheirBranchesInOrder) {
  struct Case {
    const char* what;
    std::vector<int> draws;
    float homo, fertility;
    std::vector<std::string> asked;
  };
  // The first six attributes are rolled alike. The upper bound is not reached, so "0..101" yields
  // 0 to 100.
  const std::vector<std::string> six(6, "0..101");
  const auto with = [&six](std::vector<std::string> rest) {
    std::vector<std::string> all = six;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // After six plain rolls, the draw in 0..4 chooses the range for attraction: 1 leads to 0..10 and
  // the value 7, while 0 leads to 0..101 and the value 80. The draw in 0..5 does the same for
  // fertility: after 1, a 5 from 0..11 becomes 95, and after 0 the 33 is used as drawn. Willpower
  // takes the last draw, 9.
  const Case cases[] = {
      {"little same-sex attraction, high fertility",
       {1, 2, 3, 4, 5, 6, 1, 7, 1, 5, 9},
       7.0f,
       95.0f,
       with({"0..4", "0..10", "0..5", "0..11", "0..101"})},
      {"any attraction, any fertility",
       {1, 2, 3, 4, 5, 6, 0, 80, 0, 33, 9},
       80.0f,
       33.0f,
       with({"0..4", "0..101", "0..5", "0..101", "0..101"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDraws draws(c.draws);
    hero->SetupAttributes();
    EXPECT_EQ(hero->Att_happiness, 1.0f);
    EXPECT_EQ(hero->Att_karma, 6.0f);
    EXPECT_EQ(hero->Att_homo, c.homo);
    EXPECT_EQ(hero->Att_fertility, c.fertility);
    EXPECT_EQ(hero->Att_willpower, 9.0f);
    EXPECT_EQ(draws.Asked(), c.asked);
  }
}

TEST_F(PersonTest, GenderStringNamesATransgenderGenderOnceItDiffersFromBirth) {
  struct Case {
    int atBirth, now;
    const char* text;
    const char* offspring;
  };
  // The word always follows the present gender, and a mismatch with the one at birth only puts
  // "transgender" in front. The offspring word ignores the birth gender: {0, 1} gives "daughter".
  const Case cases[] = {{0, 0, "male", "son"},
                        {1, 1, "female", "daughter"},
                        {0, 1, "transgender female", "daughter"},
                        {1, 0, "transgender male", "son"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    hero->GenderAtBirth = c.atBirth;
    hero->Gender = c.now;
    EXPECT_EQ(hero->GenderString(), c.text);
    EXPECT_EQ(hero->GenderOffspringString(), c.offspring);
  }
}

TEST_F(PersonTest, SexualityStringShowsTheClosetAboveFifteenWhileNotDeclaredOtherwise) {
  struct Case {
    int sexuality;
    float homo;
    const char* text;
  };
  // Values 0 and 1 both read the attraction score, where 15 is still "Straight" and 16 is not.
  // Values 2 and 3 give their own word, and a value outside 0 to 3 gives an empty text.
  const Case cases[] = {{0, 15.0f, "Straight"}, {0, 16.0f, "In the Closet"},
                        {1, 0.0f, "Straight"},  {1, 90.0f, "In the Closet"},
                        {2, 0.0f, "Gay"},       {3, 90.0f, "Bi"},
                        {4, 0.0f, ""},          {-1, 0.0f, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sexuality) + " " + std::to_string(c.homo));
    hero->Sexuality = c.sexuality;
    hero->Att_homo = c.homo;
    EXPECT_EQ(hero->SexualityString(), c.text);
  }
}

TEST_F(PersonTest, EmojiIsThePersonStatePicture) {
  hero->Gender = 1;
  hero->Age = 30;
  // The expected index comes from the hub itself, so this checks which arguments the person passes
  // on, not which picture belongs to them.
  EXPECT_EQ(hero->Emoji(), PalimorEmojiHub::EmojiForPersonState(true, 1, 30));
  hero->Alive = false;
  EXPECT_EQ(hero->Emoji(), PalimorEmojiHub::kDeadPersonIndex);
}

TEST_F(PersonTest, ConceptionNeedsTheAgeRollAndThenTheFertilityRoll) {
  struct Case {
    int age;
    float fertility;
    std::vector<int> draws;
    bool conceives;
    size_t drawsMade;
  };
  // A roll passes when the draw is below the chance. At 13 a draw of 39 passes and 40 fails, so
  // the chance is 40; at 52 it is 3, since 2 passes and 3 fails. Fertility works alike: 50 accepts
  // 49 and refuses 50. The last number shows whether the second roll was reached.
  const Case cases[] = {
      {12, 100.0f, {0}, false, 1},                                    // chance 0 never beats a draw
      {13, 100.0f, {39, 99}, true, 2}, {13, 100.0f, {40}, false, 1},  // the fertility roll only after a pass
      {25, 100.0f, {69, 99}, true, 2}, {25, 50.0f, {0, 50}, false, 2}, {25, 50.0f, {0, 49}, true, 2},
      {37, 100.0f, {39, 0}, true, 2},  {42, 100.0f, {25}, false, 1},   {47, 100.0f, {9, 0}, true, 2},
      {52, 100.0f, {2, 0}, true, 2},   {52, 100.0f, {3}, false, 1},    {55, 100.0f, {0}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    ScriptedDraws draws(c.draws);
    hero->Age = c.age;
    hero->Att_fertility = c.fertility;
    // Without this reset, a conception in one case would make the next attempt refuse before
    // drawing.
    hero->Pregnant = 0;
    EXPECT_EQ(hero->ImpregnateAttemptWithType(3), c.conceives);
    EXPECT_EQ(hero->Pregnant, c.conceives ? 3 : 0);
    EXPECT_EQ(draws.Asked().size(), c.drawsMade);
  }
}

TEST_F(PersonTest, AlreadyPregnantRefusesAnotherConceptionWithoutDrawing) {
  // No answers are scripted and none may be asked for: the pregnancy check has to come ahead of
  // the age and fertility rolls, and the earlier value 2 must not be overwritten by 1.
  ScriptedDraws draws;
  hero->Age = 25;
  hero->Att_fertility = 100.0f;
  hero->Pregnant = 2;
  EXPECT_FALSE(hero->ImpregnateAttemptWithType(1));
  EXPECT_EQ(hero->Pregnant, 2);
  EXPECT_TRUE(draws.Asked().empty());
}

}  // namespace
