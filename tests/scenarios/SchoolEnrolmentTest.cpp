// The school profile (studying harder, dropping out) and the four applications: university with its
// major, the post-graduate schools with their prerequisites, community college and the GED exam.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimLoan.h"
#include "platform/text/LetterCase.h"
#include "scenarios/career/PalimorScenarioProfileSchool.h"
#include "scenarios/career/PalimorScenarioSchoolCC.h"
#include "scenarios/career/PalimorScenarioSchoolGED.h"
#include "scenarios/career/PalimorScenarioSchoolPostUniversity.h"
#include "scenarios/career/PalimorScenarioSchoolUniversity.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/SchoolTestSupport.h"

namespace kestrum::test {
namespace {

using namespace school;
using Rows = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

// --- the school profile ------------------------------------------------------------------------------

std::shared_ptr<PalimorSimOccupationStudent> Enrol(PalimorSimHero& hero, int type, int fundSource = 0) {
  // PutInSchool has already made the record the hero's occupation, so setting the fund source here
  // also changes what the hero holds.
  auto student = PutInSchool(hero, type);
  student->SchoolFundSource = fundSource;
  return student;
}

// Runs both kinds of school in one game. The tables are compared as ordered lists, so a missing
// row, an extra row or a changed order fails the test.
TEST(SchoolProfileTest, ShowsTheMajorOnlyForDegreesAndTheFundingOnlyWhenPaidFor) {
  TestGame game;
  SchoolLife(game, 19);
  auto university = Enrol(game.Hero(), SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_FUND_SOURCE::_LOAN);
  university->SchoolMajor = SCHOOL_MAJOR::_COMPUTER_SCIENCE;
  university->YearsCompleted = 1;
  university->YearsLeft = 3;
  // The fraction is there to show that tuition is cut to whole dollars: rounding would give
  // $10,941 instead of the expected $10,940.
  university->AnnualTuition = 10940.9f;
  game.Open(std::make_shared<PalimorScenarioProfileSchool>(university));
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "School");
  EXPECT_EQ(view.header, "University");
  EXPECT_EQ(view.table, (Rows{{"Major", "Computer Science"},
                              {"Years Completed", "1"},
                              {"Years Left", "3"},
                              {"Tuition", "$10,940"},
                              {"Funding", "Student Loan"}}));
  EXPECT_EQ(view.buttons, (Lines{"Study harder", "Drop out of university"}));
  EXPECT_TRUE(view.dismissButtonShown);
  // The first profile has to be closed and the game settled before the second is opened, so that
  // the next reading shows the elementary school.
  game.PressDismissButton();
  game.Settle();

  auto elementary = Enrol(game.Hero(), SCHOOL_TYPE::_ELEMENTARY);
  elementary->YearsLeft = 5;
  game.Open(std::make_shared<PalimorScenarioProfileSchool>(elementary));
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "Elementary School");
  // Zero years completed still gets a row, while major, tuition and funding have none.
  EXPECT_EQ(view.table, (Rows{{"Years Completed", "0"}, {"Years Left", "5"}}));
  EXPECT_EQ(view.buttons, (Lines{"Study harder", "Drop out of elementary school"}));
}

