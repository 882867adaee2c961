// Plastic surgery: the surgeons offered, the offer and its price, a success and the looks it gives,
// the length gained, the sex change with its turns of sexuality and fertility and the partner who
// leaves, and a botch with its damage and the death it may cause.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataPlasticSurgery.h"
#include "engine/PalimorLife.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/health/PalimorScenarioPlasticSurgeons.h"
#include "scenarios/health/PalimorScenarioPlasticSurgery.h"
#include "tests/scenarios/HealthFixtures.h"

namespace kestrum::test::health {
namespace {

// Tests plastic surgery with procedures made on the spot from a set of scores; a test names just
// the scores that differ from the defaults, in the order declared here. Undergo has the first
// surgeon operate, and the draws scripted beforehand settle how it goes. The result is read from
// the dialogs, the log and the hero's attributes. The hero and the life last for a whole test, so
// loops restore what the next round depends on and close the open dialogs before going on.
struct SurgeryScores {
  // The base price, before the surgeon's factor of 0.5 plus a hundredth of the doctor's second
  // number. For the first surgeon that is (0.5 + 0.4) x 5000 = 4500.
  float cost = 5000;
  int success = 0;  // 0: always succeeds
  int danger = 2;
  int appearance = 3;
  // Whether the texts put an article before the name, as in "a nose job". The sex change goes
  // without.
  bool article = true;
  // Adds the word "surgery" after the name: "a face lift surgery", but plain "a nose job".
  bool appendSurgery = false;
};

// Taking the scores by value lets a caller write empty braces for a procedure made wholly of
// defaults.
std::shared_ptr<PalimorDataPlasticSurgery> MakeSurgery(const std::string& procedure, SurgeryScores scores) {
  auto surgery = std::make_shared<PalimorDataPlasticSurgery>();
  surgery->Procedure = procedure;
  surgery->UsesIndefiniteArticle = scores.article;
  surgery->AppendSurgery = scores.appendSurgery;
  surgery->Cost = scores.cost;
  surgery->SuccessScore = scores.success;
  surgery->DangerScore = scores.danger;
  surgery->AppearanceScore = scores.appearance;
  return surgery;
}

class PlasticSurgeryTest : public HealthTest {
 protected:
  PlasticSurgeryTest() {
    // The two numbers are competence and price level. Ada is able and fairly cheap at 70 and 40,
    // Ben poor and dear at 20 and 100, so a mix-up of the two shows in the price.
    hero.PlaceOfResidence->PlasticSurgeonArray = {MakeDoctor("Ada", "Moss", 70, 40, GENDER::_FEMALE),
                                                  MakeDoctor("Ben", "Roe", 20, 100)};
  }
  // Counts from zero and looks the doctor up at the moment of the call, so the index must lie
  // within the array as the test has left it.
  std::shared_ptr<PalimorSimDoctor> Surgeon(int index) {
    return hero.PlaceOfResidence->PlasticSurgeonArray[static_cast<size_t>(index)];
  }
  // The offer of the first surgeon, accepted.
  void Undergo(const std::shared_ptr<PalimorDataPlasticSurgery>& surgery) {
    // Accepting carries the operation out at once. Draws, money and attributes must be set before
    // this call, and the dialog with the result stays open for the caller to read and close.
    game.Open(std::make_shared<PalimorScenarioPlasticSurgery>(surgery, Surgeon(0)));
    Choose("Get the surgery");
  }
};

TEST_F(PlasticSurgeryTest, TheSurgeonsOfTheResidenceAreOfferedAndTheButtonChoosesOne) {
  auto noseJob = MakeSurgery("nose job", {});
  game.Open(std::make_shared<PalimorScenarioPlasticSurgeons>(noseJob));
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Surgery");
  EXPECT_EQ(view.header, "Plastic Surgeon");
  EXPECT_EQ(view.body, "Which local plastic surgeon will you consult for a nose job procedure?");
  EXPECT_TRUE(view.table.empty());
  EXPECT_EQ(view.buttons, (Names{"Dr. Ada Moss", "Dr. Ben Roe"}));
  Choose("Dr. Ben Roe");
  // (0.5 + 1.0 x 100 / 100) x 5000
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "Nose Job");
  EXPECT_EQ(view.body, "Dr. Ben Roe can perform a nose job on you.");
  EXPECT_EQ(view.table, (Table{{"Cost", "$7,500"}}));
  EXPECT_EQ(view.buttons, (Names{"Get the surgery", "No way I'm doing that"}));
  // Consulting a surgeon and seeing the offer cost nothing.
  EXPECT_FLOAT_EQ(Balance(), 100000);
  Dismiss();

