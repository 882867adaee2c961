// The hero's sexuality: the declaration's bands, answers, costs and partner effects, its dismissal,
// and the confrontation by a parent, a friend or the partner with its three answers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/PalimorSimFinances.h"
#include "scenarios/family/PalimorScenarioDivorceSettlement.h"
#include "scenarios/family/PalimorScenarioSexualityChallenge.h"
#include "scenarios/family/PalimorScenarioSexualityDeclare.h"
#include "shell/ScenarioAlert.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/AnsweredDilemma.h"
#include "tests/scenarios/DialogText.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Plays the declaration and confrontation scenarios through a test game and checks the dialog, the
// hero's attributes, the partner and the log. A test first calls Life for a new hero with karma,
// discipline and happiness at 50, then adds a partner or parents, and only then opens a scenario.
// Declare runs a declaration from opening to answer and returns the scenario, so that a test can
// look up what was chained after it. Table-driven tests share one game between rows and start a
// new life for each row.
class SexualityTest : public ::testing::Test {
 protected:
  // Can be called repeatedly within one test, each call starting another life at age 20 with no
  // balance. The attributes are set after Settle, so they are the last values written before the
  // test acts. Starting at 50 leaves room for both gains and losses: a result of 34 reads directly
  // as 16 points lost.
  PalimorLife& Life(int gender = GENDER::_MALE, float homo = 50, int sexuality = SEXUALITY::_UNDECIDED) {
    PalimorLife& life = game.NewLife(20, gender, 0);
    Settle(life);
    PalimorSimHero& hero = game.Hero();
    hero.Att_happiness = hero.Att_karma = hero.Att_discipline = 50;
    hero.Att_homo = homo;
    hero.Sexuality = sexuality;
    return life;
  }

  // The karma, discipline and happiness of the hero, in that order.
  std::vector<float> Attributes() {
    // The order matters because expected vectors are compared position by position: {34, 42, 42}
    // means karma fell by 16 and the other two by 8.
    const PalimorSimHero& hero = game.Hero();
    return {hero.Att_karma, hero.Att_discipline, hero.Att_happiness};
  }

  // The answer must be the exact text of a button. The life and any partner have to be set up
  // beforehand, since the outcome is applied before this returns.
  std::shared_ptr<PalimorScenarioSexualityDeclare> Declare(const std::string& answer) {
    auto declaration = std::make_shared<PalimorScenarioSexualityDeclare>();
    game.Open(declaration);
    game.Choose(answer);
    game.Settle();
    return declaration;
  }

  TestGame game;
};

// The rows sit on both sides of each band edge: 2/3, 7/8, 15/16, 40/41, 60/61 and 80/81. Seven
// tendencies share three button orders: straight first up to 15, bisexual first from 16 to 40, gay
// first from 41.
TEST_F(SexualityTest, TheBandOfTheAttractionSetsTheTendencyAndTheHighlightedAnswer) {
  const std::vector<std::string> straight = {"I'm straight", "I'm bisexual", "I'm gay"};
  const std::vector<std::string> bisexual = {"I'm bisexual", "I'm gay", "I'm straight"};
  const std::vector<std::string> gay = {"I'm gay", "I'm bisexual", "I'm straight"};
  const struct {
    float homo;
    const char* tendency;
    // A reference to one of the three lists above, which must therefore outlive the table.
    const std::vector<std::string>& answers;
  } cases[] = {
      {0, "very strong heterosexual", straight},
      {2, "very strong heterosexual", straight},
      {3, "strong heterosexual", straight},
      {7, "strong heterosexual", straight},
      {8, "heterosexual", straight},
      {15, "heterosexual", straight},
      {16, "bisexual", bisexual},
      {40, "bisexual", bisexual},
      {41, "homosexual", gay},
      {60, "homosexual", gay},
      {61, "strong homosexual", gay},
      {80, "strong homosexual", gay},
      {81, "very strong homosexual", gay},
      {100, "very strong homosexual", gay},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.homo);
    Life(GENDER::_MALE, c.homo);
    game.Open(std::make_shared<PalimorScenarioSexualityDeclare>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Identity");
    EXPECT_EQ(view.header, "Sexuality");
    EXPECT_EQ(view.body, std::string("You are feeling ") + c.tendency + " tendencies.\n\nWhat are you?");
    EXPECT_EQ(view.buttons, c.answers);
    ScenarioAlert* alert = game.OpenDialog();
    // Stops the whole test, not just this row, because the next check dereferences the pointer.
    ASSERT_NE(alert, nullptr);
    // The highlight stays on the first button. It is the order of the answers that moves with the
    // band, so the highlighted answer changes while its position does not.
    EXPECT_EQ((std::vector<bool>{alert->ButtonIsDefaultStyle(0), alert->ButtonIsDefaultStyle(1),
                                 alert->ButtonIsDefaultStyle(2)}),
              (std::vector<bool>{true, false, false}));
    // Closes the dialog without an answer, so the next row begins with none open.
    game.PressDismissButton();
    game.Settle();
  }
}

