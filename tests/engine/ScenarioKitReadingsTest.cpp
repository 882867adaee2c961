// The kit's small readings and money step: the partner, the residence, names, a child's caption and
// whether it still lives with the hero, the chosen button's key-word text, the country test of funerals
// and visits, and adding to the balance without a refusal.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "tests/model/DrawsByRange.h"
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
  EXPECT_EQ(ScenarioKit::ChoiceKey(*scenario, 1), "attend her funeral");
  EXPECT_EQ(ScenarioKit::ChoiceKey(*scenario, 2), "");
  EXPECT_EQ(ScenarioKit::ChoiceKey(*scenario, -1), "");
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

TEST(ScenarioKitReadingsTest, TheHeroIsWantedForOpenCrimesInTheCountryItLivesIn) {
  TestGame game;
  PalimorLife& life = game.NewLife(30);
  Settle(life);
  EXPECT_FALSE(ScenarioKit::HeroIsWantedWhereItLives());
  auto crime = std::make_shared<PalimorSimCrime>();
  crime->PlaceOfCrime = PlaceIn("Farland");
  life.Past->OpenCrimeArray.push_back(crime);
  EXPECT_FALSE(ScenarioKit::HeroIsWantedWhereItLives()) << "a crime abroad";
  crime->PlaceOfCrime = PlaceIn("Home");  // another city record of the hero's country
  EXPECT_TRUE(ScenarioKit::HeroIsWantedWhereItLives());
  life.Past = nullptr;
  game.Game()._past_ = nullptr;
  EXPECT_FALSE(ScenarioKit::HeroIsWantedWhereItLives());
}

TEST(ScenarioKitReadingsTest, AMoveIsRecordedFromTheResidenceTheHeroLeaves) {
  TestGame game;
  PalimorLife& life = game.NewLife(33);
  Settle(life);
  const auto home = life.Hero->PlaceOfResidence;
  const auto abroad = PlaceIn("Farland");
  ScenarioKit::MoveHeroTo(abroad, EMIGRATION_TYPE::_ILLEGAL);
  EXPECT_EQ(life.Hero->PlaceOfResidence, abroad);
  ASSERT_EQ(life.Past->EmigrationHistoryArray.size(), 1u);
  const PalimorSimEmigration& move = *life.Past->EmigrationHistoryArray[0];
  EXPECT_EQ(move.Type, EMIGRATION_TYPE::_ILLEGAL);
  EXPECT_EQ(move.FromPlace, home);
  EXPECT_EQ(move.ToPlace, abroad);
  EXPECT_EQ(move.HeroAgeAtEmigration, 33);

  // Without a past the hero still moves; without a hero nothing does.
  life.Past = nullptr;
  game.Game()._past_ = nullptr;
  ScenarioKit::MoveHeroTo(home, EMIGRATION_TYPE::_LEGAL);
  EXPECT_EQ(life.Hero->PlaceOfResidence, home);
  life.Hero = nullptr;
  ScenarioKit::MoveHeroTo(abroad, EMIGRATION_TYPE::_LEGAL);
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

TEST(ScenarioKitReadingsTest, TheResidenceOfTheHero) {
  TestGame game;
  EXPECT_EQ(ScenarioKit::CurrentResidence(), nullptr);
  PalimorLife& life = game.NewLife(30);
  EXPECT_EQ(ScenarioKit::CurrentResidence(), nullptr);
  Settle(life);
  EXPECT_EQ(ScenarioKit::CurrentResidence(), life.Hero->PlaceOfResidence);
}

TEST(ScenarioKitReadingsTest, AChildsCaptionAndWhetherItStillLivesWithTheHero) {
  TestGame game;
  PalimorLife& life = game.NewLife(40);
  Settle(life);
  auto child = AddChild(life, 9);
  EXPECT_EQ(ScenarioKit::ChildCaption(*child), "Son");
  child->Gender = GENDER::_FEMALE;
  child->ChildType = CHILD_TYPE::_ADOPTED;
  EXPECT_EQ(ScenarioKit::ChildCaption(*child), "Daughter");

  EXPECT_TRUE(ScenarioKit::ChildStillLivesWithHero(child));
  const std::vector<std::function<void(PalimorSimChild&)>> gone = {
      [](PalimorSimChild& c) { c.Alive = false; },
      [](PalimorSimChild& c) { c.MovedOut = true; },
      [](PalimorSimChild& c) { c.RelationshipStatus = CHILD_RELATIONSHIP_STATUS::_ABANDONED; },
      [](PalimorSimChild& c) { c.PlaceOfResidence = PlaceIn("Farland"); },
  };
  for (size_t way = 0; way < gone.size(); ++way) {
    SCOPED_TRACE(way);
    auto leaving = AddChild(life, 9);
    gone[way](*leaving);
    EXPECT_FALSE(ScenarioKit::ChildStillLivesWithHero(leaving));
  }
  EXPECT_FALSE(ScenarioKit::ChildStillLivesWithHero(nullptr));
}

TEST(ScenarioKitReadingsTest, MoneyAndBarsInWholeNumbers) {
  EXPECT_EQ(ScenarioKit::MoneyText(1234.99f), "$1,234");
  EXPECT_EQ(ScenarioKit::MoneyText(-7.9f), "$-7");
  const GenericBarGraph bar = ScenarioKit::AttributeBar("Looks", 62.9f);
  EXPECT_EQ(bar.Label, "Looks");
  EXPECT_EQ(bar.Percentage, 62);
  EXPECT_FALSE(bar.InverseColor);
  const GenericBarGraph regret = ScenarioKit::InverseAttributeBar("Regret", 99.9f);
  EXPECT_EQ(regret.Percentage, 99);
  EXPECT_TRUE(regret.InverseColor);
}

TEST(ScenarioKitReadingsTest, ThePartnersBarsAndTheCitysCandidates) {
  TestGame game;
  PalimorLife& life = game.NewLife(30);
  auto partner = AddLover(life, GENDER::_FEMALE);
  partner->Att_appearance = 10.5f;
  partner->Att_intelligence = 20;
  partner->Att_money = 30;
  partner->Att_craziness = 40;
  const std::vector<GenericBarGraph> bars = ScenarioKit::LoverAttributeBars(*partner);
  ASSERT_EQ(bars.size(), 4u);
  const char* const labels[] = {"Looks", "Smarts", "Money", "Craziness"};
  for (size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i].Label, labels[i]);
    EXPECT_EQ(bars[i].Percentage, static_cast<int>(10 * (i + 1)));
    EXPECT_EQ(bars[i].InverseColor, i == 3);
  }

  EXPECT_EQ(ScenarioKit::NextDatingCandidate(), nullptr);  // nowhere to meet anyone
  Settle(life);
  for (int i = 0; i < PalimorSimPlace::kLoversPerYear; ++i) EXPECT_TRUE(ScenarioKit::NextDatingCandidate());
  EXPECT_EQ(ScenarioKit::NextDatingCandidate(), nullptr);
}

