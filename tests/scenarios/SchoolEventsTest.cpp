// The three school events of the yearly draw: the bully (report, ignore, fight and the expulsion it
// may bring), the first school dance (who says yes, the enjoyment) and the flirting teacher.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataBullyScenario.h"
#include "engine/PalimorLife.h"
#include "scenarios/career/PalimorScenarioSchoolBully.h"
#include "scenarios/career/PalimorScenarioSchoolDance.h"
#include "scenarios/career/PalimorScenarioSchoolExpel.h"
#include "scenarios/career/PalimorScenarioSchoolTeacherFlirts.h"
#include "scenarios/crime/PalimorScenarioAttackInbound.h"
#include "scenarios/crime/PalimorScenarioAttackOutbound.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/SchoolTestSupport.h"

namespace kestrum::test {
namespace {

using namespace school;
using Lines = std::vector<std::string>;

// Fixture for the tests that start from a plain pupil. Members are built in order and torn down in
// reverse, so the draws are in place before the game exists and outlive it. A draw is matched by
// its range, with the upper bound left out: (0, 3) stands for 0, 1 or 2.
class SchoolEventTest : public ::testing::Test {
 protected:
  // Starts a life, puts its hero in a school of the given type and levels three attributes at 50,
  // so that the tests can read a change off the final value. Discipline is not set here; the 50
  // that the tests count from is what SchoolLife leaves.
  PalimorSimHero& Pupil(int age, int schoolType, int gender = GENDER::_MALE) {
    SchoolLife(game, age, 0, gender);
    PutInSchool(game.Hero(), schoolType);
    PalimorSimHero& hero = game.Hero();
    hero.Att_happiness = hero.Att_karma = hero.Att_appearance = 50;
    return hero;
  }
  // Answers and lets everything that follows settle. Tests that must look at the state between the
  // answer and what it sets off call the two steps themselves.
  void Pick(const std::string& choice) {
    game.Choose(choice);
    game.Settle();
  }