TEST_F(SexualityTest, EachAnswerCostsOrPaysByTheSexualityBeforeAndTheAttraction) {
  // Karma, discipline and happiness move together: score 1 is 4 points, 2 is 8, 3 is 16.
  const struct {
    int before;
    float homo;
    const char* answer;
    float after;  // each of the three
    int sexuality;
    const char* line;
  } cases[] = {
      {SEXUALITY::_UNDECIDED, 25, "I'm straight", 54, SEXUALITY::_HETERO, "I am heterosexual."},
      {SEXUALITY::_UNDECIDED, 26, "I'm straight", 34, SEXUALITY::_HETERO, "I am heterosexual."},
      {SEXUALITY::_HOMO, 25, "I'm straight", 58, SEXUALITY::_HETERO, "I am heterosexual."},
      {SEXUALITY::_HOMO, 26, "I'm straight", 34, SEXUALITY::_HETERO, "I am heterosexual."},
      {SEXUALITY::_HETERO, 90, "I'm straight", 50, SEXUALITY::_HETERO, "I am heterosexual."},
      {SEXUALITY::_BI, 90, "I'm straight", 50, SEXUALITY::_HETERO, "I am heterosexual."},
      {SEXUALITY::_UNDECIDED, 15, "I'm bisexual", 46, SEXUALITY::_BI, "I am bisexual."},
      {SEXUALITY::_UNDECIDED, 16, "I'm bisexual", 66, SEXUALITY::_BI, "I am bisexual."},
      {SEXUALITY::_UNDECIDED, 75, "I'm bisexual", 66, SEXUALITY::_BI, "I am bisexual."},
      {SEXUALITY::_UNDECIDED, 76, "I'm bisexual", 46, SEXUALITY::_BI, "I am bisexual."},
      {SEXUALITY::_HETERO, 50, "I'm bisexual", 50, SEXUALITY::_BI, "I am bisexual."},
      {SEXUALITY::_UNDECIDED, 15, "I'm gay", 42, SEXUALITY::_HOMO, "I am homosexual."},
      {SEXUALITY::_UNDECIDED, 16, "I'm gay", 50, SEXUALITY::_HOMO, "I am homosexual."},
      {SEXUALITY::_UNDECIDED, 25, "I'm gay", 50, SEXUALITY::_HOMO, "I am homosexual."},
      {SEXUALITY::_UNDECIDED, 26, "I'm gay", 66, SEXUALITY::_HOMO, "I am homosexual."},
      {SEXUALITY::_HETERO, 26, "I'm gay", 58, SEXUALITY::_HOMO, "I am homosexual."},
      {SEXUALITY::_HETERO, 25, "I'm gay", 34, SEXUALITY::_HOMO, "I am homosexual."},
      {SEXUALITY::_HOMO, 10, "I'm gay", 50, SEXUALITY::_HOMO, "I am homosexual."},
      {SEXUALITY::_BI, 10, "I'm gay", 50, SEXUALITY::_HOMO, "I am homosexual."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "was " << c.before << ", attraction " << c.homo << ", " << c.answer);
    Life(GENDER::_MALE, c.homo, c.before);
    Declare(c.answer);
    // Exact comparison of floats works here because the expected values are whole numbers, which a
    // float holds exactly.
    EXPECT_EQ(Attributes(), (std::vector<float>{c.after, c.after, c.after}));
    EXPECT_EQ(game.Hero().Sexuality, c.sexuality);
    EXPECT_EQ(game.LogHistory().back(), c.line);
    // With no partner in the life, an answer leads to no follow-up message.
    EXPECT_FALSE(game.HasOpenDialog());
  }
}

