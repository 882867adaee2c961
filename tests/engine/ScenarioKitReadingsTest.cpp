// The kit's small readings and money step: the partner, names, the chosen button's key-word text, the
// country test of funerals and visits, and adding to the balance without a refusal.
#include <gtest/gtest.h>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestGameScenarios.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

TEST(ScenarioKitReadingsTest, AddingToTheBalanceMayTakeItBelowZero) {
  TestGame game;
  PalimorLife& life = game.NewLife(30, GENDER::_MALE, 100.5f);
  // 100.5 - 250.25 = -149.75. The step does not refuse when the money runs out, unlike the charge
  // that chains a message.
  ScenarioKit::AddToBankBalance(-250.25f);
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, -149.75f);
  life.Finances = nullptr;
  ScenarioKit::AddToBankBalance(10);  // no finances: nothing to change, nothing fails
  // A life without finances reads as a balance of 0, so a caller need not check for them first.
  EXPECT_EQ(ScenarioKit::BankBalance(), 0);
}

TEST(ScenarioKitReadingsTest, TheChosenTitleInLowerCaseAndNoneBesideTheButtons) {
  TestGame game;
  game.NewLife(30);
  auto scenario = MakeChoices("A", 2, std::make_shared<Journal>());
  scenario->ChoiceArray[1].Title = "Attend Her Funeral";
  EXPECT_EQ(ScenarioKit::ChoiceKey(*scenario, 1), "attend her funeral");
  // There are two buttons, so the valid positions are 0 and 1. Position 2 is just past the end,
  // and -1 lies before the start. Both give empty text and not a read outside the array.
  EXPECT_EQ(ScenarioKit::ChoiceKey(*scenario, 2), "");
  EXPECT_EQ(ScenarioKit::ChoiceKey(*scenario, -1), "");
}

TEST(ScenarioKitReadingsTest, PlacesShareACountryByItsNameAndAnUnknownOneSendsNobodyAbroad) {
  const auto home = PlaceIn("Home");
  // A separate object with an equal name. Comparing pointers would call these two different
  // countries.
  const auto sameName = PlaceIn("Home");  // another record of the same country
  auto abroad = PlaceIn("Farland");
  abroad->Country->DefiniteArticle = true;
  EXPECT_TRUE(ScenarioKit::InSameCountry(home, sameName));
  EXPECT_FALSE(ScenarioKit::InSameCountry(home, abroad));
  EXPECT_TRUE(ScenarioKit::InSameCountry(home, nullptr));
  // A bare place with nothing filled in counts as unknown, just like the null above, although the
  // other side is known.
  EXPECT_TRUE(ScenarioKit::InSameCountry(std::make_shared<PalimorSimPlace>(), abroad));
  // The article comes from the flag set on the country and is not part of its name.
  EXPECT_EQ(ScenarioKit::CountryFullName(abroad), "the Farland");
  EXPECT_EQ(ScenarioKit::CountryFullName(nullptr), "");
}

TEST(ScenarioKitReadingsTest, NamesAndThePartnerOfTheLife) {
  TestGame game;
  PalimorLife& life = game.NewLife(30);
  EXPECT_EQ(ScenarioKit::CurrentPartner(), nullptr);
  auto partner = AddLover(life, GENDER::_FEMALE);
  EXPECT_EQ(ScenarioKit::CurrentPartner(), partner);
  EXPECT_EQ(ScenarioKit::FirstName(*partner), "Robin");
  EXPECT_EQ(ScenarioKit::FullName(*partner), "Robin Vale");
  // People without a name record give empty text from both readings.
  partner->Name = nullptr;
  EXPECT_EQ(ScenarioKit::FirstName(*partner), "");
  EXPECT_EQ(ScenarioKit::FullName(*partner), "");
}

TEST(ScenarioKitReadingsTest, MoneyAndBarsInWholeNumbers) {
  EXPECT_EQ(ScenarioKit::MoneyText(1234.99f), "$1,234");
  // The fraction is cut off towards zero: -7.9 becomes -7, where rounding down would give -8. The
  // sign stands after the dollar sign.
  EXPECT_EQ(ScenarioKit::MoneyText(-7.9f), "$-7");
  const GenericBarGraph bar = ScenarioKit::AttributeBar("Looks", 62.9f);
  EXPECT_EQ(bar.Label, "Looks");
  // Cut off as well and not rounded: 62.9 gives 62.
  EXPECT_EQ(bar.Percentage, 62);
}

TEST(ScenarioKitReadingsTest, APregnancyOfTheHeroOrThePartner) {
  TestGame game;
  PalimorLife& life = game.NewLife(30, GENDER::_FEMALE);
  EXPECT_FALSE(ScenarioKit::HeroOrPartnerIsPregnant());
  auto partner = AddLover(life, GENDER::_FEMALE);
  partner->Pregnant = PREGNANT::_FROM_FLING;
  EXPECT_TRUE(ScenarioKit::HeroOrPartnerIsPregnant());
  life.Lover = nullptr;  // a pregnant former partner is no longer the life's concern
  EXPECT_FALSE(ScenarioKit::HeroOrPartnerIsPregnant());
  // The life has no partner at this point, so the hero's own pregnancy has to count without one.
  life.Hero->Pregnant = PREGNANT::_FROM_RELATIONSHIP;
  EXPECT_TRUE(ScenarioKit::HeroOrPartnerIsPregnant());
}

TEST(ScenarioKitReadingsTest, ADeathToldByTheRelationship) {
  TestGame game;
  PalimorLife& life = game.NewLife(30);
  auto mother = AddParent(life, GENDER::_FEMALE, false);
  mother->Death = std::make_shared<PalimorSimDeath>();
  mother->Death->AgeAtDeath = 78;
  // The placeholder is filled from the gender of the person, which gives "She" in the
  // announcement.
  mother->Death->DescriptiveSentence = "<pronoun> died of old age.";
  EXPECT_EQ(ScenarioKit::DeathAnnouncement(*mother),
            "Your mother passed away at the age of 78.\n\nShe died of old age.");
  auto son = AddChild(life, 9);
  son->Gender = GENDER::_MALE;
  son->Name = std::make_shared<PalimorSimPersonName>("Tim", "Ash", false);
  // A child is named in the sentence, while the mother is told by the relationship alone. No cause
  // of death is set for the son here, so the text ends after the blank line.
  EXPECT_EQ(ScenarioKit::DeathAnnouncement(*son), "Your son, Tim, passed away at the age of 9.\n\n");
  EXPECT_EQ(ScenarioKit::MotherOrFather(GENDER::_FEMALE), "mother");
  EXPECT_EQ(ScenarioKit::MotherOrFather(GENDER::_MALE), "father");
}

}  // namespace
}  // namespace kestrum::test