// Abilities start at 50 and the last rewarded study was at age 6. At 10 the gap is 4 years and
// nothing is gained; at 11 it is 5 and both abilities rise by 4.
TEST(SchoolProfileTest, StudyingHarderPaysOffOnceInFiveYearsAndIsLoggedOnceAYear) {
  TestGame game;
  PalimorLife& life = SchoolLife(game, 10);
  PalimorSimHero& hero = game.Hero();
  auto school = Enrol(hero, SCHOOL_TYPE::_ELEMENTARY);
  life.AgeAtLastStudy = 6;
  // Opens a new scenario on the same student record each time, so whatever carries over between
  // calls is kept in the life, the hero or that record, not in the scenario.
  const auto study = [&] {
    game.Open(std::make_shared<PalimorScenarioProfileSchool>(school));
    game.Choose("Study harder");
    game.Settle();
  };

  study();
  EXPECT_EQ(Written(game), (Lines{"I began studying harder for elementary school."}));
  EXPECT_FLOAT_EQ(hero.Att_intelligence, 50);
  EXPECT_FLOAT_EQ(hero.Att_discipline, 50);
  // A study without reward must leave this age alone. If it moved to 10, the gap at age 11 would
  // be 1 year and the reward below would not come.
  EXPECT_EQ(life.AgeAtLastStudy, 6);
  EXPECT_FALSE(game.HasOpenDialog());  // no card

  hero.Age = 11;
  study();
  // The journal has one line from age 10 and one from age 11, so a new year allows a new line
  // whether or not the earlier study paid off.
  EXPECT_EQ(Written(game).size(), 2u);
  EXPECT_FLOAT_EQ(hero.Att_intelligence, 54);
  EXPECT_FLOAT_EQ(hero.Att_discipline, 54);
  EXPECT_EQ(life.AgeAtLastStudy, 11);

  // Same age again: the count stays at two lines, and with the last rewarded study now at 11 the
  // gap is 0, so the abilities stay at 54.
  study();
  EXPECT_EQ(Written(game).size(), 2u);
  EXPECT_FLOAT_EQ(hero.Att_intelligence, 54);
  EXPECT_FLOAT_EQ(hero.Att_discipline, 54);
}

TEST(SchoolProfileTest, DroppingOutIsRefusedInElementarySchoolAndOneTimeInTwoInHighSchool) {
  // The draws are picked to separate the rules. A 0 lets the high school pupil leave but not the
  // elementary one, and a 1 holds the high school pupil back but not the community college
  // student.
  const struct {
    int type;
    int draw;  // of 0..1
    bool leaves;
    const char* card;
    const char* body;
  } cases[] = {
      {SCHOOL_TYPE::_ELEMENTARY, 0, false, "Nice try", "Your parents won't let you drop out of elementary school."},
      {SCHOOL_TYPE::_HIGH, 1, false, "Nice try", "Your parents won't let you drop out of high school."},
      {SCHOOL_TYPE::_HIGH, 0, true, "Waste of time", "You dropped out of high school."},
      {SCHOOL_TYPE::_COMMUNITY_COLLEGE, 1, true, "Waste of time", "You dropped out of community college."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    TestGame game;
    PalimorLife& life = SchoolLife(game, 16);
    auto school = Enrol(game.Hero(), c.type);
    DrawsByRange draws;
    // Pins the draw from 0 up to but not including 2 before the profile opens, so the result is
    // fixed at whatever point the scenario draws.
    draws.Always(0, 2, c.draw);
    game.Open(std::make_shared<PalimorScenarioProfileSchool>(school));
    // Dropping out is the second button. Its text names the school, so it is read from the dialog
    // and used again for the expected question below.
    const std::string choice = game.ReadDialog().buttons.at(1);
    game.Choose(choice);
    // For high school the button "Drop out of high school" becomes "Are you sure you want to drop
    // out of high school?". Nothing has happened to the hero until this is confirmed.
    ASSERT_EQ(game.OpenAlertTexts().at(1), "Are you sure you want to " + kestrum::AsciiLower(choice) + "?");
    game.ConfirmYes();
    game.Settle();

    const std::vector<Card> cards = TapAwayCards(game);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].title, c.card);
    EXPECT_EQ(cards[0].body, c.body);
    if (c.leaves) {
      EXPECT_EQ(game.Hero().Occupation, nullptr);
      EXPECT_EQ(school->SchoolStatus, SCHOOL_STATUS::_DROPPED_OUT);
      // Comparing shared pointers compares identity: the history must hold the very record the
      // hero had, not a copy of it.
      EXPECT_EQ(life.Past->StudentHistoryArray, std::vector<std::shared_ptr<PalimorSimOccupationStudent>>{school});
      EXPECT_FLOAT_EQ(game.Hero().Att_discipline, 0);  // an impact of -5 is 50 points
      EXPECT_EQ(Written(game), Lines{"I dropped out of " + kestrum::AsciiLower(school->SchoolTypeString()) + "."});
    } else {
      EXPECT_EQ(game.Hero().Occupation, school);
      EXPECT_TRUE(life.Past->StudentHistoryArray.empty());
      // A refused attempt still costs 8 points of discipline, from 50 to 42, though it leaves the
      // occupation, the history and the journal untouched.
      EXPECT_FLOAT_EQ(game.Hero().Att_discipline, 42);
      EXPECT_TRUE(Written(game).empty());
    }
  }
}

