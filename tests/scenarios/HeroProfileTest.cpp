// The hero's profile: the rows present for a student, a worker, a prisoner and a retiree, the marital
// status from 18, the bars, and the finances choice from 13.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataCareer.h"
#include "engine/ScenarioRegistry.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimPast.h"
#include "scenarios/leisure/PalimorScenarioProfileHero.h"
#include "tests/scenarios/LeisureFixtures.h"

namespace kestrum::test::leisure {
namespace {

using health::DiseaseScores;
using health::Names;
using health::Table;

// Checks the table, bars and buttons of the hero's profile dialog for lives set up in several
// ways. A test changes the hero and the life, opens a new profile scenario through the game, and
// compares the dialog it reads back with the expected rows. The game, the life and the hero come
// from the base fixture and last for a whole test, so loops over cases must reset what the case
// before left and dismiss its dialog. The last two tests follow the ways out of the profile and
// into it: the finances choice and the hero bar.
class HeroProfileTest : public LeisureTest {
 protected:
  void Completed(int schoolType) {
    auto school = std::make_shared<PalimorSimOccupationStudent>();
    school->SchoolType = schoolType;
    school->SchoolStatus = SCHOOL_STATUS::_COMPLETED;
    life.Past->StudentHistoryArray.push_back(school);
  }
  DialogView OpenProfile() {
    game.Open(std::make_shared<PalimorScenarioProfileHero>(life.Hero));
    return game.ReadDialog();
  }
};

TEST_F(HeroProfileTest, AWorkersSheetHasEveryRowAndTheFourBars) {
  hero.Age = 35;
  hero.Gender = GENDER::_FEMALE;
  hero.Att_happiness = 71.8f;
  hero.Att_health = 60;
  hero.Att_intelligence = 45;
  hero.Att_appearance = 30;
  // Two finished schools still give one Education row, and it names the later and higher one,
  // University.
  Completed(SCHOOL_TYPE::_HIGH);
  Completed(SCHOOL_TYPE::_UNDERGRADUATE);
  const auto employee = fixtures::GiveJob(hero, "Clerk");
  // The Job row takes its title from this track, "junior clerk", and not from the "Clerk" passed
  // to GiveJob.
  employee->Job->Career->SeniorityTrackArray = {"junior clerk"};
  employee->Job->Company = std::make_shared<PalimorSimCompany>();
  employee->Job->Company->CompanyName = "Acme Paper";
  fixtures::AddLover(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  Catch("flu", DiseaseScores{});
  Catch("common cold", DiseaseScores{});
  Addict("alcohol", 2);

  const DialogView view = OpenProfile();
  EXPECT_EQ(view.caption, "Profile");
  EXPECT_EQ(view.header, "Sam Hale");
  // The tables are compared whole, so an extra row, a missing row or a changed order fails too.
  // Diseases stand in the order they were caught.
  EXPECT_EQ(view.table, (Table{{"Gender", "Transgender Female"},
                               {"Age", "35"},
                               {"Sexuality", "Straight"},
                               {"Marital Status", "Married"},
                               {"Education", "University"},
                               {"Job", "junior clerk at Acme Paper"},
                               {"Diseases", "Flu, Common Cold"},
                               {"Addictions", "Alcohol"},
                               {"Location", "Home City, Home"}}));
  // The bars are indexed below, so a wrong count has to end the test here.
  ASSERT_EQ(view.bars.size(), 4u);
  const Names labels = {view.bars[0].label, view.bars[1].label, view.bars[2].label, view.bars[3].label};
  EXPECT_EQ(labels, (Names{"Happiness", "Health", "Smarts", "Looks"}));
  // The fraction of 71.8 is dropped: 0.718 would miss 0.71 by 0.008, more than the 0.005 allowed.
  EXPECT_NEAR(BarShare(view, 0), 0.71, 0.005);
  EXPECT_NEAR(BarShare(view, 3), 0.30, 0.005);
  EXPECT_EQ(view.buttons, Names{"My finances"});
  EXPECT_TRUE(view.dismissButtonShown);
  Dismiss();
  EXPECT_TRUE(game.LogHistory().empty());
}

TEST_F(HeroProfileTest, TheRowsOfAStudentAPrisonerASoldierAndARetiree) {
  const struct {
    const char* who;
    int age;
    std::function<void()> setUp;
    Table table;
  } cases[] = {
      {"a student",
       16,
       [this] {
         Completed(SCHOOL_TYPE::_ELEMENTARY);
         // The school still attended gives no row: Education names the finished elementary school.
         // The lover gives none either, as the hero is 16.
         fixtures::PutInSchool(hero, SCHOOL_TYPE::_HIGH);
         fixtures::AddLover(life, GENDER::_FEMALE);
       },
       {{"Gender", "Male"},
        {"Age", "16"},
        {"Sexuality", "Straight"},
        {"Education", "Elementary School"},
        {"Location", "Home City, Home"}}},
      {"a prisoner, divorced",
       30,
       [this] {
         // The job is given before prison to show that no Job row is left once the hero is inside.
         fixtures::GiveJob(hero);
         fixtures::PutInPrison(hero);
         auto former = std::make_shared<PalimorSimLover>();
         former->RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_DIVORCED;
         life.Past->ExLoverArray = {std::make_shared<PalimorSimLover>(), former};
       },
       {{"Gender", "Male"},
        {"Age", "30"},
        {"Sexuality", "Straight"},
        {"Marital Status", "Divorced"},
        {"Location", "Home City, Home"}}},
      {"a soldier, dating",
       24,
       [this] {
         // A soldier has no company, so the Job row joins the rank and the branch: "corporal in
         // the Navy".
         const auto service = fixtures::PutInMilitary(hero);
         service->RankString = "corporal";
         service->MilitaryBranch = MILITARY_BRANCH::_NAVY;
         fixtures::AddLover(life, GENDER::_FEMALE);
       },
       {{"Gender", "Male"},
        {"Age", "24"},
        {"Sexuality", "Straight"},
        {"Marital Status", "In Relationship"},
        {"Job", "corporal in the Navy"},
        {"Location", "Home City, Home"}}},
      {"a retiree, single after partings",
       70,
       [this] {
         Completed(SCHOOL_TYPE::_HIGH);
         auto former = std::make_shared<PalimorSimLover>();
         // An ex who was neither married nor divorced leaves the hero Single, where the prisoner's
         // divorced ex gives Divorced.
         former->RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_NONE;
         life.Past->ExLoverArray = {former};
       },
       {{"Gender", "Male"},
        {"Age", "70"},
        {"Sexuality", "Straight"},
        {"Marital Status", "Single"},
        {"Education", "High School"},
        {"Location", "Home City, Home"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    // The cases share one life. Without these resets the retiree would keep the soldier's
    // occupation and lover. They must run before setUp, which fills the same fields.
    hero.Age = c.age;
    hero.Occupation = nullptr;
    life.Lover = nullptr;
    life.Past->StudentHistoryArray.clear();
    life.Past->ExLoverArray.clear();
    c.setUp();
    EXPECT_EQ(OpenProfile().table, c.table);
    Dismiss();
  }
}

TEST_F(HeroProfileTest, TheMaritalStatusShowsFrom18AndTheFinancesChoiceFrom13) {
  fixtures::AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_ENGAGED);
  // The ages stand in pairs on both sides of a limit: 12 and 13 for the button, 17 and 18 for the
  // row.
  const struct {
    int age;
    bool maritalStatus;
    Names buttons;
  } cases[] = {{12, false, {}},
               {13, false, {"My finances"}},
               {17, false, {"My finances"}},
               {18, true, {"My finances"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.age);
    hero.Age = c.age;
    const DialogView view = OpenProfile();
    // Becomes true when the row is there and reads Engaged, so at 18 a wrong status fails as well
    // as a missing row.
    bool shown = false;
    for (const auto& row : view.table)
      if (row.first == "Marital Status") shown = row.second == "Engaged";
    EXPECT_EQ(shown, c.maritalStatus);
    EXPECT_EQ(view.buttons, c.buttons);
    EXPECT_TRUE(view.dismissButtonShown);
    Dismiss();
  }
}

TEST_F(HeroProfileTest, MyFinancesOpensTheFinancesScreenWhenTheProfileCloses) {
  OpenProfile();
  Choose("My finances");
  const std::string finances = "PalimorScenarioProfileFinances";
  // The expected result depends on whether the finances scenario is registered, so the test holds
  // in both states of the registry.
  if (ScenarioRegistry::Game().Contains(finances)) {
    ASSERT_TRUE(game.HasOpenDialog());
    EXPECT_EQ(game.Game()._currentVisibleScenario_->ClassName(), finances);
  } else {
    EXPECT_FALSE(game.HasOpenDialog()) << "nothing follows until the finances screen exists";
  }
  EXPECT_TRUE(game.LogHistory().empty());
}

TEST_F(HeroProfileTest, TheHeroBarOpensTheProfileOfTheLivingHero) {
  // Goes in through the game's own entry point instead of building the scenario, so this covers
  // the link from the bar to the profile.
  game.Game().HeroBarClick();
  game.Settle();
  ASSERT_TRUE(game.HasOpenDialog());
  EXPECT_EQ(game.ReadDialog().caption, "Profile");
  EXPECT_EQ(game.ReadDialog().header, "Sam Hale");
}

}  // namespace
}  // namespace kestrum::test::leisure