  DrawsByRange draws;
  TestGame game;
};

// --- the bully ----------------------------------------------------------------------------------------

TEST_F(SchoolEventTest, TheBullyHasTheHerosGenderAndMustBeAnswered) {
  for (const int gender : {GENDER::_MALE, GENDER::_FEMALE}) {
    SCOPED_TRACE(gender);
    Pupil(12, SCHOOL_TYPE::_ELEMENTARY, gender);
    game.Open(std::make_shared<PalimorScenarioSchoolBully>());
    const DialogView view = game.ReadDialog();
    const std::string bully = gender == GENDER::_FEMALE ? "her" : "him";
    EXPECT_EQ(view.caption, "School");
    EXPECT_EQ(view.header, "Bully");
    EXPECT_FALSE(view.dismissButtonShown);
    EXPECT_EQ(view.buttons, (Lines{"Do nothing about it", "Report " + bully + " to my teacher", "Assault " + bully}));
    // A story of the catalogue told for this gender, then the question.
    const std::string question = "\n\nWhat will you do?";
    // The sizes are unsigned: with a body shorter than the question the subtraction below would
    // wrap around and substr would throw, so the test has to stop here first.
    ASSERT_GT(view.body.size(), question.size());
    EXPECT_EQ(view.body.substr(view.body.size() - question.size()), question);
    // Stays false when no story matches the whole body, so an unknown text fails as surely as a
    // story for the wrong gender. A story marked 2 is accepted for either hero.
    bool toldForTheGender = false;
    for (const auto& story : PalimorDataHub::GetAllBullyScenarios())
      if (story->Scenario + question == view.body) toldForTheGender = story->Gender == gender || story->Gender == 2;
    EXPECT_TRUE(toldForTheGender);
    Pick("Do nothing about it");
  }
}

// From 50, discipline falls by 8 to 42 and happiness by 16 to 34.
TEST_F(SchoolEventTest, DoingNothingAboutTheBullyCostsDisciplineAndHappiness) {
  PalimorSimHero& hero = Pupil(12, SCHOOL_TYPE::_ELEMENTARY);
  game.Open(std::make_shared<PalimorScenarioSchoolBully>());
  Pick("Do nothing about it");
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_EQ(Written(game), Lines{"I am being bullied at school. I decided not to do anything about it."});
  EXPECT_FLOAT_EQ(hero.Att_discipline, 42);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 34);
}

TEST(SchoolBullyTest, ReportingTheBullyShowsTheTattleCardAndOneTimeInThreeTheBullysRevenge) {
  // Only the 0 brings the attack, which makes it one value in three; the 1 shows the harmless
  // side.
  for (const int revenge : {1, 0}) {  // of 0..2
    SCOPED_TRACE(revenge);
    TestGame game;
    PalimorLife& life = SchoolLife(game, 12, 0, GENDER::_FEMALE);
    PutInSchool(game.Hero(), SCHOOL_TYPE::_ELEMENTARY);
    DrawsByRange draws;
    // The two draws have different bounds, so each gets its own answer whatever the order in which
    // they are made. The 2 picks the title "The mole".
    draws.Always(0, 4, 2).Always(0, 3, revenge);  // the card's title; the revenge
    game.Open(std::make_shared<PalimorScenarioSchoolBully>());
    game.Choose("Report her to my teacher");
    // Read before Settle: the line and the 8 points of discipline come with the answer itself, not
    // with the card that follows.
    EXPECT_EQ(Written(game), Lines{"I am being bullied at school. I reported her to my teacher."});
    EXPECT_FLOAT_EQ(game.Hero().Att_discipline, 58);
    game.Settle();
    const std::vector<Card> cards = TapAwayCards(game);
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(cards[0].title, "The mole");
    EXPECT_EQ(cards[0].body, "You reported her to your teacher.");
    // The card first, then the attack.
    Lines expected = {PalimorScenarioSchoolBully::kClassName, PalimorScenario::kClassName};
    if (revenge == 0) expected.push_back(PalimorScenarioAttackInbound::kClassName);
    const Lines shown = Shown(life);
    // Guards the range below, which would run past the end of a shorter list. Only the front of
    // the list is compared, so whatever an attack brings after itself is left open; without
    // revenge the exact count is checked afterwards.
    ASSERT_GE(shown.size(), expected.size());
    EXPECT_EQ(Lines(shown.begin(), shown.begin() + static_cast<long>(expected.size())), expected);
    if (revenge != 0) {
      EXPECT_EQ(shown.size(), 2u);
      EXPECT_FALSE(game.HasOpenDialog());
    }
  }
}

TEST_F(SchoolEventTest, FightingTheBullyInHighSchoolRisksExpulsionByKarma) {
  // The expected chance is 100 minus karma, in 300: karma 40 gives 60, so a roll of 59 expels and
  // 60 does not; karma 0 gives 100, so the edge lies between 99 and 100. With karma 100 even a
  // roll of 0 misses. The last row has the worst karma and the lowest roll, so only the type of
  // school can save the hero.
  const struct {
    int school;
    float karma;
    int roll;  // of 0..299
    bool expelled;
  } cases[] = {
      {SCHOOL_TYPE::_HIGH, 40, 59, true},  // 60 in 300
      {SCHOOL_TYPE::_HIGH, 40, 60, false},
      {SCHOOL_TYPE::_HIGH, 0, 99, true},  // 100 in 300
      {SCHOOL_TYPE::_HIGH, 0, 100, false},
      {SCHOOL_TYPE::_HIGH, 100, 0, false},  // never
      {SCHOOL_TYPE::_ELEMENTARY, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.school) + " karma " + std::to_string(c.karma) + " roll " + std::to_string(c.roll));
    TestGame game;
    PalimorLife& life = SchoolLife(game, 15);
    // Kept because an expulsion takes the enrolment away from the hero; its final status has to be
    // read through this pointer.
    auto school = PutInSchool(game.Hero(), c.school);
    game.Hero().Att_karma = c.karma;
    game.Hero().Att_happiness = 50;
    DrawsByRange draws;
    draws.Always(0, 300, c.roll);
    game.Open(std::make_shared<PalimorScenarioSchoolBully>());
    game.Choose("Assault him");
    // Exactly one roll in high school, made as soon as the answer is given and even when karma 100
    // leaves it no chance to hit; none in elementary school.
    EXPECT_EQ(draws.Count(0, 300), c.school == SCHOOL_TYPE::_HIGH ? 1 : 0);
    EXPECT_EQ(Written(game), Lines{"I am being bullied at school."});
    EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 66);
    game.Settle();
    // The fight first, the expulsion after it.
    TapAwayCards(game);
    Lines expected = {PalimorScenarioSchoolBully::kClassName, PalimorScenarioAttackOutbound::kClassName};
    if (c.expelled) expected.push_back(PalimorScenarioSchoolExpel::kClassName);
    EXPECT_EQ(Shown(life), expected);
    EXPECT_EQ(school->SchoolStatus, c.expelled ? SCHOOL_STATUS::_EXPELLED : SCHOOL_STATUS::_IN_PROGRESS);
  }
}

// --- the school dance -----------------------------------------------------------------------------------