TEST_F(SexualityTest, ASpouseLeavesAChangeOfSexualityAndTheDivorceIsSettledAfterTheMessage) {
  PalimorLife& life = Life(GENDER::_MALE, 50, SEXUALITY::_HETERO);
  // The pointer is kept because the marriage ends during the declaration: life.Lover becomes null,
  // yet the status of the wife must still be readable.
  auto wife = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  const auto declaration = Declare("I'm gay");
  // +2 for a straight hero of attraction 50 coming out, then -4 for the marriage: 58 - 30.
  EXPECT_EQ(game.Hero().Att_happiness, 28);
  // Both sentences form one log entry joined by a line break, so back() returns them together.
  EXPECT_EQ(game.LogHistory().back(), "I am homosexual.\nRobin left me.");
  // The message about the departure must come before the settlement. It is still the open dialog
  // when its body is read on the next line.
  EXPECT_EQ(ChainAfter(declaration), (Chain{"Oops", PalimorScenarioDivorceSettlement::kClassName}));
  EXPECT_EQ(game.ReadDialog().body, "Your wife, Robin, has left you.");
  EXPECT_EQ(wife->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_DIVORCED);
  EXPECT_EQ(life.Lover, nullptr);
  // Calling back() on an empty vector is undefined behaviour, so the test stops here if nobody was
  // filed.
  ASSERT_FALSE(life.Past->ExLoverArray.empty());
  EXPECT_EQ(life.Past->ExLoverArray.back(), wife);
}

TEST_F(SexualityTest, APartnerStaysAFirstDeclarationOrABisexualOneAndLeavesAnyOtherChange) {
  {
    SCOPED_TRACE("first declaration");
    PalimorLife& life = Life(GENDER::_MALE, 50, SEXUALITY::_UNDECIDED);
    auto girlfriend = AddLover(life, GENDER::_FEMALE);
    Declare("I'm gay");
    EXPECT_EQ(life.Lover, girlfriend);
    EXPECT_EQ(girlfriend->RelationshipStrength, 50);
    EXPECT_FALSE(game.HasOpenDialog());
  }
  {
    SCOPED_TRACE("straight to bisexual");
    PalimorLife& life = Life(GENDER::_MALE, 50, SEXUALITY::_HETERO);
    auto girlfriend = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, 60);
    Declare("I'm bisexual");
    EXPECT_EQ(life.Lover, girlfriend);
    // Becoming bisexual keeps the partnership but not the affection: 60 - 50 leaves 10.
    EXPECT_EQ(girlfriend->RelationshipStrength, 10);  // -5 is 50 points
    EXPECT_EQ(game.LogHistory().back(), "I am bisexual.");
  }
  {
    SCOPED_TRACE("bisexual to straight");
    PalimorLife& life = Life(GENDER::_FEMALE, 50, SEXUALITY::_BI);
    auto boyfriend = AddLover(life, GENDER::_MALE);
    const auto declaration = Declare("I'm straight");
    // Leaving bisexuality moves no attribute by itself, so the whole drop comes from the breakup:
    // 50 - 16 = 34.
    EXPECT_EQ(game.Hero().Att_happiness, 34);  // -3 (16 points) for a partner who was not a spouse
    // An unmarried partner ends with no status rather than as divorced, and the chain below holds
    // the message alone, without a settlement.
    EXPECT_EQ(boyfriend->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_NONE);
    EXPECT_EQ(life.Lover, nullptr);
    EXPECT_EQ(ChainAfter(declaration), Chain{"Oops"});
    EXPECT_EQ(game.ReadDialog().body, "Your boyfriend, Robin, has left you.");
    EXPECT_EQ(game.LogHistory().back(), "I am heterosexual.\nRobin left me.");
  }
}

