// Arguments and fights: the argument's three answers, the attack on the hero in each form, the
// hero's assault on a stranger, a bully, a parent or the partner, with deaths, retaliation that
// happens once and the sentence that may follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PalimorReference.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "scenarios/crime/PalimorScenarioArgueInbound.h"
#include "scenarios/crime/PalimorScenarioAttackInbound.h"
#include "scenarios/crime/PalimorScenarioAttackOutbound.h"
#include "tests/scenarios/CrimeTestSupport.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Scripts the random draws, opens a quarrel or assault scenario, answers its dialog and checks the
// messages, log lines, stats, deaths and prison terms that follow. DrawsByRange answers draws by
// their range, upper bound excluded; an unscripted draw gives 0, and a fourth argument to Answer
// says how many earlier draws of that range to let pass. The script has to be in place before
// Open, because attack and blow are settled there. Stats start at 50, and one step of change is
// mostly worth 4 points.
bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

class QuarrelsAndFightsTest : public CrimeScenarioTest {
 protected:
  // The reason is a bare phrase that lands after "you" in the dialog and after "I" in the log, so
  // it has to read well with both.
  std::shared_ptr<PalimorScenarioArgueInbound> Argument() {
    return std::make_shared<PalimorScenarioArgueInbound>(GENDER::_FEMALE, "She", "ate her lunch");
  }
  void OpenAndChoose(const std::shared_ptr<PalimorScenario>& scenario, const std::string& choice) {
    game.Open(scenario);
    game.Choose(choice);
    game.Settle();
  }
  // Counts back from the newest line, so 0 is the last one. The size is compared before
  // subtracting because the arithmetic is unsigned and would wrap on a short log; such a log gives
  // an empty string, which fails the caller's check.
  std::string LogFromEnd(size_t back) {
    const auto& lines = game.LogHistory();
    return lines.size() > back ? lines[lines.size() - 1 - back] : "";
  }
};

TEST_F(QuarrelsAndFightsTest, WalkingAwayFromAnArgumentOnlyLogsIt) {
  game.Open(Argument());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Conflict");
  EXPECT_EQ(view.header, "Argument");
  EXPECT_EQ(view.body, "She started arguing with you because you ate her lunch.");
  EXPECT_EQ(view.buttons,
            (std::vector<std::string>{"Walk away from her", "Argue back to her", "Assault her"}));
  EXPECT_FALSE(view.dismissButtonShown);
  game.Choose("Walk away from her");
  game.Settle();
  EXPECT_EQ(LastLog(),
            "She started arguing with me after I ate her lunch. I walked away from the situation.");
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_FLOAT_EQ(Hero().Att_karma, 50);
}

TEST_F(QuarrelsAndFightsTest, ArguingBackIsAnExchangeOrTheArguerAttacks) {
  DrawsByRange draws;
  OpenAndChoose(Argument(), "Argue back to her");
  EXPECT_EQ(LastLog(),
            "She started arguing with me after I ate her lunch. I shouted at her and she ran away.");
  EXPECT_EQ(game.ReadDialog().header, "That oughta teach ya");
  EXPECT_EQ(game.ReadDialog().body, "You shouted at her and she ran away.");
  EXPECT_FLOAT_EQ(Hero().Att_karma, 46);
  EXPECT_FLOAT_EQ(Hero().Att_discipline, 46);
  EXPECT_EQ(life.ObituaryColorArray.back(),
            "Friends describe him as a sometimes confrontational and intimidating individual.");
  EXPECT_EQ(CloseDialogs().size(), 1u);
  EXPECT_FALSE(game.HasOpenDialog());

  DrawsByRange attack;
  // Both draws have the range 0 to 3, so their order tells them apart: the first, 3, turns the
  // argument into an attack; the second, reached by the trailing 1, picks the weapon, and 1 means
  // none.
  attack.Answer(0, 4, 3).Answer(0, 4, 1, 1);  // the arguer attacks, unarmed
  OpenAndChoose(Argument(), "Argue back to her");
  EXPECT_EQ(LastLog(), "She started arguing with me after I ate her lunch. I shouted at her.");
  EXPECT_EQ(game.ReadDialog().header, "Sass mouth");
  EXPECT_EQ(game.ReadDialog().body, "You shouted at her.");
  // CloseDialogs dismisses messages but stops at a dialog that wants an answer, so the attack is
  // still open for the next read.
  EXPECT_EQ(CloseDialogs(), std::vector<std::string>{"Sass mouth"});
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Assault");
  EXPECT_TRUE(StartsWith(view.body, "She assaulted you!\n\nShe ")) << view.body;
  EXPECT_EQ(view.buttons,
            (std::vector<std::string>{"Run away from her", "Fight back", "Call the police on her"}));
}

