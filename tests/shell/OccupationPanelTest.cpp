// The occupation panel through its toolbar button: what the button opens in each situation of the
// hero, the education entries by completed schools, the jobs list by salary, the three lists of the
// top list and the two ways straight onto the education or the jobs list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataCareer.h"
#include "engine/PalimorLife.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/PanelRows.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using State = GameManager::ToolbarState;

// A living hero of `age` on the main screen, toolbar shown.
PalimorLife& HeroOnScreen(TestGame& game, int age) {
  // The hero gets a fixed name, so a test can expect "Ada Quist" on a label. The name and toolbar
  // state are set before RefreshScreen, so the screen is drawn from them.
  PalimorLife& life = game.NewLife(age);
  Settle(life);
  life.Hero->Name = std::make_shared<PalimorSimPersonName>("Ada", "Quist", false);
  game.Game().SetToolBarState(State::GameStarted);
  game.Game().RefreshScreen();
  return life;
}

// Adds a school record to the life's past and leaves the hero's age and present occupation alone.
// Pass a status for a school that was left early; without one the school counts as completed.
void Graduate(PalimorLife& life, int schoolType, int status = SCHOOL_STATUS::_COMPLETED) {
  auto record = std::make_shared<PalimorSimOccupationStudent>();
  record->SchoolType = schoolType;
  record->SchoolStatus = status;
  life.Past->StudentHistoryArray.push_back(record);
}

// Builds a job offer whose figures can be predicted: starting salary and cap are equal and the
// company's coefficient is 1, so an offer of 90000 is listed as "$90,000". The career name is also
// the one seniority title, which is how a row comes to be called "Pilot".
std::shared_ptr<PalimorSimJob> Offer(const std::string& career, int salary) {
  auto data = std::make_shared<PalimorDataCareer>();
  data->Career = career;
  data->SeniorityTrackArray = {career};
  data->StartingSalary = salary;
  data->SalaryCap = salary;
  auto company = std::make_shared<PalimorSimCompany>();
  company->CompanyName = career + " & Co";
  company->CompensationCoef = 1;
  auto job = std::make_shared<PalimorSimJob>();
  job->Career = data;
  job->Company = company;
  return job;
}

// The comparison is exact, so a panel still sliding counts as not shown. Call this after the
// movement has had time to end.
bool PanelShown(TestGame& game, const char* panel) {
  return game.PositionY(panel) == GameManager::kToolbarPanelShownY;
}