TEST(SchoolProfileTest, DroppingOutOfALoanFundedUniversityStartsThePaybackFirst) {
  TestGame game;
  SchoolLife(game, 20);
  auto school = Enrol(game.Hero(), SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_FUND_SOURCE::_LOAN);
  // Enrol records only the kind of funding, so the loan itself has to be attached by hand for the
  // payback to have something to start.
  school->StudentLoan = std::make_shared<PalimorSimLoan>(false, true);
  game.Open(std::make_shared<PalimorScenarioProfileSchool>(school));
  game.Choose("Drop out of university");
  game.ConfirmYes();
  game.Settle();
  EXPECT_TRUE(school->StudentLoan->Active);
  // The order of the two lines is part of the check: the payback line is written before the one
  // about dropping out.
  EXPECT_EQ(Written(game), (Lines{"I have to start paying back my student loan for university.",
                                      "I dropped out of university."}));
}

// --- university -------------------------------------------------------------------------------------

class UniversityTest : public ::testing::Test {
 protected:
  // The game member must stay declared before life, since members are initialised in declaration
  // order and the reference is bound to what SchoolLife returns for that game.
  UniversityTest() : life(SchoolLife(game, 18)) {
    // Fixes the majors and their order, so that the dropdown entries and the index picked from
    // them can be checked exactly.
    life.DeterministicPossibleMajorArray = {SCHOOL_MAJOR::_COMPUTER_SCIENCE, SCHOOL_MAJOR::_MATH, SCHOOL_MAJOR::_BIOLOGY,
                                            SCHOOL_MAJOR::_ENGLISH, SCHOOL_MAJOR::_HISTORY};
  }

  std::shared_ptr<PalimorScenarioSchoolUniversity> Offer(bool pushed = false) {
    auto offer = std::make_shared<PalimorScenarioSchoolUniversity>();
    offer->PushScenario = pushed;
    return offer;
  }

  TestGame game;
  PalimorLife& life;
  // Required ability 65 (difficulty 3); $20,000 a year for four years.
  PinnedCollege university{SCHOOL_TYPE::_UNDERGRADUATE, 3, 20000, 4};
};

// The entries follow the order of the life's array, with the first one selected until the player
// picks another.
TEST_F(UniversityTest, OffersTheLifesFiveMajorsAndRemembersThePickedOne) {
  Completed(life, SCHOOL_TYPE::_HIGH);
  game.Open(Offer());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Education");
  EXPECT_EQ(view.header, "University");
  EXPECT_EQ(view.body, "Apply to university today!");
  ASSERT_EQ(view.dropdowns.size(), 1u);
  EXPECT_EQ(view.dropdowns[0].title, "Pick a major");
  EXPECT_EQ(view.dropdowns[0].entries,
            (Lines{"Computer Science", "Mathematics", "Biology", "English", "History"}));
  EXPECT_EQ(view.dropdowns[0].selected, "Computer Science");
  // Opened by the player: it can be dismissed and has no way to turn college down.
  EXPECT_TRUE(view.dismissButtonShown);
  EXPECT_EQ(view.buttons, Lines{"Apply to university"});

  // Both numbers count from zero: the first dropdown, then its third entry, Biology.
  game.PickDropdownEntry(0, 2);
  game.Choose("Apply to university");
  game.Settle();
  // The pick is remembered even though the application fails: nothing raises the hero's abilities
  // here, and 50 falls short of the required 65.
  EXPECT_EQ(life.LastSelectedMajor, SCHOOL_MAJOR::_BIOLOGY);
}

