// The child's broken item, the found object and the life in danger: whose item it was, what each
// dialog says for a few draws, and where each answer leads: the parents' trust, a reward or an
// argument, a rescue or the hero's death, and an arrest that the rest of the chain still follows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "scenarios/crime/PalimorScenarioArgueInbound.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsBreakSomething.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsFindObject.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsSaveLife.h"
#include "tests/scenarios/AnswerEveryDialog.h"
#include "tests/scenarios/AnsweredDilemma.h"
#include "tests/scenarios/CrimeTestSupport.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// The base supplies the hero and the helpers for open crimes, prison and closing dialogs, which
// matter here because a dilemma can end in an arrest.
class EthicalDilemmasTest : public CrimeScenarioTest {
 protected:
  // The table tests run their rows on one hero, so without this the scores and obituary lines of
  // one row would spill into the next. Money, age and parents are not touched; tests that depend
  // on them set them themselves.
  void ResetAttributes() {
    Hero().Att_karma = Hero().Att_discipline = Hero().Att_happiness = Hero().Att_health = 50;
    life.ObituaryColorArray.clear();
  }
};

// --- the broken item -------------------------------------------------------------------------------

TEST_F(EthicalDilemmasTest, TheBrokenItemBelongsToTheParentsOnlyWhileTheyAreTogether) {
  Hero().Age = 8;
  // Ownership is shared when both parents are there and the father's type is marriage or a
  // relationship. The last two rows keep the married type on purpose: with one parent missing, the
  // item still belongs to the other alone. The odd "parents's" is the text as the game builds it,
  // the owner followed by 's.
  const struct {
    const char* name;
    bool mother, father;
    int fatherType;
    const char* owner;
  } cases[] = {
      {"married parents", true, true, FATHER_TYPE::_MARRIED, "parents's"},
      {"parents in a relationship", true, true, FATHER_TYPE::_RELATIONSHIP, "parents's"},
      {"a father of a fling", true, true, FATHER_TYPE::_FLING, "mother's"},
      {"the mother alone", true, false, FATHER_TYPE::_MARRIED, "mother's"},
      {"the father alone", false, true, FATHER_TYPE::_MARRIED, "father's"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both parents are set anew for each row, so those of the row before have no say in the owner.
    AddParent(life, GENDER::_FEMALE, c.mother);
    AddParent(life, GENDER::_MALE, c.father);
    life.FatherType = c.fatherType;
    DrawsByRange draws;  // the vase
    game.Open(std::make_shared<PalimorScenarioEthicsBreakSomething>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Childhood");
    EXPECT_EQ(view.header, "Integrity");
    EXPECT_EQ(view.body, std::string("While playing catch in the living room you knocked over your ") +
                             c.owner + " favorite vase and it shattered on the floor.\n\nWhat will you do?");
    EXPECT_EQ(view.buttons, (std::vector<std::string>{"Admit that I broke it", "It wasn't me"}));
    EXPECT_FALSE(view.dismissButtonShown);
    // Buttons count from 1, so this admits the deed. Either answer would do, as the point is to
    // clear the screen for the next row.
    game.Choose(1);
    game.Settle();
  }
}

TEST_F(EthicalDilemmasTest, AdmittingOrDenyingTheBrokenItem) {
  Hero().Age = 8;
  // From a start of 50, admitting adds 8 to karma and discipline. Lying takes 16 from each and 8
  // from the strength of the bond with a parent, for example 50 to 42. Happiness does not move in
  // either case.
  const struct {
    const char* name;
    bool father;
    int fatherType;
    const char* choice;
    float karmaAfter, disciplineAfter, happinessAfter;
    std::string line;
    Chain chain;
    std::string obituary;
    float mother, fatherStrength;
  } cases[] = {
      {"admitted to both", true, FATHER_TYPE::_MARRIED, "Admit that I broke it", 58, 58, 50,
       "I admitted to my parents that I broke their vase.", Chain{}, "", 50, 50},
      {"admitted to the mother", true, FATHER_TYPE::_FLING, "Admit that I broke it", 58, 58, 50,
       "I admitted to my mother that I broke her vase.", Chain{}, "", 50, 50},
      {"denied to both", true, FATHER_TYPE::_MARRIED, "It wasn't me", 34, 34, 50,
       "I broke my parents's vase and then lied about it.", Chain{}, "", 42, 42},
      // The father's trust suffers whether or not he is spoken of.
      {"denied to the mother", true, FATHER_TYPE::_FLING, "It wasn't me", 34, 34, 50,
       "I broke my mother's vase and then lied about it.", Chain{}, "", 42, 42},
      {"denied without a father", false, FATHER_TYPE::_UNKNOWN, "It wasn't me", 34, 34, 50,
       "I broke my mother's vase and then lied about it.", Chain{}, "", 42, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAttributes();
    auto mother = AddParent(life, GENDER::_FEMALE);
    auto father = AddParent(life, GENDER::_MALE, c.father);
    // The life loses its father, while the local pointer keeps the object alive. That lets the row
    // without a father check that this strength stays at 50.
    if (!c.father) life.Father = nullptr;
    mother->RelationshipStrength = father->RelationshipStrength = 50;
    life.FatherType = c.fatherType;
    DrawsByRange draws;
    ExpectOutcome(game, OpenAndChoose<PalimorScenarioEthicsBreakSomething>(game, c.choice),
                  {c.karmaAfter, c.disciplineAfter, c.happinessAfter, c.line, c.chain, c.obituary});
    EXPECT_FLOAT_EQ(mother->RelationshipStrength, c.mother);
    EXPECT_FLOAT_EQ(father->RelationshipStrength, c.fatherStrength);
    game.Settle();
    // Neither answer brings a card after it, which matches the empty chain in the rows.
    EXPECT_FALSE(game.HasOpenDialog());
  }
}

TEST_F(EthicalDilemmasTest, TheBrokenItemWaitsForALivingParent) {
  Hero().Age = 8;
  // The two ways of lacking a parent are covered together: a mother who is not alive and a father
  // who is not there at all.
  AddParent(life, GENDER::_FEMALE, false);
  life.Father = nullptr;
  auto dilemma = std::make_shared<PalimorScenarioEthicsBreakSomething>();
  EXPECT_FALSE(dilemma->ScenarioIsEligibleForRandomPush());
  // Eligibility for a random push and still applying are separate questions, and both must be
  // answered with no. Opening the scenario directly must then show nothing either.
  EXPECT_FALSE(dilemma->ScenarioStillApplies());
  game.Open(dilemma);
  EXPECT_FALSE(game.HasOpenDialog());
}

// --- the found object ------------------------------------------------------------------------------

TEST_F(EthicalDilemmasTest, TheFoundObjectDialog) {
  DrawsByRange draws;
  // Both draws are pinned so that the texts can be compared in full. The object is capitalised in
  // the header and in lower case in the body.
  draws.Answer(0, 7, 3).Answer(0, 15, 1);
  game.Open(std::make_shared<PalimorScenarioEthicsFindObject>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Citizen");
  EXPECT_EQ(view.header, "Man Purse");
  EXPECT_EQ(view.body, "While out for a walk, you find a man purse.\n\nWhat will you do?");
  EXPECT_EQ(view.buttons,
            (std::vector<std::string>{"Turn it in", "Leave it alone", "Keep it, it's mine now"}));
  EXPECT_FALSE(view.dismissButtonShown);
}

TEST_F(EthicalDilemmasTest, EachAnswerToTheFoundObjectWithItsImpactsLogAndObituary) {
  // Shared by the two rows that turn the wallet in, as the reward makes no difference to the
  // obituary.
  const std::string rightThing =
      "Friends describe him as someone who would do the right thing even when no one was looking.";
  // Turning the wallet in adds 16 to karma and discipline, and leaving it adds 8 to discipline
  // alone. Keeping it takes 8 from both, even when the owner turns up and the hero gains nothing.
  const struct {
    const char* name;
    const char* choice;
    int luck;  // of 5: a reward at 0 when turned in; money below 4 when kept
    float karmaAfter, disciplineAfter, happinessAfter;
    std::string line;
    Chain chain;
    std::string obituary;
    float bank;
    std::string body;
  } cases[] = {
      {"turned in", "Turn it in", 1, 66, 66, 50, "I turned in a wallet that I found.", Chain{}, rightThing,
       1000, ""},
      {"turned in for a reward", "Turn it in", 0, 66, 66, 50,
       "I turned in a wallet that I found. The owner gave me $50 as a reward.",
       Chain{"Pat yourself on the back"}, rightThing, 1050,
       "The owner of the wallet gave you $50 as a reward."},
      {"left alone", "Leave it alone", 0, 50, 58, 50, "I found a wallet but left it alone.", Chain{}, "",
       1000, ""},
      {"kept", "Keep it, it's mine now", 3, 42, 42, 50, "I kept a wallet that I found. It contained $42.",
       Chain{"I saw it, I wanted it, I took it"}, "", 1042, "The wallet contained $42."},
      {"kept, the owner turns up", "Keep it, it's mine now", 4, 42, 42, 50,
       "I tried to take a wallet that I found but the owner started arguing with me.",
       Chain{"PalimorScenarioArgueInbound"}, "", 1000,
       "Someone started arguing with you because you took his wallet."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAttributes();
    // The bank is reset for each row as well, because a reward of 50 or a find of 42 would
    // otherwise carry over into the next balance.
    life.Finances->BankBalance = 1000;
    DrawsByRange draws;  // a wallet
    // The answers are laid out for every path at once, and a row uses those its own path asks for.
    // A draw of 41 gives a wallet with $42, one more than the draw, and the 4 of 10 goes with the
    // $50 reward. The last range fixes the card's headline, so that the chain can be compared.
    draws.Answer(0, 5, c.luck).Answer(0, 10, 4).Answer(0, 500, 41).Answer(0, 4, 3);
    ExpectOutcome(game, OpenAndChoose<PalimorScenarioEthicsFindObject>(game, c.choice),
                  {c.karmaAfter, c.disciplineAfter, c.happinessAfter, c.line, c.chain, c.obituary});
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, c.bank);
    game.Settle();
    // An empty body marks a row that has no card to read after the answer.
    if (!c.body.empty()) {
      EXPECT_EQ(game.ReadDialog().body, c.body);
    }
    // The argument asks for a choice, so closing cards would not be enough. The screen has to be
    // empty before the next row opens its dilemma.
    AnswerEveryDialog(game);
  }
}

TEST_F(EthicalDilemmasTest, TheOwnerWhoTurnsUpIsAManOrAWomanByTheObject) {
  // On a coin of 0 the owner is a man and on 1 a woman, but here that holds for the duffle bag and
  // the backpack alone. The other rows set the coin against the object, so a wallet with 1 still
  // has a male owner and a purse with 0 a female one.
  const struct {
    const char* object;
    int coin;
    int gender;
  } cases[] = {
      {"wallet", 1, GENDER::_MALE},       {"man purse", 1, GENDER::_MALE}, {"money clip", 1, GENDER::_MALE},
      {"briefcase", 1, GENDER::_MALE},    {"purse", 0, GENDER::_FEMALE},   {"duffle bag", 0, GENDER::_MALE},
      {"duffle bag", 1, GENDER::_FEMALE}, {"backpack", 0, GENDER::_MALE},  {"backpack", 1, GENDER::_FEMALE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.object << ", coin " << c.coin);
    DrawsByRange draws;
    // A 4 is the luck draw at which the owner of a kept object turns up; anything lower would give
    // money instead.
    draws.Answer(0, 5, 4).Answer(0, 2, c.coin);
    auto found = std::make_shared<PalimorScenarioEthicsFindObject>();
    game.Open(found);
    // Opening draws an object of its own, so the row's object is put in afterwards. It must be in
    // place before the answer, which picks the owner by it.
    found->_foundObject = c.object;
    game.Choose("Keep it, it's mine now");
    // Read before Settle, while the argument is still waiting as the next scenario and has not
    // been opened.
    auto argument = std::dynamic_pointer_cast<PalimorScenarioArgueInbound>(found->NextScenario());
    ASSERT_TRUE(argument);
    EXPECT_EQ(argument->_arguerGender, c.gender);
    EXPECT_EQ(draws.Count(0, 2), 1);  // the coin is tossed whatever the object
    game.Settle();
    EXPECT_EQ(game.ReadDialog().body, std::string("Someone started arguing with you because you took ") +
                                          (c.gender == GENDER::_FEMALE ? "her " : "his ") + c.object + ".");
    // The argument waits for an answer. Once it has one, what remains can simply be closed.
    game.Choose(1);
    game.Settle();
    CloseDialogs();
  }
}

// --- the life in danger ----------------------------------------------------------------------------

TEST_F(EthicalDilemmasTest, TheSituationsTheirStrangerAndTheAuthoritiesToCall) {
  // The rows cover where the stranger's gender comes from. In situations 0, 2 and 7 it follows the
  // coin. The mugged girl stays a girl on a coin of 0, and so does the "her" of the hiker, whose
  // row has a female hero, so the coin does not decide there.
  const struct {
    int situation;
    int coin;  // of 2 for a stranger of either gender: 0 a man
    int heroGender;
    std::string body;
    std::string narrative;
    std::vector<std::string> buttons;
  } cases[] = {
      {0,
       0,
       GENDER::_MALE,
       "While out for a walk, you see a man drowning in a river.",
       "I saw someone drowning.",
       {"Attempt to rescue him", "Look the other way", "Call an ambulance immediately"}},
      {2,
       1,
       GENDER::_MALE,
       "Your neighbor's house is on fire and you hear a woman's screams coming from inside of it.",
       "I heard my neighbor screaming from inside her burning house.",
       {"Attempt to rescue her", "Look the other way", "Call the fire department"}},
      {6,
       0,
       GENDER::_MALE,
       "While walking home at night, you come upon a man mugging a girl at gunpoint.",
       "I saw a man mugging a girl.",
       {"Attempt to rescue her", "Look the other way", "Call the police right away"}},
      {7,
       1,
       GENDER::_MALE,
       "You come upon a car wreck in which a woman is stuck inside a vehicle leaking fuel.",
       "I found a woman stuck inside a car leaking fuel.",
       {"Attempt to rescue her", "Look the other way", "Call the fire department"}},
      {12,
       0,
       GENDER::_FEMALE,
       "While on a hike, your see another hiker get bit by a poisonous snake.",
       "I saw someone get bit by a poisonous snake.",
       {"Attempt to rescue her", "Look the other way", "Call an ambulance immediately"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    // Set before the scenario opens, because the text is built at that moment.
    Hero().Gender = c.heroGender;
    DrawsByRange draws;
    draws.Answer(0, 15, c.situation).Answer(0, 2, c.coin);
    auto dilemma = std::make_shared<PalimorScenarioEthicsSaveLife>();
    game.Open(dilemma);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Citizen");
    EXPECT_EQ(view.header, "Situation");
    EXPECT_EQ(view.body, c.body + "\n\nWhat will you do?");
    // The narrative is kept apart from the body because it begins the log line, whichever way the
    // dilemma is answered.
    EXPECT_EQ(dilemma->_narrative, c.narrative);
    EXPECT_EQ(view.buttons, c.buttons);
    EXPECT_FALSE(view.dismissButtonShown);
    // The death types are laid out in the order of the situations, so the first one plus the
    // situation's number gives the right one: situation 2 must be drowning plus 2. Putting a new
    // entry in the middle of just one of the two lists would break this.
    EXPECT_EQ(dilemma->_failedRescueDeathType, DEATH_TYPE::_FAILED_RESCUE_DROWNING + c.situation);
    game.Choose("Look the other way");
    game.Settle();
  }
  // Each situation fails with its own kind of death, a danger of 1 to 5 and a child only twice.
  std::set<int> deathTypes;
  int children = 0;
  for (int situation = 0; situation < 15; ++situation) {
    DrawsByRange draws;
    draws.Answer(0, 15, situation);
    auto dilemma = std::make_shared<PalimorScenarioEthicsSaveLife>();
    // This makes the draws without showing a dialog, which is enough to read the fields.
    dilemma->RefreshScenario();
    deathTypes.insert(dilemma->_failedRescueDeathType);
    EXPECT_GE(dilemma->_rescueDangerScore, 1);
    EXPECT_LE(dilemma->_rescueDangerScore, 5);
    children += dilemma->_rescueeIsChild ? 1 : 0;
    // The scenario was never opened, so no answer will end it and the test does so itself.
    dilemma->Destroy();
  }
  // Fifteen different values from fifteen situations mean that no two share a death type. The
  // smallest and the largest then pin both ends of the range.
  EXPECT_EQ(deathTypes.size(), 15u);
  EXPECT_EQ(*deathTypes.begin(), DEATH_TYPE::_FAILED_RESCUE_DROWNING);
  EXPECT_EQ(*deathTypes.rbegin(), DEATH_TYPE::_FAILED_RESCUE_GORILLA);
  EXPECT_EQ(children, 2);
}

TEST_F(EthicalDilemmasTest, ARescueSavesTheStrangerUnlessTheDangerAndTheHerosAgeDefeatIt) {
  // The rescue draws 0 up to the age's limit and succeeds at the danger or above.
  const struct {
    // The rows sit near the edges of the age bands: the limit is 15 at 49, 12 from 50, 8 from 60,
    // 5 from 70 and 2 from 80. Age can make a rescue hopeless: at 70 the best draw is 4 against
    // the girl's danger of 5, and at 85 it is 1 against the river's 4.
    int age, limit;
    int situation;  // 1: danger 1; 0: danger 4; 6: danger 5, a girl
    int draw;
    bool saved;
  } cases[] = {
      {30, 15, 1, 0, false}, {30, 15, 1, 1, true},  {49, 15, 0, 3, false}, {49, 15, 0, 14, true},
      {50, 12, 0, 11, true}, {59, 12, 0, 3, false}, {60, 8, 0, 7, true},   {69, 8, 6, 4, false},
      {70, 5, 6, 4, false},  {79, 5, 0, 4, true},   {80, 2, 1, 1, true},   {85, 2, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.age << ", situation " << c.situation << ", draw "
                                    << c.draw);
    Hero().Age = c.age;
    // A failed rescue leaves the hero dead with a record of it. Both are undone here so that the
    // next row starts with a living hero.
    Hero().Alive = true;
    Hero().Death = nullptr;
    ResetAttributes();
    DrawsByRange draws;
    // The situation is drawn from 0 to 14 too. When the age's limit is also 15, the rescue is the
    // second draw in that range, hence the 1; with another limit it is the first in its own range.
    draws.Answer(0, 15, c.situation).Answer(0, c.limit, c.draw, c.limit == 15 ? 1 : 0).Answer(0, 4, 1);
    auto dilemma = std::make_shared<PalimorScenarioEthicsSaveLife>();
    game.Open(dilemma);
    game.Choose(1);
    // The attempt itself is rewarded: discipline and karma reach 100 even if the hero dies of it.
    // Happiness is checked for the survivor alone.
    EXPECT_FLOAT_EQ(Hero().Att_discipline, 100);
    EXPECT_FLOAT_EQ(Hero().Att_karma, 100);
    EXPECT_EQ(Hero().Alive, c.saved);
    if (c.saved) {
      const std::string word = c.situation == 0 ? "man" : c.situation == 1 ? "woman" : "girl";
      EXPECT_FLOAT_EQ(Hero().Att_happiness, 100);
      EXPECT_EQ(LastLog(),
                dilemma->_narrative + (c.situation == 0 ? " I saved his life!" : " I saved her life!"));
      EXPECT_EQ(ChainAfter(dilemma), Chain{"Zero to hero"});
      EXPECT_EQ(life.ObituaryColorArray,
                std::vector<std::string>{
                    "Mourners break into tears when the story is told of how he once saved a " + word +
                    "'s life."});
      game.Settle();
      EXPECT_EQ(game.ReadDialog().body, "You saved the " + word + "'s life!");
      game.TapBeside();
      game.Settle();
    } else {
      // After a failure the log stops at the narrative, with no sentence about the outcome.
      EXPECT_EQ(LastLog(), dilemma->_narrative);
      ASSERT_TRUE(Hero().Death);
      EXPECT_EQ(Hero().Death->DeathType, dilemma->_failedRescueDeathType);
      EXPECT_EQ(Hero().Death->AgeAtDeath, c.age);
      EXPECT_EQ(ChainAfter(dilemma), Chain{"PalimorScenarioDeathHero"});
      EXPECT_TRUE(life.ObituaryColorArray.empty());
      game.Settle();
      // Searching backwards from position 0 tests how the text begins. The rest of the sentence
      // depends on the way of dying, so it is left open.
      EXPECT_EQ(
          game.ReadDialog().body.rfind("You died at the age of " + std::to_string(c.age) + ".\n\nYou ", 0),
          0u)
          << game.ReadDialog().body;
      // The death dialog and the obituary after it both have to be closed before the next row can
      // open its dilemma.
      game.Choose(1);
      game.Settle();
      game.Harness().Click("ObituaryCloseButton");
      game.Settle();
    }
  }
}

TEST_F(EthicalDilemmasTest, LookingAwayOrCallingTheAuthoritiesNeverKills) {
  // A call adds 8 to discipline, and karma goes up or down by 8 with the outcome; looking away
  // takes both from 50 to 0. The arrival must be above the danger, not equal to it: the river's
  // danger is 4, so 4 is too late and 5 in time. A rescue by hand would succeed at 4.
  const struct {
    const char* name;
    int situation;
    const char* choice;
    int arrival;  // of 10: in time above the danger
    float karmaAfter, disciplineAfter, happinessAfter;
    std::string line;
    Chain chain;
    std::string obituary;
    std::string body;
  } cases[] = {
      {"looked away", 0, "Look the other way", 0, 0, 0, 50, "I saw someone drowning. I looked the other way.",
       Chain{}, "", ""},
      {"the ambulance in time", 0, "Call an ambulance immediately", 5, 58, 58, 50,
       "I saw someone drowning. I called an ambulance and they rescued him safely.", Chain{"Close one"}, "",
       "The ambulance arrived and rescued him safely."},
      {"the ambulance too late", 0, "Call an ambulance immediately", 4, 42, 58, 50,
       "I saw someone drowning. I called an ambulance but they were too late!", Chain{"Way to go"}, "",
       "The ambulance arrived but they were too late. He died!"},
      {"the police in time", 1, "Call the police right away", 2, 58, 58, 50,
       "I saw a lady tied to railroad tracks. I called the police and they rescued her safely.",
       Chain{"Close one"}, "", "The police arrived and rescued her safely."},
      {"the fire department too late", 2, "Call the fire department", 5, 42, 58, 50,
       "I heard my neighbor screaming from inside his burning house. I called the fire department but they "
       "were "
       "too late!",
       Chain{"Way to go"}, "", "The fire department arrived but they were too late. He died!"},
      {"danger 5 saved at 6", 9, "Call the police right away", 6, 58, 58, 50,
       "I saw a man threatening a bank clerk at gunpoint. I called the police and they rescued him safely.",
       Chain{"Close one"}, "", "The police arrived and rescued him safely."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAttributes();
    DrawsByRange draws;
    // The last range fixes the headline of the news card, which the rows name in their chains.
    draws.Answer(0, 15, c.situation).Answer(0, 10, c.arrival).Answer(0, 4, 1);
    ExpectOutcome(game, OpenAndChoose<PalimorScenarioEthicsSaveLife>(game, c.choice),
                  {c.karmaAfter, c.disciplineAfter, c.happinessAfter, c.line, c.chain, c.obituary});
    EXPECT_TRUE(Hero().Alive);
    game.Settle();
    if (!c.body.empty()) {
      EXPECT_EQ(game.ReadDialog().body, c.body);
    }
    CloseDialogs();
  }
}

TEST_F(EthicalDilemmasTest, AHeroWithOpenCrimesIsArrestedAfterTheNewsAndTheChainGoesOn) {
  OpenCrime(CRIME_TYPE::_DESERTION);
  auto dilemma = std::make_shared<PalimorScenarioEthicsSaveLife>();
  // A follower is attached before opening, so the news and the arrest have to be put in front of
  // it and not in its place.
  dilemma->SetNextScenario(std::make_shared<PalimorScenario>("Later", "The year goes on.", nullptr));
  DrawsByRange draws;
  // A 9 is the highest arrival and dangers go no further than 5, so help comes in time. The
  // situation is left to the default draw, which offers the ambulance.
  draws.Answer(0, 10, 9);
  game.Open(dilemma);
  game.Choose("Call an ambulance immediately");
  // The chain is read before Settle, while the three scenarios are still lined up.
  EXPECT_EQ(ChainAfter(dilemma), (Chain{"Just in time", "PalimorScenarioCrimeCapture", "Later"}));
  game.Settle();
  // Closing goes through the plain cards and stops at the arrest, which waits for a choice.
  EXPECT_EQ(CloseDialogs(), Chain{"Just in time"});
  game.Choose("Cooperate with authorities");
  game.Settle();
  // Going to prison does not cut the chain, so the follower still comes up after the arrest's own
  // card.
  EXPECT_EQ(CloseDialogs(), (Chain{"Busted", "Later"}));
  EXPECT_TRUE(Hero().CurrentlyInPrison());
}

TEST_F(EthicalDilemmasTest, TheFoundObjectAndTheLifeInDangerWaitWhileTheHeroIsInPrison) {
  // The hero has to be in prison before the two scenarios are tried, since it is his imprisonment
  // that makes both of them be skipped.
  Imprison({CRIME_TYPE::_ASSAULT}, 3);
  ExpectSkipped(game, {std::make_shared<PalimorScenarioEthicsFindObject>(),
                       std::make_shared<PalimorScenarioEthicsSaveLife>()});
}

}  // namespace
}  // namespace kestrum::test