  // The empty slot gets no button, so the first button now stands for the second entry. The price
  // shows that the right doctor was reached: (0.5 + 0.1) x 5000 = 3000.
  hero.PlaceOfResidence->PlasticSurgeonArray = {nullptr, MakeDoctor("Cy", "Lund", 50, 10)};
  game.Open(std::make_shared<PalimorScenarioPlasticSurgeons>(noseJob));
  EXPECT_EQ(game.ReadDialog().buttons, Names{"Dr. Cy Lund"});
  Choose("Dr. Cy Lund");
  EXPECT_EQ(game.ReadDialog().table, (Table{{"Cost", "$3,000"}}));
}

TEST_F(PlasticSurgeryTest, NoSurgeonDialogWithoutAProcedureOrASurgeon) {
  game.Open(std::make_shared<PalimorScenarioPlasticSurgeons>(nullptr));
  EXPECT_FALSE(game.HasOpenDialog());
  // The surgeons were still there for the check above, so the missing procedure alone kept the
  // dialog away. Now the procedure is given and the surgeons are missing.
  hero.PlaceOfResidence->PlasticSurgeonArray.clear();
  game.Open(std::make_shared<PalimorScenarioPlasticSurgeons>(MakeSurgery("botox", {})));
  EXPECT_FALSE(game.HasOpenDialog());
}

TEST_F(PlasticSurgeryTest, DecliningOrBeingUnableToPayChangesNothing) {
  auto faceLift = MakeSurgery("face lift", {.appendSurgery = true});
  game.Open(std::make_shared<PalimorScenarioPlasticSurgery>(faceLift, Surgeon(0)));
  EXPECT_EQ(game.ReadDialog().body, "Dr. Ada Moss can perform a face lift surgery on you.");
  Choose("No way I'm doing that");
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_TRUE(game.LogHistory().empty());

  // One cent short of the price, so the offer is accepted and then refused for lack of money.
  life.Finances->BankBalance = 4499.99f;  // (0.5 + 0.4) x 5000 = 4500
  Undergo(faceLift);
  // rfind with position 0 returns 0 only when the body starts with this text. Whatever follows it
  // is left open.
  EXPECT_EQ(game.ReadDialog().body.rfind(
                "You don't have enough money to pay Dr. Ada Moss for a face lift surgery.", 0),
            0u);
  EXPECT_FLOAT_EQ(Balance(), 4499.99f);
  EXPECT_TRUE(life.PlasticSurgeriesArray.empty());
  EXPECT_TRUE(game.LogHistory().empty());
}

TEST_F(PlasticSurgeryTest, SuccessIsTheSurgeonsCompetenceAgainstTheProcedureOdds) {
  // Success score 3: competence 70 beats draws 0 to 69 of 100.
  for (const int draw : {69, 70}) {
    SCOPED_TRACE(draw);
    DrawsByRange draws;
    draws.Always(0, 100, draw);
    // The score has to be raised here, because the default of 0 succeeds whatever is drawn.
    Undergo(MakeSurgery("nose job", {.success = 3}));
    EXPECT_EQ(LastLogLine(),
              draw == 69 ? "I had a nose job performed by Dr. Ada Moss." : "I had a botched nose job!");
    AnswerAll();
  }
  // Of the two operations only the successful one enters the list, but both are paid for: two
  // times 4500 leaves 91000.
  EXPECT_EQ(life.PlasticSurgeriesArray, Names{"nose job"});
  EXPECT_FLOAT_EQ(Balance(), 100000 - 2 * 4500);
}

TEST_F(PlasticSurgeryTest, TheLooksGainedAreAtMostTheProceduresScoreAndAtLeastOne) {
  // Appearance score 3: a draw of 0 to 5 gives 1, 1, 2, 3, 3, 3.
  const struct {
    int draw;
    // Scores of 1, 2 and 3 add 4, 8 and 16 points to the starting 50. Happiness rises by the same
    // amounts, and the bar shows the score out of 5, so a score of 2 fills 0.4.
    float looks;
    float happiness;
    double bar;
  } cases[] = {{0, 54, 54, 0.2}, {1, 54, 54, 0.2}, {2, 58, 58, 0.4}, {3, 66, 66, 0.6}, {5, 66, 66, 0.6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    // Reset for each case, as the hero keeps the gains of the round before.
    hero.Att_appearance = hero.Att_happiness = 50;
    DrawsByRange draws;
    // The draw from 0 to 3 is held at 3 as well. In the next test that draw is worth 30 points of
    // happiness, so the smaller gains expected here show that the looks score decides instead.
    draws.Always(0, 6, c.draw).Always(0, 4, 3);
    Undergo(MakeSurgery("nose job", {}));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, "Am I beautiful yet?");
    EXPECT_EQ(view.body, "Your nose job was successful.");
    ASSERT_EQ(view.bars.size(), 1u);
    EXPECT_EQ(view.bars[0].label, "Results");
    // Measured as a share of the full width, which keeps the check independent of the dialog's
    // size.
    EXPECT_NEAR(view.bars[0].width / view.bars[0].fullWidth, c.bar, 0.01);
    EXPECT_FLOAT_EQ(hero.Att_appearance, c.looks);
    EXPECT_FLOAT_EQ(hero.Att_happiness, c.happiness);
    TapAway();
  }
}

TEST_F(PlasticSurgeryTest, AProcedureThatDoesNotTouchTheLooksStillPleases) {
  DrawsByRange draws;
  draws.Always(0, 4, 3);
  // With an appearance score of 0 the looks stay at 50 and the result gets a draw of its own: 1 +
  // 3 = 4, which is worth 30 points of happiness and fills 4 of 5 parts of the bar.
  Undergo(MakeSurgery("tattoo removal", {.appearance = 0}));
  EXPECT_FLOAT_EQ(hero.Att_appearance, 50);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 80);  // a score of 1 + 3
  ASSERT_EQ(game.ReadDialog().bars.size(), 1u);
  EXPECT_NEAR(game.ReadDialog().bars[0].width / game.ReadDialog().bars[0].fullWidth, 0.8, 0.01);
}