TEST_F(SchoolEventTest, TheDanceOffersAGoodLookingCrushMadeForTheEvening) {
  Pupil(14, SCHOOL_TYPE::_HIGH, GENDER::_MALE);
  draws.Always(0, 26, 20);
  auto dance = std::make_shared<PalimorScenarioSchoolDance>();
  game.Open(dance);
  const DialogView view = game.ReadDialog();
  ASSERT_NE(dance->_crush, nullptr);
  EXPECT_EQ(dance->_crush->Gender, GENDER::_FEMALE);
  EXPECT_EQ(view.header, "School Dance");
  EXPECT_FALSE(view.dismissButtonShown);
  EXPECT_EQ(view.body,
            "It's time to go to your first school dance. You are attracted to a girl named Anna Smith.\n\nWhat will "
            "you do?");
  ASSERT_EQ(view.bars.size(), 1u);
  EXPECT_EQ(view.bars[0].label, "Looks");
  EXPECT_FLOAT_EQ(dance->_crush->Att_appearance, 95);
  EXPECT_EQ(view.buttons, (Lines{"Ask Anna to go with me", "Go by myself", "School dances are not for me"}));
  Pick("School dances are not for me");
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_EQ(Written(game), Lines{"I decided not to go to the school dance."});
  EXPECT_EQ(game.Life().Lover, nullptr);
}

TEST(SchoolDanceTest, TheCrushSaysYesUnlessTenOrMoreAboveTheHeroAndThenOneTimeInFive) {
  // Looks count four times, intelligence once. The hero scores (4 x 60 + 80.5) / 5 = 64.1 in the
  // first row, 62 with smarts of 70 and 64 with 80, against the 74 of the crush. A gap under 10 is
  // accepted without a draw; from 10 on, the draw must be 0.
  const struct {
    float heroLooks, heroSmarts;  // the crush scores (4 x 80 + 50) / 5 = 74
    int draw;                     // of 0..4
    bool accepted;
    int drawsMade;
  } cases[] = {
      {60, 80.5f, 1, true, 0},  // 9.9 below
      {60, 70, 1, false, 1},    // 12.0 below
      {60, 70, 0, true, 1},
      {60, 80, 1, false, 1},    // exactly 10 below
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.heroSmarts) + " draw " + std::to_string(c.draw));
    TestGame game;
    SchoolLife(game, 14);
    PutInSchool(game.Hero(), SCHOOL_TYPE::_HIGH);
    game.Hero().Att_appearance = c.heroLooks;
    game.Hero().Att_intelligence = c.heroSmarts;
    game.Hero().Att_happiness = 50;
    DrawsByRange draws;
    draws.Always(0, 5, c.draw).Always(0, 50, 10).Always(0, 4, 3);
    auto dance = std::make_shared<PalimorScenarioSchoolDance>();
    game.Open(dance);
    // Opening makes the crush, so her values can be fixed only from here on; the two scores are
    // compared when she is asked.
    dance->_crush->Att_appearance = 80;
    dance->_crush->Att_intelligence = 50;
    // Opening the dance may itself draw from 0..4, so only the draws made after this point are
    // counted.
    const int drawsBefore = draws.Count(0, 5);
    game.Choose("Ask Anna to go with me");
    game.Settle();
    EXPECT_EQ(draws.Count(0, 5) - drawsBefore, c.drawsMade);
    const std::vector<Card> cards = TapAwayCards(game);
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_EQ(cards[0].bars.size(), 1u);
    EXPECT_EQ(cards[0].bars[0].label, "Your Enjoyment");
    if (c.accepted) {
      EXPECT_EQ(cards[0].title, "Good times");  // 50 + 10
      EXPECT_EQ(cards[0].body, "You took Anna Smith to the school dance!");
      EXPECT_EQ(Written(game), Lines{"I took Anna Smith to the school dance."});
      EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 66);
    } else {
      EXPECT_EQ(cards[0].title, "Oh, okay, cool");
      EXPECT_EQ(cards[0].body, "Anna Smith rejected you.\n\nYou went to the school dance by yourself.");
      EXPECT_EQ(Written(game), Lines{"I asked Anna Smith to the school dance. She rejected me."});
      EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 34);
    }
    EXPECT_EQ(game.Life().Lover, nullptr);
  }
}

TEST(SchoolDanceTest, AnEnjoymentOf86IsADreamComeTrue) {
  // Enjoyment is 50 plus the draw: 35 gives 85, still "Good times", and 36 gives 86, the first
  // value with the better title.
  for (const int draw : {35, 36}) {
    SCOPED_TRACE(draw);
    TestGame game;
    SchoolLife(game, 14);
    PutInSchool(game.Hero(), SCHOOL_TYPE::_HIGH);
    game.Hero().Att_appearance = 100;
    DrawsByRange draws;
    draws.Always(0, 50, draw);
    game.Open(std::make_shared<PalimorScenarioSchoolDance>());
    game.Choose("Ask Anna to go with me");
    game.Settle();
    EXPECT_EQ(Titles(TapAwayCards(game)), Lines{draw == 35 ? "Good times" : "Dream come true"});
  }
}