TEST(UniversityAdmissionTest, AddsThirtyForCommunityCollegeToTheWholeAbilityScore) {
  PinnedCollege university(SCHOOL_TYPE::_UNDERGRADUATE, 3, 20000, 4);  // required ability 65
  // The score is four parts smarts and one part discipline. At 35 and 35 the bonus gives exactly
  // 65, which is enough. The last case would reach 120 but lacks high school or the GED, and it is
  // the one rejection that shows a reason.
  const struct {
    const char* situation;
    std::vector<int> completed;
    float smarts, discipline;
    bool accepted;
    Rows reason;
  } cases[] = {
      // (4 x 40 + 50) / 5 = 42; with community college 72 >= 65.
      {"community college after high school", {SCHOOL_TYPE::_HIGH, SCHOOL_TYPE::_COMMUNITY_COLLEGE}, 40, 50, true, {}},
      {"community college and an ability of 35", {SCHOOL_TYPE::_HIGH, SCHOOL_TYPE::_COMMUNITY_COLLEGE}, 35, 35, true, {}},
      {"high school alone", {SCHOOL_TYPE::_HIGH}, 40, 50, false, {}},
      // 64.8 is cut to 64.
      {"an ability of 64.8", {SCHOOL_TYPE::_GED}, 65, 64, false, {}},
      {"an ability of 65 after the GED", {SCHOOL_TYPE::_GED}, 65, 65, true, {}},
      {"neither high school nor the GED", {SCHOOL_TYPE::_COMMUNITY_COLLEGE}, 90, 90, false, {{"Reason", "Not Qualified"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    TestGame game;
    PalimorLife& life = SchoolLife(game, 18);
    life.DeterministicPossibleMajorArray = {SCHOOL_MAJOR::_ENGLISH};
    for (int type : c.completed) Completed(life, type);
    Abilities(game.Hero(), c.smarts, c.discipline);
    // Sets the starting happiness and keeps it, so both outcomes can be checked as a change of 8
    // from the same value.
    const float happiness = game.Hero().Att_happiness = 50;
    auto offer = std::make_shared<PalimorScenarioSchoolUniversity>();
    // The scenario is kept in a variable because its choices are inspected after opening. The flag
    // checked next shows that the outcome is already known before the button is pressed.
    game.Open(offer);
    // Only an application that will be accepted closes the panel it was opened from.
    EXPECT_EQ(offer->ChoiceArray.at(0).CollapseAnyOpenListsWhenSelected, c.accepted);
    game.Choose("Apply to university");
    game.Settle();
    if (c.accepted) {
      EXPECT_EQ(Written(game), Lines{"I applied to university and was accepted."});
      EXPECT_EQ(life.AgeAtLastAcceptanceToUniversity, 18);
      EXPECT_FLOAT_EQ(game.Hero().Att_happiness, happiness + 8);
      // An acceptance leads straight to the funding question, without a result card in between.
      const DialogView funding = game.ReadDialog();
      EXPECT_EQ(funding.body, "How will you pay for your university program?");
    } else {
      EXPECT_EQ(Written(game), Lines{"I applied to university but my application was rejected."});
      EXPECT_EQ(life.AgeAtLastAcceptanceToUniversity, 0);
      EXPECT_FLOAT_EQ(game.Hero().Att_happiness, happiness - 8);
      const std::vector<Card> cards = TapAwayCards(game);
      ASSERT_EQ(cards.size(), 1u);
      EXPECT_EQ(cards[0].title, "Rejected");
      EXPECT_EQ(cards[0].body, "Your application to university was rejected.");
      // Falling short on ability gives an empty table; a missing qualification gives the reason
      // row. The player can thus tell the two rejections apart.
      EXPECT_EQ(cards[0].table, c.reason);
      EXPECT_FALSE(game.HasOpenDialog());
    }
  }
}

// The pushed flag changes two things together: the dismiss button goes away and a button for
// declining appears, so the dialog can still be left without applying.
TEST_F(UniversityTest, APushedOfferMustBeAnsweredAndMayBeTurnedDown) {
  Completed(life, SCHOOL_TYPE::_HIGH);
  game.Open(Offer(true));
  const DialogView view = game.ReadDialog();
  EXPECT_FALSE(view.dismissButtonShown);
  EXPECT_EQ(view.buttons, (Lines{"Apply to university", "College is not for me"}));
  game.Choose("College is not for me");
  game.Settle();
  EXPECT_EQ(Written(game), Lines{"I decided that college is not for me."});
  EXPECT_FALSE(game.HasOpenDialog());
}

TEST_F(UniversityTest, AnAcceptanceThisYearOffersOnlyTheFundingAgain) {
  Completed(life, SCHOOL_TYPE::_HIGH);
  // The hero is 18 in this fixture, so this marks the acceptance as this year's and the dialog
  // offers funding in place of a new application.
  life.AgeAtLastAcceptanceToUniversity = 18;
  game.Open(Offer());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.body, "You have already been accepted to university.");
  EXPECT_EQ(view.buttons, Lines{"Fund this program"});
  game.Choose("Fund this program");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "University");
  EXPECT_EQ(game.ReadDialog().body, "How will you pay for your university program?");
  // Going back to the funding question adds nothing to the journal, since no new application was
  // made.
  EXPECT_TRUE(Written(game).empty());
}

TEST_F(UniversityTest, TheFundingDialogKeepsWhatWasToFollowBehindIt) {
  Completed(life, SCHOOL_TYPE::_HIGH);
  Abilities(game.Hero(), 90, 90);
  auto offer = Offer(true);
  // The follow-up is attached before the offer opens. An acceptance puts the funding dialog in
  // between, and the follow-up must survive that detour.
  offer->SetNextScenario(std::make_shared<PalimorScenario>("Later", "The year goes on.", nullptr));
  game.Open(offer);
  game.Choose("Apply to university");
  game.Settle();
  ASSERT_EQ(game.ReadDialog().body, "How will you pay for your university program?");
  // Closing the funding question without choosing must still bring up the card that was waiting.
  game.PressDismissButton();
  game.Settle();
  EXPECT_EQ(Titles(TapAwayCards(game)), Lines{"Later"});
}

TEST_F(UniversityTest, WithoutTheUniversitysRecordNobodyIsAdmittedAndNothingIsFunded) {
  // Pins the university as having no record, over the one set up by the fixture. Difficulty 1 and
  // abilities of 100 rule out a low score as the cause of the rejection.
  PinnedCollege missing(SCHOOL_TYPE::_UNDERGRADUATE, 1, 0, 4, {}, false);
  Completed(life, SCHOOL_TYPE::_HIGH);
  Abilities(game.Hero(), 100, 100);
  game.Open(Offer());
  game.Choose("Apply to university");
  game.Settle();
  EXPECT_EQ(Titles(TapAwayCards(game)), Lines{"Rejected"});
  EXPECT_FALSE(game.HasOpenDialog());

  // Sets the acceptance by hand, because the application above cannot produce one without the
  // record. Choosing to fund must then close the dialog and open nothing further.
  life.AgeAtLastAcceptanceToUniversity = 18;
  game.Open(Offer());
  game.Choose("Fund this program");
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
}

// --- post-graduate schools ------------------------------------------------------------------------

TEST(PostUniversityTest, NeedsTheAbilityScoreAndTheFirstDegreesMajorAmongThoseAdmitted) {
  // With 78 and 77 the score is (4 x 78 + 77) / 5 = 77.8, which is cut to 77 and misses 78. A
  // later history degree does not make up for a first one in biology, even at full ability.
  const struct {
    const char* situation;
    std::vector<int> degreeMajors;  // completed university records, oldest first
    float smarts, discipline;
    bool accepted;
    Rows reason;
  } cases[] = {
      {"a history degree and ability 78", {SCHOOL_MAJOR::_HISTORY}, 78, 78, true, {}},
      {"a history degree and ability 77.8", {SCHOOL_MAJOR::_HISTORY}, 78, 77, false, {}},
      {"a biology degree", {SCHOOL_MAJOR::_BIOLOGY}, 100, 100, false, {{"Reason", "Not Qualified"}}},
      {"biology first, history later", {SCHOOL_MAJOR::_BIOLOGY, SCHOOL_MAJOR::_HISTORY}, 100, 100, false,
       {{"Reason", "Not Qualified"}}},
      {"no degree", {}, 100, 100, false, {{"Reason", "Not Qualified"}}},
  };
  // Required ability 78 (difficulty 4); only history admits.
  PinnedCollege law(SCHOOL_TYPE::_LAW, 4, 29000, 3, {"History"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    TestGame game;
    PalimorLife& life = SchoolLife(game, 23);
    // Records are added in the listed order, which matters because the first degree is the one
    // that counts.
    for (int major : c.degreeMajors) Completed(life, SCHOOL_TYPE::_UNDERGRADUATE, major);
    Abilities(game.Hero(), c.smarts, c.discipline);
    game.Hero().Att_happiness = 50;
    game.Open(std::make_shared<PalimorScenarioSchoolPostUniversity>(SCHOOL_TYPE::_LAW));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Education");
    EXPECT_EQ(view.header, "Law School");
    EXPECT_EQ(view.body, "Apply to law school today!");
    EXPECT_EQ(view.buttons, Lines{"Apply to law school"});
    game.Choose("Apply to law school");
    game.Settle();
    if (c.accepted) {
      EXPECT_EQ(Written(game), Lines{"I applied to law school and was accepted."});
      EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 58);
      EXPECT_EQ(game.ReadDialog().header, "Law School");
      EXPECT_EQ(game.ReadDialog().body, "How will you pay for your law school program?");
    } else {
      EXPECT_EQ(Written(game), Lines{"I applied to law school but my application was rejected."});
      EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 42);
      const std::vector<Card> cards = TapAwayCards(game);
      ASSERT_EQ(cards.size(), 1u);
      EXPECT_EQ(cards[0].title, "Rejected");
      EXPECT_EQ(cards[0].body, "Your application to law school was rejected.");
      // As with university, a score that is too low gives no reason, while a missing or unsuitable
      // degree does.
      EXPECT_EQ(cards[0].table, c.reason);
    }
  }
}