TEST_F(PlasticSurgeryTest, TheLengthGainedIsToldInMillimetresOrCentimetres) {
  const struct {
    int draw;
    // Below 10 the draw is told in whole millimetres, from 10 on in centimetres with two decimals,
    // so 25 becomes 2.50. The singular is used for exactly 1 millimetre and 1.00 centimetre; 0
    // takes the plural.
    const char* gain;
  } cases[] = {{0, "0 millimeters"},    {1, "1 millimeter"},      {9, "9 millimeters"},
               {10, "1.00 centimeter"}, {25, "2.50 centimeters"}, {49, "4.90 centimeters"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    DrawsByRange draws;
    draws.Always(0, 50, c.draw);
    Undergo(MakeSurgery("penis enlargement", {.appendSurgery = true}));
    EXPECT_EQ(game.ReadDialog().body,
              std::string("Your penis enlargement surgery was successful.\n\nYour penis is now ") + c.gain +
                  " longer.");
    EXPECT_EQ(LastLogLine(),
              std::string("I had a penis enlargement surgery performed by Dr. Ada Moss. My penis is "
                          "now ") +
                  c.gain + " longer.");
    TapAway();
  }
}

// Adds one ready procedure to the surgeons and helpers of the base. Its success score stays at the
// default of 0, so the operation always succeeds and these tests see just what follows from it.
class SexChangeTest : public PlasticSurgeryTest {
 protected:
  // The log uses this description while the dialog keeps the name "sex change". The member below
  // is already initialised when this body runs, although it is declared later.
  SexChangeTest() { sexChange->DescriptionString = "sex reassignment"; }
  // The price with the first surgeon is 0.9 x 25000 = 22500, so the starting 100000 pays for the
  // three operations in a row that one test needs.
  std::shared_ptr<PalimorDataPlasticSurgery> sexChange = MakeSurgery(
      "sex change", {.cost = 25000, .danger = 4, .appearance = 0, .article = false, .appendSurgery = true});
};

TEST_F(SexChangeTest, TheGenderTurnsWithFertilityAndAStraightHeroBecomesGay) {
  hero.Sexuality = SEXUALITY::_HETERO;
  hero.Att_fertility = 70;
  DrawsByRange draws;
  draws.Always(0, 3, 1).Always(0, 2, 1);  // the second title, looks -4, bar 100 %
  Undergo(sexChange);
  EXPECT_EQ(hero.Gender, GENDER::_FEMALE);
  // The gender at birth is kept, so the change stays visible on the hero.
  EXPECT_EQ(hero.GenderAtBirth, GENDER::_MALE);
  // A man drawn to women is now a woman drawn to women, so the label has to turn although the
  // attraction does not.
  EXPECT_EQ(hero.Sexuality, SEXUALITY::_HOMO);
  EXPECT_FLOAT_EQ(hero.Att_fertility, 1);
  EXPECT_FLOAT_EQ(hero.Att_appearance, 20);  // a score of -4
  EXPECT_NEAR(hero.Att_happiness, 50, 1);    // a score of 0: one point either way
  EXPECT_EQ(life.PlasticSurgeriesArray, Names{"sex change"});
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "This is who \nI was meant to be");  // the line break of the dialog's rich text
  EXPECT_EQ(view.body, "Your sex change surgery was successful.");
  ASSERT_EQ(view.bars.size(), 1u);
  EXPECT_NEAR(view.bars[0].width / view.bars[0].fullWidth, 1.0, 0.01);
  EXPECT_EQ(LastLogLine(), "I had sex reassignment surgery performed by Dr. Ada Moss.\nI am now female.");
}

