// The best friend's addiction and confession: the friend drawn where the hero lives and named alike in
// the dialog, the log and the message; each answer with its impacts, message and obituary sentence;
// unfriending, after which a new friend is drawn; and a friend's name missing from a loaded life.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimPersonName.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsFriendAddiction.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsFriendConfession.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/AnswerEveryDialog.h"
#include "tests/scenarios/AnsweredDilemma.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Plays two dilemmas about a best friend whose first name is kept on the place where the hero
// lives. Opening a dilemma uses the stored name or draws one from the country's names for the
// hero's gender; unfriending empties it, so the next dilemma draws again. The tests fix the random
// draws by their range, open a dilemma, press a choice and check attributes, log, chain and
// obituary before the following message shows. That message is then read and the remaining dialogs
// closed, which a loop needs before its next case.
class BestFriendDilemmasTest : public ::testing::Test {
 protected:
  BestFriendDilemmasTest() : life(game.NewLife(30, GENDER::_MALE, 1000)) {
    // The order matters: with the draws at 0 the friend is Tom, or Ann for a female hero, and a
    // draw of 2 among the three male names gives Max.
    home->Country->MaleNames = {"Tom", "Sam", "Max"};
    home->Country->FemaleNames = {"Ann", "Eve"};
    game.Hero().PlaceOfResidence = home;
    game.Hero().Name = std::make_shared<PalimorSimPersonName>("Sam", "Lee", false);
    Settle(life);
    ResetAttributes();
  }

  PalimorSimHero& Hero() { return game.Hero(); }
  // Loops run their cases on one life, so attributes must return to 50, and the obituary must be
  // emptied because ExpectOutcome compares the whole list with one sentence.
  void ResetAttributes() {
    Hero().Att_karma = Hero().Att_discipline = Hero().Att_happiness = Hero().Att_health = 50;
    life.ObituaryColorArray.clear();
  }
  // The first message's body, then every dialog closed.
  std::string FirstMessageBodyAndClose() {
    // Settling is what brings up the message behind the answer. An answer without one gives an
    // empty text, as when the friend is left to go on.
    game.Settle();
    const std::string body = game.HasOpenDialog() ? game.ReadDialog().body : "";
    AnswerEveryDialog(game);
    return body;
  }
  std::string LastLog() {
    const auto& lines = game.LogHistory();
    // An empty log gives an empty text, since back() must not be called on it.
    return lines.empty() ? "" : lines.back();
  }
  std::shared_ptr<PalimorSimPlace> home = PlaceIn("Vandia");
  // Has to come before the life, which is a reference taken from it during construction.
  TestGame game;
  PalimorLife& life;
};

// --- the friend's addiction ------------------------------------------------------------------------

TEST_F(BestFriendDilemmasTest, TheFriendsAddictionNamesAFriendDrawnWhereTheHeroLives) {
  // No name is stored at first; building the dialog draws one.
  ASSERT_FALSE(home->BestFriendFirstName);
  DrawsByRange draws;
  draws.Answer(0, 10, 3);  // heroin; the first name of the country, Tom
  auto dilemma = std::make_shared<PalimorScenarioEthicsFriendAddiction>();
  game.Open(dilemma);
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Friend");
  EXPECT_EQ(view.header, "Substance Abuser");
  EXPECT_EQ(
      view.body,
      "You are concerned because your best friend, Tom's, use of heroin is spiralling out of control.\n\n"
      "What will you do?");
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Unfriend him", "Stage an intervention for him",
                                                    "Let him continue abusing it"}));
  EXPECT_FALSE(view.dismissButtonShown);
  // The draw is stored on the place, which is how a later dilemma finds the same friend.
  EXPECT_EQ(home->BestFriendFirstName, std::optional<std::string>("Tom"));

  // Each substance of the draw.
  const char* substances[] = {"cocaine", "marijuana", "methamphetamine", "heroin",  "crack cocaine",
                              "vicodin", "ecstasy",   "alcohol",         "alcohol", "alcohol"};
  for (int draw = 0; draw < 10; ++draw) {
    // A second set of draws inside the scope of the first: the inner one decides while it lives.
    DrawsByRange each;
    each.Answer(0, 10, draw);
    // Builds the texts again, with a new draw of the substance. Alcohol holds three of the ten
    // places, 7 to 9.
    dilemma->RefreshScenario();
    EXPECT_EQ(dilemma->_drugString, substances[draw]) << draw;
  }
}