TEST(PostUniversityTest, ASecondAcceptanceInTheSameYearGivesNoMoreHappiness) {
  // The low difficulty lets the hero in with untouched abilities, so both rounds end in an
  // acceptance.
  PinnedCollege law(SCHOOL_TYPE::_LAW, 1, 29000, 3, {"History"});
  TestGame game;
  PalimorLife& life = SchoolLife(game, 23);
  Completed(life, SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_HISTORY);
  game.Hero().Att_happiness = 50;
  for (int time = 0; time < 2; ++time) {
    game.Open(std::make_shared<PalimorScenarioSchoolPostUniversity>(SCHOOL_TYPE::_LAW));
    // Picks the dialog's single button, the application, by number instead of by its text.
    game.Choose(1);
    game.Settle();
    game.PressDismissButton();  // the funding dialog
    game.Settle();
  }
  // One gain of 8 takes 50 to 58; a second would have made it 66. The repeat is still written in
  // the journal, which is why two lines are expected below.
  EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 58);
  EXPECT_EQ(life.AgeAtLastAcceptanceToPostUniversity, 23);
  EXPECT_EQ(Written(game).size(), 2u);
}

// --- community college ---------------------------------------------------------------------------

TEST(CommunityCollegeTest, EnrolsAtOnceAfterHighSchoolOrTheGEDAndDeniesAnyoneElse) {
  // The most recent completed school decides. In the last case high school is on record, but
  // university came after it and the hero is denied.
  const struct {
    const char* situation;
    std::vector<int> completed;
    bool enrolled;
  } cases[] = {
      {"after high school", {SCHOOL_TYPE::_HIGH}, true},
      {"after the GED", {SCHOOL_TYPE::_GED}, true},
      {"with no school completed", {}, false},
      {"when university came last", {SCHOOL_TYPE::_HIGH, SCHOOL_TYPE::_UNDERGRADUATE}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    TestGame game;
    PalimorLife& life = SchoolLife(game, 19);
    for (int type : c.completed) Completed(life, type);
    auto enrolment = std::make_shared<PalimorScenarioSchoolCC>();
    game.Open(enrolment);
    EXPECT_EQ(enrolment->ChoiceArray.at(0).CollapseAnyOpenListsWhenSelected, c.enrolled);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, "Community College");
    EXPECT_EQ(view.body, "Enroll in community college today!");
    EXPECT_EQ(view.table, (Rows{{"Cost", "$0"}}));
    EXPECT_EQ(view.buttons, Lines{"Sign me up"});
    game.Choose("Sign me up");
    game.Settle();
    const std::vector<Card> cards = TapAwayCards(game);
    ASSERT_EQ(cards.size(), 1u);
    // Read after the cards are tapped away, when the outcome is in place. The cast gives null when
    // the hero is not a student, which is what the denied cases expect.
    const auto student = PalimorSimOccupation::As<PalimorSimOccupationStudent>(game.Hero().Occupation);
    if (c.enrolled) {
      EXPECT_EQ(cards[0].title, "Scholar");
      EXPECT_EQ(cards[0].body, "You are now enrolled in community college.");
      EXPECT_EQ(Written(game), Lines{"I enrolled in community college."});
      // Has to be an ASSERT, since the checks after it go through the pointer.
      ASSERT_NE(student, nullptr);
      EXPECT_EQ(student->SchoolType, SCHOOL_TYPE::_COMMUNITY_COLLEGE);
      EXPECT_EQ(student->SchoolStatus, SCHOOL_STATUS::_IN_PROGRESS);
      EXPECT_EQ(student->YearsLeft, 2);
      EXPECT_EQ(student->SchoolFundSource, SCHOOL_FUND_SOURCE::_FREE);
      EXPECT_FLOAT_EQ(game.Hero().Att_discipline, 58);
    } else {
      EXPECT_EQ(cards[0].title, "Rejected");
      EXPECT_EQ(cards[0].body, "You were denied enrollment in community college.");
      EXPECT_EQ(cards[0].table, (Rows{{"Reason", "Not Qualified"}}));
      // A denial is written in the journal too, unlike a refusal to let the hero drop out.
      EXPECT_EQ(Written(game), Lines{"I was denied enrollment in community college."});
      EXPECT_EQ(student, nullptr);
    }
  }
}