// Each case starts from the same hero of 25 in a game of its own and changes one thing about the
// situation. Five situations lead to a dialog, told apart by its caption; a hero who is free to
// choose gets the panel itself.
TEST(OccupationPanelTest, TheButtonOpensWhatTheHerosSituationCallsFor) {
  const struct Case {
    const char* what;
    std::function<void(PalimorLife&)> setup;
    State toolbar;
    const char* caption;  // of the dialog opened; null when the panel or the obituary opens
  } cases[] = {
      {"a small child", [](PalimorLife& life) { life.Hero->Age = 2; }, State::GameStarted, "Profile"},
      {"a prisoner", [](PalimorLife& life) { PutInPrison(*life.Hero); }, State::Prison, "Prison"},
      {"a pupil", [](PalimorLife& life) { PutInSchool(*life.Hero, SCHOOL_TYPE::_HIGH); }, State::GameStarted,
       "School"},
      {"a soldier", [](PalimorLife& life) { PutInMilitary(*life.Hero); }, State::GameStarted, "Military"},
      {"an employee", [](PalimorLife& life) { GiveJob(*life.Hero); }, State::GameStarted, "Job"},
      {"free to choose", [](PalimorLife&) {}, State::GameStarted, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    PalimorLife& life = HeroOnScreen(game, 25);
    // The setup changes the model after the screen was first drawn, so the toolbar state and the
    // refresh are repeated below. Without them the prisoner would be tapped under the GameStarted
    // toolbar that HeroOnScreen left.
    c.setup(life);
    game.Game().SetToolBarState(c.toolbar);
    game.Game().RefreshScreen();
    OpenToolbarPanel(game, "T1Button");
    // A caption means the dialog takes the place of the panel, so the panel must have stayed away.
    // A null caption asks for the reverse.
    if (c.caption) {
      EXPECT_EQ(game.ReadDialog().caption, c.caption);
      EXPECT_FALSE(PanelShown(game, "T1Panel"));
    } else {
      EXPECT_FALSE(game.HasOpenDialog());
      EXPECT_TRUE(PanelShown(game, "T1Panel"));
      // Level 0 is the top list. The Back button goes by this number, so a panel opened afresh has
      // to start from it.
      EXPECT_EQ(game.Game().m_menuListLevel, 0);
      EXPECT_EQ(game.Game().m_CurrentSelectedPanel, GameManager::ToolbarPanel::Occupation);
      // The lists move sideways in steps of 800: the one in view is at 0, those waiting are at
      // 800, and the top list goes to -800 when it makes room.
      EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollT1"), 0);
      for (const char* list : {"ItemListScrollEducation", "ItemListJobs", "ItemListMilitary"})
        EXPECT_FLOAT_EQ(game.PositionX(list), 800) << list;
    }
  }
}

// The ages cover the wording of the subheader: 1 takes the singular "year", while 0 and 2 take
// "years".
TEST(OccupationPanelTest, ADeadHerosButtonShowsTheObituaryWithTheAgeInYears) {
  const struct {
    int age;
    const char* subheader;
  } cases[] = {{1, "Aged 1 year"}, {0, "Aged 0 years"}, {2, "Aged 2 years"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.age);
    TestGame game;
    PalimorLife& life = HeroOnScreen(game, c.age);
    // Death is set up by hand in three places: the hero's flag, the obituary text and the toolbar
    // state. The text is given directly, so the label can be compared with it word for word.
    life.Hero->Alive = false;
    life.ObituaryString = "Ada Quist lived.";
    game.Game().SetToolBarState(State::Death);
    game.Game().RefreshScreen();
    OpenToolbarPanel(game, "T1Button");
    EXPECT_EQ(game.Harness().LabelText("ObituaryHeader"), "Ada Quist");
    EXPECT_EQ(game.Harness().LabelText("ObituarySubHeader"), c.subheader);
    EXPECT_EQ(game.Harness().LabelText("ObituaryText"), "Ada Quist lived.");
  }
}

// A completed school disables its own entry, and a completed university also disables the
// community college. GED depends on high school alone: the hero expelled from medical school has
// no high school record, so GED is still shown, and the medical school is not among the disabled
// entries because it was not completed.
TEST(OccupationPanelTest, EducationEntriesFollowTheCompletedSchools) {
  const struct Case {
    const char* what;
    std::vector<std::pair<int, int>> history;  // type, status
    bool gedShown;
    // Titles in the order of the list, since the vectors are compared element by element.
    std::vector<std::string> disabled;
  } cases[] = {
      {"nothing completed", {}, true, {}},
      {"high school", {{SCHOOL_TYPE::_HIGH, SCHOOL_STATUS::_COMPLETED}}, false, {}},
      {"dropped out of high school", {{SCHOOL_TYPE::_HIGH, SCHOOL_STATUS::_DROPPED_OUT}}, true, {}},
      {"community college",
       {{SCHOOL_TYPE::_HIGH, 2}, {SCHOOL_TYPE::_COMMUNITY_COLLEGE, 2}},
       false,
       {"Community College"}},
      {"university",
       {{SCHOOL_TYPE::_HIGH, 2}, {SCHOOL_TYPE::_UNDERGRADUATE, 2}},
       false,
       {"Community College", "University"}},
      {"law school",
       {{SCHOOL_TYPE::_HIGH, 2}, {SCHOOL_TYPE::_UNDERGRADUATE, 2}, {SCHOOL_TYPE::_LAW, 2}},
       false,
       {"Community College", "University", "Law School"}},
      {"expelled from medical school",
       {{SCHOOL_TYPE::_UNDERGRADUATE, 2}, {SCHOOL_TYPE::_MEDICAL, SCHOOL_STATUS::_EXPELLED}},
       true,
       {"Community College", "University"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    PalimorLife& life = HeroOnScreen(game, 30);
    for (const auto& [type, status] : c.history)
      Graduate(life, type, status);
    OpenToolbarPanel(game, "T1Button");
    game.Harness().Click("EducationButton");
    SettleLists(game);
    // The parent of the GED entry holds the whole education list, so its rows can be read from
    // there without spelling out a path.
    const Handle<SceneObject> education = game.Game().GEDButton->Parent()->GetHandle();
    std::vector<std::string> disabled;
    // GED is hidden rather than disabled. It counts as shown only if a row of that title turns up,
    // while the other schools are judged by their enabled flag.
    bool gedShown = false;
    for (const PanelRow& row : ReadPanelRows(education)) {
      if (row.title == "GED") gedShown = true;
      if (!row.enabled) disabled.push_back(row.title);
    }
    EXPECT_EQ(gedShown, c.gedShown);
    EXPECT_EQ(disabled, c.disabled);
  }
}

// One completed university gives both kinds of entry in the same list: University itself is
// disabled and Medical School is open, so the two looks and the two taps can be compared side by
// side.
TEST(OccupationPanelTest, ADisabledSchoolIsGreyedAndATapOnItOpensNothing) {
  TestGame game;
  PalimorLife& life = HeroOnScreen(game, 30);
  Graduate(life, SCHOOL_TYPE::_UNDERGRADUATE);
  OpenToolbarPanel(game, "T1Button");
  game.Harness().Click("EducationButton");
  SettleLists(game);
  SceneObject& university = *game.Game().UniButton.Get();
  EXPECT_EQ(university.FindChild("ItemIcon")->GetComponent<Image>()->GetGreyOut(), GreyOut::On);
  EXPECT_EQ(university.FindChild("ItemText")->GetComponent<TextLabel>()->GetColor(),
            game.Game().m_ColorGreyDisabled);
  TapPanelRow(game, university);
  // Settling before the check gives a dialog the time to open. Checked at once, a tap that wrongly
  // opened one could go unnoticed.
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());

  // Medical school stays open to a university graduate, in the navy of an enabled entry.
  SceneObject& medical = *game.Game().MedButton.Get();
  EXPECT_EQ(medical.FindChild("ItemIcon")->GetComponent<Image>()->GetGreyOut(), GreyOut::Off);
  EXPECT_EQ(medical.FindChild("ItemText")->GetComponent<TextLabel>()->GetColor(), game.Game().m_ColorNavy);
  TapPanelRow(game, medical);
  game.Settle();
  // The panel is still open here because the tap on University did nothing, so the second tap
  // needs no new opening.
  EXPECT_EQ(game.ReadDialog().header, "Medical School");
}

// Every entry gets a new game, because the dialog opened by one case would still be there for the
// next.
TEST(OccupationPanelTest, EachEducationAndMilitaryEntryOpensItsOwnApplication) {
  const struct {
    const char* list;
    const char* entry;
    const char* header;
  } cases[] = {{"EducationButton", "GED", "GED"},
               {"EducationButton", "Community College", "Community College"},
               {"EducationButton", "University", "University"},
               {"EducationButton", "Veterinary School", "Veterinary School"},
               {"MilitaryButton", "Army", "Army"},
               {"MilitaryButton", "Coast Guard", "Coast Guard"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    TestGame game;
    HeroOnScreen(game, 20);
    OpenToolbarPanel(game, "T1Button");
    game.Harness().Click(c.list);
    SettleLists(game);
    // The list objects are not named after their buttons in a uniform way: the education list has
    // "Scroll" in its name and the military list has not.
    const char* listName =
        std::string(c.list) == "EducationButton" ? "ItemListScrollEducation" : "ItemListMilitary";
    // The search for the row starts at the content of the one list, so an entry of the same title
    // elsewhere in the scene cannot be tapped by mistake.
    const Handle<SceneObject> content =
        game.Harness().Find(std::string(listName) + "/ItemScroll/Content").GetHandle();
    TapPanelRow(game, content, c.entry);
    game.Settle();
    EXPECT_EQ(game.ReadDialog().header, c.header);
  }
  TestGame game;
  HeroOnScreen(game, 20);
  // High school is a school type that the education list does not offer. The functions are called
  // directly, since no row leads to these values.
  game.Game().SelectSchool(SCHOOL_TYPE::_HIGH);
  game.Game().SelectMilitaryBranch(6);
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog()) << "other values open nothing";
}

// The offers include two equal salaries to fix the order of ties. Baker and Miner both pay 30000
// and Baker comes first in the market, so the sort by salary has to be stable.
TEST(OccupationPanelTest, TheJobsListShowsTheBestPaidFirstAndEqualSalariesInTheMarketsOrder) {
  TestGame game;
  HeroOnScreen(game, 30);
  PalimorSimPlace& home = LiveInRealCity(game);
  // The market is made for the hero's present age first and then replaced by hand. The list renews
  // a market that belongs to another age, which would throw the four offers away when the panel
  // opens.
  home.RefreshAvailableJobs();
  home.AvailableJobArray = {Offer("Baker", 30000), Offer("Clerk", 45000), Offer("Miner", 30000),
                            Offer("Pilot", 90000)};
  OpenToolbarPanel(game, "T1Button");
  game.Harness().Click("JobsButton");
  SettleLists(game);
  const std::vector<PanelRow> rows = ReadPanelRows(game.Game().JobsItemList);
  // The rows are indexed below, so a wrong count has to end the test here. The closing spacer is
  // not counted as a row.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(PanelRowTitles(game.Game().JobsItemList),
            (std::vector<std::string>{"Pilot", "Clerk", "Baker", "Miner"}));
  EXPECT_EQ(rows[0].price, "$90,000");
  // The company line is checked for its brackets only, whatever stands between them.
  EXPECT_EQ(rows[0].subText.front(), '(');
  EXPECT_EQ(rows[0].subText.back(), ')');
  // The spacer closes the list.
  EXPECT_EQ(game.Game().JobsItemList->Children().back()->Name(), "ItemSpace");

  // A tap opens the application for that very offer.
  TapPanelRow(game, game.Game().JobsItemList, "Miner");
  game.Settle();
  // Miner is at index 2 in the market but at index 3 in the sorted list. A row that looked up its
  // offer by its place in the list would open Pilot instead.
  EXPECT_EQ(game.ReadDialog().header, "Miner");
  EXPECT_EQ(game.ReadDialog().caption, "Job");
}

// PopulateJobsList is called three times, twice at age 30 and once at 31. The second call must
// reuse the market and the third must replace it.
TEST(OccupationPanelTest, TheOffersStayTheSameAllYearAndChangeWithTheHerosAge) {
  TestGame game;
  HeroOnScreen(game, 30);
  PalimorSimPlace& home = LiveInRealCity(game);
  GameManager& gm = game.Game();
  gm.PopulateJobsList();
  // A copy of the pointers, not of the jobs. The comparisons below therefore ask whether the very
  // same offers are there; new offers with equal contents would count as a change.
  const std::vector<std::shared_ptr<PalimorSimJob>> market = home.AvailableJobArray;
  // With an empty market the comparison after the second call would hold without proving anything.
  ASSERT_FALSE(market.empty());
  const std::vector<std::string> shown = PanelRowTitles(gm.JobsItemList);
  game.AdvanceSeconds(0.1);
  gm.PopulateJobsList();
  game.AdvanceSeconds(0.1);
  EXPECT_EQ(home.AvailableJobArray, market);
  EXPECT_EQ(PanelRowTitles(gm.JobsItemList), shown);
  // The age alone is changed, without playing a year, so nothing else can be the cause of the new
  // market.
  game.Hero().Age = 31;
  gm.PopulateJobsList();
  EXPECT_NE(home.AvailableJobArray, market) << "a new hero year brings a new market";
}

TEST(OccupationPanelTest, AnEmptyMarketLeavesOnlyTheSpacer) {
  TestGame game;
  HeroOnScreen(game, 30);
  PalimorSimPlace& home = LiveInRealCity(game);
  home.RefreshAvailableJobs();
  // Cleared after the refresh for this age, so that filling the list does not make new offers.
  home.AvailableJobArray.clear();
  game.Game().PopulateJobsList();
  game.AdvanceSeconds(0.1);
  EXPECT_TRUE(ReadPanelRows(game.Game().JobsItemList).empty());
  // The row reader leaves the spacer out, so the children are counted as well: exactly one must
  // remain, neither missing nor doubled.
  ASSERT_EQ(game.Game().JobsItemList->Children().size(), 1u);
  EXPECT_EQ(game.Game().JobsItemList->Children().front()->Name(), "ItemSpace");
}

TEST(OccupationPanelTest, TheTopListSlidesOneListInAndBackStepsOutThenCloses) {
  TestGame game;
  HeroOnScreen(game, 20);
  GameManager& gm = game.Game();
  OpenToolbarPanel(game, "T1Button");
  game.Harness().Click("MilitaryButton");
  // A second entry tapped while the lists slide is ignored.
  gm.ShowEducationOptions();
  // The education list still at 800 shows that the second choice was dropped. Had it been taken,
  // two lists would have moved in over each other.
  SettleLists(game);
  EXPECT_EQ(gm.m_menuListLevel, 1);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollT1"), -800);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListMilitary"), 0);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollEducation"), 800);
  EXPECT_EQ(gm.T1PanelBackButton->GetComponent<Image>()->PictureIndex(), 1);

  // Back depends on the level. At level 1 it brings the top list in again and sets the level to 0
  // with the panel still open; the next tap, at level 0, closes the panel.
  game.Harness().Click("T1Panel/NavBar/BackButton");
  SettleLists(game);
  EXPECT_EQ(gm.m_menuListLevel, 0);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollT1"), 0);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListMilitary"), 800);
  EXPECT_TRUE(PanelShown(game, "T1Panel"));
  game.Harness().Click("T1Panel/NavBar/BackButton");
  // The position is compared with the hidden one exactly, so the slide must be over within this
  // half second.
  game.AdvanceSeconds(0.5);
  EXPECT_FLOAT_EQ(game.PositionY("T1Panel"), GameManager::kToolbarPanelHiddenY);
}