TEST_F(QuarrelsAndFightsTest, AssaultingTheArguerBringsOneRetaliationThenTheSentence) {
  DrawsByRange draws;
  // The police draw is compared with karma after the blow: 42 is below 99, so they come. No death
  // is drawn for a stranger, so the first draw of this range is already the police one.
  draws.Answer(0, 5, 1).Answer(0, 100, 99).Always(0, 4, 1);  // a hit, the police come, unarmed blows
  OpenAndChoose(Argument(), "Assault her");
  // The blow has landed, but its log line waits until the message is closed, so the argument's
  // line is still the newest.
  EXPECT_EQ(LastLog(), "She started arguing with me after I ate her lunch.");
  EXPECT_EQ(life.ObituaryColorArray.front(), "Friends say he sometimes lost his cool in heated situations.");
  const DialogView view = game.ReadDialog();
  EXPECT_TRUE(view.messageStyle);
  EXPECT_EQ(view.header, "Take that");
  EXPECT_TRUE(StartsWith(view.body, "You assaulted her!\n\nYou ")) << view.body;
  EXPECT_FLOAT_EQ(Hero().Att_karma, 42);  // -2 for a stranger
  EXPECT_EQ(CloseDialogs(), (std::vector<std::string>{"Take that", "Somebody help!", "Busted"}));
  EXPECT_TRUE(StartsWith(LogFromEnd(1), "She assaulted me!\nShe ")) << LogFromEnd(1);
  EXPECT_EQ(LastLog(), "I have been convicted of assault and sentenced to a year in prison!");
  EXPECT_FALSE(game.HasOpenDialog());
}

// The rows take the lowest and the highest weapon draw, 0 armed and 3 unarmed, which agree inside
// and outside prison. The last button tells the two places apart.
TEST_F(QuarrelsAndFightsTest, AnAttackIsArmedOneTimeInFourOutsideAndThreeInsidePrison) {
  const struct {
    const char* name;
    bool inPrison;
    int armedDraw;
    bool armed;
  } cases[] = {
      {"outside, 0", false, 0, true},
      {"outside, 3", false, 3, false},
      {"inside, 0", true, 0, true},
      {"inside, 3", true, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one hero, so prison must not carry over from the row before.
    Hero().Occupation = nullptr;
    if (c.inPrison) Imprison({CRIME_TYPE::_ASSAULT}, 3);
    // Reset after Imprison, so the losses below are measured from 50: an unarmed attack takes two
    // steps, 50 - 8 = 42.
    Hero().Att_health = Hero().Att_happiness = 50;
    DrawsByRange draws;
    draws.Answer(0, 4, c.armedDraw);
    game.Open(std::make_shared<PalimorScenarioAttackInbound>(GENDER::_MALE, "The stranger", false));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.buttons.back(), c.inPrison ? "Snitch on him" : "Call the police on him");
    if (c.armed) {
      EXPECT_EQ(view.header, "Aggravated Assault");
      EXPECT_TRUE(StartsWith(view.body, "The stranger attacked you with a")) << view.body;
      EXPECT_FLOAT_EQ(Hero().Att_health, 0);
      EXPECT_TRUE(StartsWith(life.ObituaryColorArray.back(),
                             "Friends say he was tramautized for life after once being attacked with a"));
    } else {
      EXPECT_EQ(view.header, "Assault");
      EXPECT_TRUE(StartsWith(view.body, "The stranger assaulted you!\n\nHe ")) << view.body;
      EXPECT_FLOAT_EQ(Hero().Att_health, 42);
      EXPECT_FLOAT_EQ(Hero().Att_happiness, 42);
    }
    game.Choose(1);
    game.Settle();
    CloseDialogs();
  }
}

