// A relative's death (the texts by kind of relative, the funeral at home, from prison or abroad, the
// inheritance and the obituary's mourning sentences) and the player's own end of the life.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "scenarios/family/PalimorScenarioDeathRelative.h"
#include "scenarios/family/PalimorScenarioSuicide.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Tests of a relative's death and of ending the life. Life makes a hero with known attributes,
// HasDied turns a relative into a dead one, and the dialog is opened on that relative. The
// expected happiness values all start from the 100 set in Life, so a change there moves the sums
// in the tests.
class DeathsTest : public ::testing::Test {
 protected:
  PalimorLife& Life(int heroAge = 40, int heroGender = GENDER::_MALE) {
    PalimorLife& life = game.NewLife(heroAge, heroGender, 1000);
    Settle(life);
    // The game holds its own pointer to the past, so it is set to that of the new life; otherwise
    // it could differ from the one the test looks at.
    game.Game()._past_ = life.Past;
    PalimorSimHero& hero = *life.Hero;
    hero.Name = std::make_shared<PalimorSimPersonName>("Tom", "Ash", false);
    // Starting at the top leaves room for the loss. Steps of -6 and -5 take 100 and 50 points, and
    // +1 and +2 give 4 and 8.
    hero.Att_happiness = 100;
    hero.Att_karma = 50;
    hero.Att_discipline = 50;
    return life;
  }

  // A relative who died at `age` of old age where the hero lives, leaving `inheritance`.
  template <class T>
  static void HasDied(T& relative, const std::string& firstName, int age, float inheritance = 0) {
    // A template because parents, partners and children are different types that share these
    // fields. It doesn't set the place of residence, which decides where the funeral is.
    relative.Alive = false;
    relative.Age = age;
    relative.Name = std::make_shared<PalimorSimPersonName>(firstName, "Ash", false);
    relative.Death = std::make_shared<PalimorSimDeath>();
    relative.Death->AgeAtDeath = age;
    // The placeholder is filled in when the sentence is shown: "She died of old age." for the
    // mother and "He died of old age." for the son.
    relative.Death->DescriptiveSentence = "<pronoun> died of old age.";
    relative.Death->Inheritence = inheritance;
  }

  std::shared_ptr<PalimorSimParent> DeadMother(float inheritance = 0) {
    auto mother = AddParent(game.Life(), GENDER::_FEMALE, false);
    HasDied(*mother, "Mary", 78, inheritance);
    // Living in the hero's place puts the funeral within reach. A test of a funeral abroad
    // replaces this afterwards.
    mother->PlaceOfResidence = game.Hero().PlaceOfResidence;
    return mother;
  }

  // The lines written since, without the blank line a change of log category brings.
  std::vector<std::string> LogSince(size_t before) {
    std::vector<std::string> lines;
    const auto& log = game.LogHistory();
    for (size_t i = before; i < log.size(); ++i)
      if (!log[i].empty()) lines.push_back(log[i]);
    return lines;
  }

  TestGame game;
};

TEST_F(DeathsTest, FromPrisonTheHeroOnlyDismissesLosesMoreAndStillInherits) {
  PalimorLife& life = Life();
  // Done before opening, since the dialog's text and its missing buttons depend on where the hero
  // is at that moment.
  PutInPrison(game.Hero());
  game.Open(std::make_shared<PalimorScenarioDeathRelative>(DeadMother(75000)));
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Death");
  EXPECT_EQ(view.header, "Mary Ash");
  EXPECT_EQ(view.body,
            "Your mother passed away at the age of 78.\n\nShe died of old age.\n\n"
            "You can't attend the funeral because you are in prison.");
  EXPECT_EQ(view.table, (std::vector<std::pair<std::string, std::string>>{{"Inheritance", "$75,000"}}));
  EXPECT_TRUE(view.buttons.empty());
  ASSERT_TRUE(view.dismissButtonShown);

  // Taken with the dialog already open, so the comparison below covers just the lines that closing
  // it writes.
  const size_t before = game.LogHistory().size();
  game.PressDismissButton();
  game.Settle();
  // -6 even for a parent (100 - 100), then +2 for the inheritance.
  EXPECT_EQ(game.Hero().Att_happiness, 8);
  // The 75000 is paid although the hero can't attend: 1000 at the start + 75000 = 76000.
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 76000);
  EXPECT_EQ(
      LogSince(before),
      (std::vector<std::string>{"My mother died of old age.",
                                "I can't attend the funeral because I am in prison.\nI inherited $75,000."}));
}