// --- the GED --------------------------------------------------------------------------------------

TEST(GEDTest, CostsAFlatThousandAndFilesACompletedGEDOnAPass) {
  TestGame game;
  // The balance equals the fee exactly, so this also shows that having just enough is accepted and
  // leaves 0.
  PalimorLife& life = SchoolLife(game, 19, 1000);
  life.DeterministicCostAdjustmentPercent = 3;  // not scaled
  game.Open(std::make_shared<PalimorScenarioSchoolGED>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "GED");
  EXPECT_EQ(view.body,
            "You didn't complete high school.\n\nTake the General Equivalency Diploma exam to earn high school "
            "qualifications today!");
  EXPECT_EQ(view.table, (Rows{{"Cost", "$1,000"}}));
  game.Choose("Sign me up");
  game.Settle();

  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 0);
  const std::vector<Card> cards = TapAwayCards(game);
  ASSERT_EQ(cards.size(), 1u);
  // No draw is pinned here: with abilities at 50 the hero is above the range where the exam is
  // left to chance.
  EXPECT_EQ(cards[0].title, "Nailed it");
  EXPECT_EQ(cards[0].body, "You passed the GED exam and now have high school-level qualifications.");
  EXPECT_EQ(Written(game), Lines{"I passed the GED exam and now have high school-level qualifications."});
  ASSERT_EQ(life.Past->StudentHistoryArray.size(), 1u);
  EXPECT_EQ(life.Past->StudentHistoryArray[0]->SchoolType, SCHOOL_TYPE::_GED);
  EXPECT_EQ(life.Past->StudentHistoryArray[0]->SchoolStatus, SCHOOL_STATUS::_COMPLETED);
  // The GED goes straight into the history as completed; the hero does not become a student on the
  // way.
  EXPECT_EQ(game.Hero().Occupation, nullptr);
}