TEST(SchoolDanceTest, GoingAloneIsAWallflowerForAGirlAndAShyGuyForABoy) {
  for (const int gender : {GENDER::_FEMALE, GENDER::_MALE}) {
    SCOPED_TRACE(gender);
    TestGame game;
    SchoolLife(game, 14, 0, gender);
    PutInSchool(game.Hero(), SCHOOL_TYPE::_HIGH);
    game.Hero().Att_happiness = 50;
    game.Open(std::make_shared<PalimorScenarioSchoolDance>());
    game.Choose("Go by myself");
    game.Settle();
    const std::vector<Card> cards = TapAwayCards(game);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].title, gender == GENDER::_FEMALE ? "Wallflower" : "Shy guy");
    EXPECT_EQ(cards[0].body, "You went to the school dance by yourself.");
    EXPECT_EQ(Written(game), Lines{"I went to the school dance by myself."});
    // Going alone costs 8, half as much as being rejected.
    EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 42);
  }
}

// --- the flirting teacher ------------------------------------------------------------------------------

TEST(SchoolTeacherTest, IsAManForAGirlAndForABoyAMissOneTimeInThreeElseAMrs) {
  // The girl gets the same draw of 2 that gives the boy a Miss, so her row shows that this value
  // still leaves her with a man.
  const struct {
    int gender;
    int draw;  // of 0..2
    const char* teacher;
    const char* pronoun;
  } cases[] = {
      {GENDER::_FEMALE, 2, "Mr. Smith", "him"},
      {GENDER::_MALE, 2, "Miss Smith", "her"},
      {GENDER::_MALE, 1, "Mrs. Smith", "her"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.teacher);
    TestGame game;
    SchoolLife(game, 15, 0, c.gender);
    PutInSchool(game.Hero(), SCHOOL_TYPE::_HIGH);
    DrawsByRange draws;
    draws.Always(0, 3, c.draw);
    game.Open(std::make_shared<PalimorScenarioSchoolTeacherFlirts>());
    const DialogView view = game.ReadDialog();
    const std::string p = c.pronoun;
    EXPECT_EQ(view.caption, "School");
    EXPECT_EQ(view.header, c.teacher);
    EXPECT_EQ(view.body, "Your school teacher, " + std::string(c.teacher) +
                             ", is flirting with you in class.\n\nWhat will you do?");
    EXPECT_EQ(view.buttons, (Lines{"Report " + p + " to the principal", "Try to ignore " + p, "Flirt back with " + p}));
    EXPECT_FALSE(view.dismissButtonShown);
  }
}

TEST(SchoolTeacherTest, ReportingIgnoringOrFlirtingBack) {
  const struct {
    // Counted from 1, in the order of the buttons: report, ignore, flirt back.
    int button;
    const char* card;
    const char* body;
    const char* line;
    // Reporting costs 4 happiness and brings 16 karma and 8 discipline; flirting back brings 8
    // happiness and costs 8 karma and 4 discipline; ignoring changes nothing.
    float happiness, karma, discipline;  // from 50
  } cases[] = {
      {1, "Snitched out", "You reported Mr. Smith to the principal.",
       "My teacher, Mr. Smith, flirted with me. I reported him to the principal.", 46, 66, 58},
      {2, "", "", "My teacher, Mr. Smith, flirted with me. I ignored him.", 50, 50, 50},
      {3, "Tease", "You started flirting back with Mr. Smith.",
       "My teacher, Mr. Smith, flirted with me. I flirted right back.", 58, 42, 46},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TestGame game;
    SchoolLife(game, 15, 0, GENDER::_FEMALE);
    PutInSchool(game.Hero(), SCHOOL_TYPE::_HIGH);
    PalimorSimHero& hero = game.Hero();
    hero.Att_happiness = hero.Att_karma = 50;
    game.Open(std::make_shared<PalimorScenarioSchoolTeacherFlirts>());
    game.ChooseAndSettle(c.button);
    const std::vector<Card> cards = TapAwayCards(game);
    // The first character tells an empty title, for which no card at all is expected, from a real
    // one.
    EXPECT_EQ(Titles(cards), *c.card ? Lines{c.card} : Lines{});
    if (!cards.empty()) {
      EXPECT_EQ(cards[0].body, c.body);
    }
    EXPECT_EQ(Written(game), Lines{c.line});
    EXPECT_FLOAT_EQ(hero.Att_happiness, c.happiness);
    EXPECT_FLOAT_EQ(hero.Att_karma, c.karma);
    EXPECT_FLOAT_EQ(hero.Att_discipline, c.discipline);
  }
}

}  // namespace
}  // namespace kestrum::test