TEST_F(DeathsTest, AFuneralAbroadNamesBothCountries) {
  Life();
  auto mother = DeadMother();
  // A new place instead of a change to the shared one, which would move the hero's country as
  // well.
  mother->PlaceOfResidence = PlaceIn("Farland");
  // The flag puts "the" before Farland in both the dialog and the log, while Home, without it,
  // stands alone.
  mother->PlaceOfResidence->Country->DefiniteArticle = true;
  game.Open(std::make_shared<PalimorScenarioDeathRelative>(mother));
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.body,
            "Your mother passed away at the age of 78.\n\nShe died of old age.\n\n"
            "You can't attend the funeral because it is in the Farland and you are living in Home.");
  // With an inheritance of 0 there is no row at all.
  EXPECT_TRUE(view.table.empty());
  EXPECT_TRUE(view.buttons.empty());
  game.PressDismissButton();
  game.Settle();
  EXPECT_EQ(game.LogHistory().back(),
            "I can't attend the funeral because it is in the Farland and I am living in Home.");
  // Being unable to go costs the full 100 points here too. Nothing is inherited, so nothing is
  // added back as in the prison case.
  EXPECT_EQ(game.Hero().Att_happiness, 0);
}

TEST_F(DeathsTest, AttendingOrSkippingTheFuneralAndTheInheritance) {
  const struct {
    const char* button;
    float inheritance;
    const char* line;
    float happiness, karma, discipline, balance;
  } cases[] = {
      // -5 for a parent; attending +1 each; an inheritance +2.
      {"Attend her funeral", 75000, "I paid my respects at her funeral.\nI inherited $75,000.", 62, 54, 54,
       76000},
      {"Skip the funeral", 0, "I couldn't be bothered to attend her funeral.", 50, 0, 50, 1000},
      // Below a dollar: the row reads nothing and nothing is paid.
      {"Attend her funeral", 0.5f, "I paid my respects at her funeral.", 54, 54, 54, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.inheritance));
    // A new life for each case, so that happiness, karma, discipline and money start from the same
    // values.
    PalimorLife& life = Life();
    game.Open(std::make_shared<PalimorScenarioDeathRelative>(DeadMother(c.inheritance)));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.buttons, (std::vector<std::string>{"Attend her funeral", "Skip the funeral"}));
    EXPECT_FALSE(view.dismissButtonShown);
    // The row depends on an amount above 0, the payment on at least a dollar. That is why 0.5
    // shows "$0" and leaves the balance at 1000.
    if (c.inheritance > 0) {
      EXPECT_EQ(view.table, (std::vector<std::pair<std::string, std::string>>{
                                {"Inheritance", c.inheritance >= 1 ? "$75,000" : "$0"}}));
    }
    const size_t before = game.LogHistory().size();
    game.Choose(c.button);
    game.Settle();
    EXPECT_EQ(LogSince(before), (std::vector<std::string>{"My mother died of old age.", c.line}));
    // First case: 100 - 50 + 4 + 8 = 62. Skipping leaves 100 - 50 = 50, and going without a
    // payment gives 50 + 4 = 54.
    EXPECT_EQ(game.Hero().Att_happiness, c.happiness);
    // Going to the funeral raises karma and discipline by 4 to 54. Skipping it takes karma from 50
    // to 0 and leaves discipline alone.
    EXPECT_EQ(game.Hero().Att_karma, c.karma);
    EXPECT_EQ(game.Hero().Att_discipline, c.discipline);
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, c.balance);
  }
}

TEST_F(DeathsTest, APartnerOrAChildIsToldByTheRelationshipAndMournedInTheObituary) {
  DrawsByRange draws;
  draws.Always(0, 2, 1);  // "recover from"
  PalimorLife& life = Life();
  auto wife = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  HasDied(*wife, "Anna", 60, 20000);
  wife->RelationshipAge = 10;
  wife->PlaceOfResidence = game.Hero().PlaceOfResidence;
  // The wife is no longer the current partner when the dialog opens, so the word "wife" has to
  // come from her own status and gender.
  life.Lover = nullptr;
  game.Open(std::make_shared<PalimorScenarioDeathRelative>(wife));
  EXPECT_EQ(game.ReadDialog().body, "Your wife, Anna, passed away at the age of 60.\n\nShe died of old age.");
  // The obituary sentence is there as soon as the dialog is open, before the hero has chosen
  // anything.
  EXPECT_EQ(life.ObituaryColorArray.back(), "Friends say he struggled with the loss of his wife, Anna.");
  size_t before = game.LogHistory().size();
  game.Choose("Attend her funeral");
  game.Settle();
  EXPECT_EQ(LogSince(before),
            (std::vector<std::string>{"Anna died of old age.",
                                      "I paid my respects at her funeral.\nI inherited $20,000."}));
  // -6 for the partner, +1 for going, +2 for the inheritance.
  EXPECT_EQ(game.Hero().Att_happiness, 12);

  auto son = AddChild(life, 9);
  son->Gender = GENDER::_MALE;
  HasDied(*son, "Tim", 9, 5000);  // a child leaves nothing
  game.Open(std::make_shared<PalimorScenarioDeathRelative>(son));
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.body, "Your son, Tim, passed away at the age of 9.\n\nHe died of old age.");
  // The 5000 set on the son is ignored: a child's death shows no inheritance row, and the log
  // below has no line about money.
  EXPECT_TRUE(view.table.empty());
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Attend his funeral", "Skip the funeral"}));
  // A son's sentence also names the cause of death, which the wife's above leaves out.
  EXPECT_EQ(life.ObituaryColorArray.back(),
            "Friends say he was never able to recover from the loss of his son, Tim, who died of old age.");
  before = game.LogHistory().size();
  game.Choose("Skip the funeral");
  game.Settle();
  EXPECT_EQ(LogSince(before), (std::vector<std::string>{"My son, Tim, died of old age.",
                                                        "I couldn't be bothered to attend his funeral."}));
}