TEST_F(SexualityTest, OnlyTheDeclarationThePlayerOpenedCanBePutAsideAndThatCostsWhileUndecided) {
  Life(GENDER::_MALE, 50, SEXUALITY::_UNDECIDED);
  auto pushed = std::make_shared<PalimorScenarioSexualityDeclare>();
  // Marks the declaration as pushed on the player, which removes the dismiss button. The test then
  // has to answer to close it.
  pushed->PushScenario = true;
  game.Open(pushed);
  EXPECT_FALSE(game.ReadDialog().dismissButtonShown);
  game.Choose("I'm bisexual");
  game.Settle();

  const struct {
    int sexuality;
    float karmaAndDiscipline;
  } cases[] = {{SEXUALITY::_UNDECIDED, 46}, {SEXUALITY::_HETERO, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sexuality);
    Life(GENDER::_MALE, 50, c.sexuality);
    game.Open(std::make_shared<PalimorScenarioSexualityDeclare>());
    ASSERT_TRUE(game.ReadDialog().dismissButtonShown);
    game.PressDismissButton();
    game.Settle();
    // Putting the question aside costs an undecided hero 4 points of karma and of discipline, 50
    // to 46, and leaves happiness alone. A hero who has already declared pays nothing.
    EXPECT_EQ(Attributes(), (std::vector<float>{c.karmaAndDiscipline, c.karmaAndDiscipline, 50}));
    EXPECT_EQ(game.Hero().Sexuality, c.sexuality);
  }
}

// --- the confrontation --------------------------------------------------------------------------

