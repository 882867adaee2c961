// The kit's small readings and money step: the partner, names, the chosen button's key-word text, the
// country test of funerals and visits, and adding to the balance without a refusal.
#include <gtest/gtest.h>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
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
  ScenarioKit::AddToBankBalance(-250.25f);
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, -149.75f);
  life.Finances = nullptr;
  ScenarioKit::AddToBankBalance(10);  // no finances: nothing to change, nothing fails
  EXPECT_EQ(ScenarioKit::BankBalance(), 0);
}

TEST(ScenarioKitReadingsTest, TheChosenTitleInLowerCaseAndNoneBesideTheButtons) {
  TestGame game;
  game.NewLife(30);
  auto scenario = MakeChoices("A", 2, std::make_shared<Journal>());
  scenario->ChoiceArray[1].Title = "Attend Her Funeral";
  EXPECT_EQ(ScenarioKit::LowerChoiceTitle(*scenario, 1), "attend her funeral");
  EXPECT_EQ(ScenarioKit::LowerChoiceTitle(*scenario, 2), "");
  EXPECT_EQ(ScenarioKit::LowerChoiceTitle(*scenario, -1), "");
}

TEST(ScenarioKitReadingsTest, PlacesShareACountryByItsNameAndAnUnknownOneSendsNobodyAbroad) {
  const auto home = PlaceIn("Home");
  const auto sameName = PlaceIn("Home");  // another record of the same country
  auto abroad = PlaceIn("Farland");
  abroad->Country->DefiniteArticle = true;
  EXPECT_TRUE(ScenarioKit::InSameCountry(home, sameName));
  EXPECT_FALSE(ScenarioKit::InSameCountry(home, abroad));
  EXPECT_TRUE(ScenarioKit::InSameCountry(home, nullptr));
  EXPECT_TRUE(ScenarioKit::InSameCountry(std::make_shared<PalimorSimPlace>(), abroad));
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
  partner->Name = nullptr;
  EXPECT_EQ(ScenarioKit::FirstName(*partner), "");
  EXPECT_EQ(ScenarioKit::FullName(*partner), "");
}

}  // namespace
}  // namespace kestrum::test