// The dialog is made while the father is still alive, to show that it looks at his state when
// asked and not when it was built.
TEST_F(DeathsTest, AYoungHeroIsMarkedByTheLossOfAParentAndOnlyTheDeadAreMourned) {
  PalimorLife& life = Life(12, GENDER::_FEMALE);
  auto father = AddParent(life, GENDER::_MALE, true);
  auto dialog = std::make_shared<PalimorScenarioDeathRelative>(father);
  EXPECT_FALSE(dialog->ScenarioStillApplies());
  HasDied(*father, "Sam", 50);
  EXPECT_TRUE(dialog->ScenarioStillApplies());
  game.Open(dialog);
  // Compares the whole list, so the loss must add exactly one sentence. For a hero of 12 it is the
  // one about a young age.
  EXPECT_EQ(
      life.ObituaryColorArray,
      std::vector<std::string>{"Friends say the loss of her father at a young age greatly impacted her."});
}

TEST_F(DeathsTest, EndingTheLifeKillsTheHeroAndShowsTheDeath) {
  PalimorLife& life = Life(33);
  // Gives the hero a death planned for the age of 80, so that the test can see which parts of it
  // ending the life replaces.
  life.Hero->Death = std::make_shared<PalimorSimDeath>();
  life.Hero->Death->AgeAtDeath = 80;
  life.Hero->Death->DescriptiveSentence = "<pronoun> died of old age.";
  // The counter belongs to the game and not to the life, so the test checks the increase instead
  // of a fixed number.
  const int livesBefore = game.Game().LivesCompleted();
  game.Open(std::make_shared<PalimorScenarioSuicide>());
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Death");
  EXPECT_EQ(view.header, "End Life");
  EXPECT_EQ(view.body, "Don't give up on Tom Ash!");
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Continue this life", "End this life"}));
  EXPECT_TRUE(view.dismissButtonShown);

  game.Choose("End this life");
  // The button asks once more, and the life ends after this alert is confirmed.
  EXPECT_EQ(game.Fakes().alerts.OpenAlert().message, "Are you sure you want to end the life of Tom Ash?");
  game.ConfirmYes();
  game.Settle();
  EXPECT_FALSE(life.Hero->Alive);
  // The planned death is reused: its type changes and its age goes from 80 to the hero's 33, while
  // the old sentence stays in the record.
  EXPECT_EQ(life.Hero->Death->DeathType, DEATH_TYPE::_SUICIDE);
  EXPECT_EQ(life.Hero->Death->AgeAtDeath, 33);
  EXPECT_EQ(life.Hero->Death->DescriptiveSentence, "<pronoun> died of old age.");
  EXPECT_EQ(game.LogHistory().back(), "I ended my life.");
  view = game.ReadDialog();
  // The card's text follows the new type of death and not the stored sentence about old age.
  EXPECT_EQ(view.body, "You died at the age of 33.\n\nYou ended your own life.");
  EXPECT_EQ(game.Game().LivesCompleted(), livesBefore + 1);
  EXPECT_EQ(game.ShownToolbarState(), GameManager::ToolbarState::Death);
}

TEST_F(DeathsTest, ContinuingTheLifeChangesNothing) {
  PalimorLife& life = Life(33);
  const size_t lines = game.LogHistory().size();
  auto screen = std::make_shared<PalimorScenarioSuicide>();
  game.Open(screen);
  // Going on needs no confirmation: the dialog closes at once and the log keeps its length.
  game.Choose("Continue this life");
  game.Settle();
  EXPECT_TRUE(life.Hero->Alive);
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_EQ(game.LogHistory().size(), lines);
  EXPECT_TRUE(screen->ScenarioStillApplies());
  // The screen applies only to a living hero, so the same object stops applying once the hero is
  // dead.
  life.Hero->Alive = false;
  EXPECT_FALSE(screen->ScenarioStillApplies());
}

}  // namespace
}  // namespace kestrum::test