TEST_F(QuarrelsAndFightsTest, WithCleanContentAnAttackIsNeverArmed) {
  // The language code is shared by the whole process, so both paths put EN back: before the skip
  // leaves the test, and right after Open, which has by then chosen the kind of attack.
  PalimorReference::SetDeviceLanguageCode("gb");
  if (!PalimorReference::KeepItClean()) {
    PalimorReference::SetDeviceLanguageCode("EN");
    GTEST_SKIP() << "clean content is never on in a debug build";
  }
  DrawsByRange draws;  // 0 would arm it
  game.Open(std::make_shared<PalimorScenarioAttackInbound>(GENDER::_MALE, "He", false));
  PalimorReference::SetDeviceLanguageCode("EN");
  EXPECT_EQ(game.ReadDialog().header, "Assault");
  EXPECT_TRUE(StartsWith(game.ReadDialog().body, "He assaulted you!")) << game.ReadDialog().body;
}

// The 0 to 9 draw settles a call to the police: 2 is an arrest, 3 an escape, 8 a warning for the
// hero. The three cost the same step of karma, so the price is for calling and not for the result.
// Running away opens no message and adds a step of discipline.
TEST_F(QuarrelsAndFightsTest, TheAnswersToAnAttack) {
  const struct {
    const char* choice;
    int outcome;  // of 10
    const char* header;
    const char* body;
    const char* line;
    float karma;
    float discipline;
  } cases[] = {
      {"Run away from him", 0, nullptr, nullptr, "I ran away from him.", 50, 54},
      {"Call the police on him", 2, "Busted", "The police arrested him.",
       "I called the police on him and he was arrested.", 46, 50},
      {"Call the police on him", 3, "Too late", "He fled before the police arrived.",
       "I called the police on him but he fled before they arrived.", 46, 50},
      {"Call the police on him", 8, "Time waster",
       "The police arrived and warned you for wasting their time.",
       "I called the police on him. The police warned me for wasting their time.", 46, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.choice) + " " + std::to_string(c.outcome));
    Hero().Att_karma = Hero().Att_discipline = 50;
    DrawsByRange draws;
    draws.Answer(0, 4, 1).Answer(0, 10, c.outcome);
    OpenAndChoose(std::make_shared<PalimorScenarioAttackInbound>(GENDER::_MALE, "He", false), c.choice);
    EXPECT_TRUE(StartsWith(LogFromEnd(1), "He assaulted me!\nHe ")) << LogFromEnd(1);
    EXPECT_EQ(LastLog(), c.line);
    EXPECT_FLOAT_EQ(Hero().Att_karma, c.karma);
    EXPECT_FLOAT_EQ(Hero().Att_discipline, c.discipline);
    // A null header marks an answer without a message. It must be tested first, as a null pointer
    // cannot be compared with a string.
    if (c.header) {
      EXPECT_EQ(game.ReadDialog().header, c.header);
      EXPECT_EQ(game.ReadDialog().body, c.body);
    } else {
      EXPECT_FALSE(game.HasOpenDialog());
    }
    CloseDialogs();
  }
  // The obituary list grows over the rows, so its front comes from the first row, running away,
  // and its back from the police calls. Moving the first row breaks these checks.
  EXPECT_EQ(life.ObituaryColorArray.front(), "Friends describe him as sometimes cowardly.");
  EXPECT_EQ(life.ObituaryColorArray.back(), "Friends say he harbored intense animosity towards police.");
}

TEST_F(QuarrelsAndFightsTest, CallingThePoliceWithOpenCrimesEndsInTheHerosArrest) {
  // An open crime turns the call against the caller. The attack's line is still the newest, so the
  // call has logged nothing when the capture dialog appears.
  OpenCrime(CRIME_TYPE::_DESERTION);
  DrawsByRange draws;
  draws.Answer(0, 4, 1);
  OpenAndChoose(std::make_shared<PalimorScenarioAttackInbound>(GENDER::_MALE, "He", false),
                "Call the police on him");
  EXPECT_EQ(game.ReadDialog().header, "Capture");
  EXPECT_TRUE(StartsWith(LastLog(), "He assaulted me!"));
}