TEST_F(BestFriendDilemmasTest, EachAnswerToTheFriendsAddictionWithItsImpactsLogAndObituary) {
  const std::string start = "My best friend, Tom, began abusing heroin.";
  const std::string loyal =
      "A loyal friend, he once staged an intervention to help a friend who struggled with heroin.";
  const struct {
    const char* name;
    const char* choice;
    float karma;
    int draw;  // of 100 for the intervention, which works when the karma before it is greater
    int coin;  // of 2 for the insult, of 3 for the friend's attack: 0 brings it
    // From 50, unfriending takes 16 points off all three, and the insult 4 more happiness: 34,
    // then 30. An intervention adds 30 karma and 16 discipline either way, but 16 happiness only
    // when it works. Karma stops at 100. Letting it go on costs 30 karma and 8 discipline.
    float karmaAfter, disciplineAfter, happinessAfter;
    std::string line;
    Chain chain;
    std::string obituary;
    // The text of the first message alone; an attack queued behind it is closed unread.
    std::string body;
    bool friendKept;
  } cases[] = {
      {"unfriended", "Unfriend him", 50, 0, 1, 34, 34, 34, start + " I unfriended him.", Chain{"Principles"},
       "", "You told Tom you can't hang out with him anymore.", false},
      {"unfriended and insulted", "Unfriend him", 50, 0, 0, 34, 34, 30, start + " I unfriended him.",
       Chain{"Principles"}, "",
       "You told Tom you can't hang out with him anymore.\n\nHe called you a mama's boy.", false},
      {"an intervention that works", "Stage an intervention for him", 60, 59, 1, 90, 66, 66,
       start + " I staged a successful intervention for him.", Chain{"I'm here for you"}, loyal,
       "Your intervention was successful!\n\nTom is no longer addicted to heroin.", true},
      {"karma 100 always works", "Stage an intervention for him", 100, 99, 1, 100, 66, 66,
       start + " I staged a successful intervention for him.", Chain{"I'm here for you"}, loyal,
       "Your intervention was successful!\n\nTom is no longer addicted to heroin.", true},
      {"an intervention that fails", "Stage an intervention for him", 60, 60, 1, 90, 66, 50,
       start + " I staged an intervention for him but it didn't work.", Chain{"At least I tried"}, loyal,
       "Your intervention was unsuccessful.\n\nTom continues to fight an addiction to heroin.", true},
      {"karma 0 never works, and the friend attacks", "Stage an intervention for him", 0, 0, 0, 30, 66, 50,
       start + " I staged an intervention for him but it didn't work.",
       Chain{"At least I tried", "PalimorScenarioAttackInbound"}, loyal,
       "Your intervention was unsuccessful.\n\nTom continues to fight an addiction to heroin.", true},
      {"let it go on", "Let him continue abusing it", 50, 0, 0, 20, 42, 50, start + " It didn't bother me.",
       Chain{}, "Flippant and selfish, he once ignored a friend who was suffering from heroin abuse.", "",
       true},
  };
  // The comparison is strict, and the cases sit on its edge: karma 60 beats a draw of 59 but not
  // one of 60, 100 beats the highest draw, 99, and 0 does not beat even a draw of 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAttributes();
    // Has to follow the reset, which would put it back to 50. The intervention compares the draw
    // with this value, before its own 30 points are added.
    Hero().Att_karma = c.karma;
    // An unfriending case leaves the name empty, so it is given again for each case.
    home->BestFriendFirstName = "Tom";
    DrawsByRange draws;
    // One coin answers both the draw of 2 and the draw of 3. The last case sets it to 0 as well
    // and still gets neither insult nor attack, so letting it go on depends on neither.
    draws.Answer(0, 10, 3).Answer(0, 100, c.draw).Answer(0, 2, c.coin).Answer(0, 3, c.coin).Answer(0, 4, 2);
    // Must run before the message is brought up, because what shows next could change the
    // attributes, the log and the chain.
    ExpectOutcome(game, OpenAndChoose<PalimorScenarioEthicsFriendAddiction>(game, c.choice),
                  {c.karmaAfter, c.disciplineAfter, c.happinessAfter, c.line, c.chain, c.obituary});
    // Unfriending leaves an empty name, not an unset one, so the two are told apart here.
    EXPECT_EQ(home->BestFriendFirstName, std::optional<std::string>(c.friendKept ? "Tom" : ""));
    EXPECT_EQ(FirstMessageBodyAndClose(), c.body);
  }
}