TEST_F(SexualityTest, ThePartnerOfTheOtherGenderAsksFirstThenTheMotherTheFatherOrAFriend) {
  const struct {
    const char* who;
    int heroGender;
    // Run after Life has made the hero and before the dialog opens, so the scenario finds these
    // people when it picks who asks.
    std::function<void(PalimorLife&)> relatives;
    const char* body;
    std::vector<std::string> buttons;
  } cases[] = {
      {"a girlfriend",
       GENDER::_MALE,
       [](PalimorLife& l) {
         // The mother is alive here too, which shows that the girlfriend takes precedence over
         // her.
         AddLover(l, GENDER::_FEMALE);
         AddParent(l, GENDER::_FEMALE);
       },
       "Your girlfriend, Robin, has accused you of being gay.\n\nHow will you respond?",
       {"I swear I'm not gay", "Argue with her", "She's right, I'm coming out"}},
      {"a partner of the hero's gender, and the mother",
       GENDER::_MALE,
       [](PalimorLife& l) {
         // A male partner of a male hero does not ask, so the question passes to the parents, and
         // the mother comes before the father.
         AddLover(l, GENDER::_MALE);
         AddParent(l, GENDER::_FEMALE);
         AddParent(l, GENDER::_MALE);
       },
       "Your mother has confronted you about your sexuality, suspecting you are gay.\n\nHow will you "
       "respond?",
       {"I swear I'm not gay", "Argue with her", "She's right, I'm coming out"}},
      {"a dead mother and the father",
       GENDER::_FEMALE,
       [](PalimorLife& l) {
         // The false makes this mother dead, so she is passed over and the living father asks.
         AddParent(l, GENDER::_FEMALE, false);
         AddParent(l, GENDER::_MALE);
       },
       "Your father has confronted you about your sexuality, suspecting you are gay.\n\nHow will you "
       "respond?",
       {"I swear I'm not gay", "Argue with him", "He's right, I'm coming out"}},
      {"no living parent",
       GENDER::_FEMALE,
       [](PalimorLife& l) { AddParent(l, GENDER::_FEMALE, false); },
       "Your friend has confronted you about your sexuality, suspecting you are gay.\n\nHow will you "
       "respond?",
       {"I swear I'm not gay", "Argue with her", "She's right, I'm coming out"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    PalimorLife& life = Life(c.heroGender, 50, SEXUALITY::_HETERO);
    c.relatives(life);
    game.Open(std::make_shared<PalimorScenarioSexualityChallenge>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Identity");
    EXPECT_EQ(view.header, "Sexuality");
    EXPECT_EQ(view.body, c.body);
    EXPECT_EQ(view.buttons, c.buttons);
    EXPECT_FALSE(view.dismissButtonShown);
    // Chosen by position because the wording varies between "her" and "him" from row to row.
    game.Choose(1);
    game.Settle();
  }
}

TEST_F(SexualityTest, DenyingOrArguingCostsAndChangesNothingElse) {
  PalimorLife& life = Life(GENDER::_MALE, 50, SEXUALITY::_HETERO);
  AddParent(life, GENDER::_FEMALE);
  game.Open(std::make_shared<PalimorScenarioSexualityChallenge>());
  game.Choose("I swear I'm not gay");
  game.Settle();
  EXPECT_EQ(game.LogHistory().back(),
            "My mother suspects I am gay. I told her I am absolutely positively not gay.");
  // Denial costs 16 karma but only 8 discipline and 8 happiness. Arguing, checked further down,
  // costs 16 discipline as well.
  EXPECT_EQ(Attributes(), (std::vector<float>{34, 42, 42}));
  EXPECT_EQ(game.Hero().Sexuality, SEXUALITY::_HETERO);
  EXPECT_FALSE(game.HasOpenDialog());

  Life(GENDER::_MALE, 50, SEXUALITY::_UNDECIDED);
  AddLover(game.Life(), GENDER::_FEMALE);
  game.Open(std::make_shared<PalimorScenarioSexualityChallenge>());
  game.Choose("Argue with her");
  game.Settle();
  const DialogView card = game.ReadDialog();
  EXPECT_EQ(card.header, "Mind your own business");
  // The verb is taken from the card instead of being fixed here, and the log line must then repeat
  // the same one.
  const std::string action =
      TextBetween(card.body, "You ", " your girlfriend, Robin, for questioning your sexuality.");
  EXPECT_EQ(game.LogHistory().back(), "Robin accused me of being gay. I " + action + " her.");
  EXPECT_EQ(Attributes(), (std::vector<float>{34, 34, 42}));
  EXPECT_EQ(game.Hero().Sexuality, SEXUALITY::_UNDECIDED);
}

TEST_F(SexualityTest, ComingOutMakesTheHeroGayAndCostsThePartnerAffectionNotThePartnership) {
  const struct {
    int draw;
    const char* title;
  } cases[] = {{0, "Finally"}, {1, "Closet didn't stand a chance"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    DrawsByRange draws;
    // Fixes the draw over this range so that the title is predictable: 0 gives "Finally" and 1 the
    // other one.
    draws.Answer(0, 2, c.draw);
    PalimorLife& life = Life(GENDER::_MALE, 50, SEXUALITY::_HETERO);
    auto girlfriend = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, 80);
    game.Open(std::make_shared<PalimorScenarioSexualityChallenge>());
    game.Choose("She's right, I'm coming out");
    game.Settle();
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, c.title);
    EXPECT_EQ(card.body, "You came out of the closet.");
    EXPECT_EQ(game.LogHistory().back(),
              "Robin accused me of being gay. I decided to come out of the closet.");
    EXPECT_EQ(game.Hero().Sexuality, SEXUALITY::_HOMO);
    EXPECT_EQ(Attributes(), (std::vector<float>{66, 66, 66}));
    // Unlike a declaration that changes a straight hero to gay, coming out under confrontation
    // does not make the partner leave.
    EXPECT_EQ(life.Lover, girlfriend);
    // The loss exceeds what is there, so 80 - 100 stops at 0 instead of going negative.
    EXPECT_EQ(girlfriend->RelationshipStrength, 0);  // -6 is 100 points
    game.TapBeside();
    game.Settle();
  }
}

TEST_F(SexualityTest, AConfrontationOfAHeroWhoCameOutEarlierInTheChainIsSkipped) {
  Life(GENDER::_MALE, 50, SEXUALITY::_HETERO);
  auto challenge = std::make_shared<PalimorScenarioSexualityChallenge>();
  EXPECT_TRUE(challenge->ScenarioStillApplies());
  // Bisexual is enough to make the confrontation lapse; the hero need not have come out as gay.
  // The same scenario object applied a moment earlier, so the condition is judged from the hero's
  // current state.
  game.Hero().Sexuality = SEXUALITY::_BI;
  ExpectSkipped(game, {challenge});
}

}  // namespace
}  // namespace kestrum::test