// Snitching costs two steps of karma, 50 - 8 = 42, and logs the same line for the three outcomes;
// only the message differs.
TEST_F(QuarrelsAndFightsTest, SnitchingInPrison) {
  const struct {
    int outcome;
    const char* header;
    const char* body;
  } cases[] = {
      {0, "Watch your back", "She told you she'll see you in the showers."},
      {7, "Denied", "You tried to snitch on her but the prison guards ignored you."},
      {9, "Backfired", "The prison guards shouted at you for snitching on another prisoner."},
  };
  Imprison({CRIME_TYPE::_ASSAULT}, 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    Hero().Att_karma = 50;
    DrawsByRange draws;
    // 3 keeps the prison attack unarmed. An armed one adds an obituary line of its own and would
    // upset the count after the loop.
    draws.Answer(0, 4, 3).Answer(0, 10, c.outcome);
    OpenAndChoose(std::make_shared<PalimorScenarioAttackInbound>(GENDER::_FEMALE, "She", false),
                  "Snitch on her");
    EXPECT_EQ(LastLog(), "I snitched on her to the prison guards.");
    EXPECT_FLOAT_EQ(Hero().Att_karma, 42);
    EXPECT_EQ(game.ReadDialog().header, c.header);
    EXPECT_EQ(game.ReadDialog().body, c.body);
    CloseDialogs();
  }
  // Three snitches leave one remark, so it is not repeated. The assert also keeps back() from
  // running on an empty list.
  ASSERT_EQ(life.ObituaryColorArray.size(), 1u);
  EXPECT_TRUE(
      StartsWith(life.ObituaryColorArray.back(), "His former cellmate says other prisoners considered him "));
}

// This is what ends an exchange of blows: an assault may be answered once, and the answer itself
// is not answered.
TEST_F(QuarrelsAndFightsTest, FightingBackIsARetaliatoryAssaultThatDrawsNoRetaliation) {
  DrawsByRange draws;
  draws.Answer(0, 4, 1).Answer(0, 5, 1).Answer(0, 5, 1, 1);  // unarmed attack; the hero hits
  OpenAndChoose(std::make_shared<PalimorScenarioAttackInbound>(GENDER::_MALE, "He", false), "Fight back");
  EXPECT_FLOAT_EQ(Hero().Att_discipline, 38);  // -1, then -2 for hitting a stranger
  EXPECT_TRUE(StartsWith(game.ReadDialog().body, "You assaulted him!")) << game.ReadDialog().body;
  // Karma 42 is not below the draw of 0: no sentence; a retaliatory assault is never answered.
  EXPECT_EQ(CloseDialogs().size(), 1u);
  EXPECT_FALSE(game.HasOpenDialog());
}

// The hit draw is left at 0, a miss against a mother, yet the bully is hit. Likewise 99 is above
// the karma of 50 and still brings no arrest.
TEST_F(QuarrelsAndFightsTest, ABullyIsAlwaysHitNeverStrikesBackAndCostsNoKarma) {
  DrawsByRange draws;
  draws.Answer(0, 100, 99);  // the police would come for anyone else
  // Given only a gender, the attack takes its school form: the attacker is "the bully" and there
  // is no police button.
  game.Open(std::make_shared<PalimorScenarioAttackInbound>(GENDER::_FEMALE));
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "School");
  EXPECT_EQ(view.header, "Bully");
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Run away from her", "Fight back"}));
  EXPECT_TRUE(StartsWith(view.body, "The bully assaulted you!\n\nShe ")) << view.body;
  game.Choose("Fight back");
  game.Settle();
  EXPECT_FLOAT_EQ(Hero().Att_discipline, 80);
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "Ouch");  // a draw of 0 would have been a miss
  EXPECT_TRUE(StartsWith(view.body, "You assaulted the bully!\n\nYou ")) << view.body;
  EXPECT_FLOAT_EQ(Hero().Att_karma, 50);
  EXPECT_EQ(CloseDialogs().size(), 1u);
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_FALSE(Hero().CurrentlyInPrison());

  game.Open(std::make_shared<PalimorScenarioAttackInbound>(GENDER::_FEMALE));
  game.Choose("Run away from her");
  game.Settle();
  // Measured from the 80 left by the fight: running from a bully takes 16 off, where running from
  // a stranger adds 4.
  EXPECT_FLOAT_EQ(Hero().Att_discipline, 64);
  EXPECT_EQ(LastLog(), "I ran away from her.");
}