// --- the confession --------------------------------------------------------------------------------

TEST_F(BestFriendDilemmasTest, TheConfessionInTheDialogAndTheLog) {
  const struct {
    int draw;
    // The friend has the hero's gender, which decides the list of names and the pronouns in texts
    // and buttons.
    int gender;
    const char* dialog;
    // Not the dialog's text with "My" in front: it drops "to you", and the second case also drops
    // "illegal".
    const char* log;
    std::vector<std::string> buttons;
  } cases[] = {
      {0,
       GENDER::_FEMALE,
       "Your best friend, Ann, confessed to you that she is stealing from her place of employment.",
       "My best friend, Ann, confessed that she is stealing from her place of employment.",
       {"Unfriend her", "Report her", "Offer her your support"}},
      {4,
       GENDER::_MALE,
       "Your best friend, Tom, confessed to you that he is addicted to betting on illegal cockfights.",
       "My best friend, Tom, confessed that he is addicted to betting on cockfights.",
       {"Unfriend him", "Report him", "Offer him your support"}},
      {10,
       GENDER::_MALE,
       "Your best friend, Tom, confessed to you that he helped meddle in the last national election.",
       "My best friend, Tom, confessed that he helped meddle in the last national election.",
       {"Unfriend him", "Report him", "Offer him your support"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    Hero().Gender = c.gender;
    // Otherwise the friend of the case before would be kept, and a hero of the other gender would
    // still meet Ann.
    home->BestFriendFirstName.reset();
    DrawsByRange draws;
    draws.Answer(0, 11, c.draw);
    auto confession = std::make_shared<PalimorScenarioEthicsFriendConfession>();
    game.Open(confession);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Friend");
    EXPECT_EQ(view.header, "Confession");
    EXPECT_EQ(view.body, std::string(c.dialog) + "\n\nWhat will you do?");
    // This is the first half of the log line; the answer adds its own sentence to it.
    EXPECT_EQ(confession->_narrative, c.log);
    EXPECT_EQ(view.buttons, c.buttons);
    EXPECT_FALSE(view.dismissButtonShown);
    // Picked by position, as the wording changes with the friend's gender.
    game.Choose(view.buttons[2]);
    game.Settle();
    FirstMessageBodyAndClose();
  }
}

TEST_F(BestFriendDilemmasTest, EachAnswerToTheConfessionWithItsImpactsLogAndObituary) {
  const std::string told = "My best friend, Tom, confessed that he is a kleptomaniac.";
  const struct {
    const char* name;
    const char* choice;
    int two, three;  // the draws of 2 and of 3: the insult (0) or title, the title or the attack (0)
    // From 50, unfriending gives -4 karma, +4 discipline and -16 happiness, with 4 more happiness
    // lost to the insult. Reporting gives -30, +8 and -4. Support gives +8 karma and +4 happiness
    // and leaves discipline alone.
    float karmaAfter, disciplineAfter, happinessAfter;
    std::string line;
    Chain chain;
    std::string obituary;
    std::string body;
    bool friendKept;
  } cases[] = {
      {"unfriended", "Unfriend him", 1, 1, 46, 54, 34, told + " I unfriended him.",
       Chain{"Can't be associated<br>with that"},
       "His friends remember the time he abandoned his best friend, Tom, in his hour of need.",
       "You told Tom you can't hang out with him anymore.", false},
      {"unfriended and insulted", "Unfriend him", 0, 1, 46, 54, 30, told + " I unfriended him.",
       Chain{"Can't be associated<br>with that"},
       "His friends remember the time he abandoned his best friend, Tom, in his hour of need.",
       "You told Tom you can't hang out with him anymore.\n\nHe called you a mama's boy.", false},
      {"reported", "Report him", 1, 1, 20, 58, 46, told + " I reported him.", Chain{"That's cold"},
       "His friends cannot forget the time he snitched on his own best friend, Tom.",
       "You reported Tom to the appropriate authorities.", true},
      {"reported, and the friend attacks", "Report him", 1, 0, 20, 58, 46, told + " I reported him.",
       Chain{"That's cold", "PalimorScenarioAttackInbound"},
       "His friends cannot forget the time he snitched on his own best friend, Tom.",
       "You reported Tom to the appropriate authorities.", true},
      {"supported", "Offer him your support", 0, 0, 58, 50, 54,
       told + " I offered him my unconditional support.", Chain{"Through thick & thin"},
       "His best friend, Tom, remembers him as fiercly loyal and supportive.",
       "Tom thanked you for your unconditional support.", true},
  };
  // The supported case has both draws at 0, which bring the insult and the attack for the other
  // answers, and gets neither. Reporting keeps the friend's name even when the friend attacks.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAttributes();
    home->BestFriendFirstName = "Tom";
    DrawsByRange draws;
    // A draw of 3 among the 11 confessions is the one in the expected log line.
    draws.Answer(0, 11, 3).Answer(0, 2, c.two).Answer(0, 3, c.three).Answer(0, 4, 1);
    ExpectOutcome(game, OpenAndChoose<PalimorScenarioEthicsFriendConfession>(game, c.choice),
                  {c.karmaAfter, c.disciplineAfter, c.happinessAfter, c.line, c.chain, c.obituary});
    EXPECT_EQ(home->BestFriendFirstName, std::optional<std::string>(c.friendKept ? "Tom" : ""));
    EXPECT_EQ(FirstMessageBodyAndClose(), c.body);
  }
}

// --- the friend --------------------------------------------------------------------------------------

TEST_F(BestFriendDilemmasTest, AfterUnfriendingTheNextDilemmaDrawsANewFriend) {
  DrawsByRange draws;  // Tom
  OpenAndChoose<PalimorScenarioEthicsFriendAddiction>(game, "Unfriend him");
  // Searching backwards from position 0 finds the text only at the very start, so this is a test
  // for a prefix; the substance after it is left open.
  EXPECT_EQ(LastLog().rfind("My best friend, Tom, began abusing", 0), 0u) << LastLog();
  FirstMessageBodyAndClose();
  // The stored name is now empty, and the next dilemma treats that like no name at all.
  EXPECT_EQ(home->BestFriendFirstName, std::optional<std::string>(""));

  DrawsByRange other;
  // The newer draws take over while both are alive, so the third of the three names comes up, not
  // Tom again.
  other.Answer(0, 3, 2);  // Max
  auto confession = std::make_shared<PalimorScenarioEthicsFriendConfession>();
  game.Open(confession);
  EXPECT_EQ(game.ReadDialog().body.rfind("Your best friend, Max, confessed", 0), 0u)
      << game.ReadDialog().body;
  game.Choose("Offer him your support");
  // Read before the message is closed. The log, the dialog and the thanks must all name the same
  // new friend.
  EXPECT_EQ(LastLog().rfind("My best friend, Max, confessed", 0), 0u) << LastLog();
  EXPECT_EQ(FirstMessageBodyAndClose(), "Max thanked you for your unconditional support.");
  // Support keeps the friend, so the name just drawn stays on the place.
  EXPECT_EQ(home->BestFriendFirstName, std::optional<std::string>("Max"));
}

TEST_F(BestFriendDilemmasTest, AFriendsNameMissingFromALoadedLifeIsDrawnAnewAndNoResidenceNamesNoOne) {
  // A life read back without the friend's name has none yet: one is drawn.
  home->BestFriendFirstName.reset();
  DrawsByRange draws;
  // With the draws at 0 the confession is the first of its list, and the attack may follow the
  // report, so all dialogs are closed before the second half.
  OpenAndChoose<PalimorScenarioEthicsFriendConfession>(game, "Report him");
  EXPECT_EQ(
      LastLog(),
      "My best friend, Tom, confessed that he is stealing from his place of employment. I reported him.");
  FirstMessageBodyAndClose();

  // Without a place of residence there is no friend to name: the texts go on with an empty name.
  Hero().PlaceOfResidence = nullptr;
  OpenAndChoose<PalimorScenarioEthicsFriendAddiction>(game, "Unfriend him");
  EXPECT_EQ(LastLog(), "My best friend, , began abusing cocaine. I unfriended him.");
  EXPECT_EQ(FirstMessageBodyAndClose(),
            "You told  you can't hang out with him anymore.\n\nHe called you a mama's boy.");
}

TEST_F(BestFriendDilemmasTest, TheDilemmasWaitWhileTheHeroIsInPrison) {
  // Being in prison makes both scenarios inapplicable, so they neither show nor count as
  // presented.
  PutInPrison(Hero());
  ExpectSkipped(game, {std::make_shared<PalimorScenarioEthicsFriendAddiction>(),
                       std::make_shared<PalimorScenarioEthicsFriendConfession>()});
  EXPECT_FALSE(home->BestFriendFirstName);  // no friend drawn for a dialog never built
}

}  // namespace
}  // namespace kestrum::test