TEST(GEDTest, ShortOfTheFeeShowsTheCannotAffordMessageAndNothingElse) {
  // The shortfall is cut to whole dollars. With $999.99 it is one cent, shown as $0, and the exam
  // is still refused; with $250 it is $750.
  const struct {
    float balance;
    const char* body;
  } cases[] = {
      {999.99f, "You don't have enough money to take the GED exam.\n\nYou are $0 short."},
      {250, "You don't have enough money to take the GED exam.\n\nYou are $750 short."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    TestGame game;
    PalimorLife& life = SchoolLife(game, 19, c.balance);
    game.Open(std::make_shared<PalimorScenarioSchoolGED>());
    game.Choose("Sign me up");
    game.Settle();
    const std::vector<Card> cards = TapAwayCards(game);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].body, c.body);
    // Being turned away must leave no trace: the balance, the history and the journal stay as they
    // were.
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, c.balance);
    EXPECT_TRUE(life.Past->StudentHistoryArray.empty());
    EXPECT_TRUE(Written(game).empty());
  }
}

TEST(GEDTest, BelowAnAbilityOf25TheExamIsACoinToss) {
  // Runs the same hero through both sides of the toss: 0 passes and 1 fails.
  for (const int draw : {0, 1}) {
    SCOPED_TRACE(draw);
    TestGame game;
    PalimorLife& life = SchoolLife(game, 19, 2000);
    // The score is (4 x 24 + 24) / 5 = 24, just under the limit, so the draw decides.
    Abilities(game.Hero(), 24, 24);
    game.Hero().Att_happiness = 50;
    DrawsByRange draws;
    draws.Always(0, 2, draw);
    game.Open(std::make_shared<PalimorScenarioSchoolGED>());
    game.Choose("Sign me up");
    game.Settle();
    const std::vector<Card> cards = TapAwayCards(game);
    ASSERT_EQ(cards.size(), 1u);
    if (draw == 0) {
      EXPECT_EQ(cards[0].title, "Nailed it");
      EXPECT_EQ(life.Past->StudentHistoryArray.size(), 1u);
    } else {
      EXPECT_EQ(cards[0].title, "Ouch");
      EXPECT_EQ(cards[0].body, "You failed the GED exam.");
      EXPECT_EQ(Written(game), Lines{"I failed the GED exam."});
      EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 42);
      EXPECT_TRUE(life.Past->StudentHistoryArray.empty());
    }
    // Outside the branches on purpose: the fee of 1000 is taken from the 2000 whether the exam is
    // passed or failed.
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, 1000);
  }
}

}  // namespace
}  // namespace kestrum::test