TEST_F(SexChangeTest, AGayHeroBecomesStraightAndHappierAndTheUndecidedStayAsTheyAre) {
  const struct {
    int before;
    int after;
    // Becoming straight scores 4, which lifts 50 to 80. The other two score 0 and gain the single
    // point.
    float happiness;
  } cases[] = {{SEXUALITY::_HOMO, SEXUALITY::_HETERO, 80},
               {SEXUALITY::_UNDECIDED, SEXUALITY::_UNDECIDED, 51},
               {SEXUALITY::_BI, SEXUALITY::_BI, 51}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    // The gender is not put back between rounds, so it turns again each time and the rule is tried
    // in both directions.
    hero.Sexuality = c.before;
    hero.Att_happiness = 50;
    DrawsByRange draws;  // 4 + 0, and a score of 0 rises by its point
    Undergo(sexChange);
    EXPECT_EQ(hero.Sexuality, c.after);
    EXPECT_FLOAT_EQ(hero.Att_happiness, c.happiness);
    TapAway();
  }
}

TEST_F(SexChangeTest, AMarriedPartnerOfTheNewGenderLeavesWithASettlement) {
  auto wife = fixtures::AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  hero.Sexuality = SEXUALITY::_HETERO;
  DrawsByRange draws;
  Undergo(sexChange);
  EXPECT_EQ(life.Lover, nullptr);
  EXPECT_EQ(wife->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_DIVORCED);
  EXPECT_EQ(life.Past->ExLoverArray, std::vector<std::shared_ptr<PalimorSimLover>>{wife});
  EXPECT_FLOAT_EQ(hero.Att_happiness, 50 - 30 + 1);  // -4 for the partner, then the score-0 point
  // The departure is a third line of the same log entry, not an entry of its own.
  EXPECT_EQ(LastLogLine(),
            "I had sex reassignment surgery performed by Dr. Ada Moss.\nI am now female.\nRobin left me.");

  // The dialogs come one after another: the result first, then the partner's leaving, then the
  // settlement. Each has to be tapped away before the next can be read.
  EXPECT_EQ(game.ReadDialog().header, "I feel free");
  TapAway();
  const DialogView leaving = game.ReadDialog();
  EXPECT_EQ(leaving.header, "Not a fan");
  EXPECT_EQ(leaving.body, "Your wife, Robin, has left you.");
  TapAway();
  EXPECT_EQ(life.PresentedCountForScenario("PalimorScenarioDivorceSettlement"), 1);
}