TEST_F(QuarrelsAndFightsTest, AKilledPartnerIsNoLongerThePartnerAndLeavesOnce) {
  auto partner = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING);
  partner->Age = 70;
  DrawsByRange draws;
  // The first draw of 0 to 99 decides her death, so the trailing 1 moves the 99 on to the police
  // draw. Without it 99 + 50 would spare her, and the police draw would be 0.
  draws.Answer(0, 5, 1).Answer(0, 100, 99, 1);  // a hit; 0 + 50 is below 70; the police come
  game.Open(std::make_shared<PalimorScenarioAttackOutbound>(partner));
  const DialogView view = game.ReadDialog();
  EXPECT_TRUE(StartsWith(view.body, "You assaulted her!\n\nYou ")) << view.body;
  EXPECT_NE(view.body.find("\n\nShe died from her injuries."), std::string::npos) << view.body;
  EXPECT_FALSE(partner->Alive);
  ASSERT_NE(partner->Death, nullptr);
  EXPECT_EQ(partner->Death->DeathType, DEATH_TYPE::_KILLED);
  EXPECT_EQ(partner->Death->AgeAtDeath, 70);
  EXPECT_EQ(life.Lover, nullptr);
  // Comparing the whole list catches a second entry as well as a missing one.
  EXPECT_EQ(Past().ExLoverArray, std::vector<std::shared_ptr<PalimorSimLover>>{partner});
  EXPECT_FLOAT_EQ(Hero().Att_karma, 0);
  EXPECT_FLOAT_EQ(Hero().Att_discipline, 0);
  EXPECT_FLOAT_EQ(Hero().Att_happiness, 0);
  // The stats, the death and the break-up are already in place; closing the message is what writes
  // the log line and brings on the sentence.
  game.TapBeside();
  game.Settle();
  EXPECT_NE(game.LogHistory()[game.LogHistory().size() - 2].find("\nShe died from her injuries."),
            std::string::npos);
  // Killed: a sentence for manslaughter and no retaliation.
  EXPECT_EQ(LastLog(), "I have been convicted of manslaughter and sentenced to 7 years in prison!");
}

TEST_F(QuarrelsAndFightsTest, KillingAFormerPartnerLeavesTheCurrentOneAlone) {
  // The former partner is listed by hand and the current one is added after him, so that
  // life.Lover is her when the blow falls.
  auto former = AddLover(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_NONE);
  former->Age = 80;
  Past().ExLoverArray.push_back(former);
  auto current = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  DrawsByRange draws;
  draws.Answer(0, 5, 1);
  game.Open(std::make_shared<PalimorScenarioAttackOutbound>(former));
  EXPECT_NE(game.ReadDialog().body.find("He died from his injuries."), std::string::npos);
  EXPECT_FALSE(former->Alive);
  EXPECT_EQ(life.Lover, current);
  EXPECT_EQ(Past().ExLoverArray, std::vector<std::shared_ptr<PalimorSimLover>>{former});
}