// Both openings pass over the top list, so there is nothing to step back to and a single tap has
// to close the panel.
TEST(OccupationPanelTest, OpenedStraightOnTheEducationOrJobsListOneBackTapClosesThePanel) {
  const struct {
    const char* what;
    // A pointer to the opening function, so both ways run through the same checks.
    void (GameManager::*open)();
    const char* shownList;
  } cases[] = {{"education", &GameManager::ShowHigherEducationList, "ItemListScrollEducation"},
               {"jobs", &GameManager::ShowJobsList, "ItemListJobs"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    HeroOnScreen(game, 22);
    GameManager& gm = game.Game();
    // Earlier sounds are dropped, so the list of clips below holds just what the opening plays:
    // one clip, not one for the panel and another for the list.
    game.ClearSounds();
    (gm.*c.open)();
    game.AdvanceSeconds(1.1);
    EXPECT_EQ(game.PlayedClips(), std::vector<int>{13});
    EXPECT_TRUE(PanelShown(game, "T1Panel"));
    EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollT1"), -800);
    EXPECT_FLOAT_EQ(game.PositionX(c.shownList), 0);
    const SceneObject& title = *game.Harness().Find(c.shownList).FindChild("HeaderText");
    // The title of the list must be fully opaque, although no entry of the top list was tapped to
    // bring it in.
    EXPECT_FLOAT_EQ(title.GetComponent<TextLabel>()->GetColor().a, 1);
    EXPECT_EQ(gm.m_NestedScrollList.size(), 2u);
    // The level stays 0 although a second list is in view. This is what makes the first Back tap
    // close the panel; at level 1 it would slide the top list in.
    EXPECT_EQ(gm.m_menuListLevel, 0);

    game.Harness().Click("T1Panel/NavBar/BackButton");
    game.AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(game.PositionY("T1Panel"), GameManager::kToolbarPanelHiddenY);
  }
}

}  // namespace
}  // namespace kestrum::test