TEST_F(SexChangeTest, APartnerNotMarriedLeavesWithoutOneAndAPartnerOfTheOtherGenderStays) {
  auto girlfriend = fixtures::AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_ENGAGED);
  DrawsByRange draws;
  Undergo(sexChange);
  EXPECT_EQ(girlfriend->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_NONE);
  EXPECT_EQ(life.Lover, nullptr);
  // Losing a fiancee costs 16 points where losing a wife costs 30; with the one point gained the
  // hero ends at 35.
  EXPECT_FLOAT_EQ(hero.Att_happiness, 50 - 16 + 1);
  // Goes through all that is still waiting, so that the count of 0 below cannot merely mean that
  // the settlement has not come up yet.
  AnswerAll();
  EXPECT_EQ(life.PresentedCountForScenario("PalimorScenarioDivorceSettlement"), 0);

  auto husband = fixtures::AddLover(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  // The first operation left the hero female. Set back to male, the hero turns female once more,
  // and this time the partner is of the other gender.
  hero.Gender = GENDER::_MALE;
  hero.Att_happiness = 50;
  Undergo(sexChange);  // now female, her husband stays
  EXPECT_EQ(life.Lover, husband);
  EXPECT_EQ(husband->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 51);
}

TEST_F(PlasticSurgeryTest, ABotchHarmsHealthLooksAndHappinessAndShowsItsDamage) {
  // Danger 5: health min(draw, 5) = 5 (-50), looks 4 (-30), happiness 5 (-50); (100 + 80 + 100) / 3.
  hero.Att_health = 80;
  // With 80 and 60 to start from, the losses of 50, 30 and 50 fit in full. Nothing is cut off at 0
  // and the hero survives.
  hero.Att_appearance = hero.Att_happiness = 60;
  DrawsByRange draws;
  draws.Always(0, 100, 99).Always(0, 10, 7).Answer(0, 2, 1, 1).Always(0, 4, 3);
  Undergo(MakeSurgery("tummy tuck", {.success = 3, .danger = 5}));
  EXPECT_FLOAT_EQ(hero.Att_health, 30);
  EXPECT_FLOAT_EQ(hero.Att_appearance, 30);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 10);
  EXPECT_TRUE(hero.Alive);
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Where's my lawyer");
  EXPECT_EQ(view.body, "Your tummy tuck was botched by Dr. Ada Moss!");
  ASSERT_EQ(view.bars.size(), 1u);
  EXPECT_EQ(view.bars[0].label, "Damage");
  // The average of the three damages: 280 / 3 is 93.3 percent.
  EXPECT_NEAR(view.bars[0].width / view.bars[0].fullWidth, 0.93, 0.01);
  EXPECT_EQ(LastLogLine(), "I had a botched tummy tuck!");
  // The remark for the obituary is stored at once, although the hero is alive.
  EXPECT_EQ(life.ObituaryColorArray,
            Names{"Friends say they couldn't stop laughing after he got a botched tummy tuck."});
  EXPECT_TRUE(life.PlasticSurgeriesArray.empty());
}

TEST_F(PlasticSurgeryTest, ABotchOfADangerousProcedureKillsAFrailHeroAndOfAMildOneNever) {
  const struct {
    int danger;
    bool dies;
  } cases[] = {{4, true}, {3, false}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.danger);
    // A round that kills leaves the hero dead with a death recorded, so both are cleared before
    // the next one.
    hero.Alive = true;
    hero.Death = nullptr;
    hero.Att_health = 4;
    DrawsByRange draws;
    draws.Always(0, 100, 99).Always(0, 8, 1).Always(0, 6, 1);  // a damage score of 1, or 3 for danger 0
    Undergo(MakeSurgery("liposuction", {.success = 3, .danger = c.danger, .appearance = 0}));
    // Health ends at 0 in all three cases, yet only the procedure of danger 4 kills. What decides
    // is the danger score and not the empty health bar.
    EXPECT_EQ(!hero.Alive, c.dies);
    EXPECT_FLOAT_EQ(hero.Att_health, 0);  // even the smallest damage takes the last 4 points
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.body, "Your liposuction was botched by Dr. Ada Moss!");  // the botch shows first
    TapAway();
    if (c.dies) {
      // Read only in the case that dies, since Death was set to null at the start of the round.
      EXPECT_EQ(hero.Death->DeathType, DEATH_TYPE::_PLASTIC_SURGERY);
      // The sentence is stored with its pronoun still a placeholder, unlike the obituary remark
      // above, which already says "he".
      EXPECT_EQ(hero.Death->DescriptiveSentence, "<pronoun> died after a botched liposuction.");
      EXPECT_EQ(game.ReadDialog().caption, "Death");
    }
    AnswerAll();
  }
}

}  // namespace
}  // namespace kestrum::test::health