TEST(ScenarioKitReadingsTest, AScenarioTurnedIntoAMessageOffersNothing) {
  TestGame game;
  game.NewLife(30);
  auto scenario = MakeChoices("Offer", 2, std::make_shared<Journal>());
  scenario->ExteriorTitle = "Love";
  scenario->TableDictionary.Set("Job", "Baker");
  scenario->BarGraphArray.emplace_back("Looks", 50);
  ScenarioKit::TurnIntoMessage(*scenario, "No luck", "Nobody.");
  game.Open(scenario);
  const DialogView view = game.ReadDialog();
  EXPECT_TRUE(view.messageStyle);
  EXPECT_EQ(view.header, "No luck");
  EXPECT_EQ(view.body, "Nobody.");
  EXPECT_TRUE(view.table.empty());
  EXPECT_TRUE(view.bars.empty());
  EXPECT_TRUE(view.buttons.empty());
  EXPECT_TRUE(scenario->ExteriorTitle.empty());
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
  life.Hero->Pregnant = PREGNANT::_FROM_RELATIONSHIP;
  EXPECT_TRUE(ScenarioKit::HeroOrPartnerIsPregnant());
}

TEST(ScenarioKitReadingsTest, ADeathToldByTheRelationship) {
  TestGame game;
  PalimorLife& life = game.NewLife(30);
  auto mother = AddParent(life, GENDER::_FEMALE, false);
  mother->Death = std::make_shared<PalimorSimDeath>();
  mother->Death->AgeAtDeath = 78;
  mother->Death->DescriptiveSentence = "<pronoun> died of old age.";
  EXPECT_EQ(ScenarioKit::DeathAnnouncement(*mother),
            "Your mother passed away at the age of 78.\n\nShe died of old age.");
  auto son = AddChild(life, 9);
  son->Gender = GENDER::_MALE;
  son->Name = std::make_shared<PalimorSimPersonName>("Tim", "Ash", false);
  EXPECT_EQ(ScenarioKit::DeathAnnouncement(*son), "Your son, Tim, passed away at the age of 9.\n\n");
  EXPECT_EQ(ScenarioKit::MotherOrFather(GENDER::_FEMALE), "mother");
  EXPECT_EQ(ScenarioKit::MotherOrFather(GENDER::_MALE), "father");
}

}  // namespace
}  // namespace kestrum::test
