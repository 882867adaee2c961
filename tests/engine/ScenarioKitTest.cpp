// The shared scenario helpers: paying or the cannot-afford message, results ahead of the chain,
// pronouns, the phrases and fills of dialog, log and obituary texts, catalogue scores and the log line
// after the refresh.
#include <gtest/gtest.h>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorScenarioInsufficientFinances.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestGameScenarios.h"

namespace kestrum::test {
namespace {

// Calls the helpers that scenarios share and reads back what they leave behind: the bank balance,
// the scenario chain, the log and the texts. Tests that involve money, the hero or relatives first
// start a life, because helpers such as the charge and the obituary take no life as argument and
// act on the current one. Scenarios built by MakeChoices write to the fixture's shared journal
// when shown, so the journal gives the order of a chain. Helpers that work on their arguments
// alone, such as the pronouns and the fills, are tested without a life.
class ScenarioKitTest : public ::testing::Test {
protected:
  TestGame game;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ScenarioKitTest, PayingComparesWholeDollarsAndChargesTheFullCost) {
  // Cents are ignored when deciding but kept when charging. A balance of 100.20 pays 100.90
  // because both count as 100, and the account ends at -0.70. 99.90 counts as 99 and cannot pay
  // 100. -0.50 counts as 0 and still pays 0.90, while -1 cannot even pay a cost of 0.
  const struct {
    float balance;
    float cost;
    bool pays;
  } cases[] = {{100, 100, true},       {100.2f, 100.9f, true}, {99.9f, 100, false}, {0, 0, true},
               {0.5f, 0.9f, true},     {-0.5f, 0.9f, true},    {-1, 0, false},      {5000, 12.5f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " for " + std::to_string(c.cost));
    // Each case starts a new life, so the charge of the case before does not carry over into the
    // balance.
    game.NewLife(30, 0, c.balance);
    auto scenario = MakeChoices("A", 1, journal);
    auto rest = MakeChoices("Rest", 1, journal);
    scenario->SetNextScenario(rest);
    EXPECT_EQ(ScenarioKit::ChargeOrChainCannotAfford(*scenario, c.cost, "to pay"), c.pays);
    if (c.pays) {
      EXPECT_FLOAT_EQ(game.Life().Finances->BankBalance, c.balance - c.cost);
      // A payment leaves the chain alone; showing a result is up to the caller.
      EXPECT_EQ(scenario->NextScenario(), rest);
    } else {
      EXPECT_FLOAT_EQ(game.Life().Finances->BankBalance, c.balance);
      // On refusal the message is put between the scenario and its former successor, so the chain
      // reads A, message, Rest and nothing that was already queued is lost.
      const auto message = std::dynamic_pointer_cast<PalimorScenarioInsufficientFinances>(scenario->NextScenario());
      ASSERT_NE(message, nullptr);
      EXPECT_EQ(message->NextScenario(), rest);
    }
  }
}

TEST_F(ScenarioKitTest, MoneyTextsShowWholeDollarsCutTowardZero) {
  // Cutting goes toward zero, so -0.9 becomes a plain $0 without a minus sign. The minus sign
  // stands after the dollar sign here, unlike in the hero panel. An amount too large for an int,
  // such as 1e12, shows the largest int, 2,147,483,647.
  const std::pair<float, std::string> cases[] = {
      {12999.99f, "$12,999"}, {0.9f, "$0"}, {-0.9f, "$0"}, {-1250.5f, "$-1,250"}, {1e12f, "$2,147,483,647"}};
  for (const auto& [amount, text] : cases) {
    SCOPED_TRACE(amount);
    EXPECT_EQ(ScenarioKit::MoneyText(amount), text);
  }
}

TEST_F(ScenarioKitTest, TheCannotAffordMessageOfAnEmptyAccount) {
  game.NewLife(30, 0, 0);
  auto message = std::make_shared<PalimorScenarioInsufficientFinances>("to take the GED exam", 120, nullptr);
  // The title is drawn at random from three, so each of them has to be accepted.
  EXPECT_TRUE(message->Title == "In the red" || message->Title == "Flat broke" || message->Title == "Penniless")
      << message->Title;
  // With nothing in the account the second sentence gives no shortfall, which would only repeat
  // the cost.
  EXPECT_EQ(message->Body, "You don't have enough money to take the GED exam.\n\nYou are broke.");
  EXPECT_EQ(message->TableDictionary.Rows(),
            (std::vector<ScenarioTable::Row>{{"Cost", "$120"}, {"Bank Balance", "$0"}}));
  EXPECT_TRUE(message->FeedbackStyleScenario);
  EXPECT_EQ(message->ClassName(), "PalimorScenarioInsufficientFinances");
}

TEST_F(ScenarioKitTest, TheCannotAffordMessageNamesTheShortfallInWholeDollars) {
  game.NewLife(30, 0, 120.60f);
  auto next = MakeChoices("Next", 1, journal);
  auto message = std::make_shared<PalimorScenarioInsufficientFinances>("to buy a car", 500, next);
  EXPECT_TRUE(message->Title == "You're short" || message->Title == "No funds" || message->Title == "Not enough")
      << message->Title;
  // The shortfall is taken from the exact balance and cut afterwards: 500 - 120.60 = 379.40 gives
  // $379. Cutting the balance to 120 first would give $380, which is also what the two table rows
  // suggest.
  EXPECT_EQ(message->Body, "You don't have enough money to buy a car.\n\nYou are $379 short.");
  EXPECT_EQ(message->TableDictionary.Get("Bank Balance"), "$120");

  // Shown, it has no buttons; a tap beside it closes it and the rest of the chain follows.
  game.Open(message);
  const DialogView view = game.ReadDialog();
  EXPECT_TRUE(view.buttons.empty());
  EXPECT_FALSE(view.dismissButtonShown);
  EXPECT_EQ(view.table, (std::vector<std::pair<std::string, std::string>>{{"Cost", "$500"}, {"Bank Balance", "$120"}}));
  game.TapBeside();
  game.Settle();
  EXPECT_EQ(*journal, (Journal{"show Next"}));
}

TEST_F(ScenarioKitTest, EachTitleOfTheCannotAffordMessageIsDrawn) {
  // An empty account and one that is merely too small have separate sets of three titles, so both
  // are sampled.
  for (const float balance : {0.0f, 10.0f}) {
    game.NewLife(30, 0, balance);
    std::set<std::string> titles;
    // If the three titles are equally likely, the chance that 60 draws miss one of them is about 3
    // * (2/3)^60, less than one in a billion, so the test does not fail by bad luck.
    for (int i = 0; i < 60; ++i)
      titles.insert(std::make_shared<PalimorScenarioInsufficientFinances>("to pay", 100, nullptr)->Title);
    EXPECT_EQ(titles.size(), 3u);
  }
}

TEST_F(ScenarioKitTest, InsertedResultsShowLastInsertedFirst) {
  game.NewLife();
  auto scenario = MakeChoices("A", 1, journal);
  auto rest = MakeChoices("Rest", 1, journal);
  scenario->SetNextScenario(rest);
  const auto first = ScenarioKit::InsertResult(*scenario, "First", "one");
  // Each insert goes directly behind the scenario, in front of earlier inserts. The chain becomes
  // A, second, first, Rest, so a caller that wants results in reading order must insert them in
  // reverse.
  const auto second = ScenarioKit::InsertResultWithQuip(*scenario, {"Quip A", "Quip B"}, "two");
  EXPECT_EQ(scenario->NextScenario(), second);
  EXPECT_EQ(second->NextScenario(), first);
  EXPECT_EQ(first->NextScenario(), rest);
  // The quip is picked from the list and becomes the title; the last argument is the body text.
  EXPECT_TRUE(second->Title == "Quip A" || second->Title == "Quip B");
  EXPECT_TRUE(second->FeedbackStyleScenario);
}

TEST_F(ScenarioKitTest, PronounsFollowTheGender) {
  // The six words are joined without separators so that one comparison covers them all. For gender
  // 1 the object and possessive forms are both "her", hence "herher" in the second string.
  EXPECT_EQ(ScenarioKit::HeOrShe(0) + ScenarioKit::HimOrHer(0) + ScenarioKit::HisOrHer(0) +
                ScenarioKit::HimselfOrHerself(0) + ScenarioKit::ManOrWoman(0) + ScenarioKit::BoyOrGirl(0),
            "hehimhishimselfmanboy");
  EXPECT_EQ(ScenarioKit::HeOrShe(1) + ScenarioKit::HimOrHer(1) + ScenarioKit::HisOrHer(1) +
                ScenarioKit::HimselfOrHerself(1) + ScenarioKit::ManOrWoman(1) + ScenarioKit::BoyOrGirl(1),
            "sheherherherselfwomangirl");
}

TEST_F(ScenarioKitTest, RefreshAndLogRefreshesThenWritesTheLine) {
  game.NewLife();
  ScenarioKit::RefreshAndLog("I did it.");
  // An empty text adds no log entry, so the history below holds a single line after two calls.
  ScenarioKit::RefreshAndLog("");
  EXPECT_EQ(game.LogHistory(), std::vector<std::string>{"I did it."});
}

TEST_F(ScenarioKitTest, ThePartnerPhraseFollowsTheStatusAndGender) {
  PalimorLife& life = game.NewLife();
  const struct {
    int gender;
    int status;
    const char* phrase;
  } cases[] = {{GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, "girlfriend, Anna"},
               {GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_DATING, "boyfriend, Anna"},
               {GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_ENGAGED, "fiancee, Anna"},
               {GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_MARRIED, "husband, Anna"},
               {GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DIVORCED, "ex-wife, Anna"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phrase);
    auto partner = fixtures::AddLover(life, c.gender, c.status);
    // Only the first name may turn up in the phrase; the surname is set so that the comparison
    // would show it if it leaked in.
    partner->Name = std::make_shared<PalimorSimPersonName>("Anna", "Berg", false);
    EXPECT_EQ(ScenarioKit::PartnerPhrase(*partner), c.phrase);
  }
}

TEST_F(ScenarioKitTest, RelativesAreNamedByTheirRelationship) {
  PalimorLife& life = game.NewLife();
  fixtures::Settle(life);
  // Returns the person it was given so that it can wrap a fixture call; the auto parameter lets it
  // take lovers and children alike.
  auto named = [](auto person, const char* first) {
    person->Name = std::make_shared<PalimorSimPersonName>(first, "Berg", false);
    return person;
  };
  auto mother = fixtures::AddParent(life, GENDER::_FEMALE);
  auto father = fixtures::AddParent(life, GENDER::_MALE);
  auto wife = named(fixtures::AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED), "Anna");
  auto son = named(fixtures::AddChild(life, 8), "Tom");
  auto daughter = named(fixtures::AddChild(life, 5), "Mia");
  // AddChild takes no gender, so the daughter is made one here, before any phrase is read.
  daughter->Gender = GENDER::_FEMALE;
  daughter->ChildType = CHILD_TYPE::_ADOPTED;
  using Word = ScenarioKit::ChildWord;
  // Parents are named by the relationship alone. Partners and children also get their name between
  // commas, including a closing one, so the caller can continue the sentence directly. The
  // possessive is used exactly as passed, capital letter included.
  EXPECT_EQ(ScenarioKit::RelativePhrase("your", *mother), "your mother");
  EXPECT_EQ(ScenarioKit::RelativePhrase("Your", *father), "Your father");
  EXPECT_EQ(ScenarioKit::RelativePhrase("your", *wife), "your wife, Anna,");
  EXPECT_EQ(ScenarioKit::RelativePhrase("your", *son), "your son, Tom,");
  EXPECT_EQ(ScenarioKit::RelativePhrase("My", *daughter), "My adopted daughter, Mia,");
  // The Gender word leaves out how the child joined the family, so the same adopted daughter is
  // simply a daughter.
  EXPECT_EQ(ScenarioKit::RelativePhrase("your", *daughter, Word::Gender), "your daughter, Mia,");
}

TEST_F(ScenarioKitTest, FillsArePutInOnceAndNeverReadAgain) {
  // Every occurrence is replaced, but the verb is not adapted, so "You was" is expected here.
  EXPECT_EQ(ScenarioKit::WithPronoun("<pronoun> died of old age. <pronoun> was 90.", "You"),
            "You died of old age. You was 90.");
  // A typed name that holds the placeholder stays as it is.
  EXPECT_EQ(ScenarioKit::WithPronoun("<pronoun> met Bo.", "<pronoun>"), "<pronoun> met Bo.");
  // {0} receives the text "{1}", which must not be filled again; replacing one placeholder after
  // the other would give "Ann and Ann". {2} has no fill and stays as written.
  EXPECT_EQ(ScenarioKit::Fill("{1} and {0}, {2}", {"{1}", "Ann"}), "Ann and {1}, {2}");
}

TEST_F(ScenarioKitTest, AnObituarySentenceIsFilledAndAppended) {
  PalimorLife& life = game.NewLife(30, GENDER::_FEMALE);
  const int gender = life.Hero->Gender;
  // No life is passed in: the sentence lands in the current life's array, so a life must have been
  // started first.
  ScenarioKit::AppendObituarySentence("Friends say {0} was a {1} of principles and strong beliefs.",
                                      {ScenarioKit::HeOrShe(gender), ScenarioKit::ManOrWoman(gender)});
  ScenarioKit::AppendObituarySentence("A plain sentence.");
  EXPECT_EQ(life.ObituaryColorArray, (std::vector<std::string>{"Friends say she was a woman of principles and strong beliefs.",
                                                                "A plain sentence."}));
}

TEST_F(ScenarioKitTest, ACatalogueScoreOutsideTheTableMovesLikeItsEnd) {
  // 6 is 100 points and 5 only 50, so from 20 or 80 the two ends differ from their neighbours.
  PalimorSimHero& hero = *game.NewLife().Hero;
  // Health stops at 0 and 100. A score of 40 counts as 6, so 20 + 100 ends at 100, where a 5 would
  // stop at 70. In the same way -7 counts as -6 and takes 80 down to 0. Scores inside the table
  // are not altered: -2 costs 8 points, from 50 to 42.
  const struct {
    int score;
    float before;
    float after;
  } cases[] = {{7, 20, 100}, {40, 20, 100}, {-7, 80, 0}, {-6, 80, 0}, {5, 20, 70}, {-2, 50, 42}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    hero.Att_health = c.before;
    hero.ImpactHealth(ScenarioKit::ImpactScoreFromCatalogue(c.score));
    EXPECT_FLOAT_EQ(hero.Att_health, c.after);
  }
  // Unclamped, a 7 would be no impact at all.
  hero.Att_health = 20;
  hero.ImpactHealth(7);
  EXPECT_FLOAT_EQ(hero.Att_health, 20);
}

TEST_F(ScenarioKitTest, AChoiceKeyIsTheLowerCasedTitleAndEmptyOutsideTheChoices) {
  // Made with no choices of its own, so the one added next has index 0.
  auto scenario = MakeChoices("A", 0, journal);
  scenario->ChoiceArray.emplace_back("Call the Police on HIM", false, false);
  EXPECT_EQ(ScenarioKit::ChoiceKey(*scenario, 0), "call the police on him");
  // Index 1 is just past the end and -1 just before the start; both give an empty key instead of
  // reading outside the array.
  EXPECT_EQ(ScenarioKit::ChoiceKey(*scenario, 1), "");
  EXPECT_EQ(ScenarioKit::ChoiceKey(*scenario, -1), "");
}

}  // namespace
}  // namespace kestrum::test