TEST_F(QuarrelsAndFightsTest, AParentWhoSurvivesOrDiesAndAnAssaultOnADeadParentIsSkipped) {
  auto mother = AddParent(life, GENDER::_FEMALE);
  mother->Age = 50;  // 50 is never below a draw plus 50
  mother->RelationshipStrength = 50;
  DrawsByRange draws;
  // The death draw stays 0, and 0 + 50 is not below the mother's 50, while it is below the
  // father's 61 later on.
  draws.Answer(0, 5, 1);
  game.Open(std::make_shared<PalimorScenarioAttackOutbound>(mother));
  EXPECT_TRUE(StartsWith(game.ReadDialog().body, "You assaulted your mother!\n\nYou "))
      << game.ReadDialog().body;
  EXPECT_TRUE(mother->Alive);
  EXPECT_FLOAT_EQ(mother->RelationshipStrength, 0);
  EXPECT_FLOAT_EQ(Hero().Att_karma, 0);
  EXPECT_FLOAT_EQ(Hero().Att_happiness, 0);
  EXPECT_FLOAT_EQ(Hero().Att_discipline, 50);
  CloseDialogs();

  auto father = AddParent(life, GENDER::_MALE);
  father->Age = 61;
  DrawsByRange fatal;
  fatal.Answer(0, 5, 1);
  game.Open(std::make_shared<PalimorScenarioAttackOutbound>(father));
  EXPECT_NE(game.ReadDialog().body.find("He died from his injuries."), std::string::npos);
  EXPECT_FALSE(father->Alive);
  EXPECT_EQ(father->Death->DeathType, DEATH_TYPE::_KILLED);
  CloseDialogs();
  Hero().Occupation = nullptr;

  const size_t logLines = game.LogHistory().size();
  // A dead target makes the scenario step aside without a dialog or a log line, but it must still
  // hand over to the next scenario or the chain would stop here.
  auto again = std::make_shared<PalimorScenarioAttackOutbound>(father);
  again->SetNextScenario(std::make_shared<PalimorScenario>("Rest", "The rest of the chain.", nullptr));
  game.Open(again);
  EXPECT_EQ(CloseDialogs(), std::vector<std::string>{"Rest"});
  EXPECT_EQ(game.LogHistory().size(), logLines);
}

TEST_F(QuarrelsAndFightsTest, AMissCostsItsOwnAndNothingFollows) {
  DrawsByRange draws;
  // The hit draw stays 0, a miss. After a hit 99 would bring the police, so the single message
  // shows that a miss leads to no arrest and no blow in return.
  draws.Answer(0, 100, 99);
  game.Open(std::make_shared<PalimorScenarioAttackOutbound>(AddParent(life, GENDER::_FEMALE)));
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "You missed");
  EXPECT_EQ(view.body, "You attacked your mother but she dodged you.");
  EXPECT_FLOAT_EQ(Hero().Att_karma, 34);
  EXPECT_FLOAT_EQ(Hero().Att_discipline, 34);
  EXPECT_FLOAT_EQ(Hero().Att_happiness, 46);
  EXPECT_EQ(CloseDialogs().size(), 1u);
  EXPECT_EQ(LastLog(), "I attacked my mother but she dodged me.");
  EXPECT_EQ(life.ObituaryColorArray.back(),
            "Friends describe him as a vicious and sometimes downright nasty individual.");
}

TEST_F(QuarrelsAndFightsTest, AnAssaultInPrisonIsAnsweredFourTimesInFiveAndLengthensTheTerm) {
  auto term = Imprison({CRIME_TYPE::_ASSAULT}, 3);
  DrawsByRange draws;
  draws.Answer(0, 5, 1).Answer(0, 5, 3, 1).Answer(0, 100, 99).Always(0, 4, 1);  // a hit; 3 of 5 retaliates
  // The placeholder is filled in separately for each text: "you" in the dialog, "me" in the log.
  game.Open(
      std::make_shared<PalimorScenarioAttackOutbound>("a cellmate who was staring at <pronoun>", 0, false));
  EXPECT_TRUE(StartsWith(game.ReadDialog().body, "You assaulted a cellmate who was staring at you!\n\n"))
      << game.ReadDialog().body;
  const std::vector<std::string> headers = CloseDialogs();
  ASSERT_EQ(headers.size(), 3u);
  EXPECT_EQ(headers.back(), "Busted");
  EXPECT_TRUE(StartsWith(game.LogHistory()[game.LogHistory().size() - 3],
                         "I assaulted a cellmate who was staring at me!"));
  EXPECT_EQ(LastLog(), "My prison sentence has been extended by 1 year for assault!");
  // The term held from the start is the one that grows, 3 + 1 = 4; replacing it with a new term
  // would leave this one at 3.
  EXPECT_EQ(term->YearsLeft, 4);
}

}  // namespace
}  // namespace kestrum::test
