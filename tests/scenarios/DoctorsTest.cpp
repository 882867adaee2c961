// The medical consultation and the doctor's diagnosis: the fee, the doctors offered, the diagnosis
// and treatment texts, the costs, the cure roll and "No luck", each button treating its own disease.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/health/PalimorScenarioDiseaseCure.h"
#include "scenarios/health/PalimorScenarioDoctorTreatments.h"
#include "scenarios/health/PalimorScenarioDoctors.h"
#include "tests/scenarios/HealthFixtures.h"

namespace kestrum::test::health {
namespace {

// Two doctors with known names, competence (90 and 20) and cost (50 and 10) replace those of the
// hero's home, so that button texts, prices and cure odds can be worked out by hand. Tests either
// go through the consultation, which charges the fee, or open a doctor's treatments directly.
class DoctorsTest : public HealthTest {
 protected:
  DoctorsTest() {
    hero.PlaceOfResidence->DoctorArray = {MakeDoctor("Ada", "Moss", 90, 50, GENDER::_FEMALE),
                                          MakeDoctor("Ben", "Roe", 20, 10)};
  }
  // The index must be 0 or 1 while the constructor's list stands. A test that replaces or clears
  // DoctorArray has to stop using this helper with the old positions.
  std::shared_ptr<PalimorSimDoctor> Doctor(int index) {
    return hero.PlaceOfResidence->DoctorArray[static_cast<size_t>(index)];
  }
  // This skips the consultation, so no fee is taken and balance checks see the treatment's price
  // alone.
  void OpenTreatments(const std::shared_ptr<PalimorSimDoctor>& doctor) {
    game.Open(std::make_shared<PalimorScenarioDoctorTreatments>(doctor));
  }
};

TEST_F(DoctorsTest, TheConsultationOffersBothLocalDoctorsForTheFee) {
  // The factor turns a base fee of 100 into 97, the amount shown in the table and taken once a
  // doctor is chosen.
  life.DeterministicCostAdjustmentPercent = 0.97f;
  game.Open(std::make_shared<PalimorScenarioDoctors>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Treatment");
  EXPECT_EQ(view.header, "Medical Doctor");
  EXPECT_EQ(view.body, "Which local medical doctor will you consult?");
  EXPECT_EQ(view.table, (Table{{"Consultation Fee", "$97"}}));
  EXPECT_EQ(view.buttons, (Names{"Dr. Ada Moss", "Dr. Ben Roe"}));

  Choose("Dr. Ben Roe");
  EXPECT_FLOAT_EQ(Balance(), 100000 - 97);
  EXPECT_EQ(game.ReadDialog().header, "Dr. Ben Roe");
  // Choosing a doctor logs nothing yet; the diagnosis is logged when the treatments dialog is
  // answered or dismissed.
  EXPECT_TRUE(game.LogHistory().empty());
}

// At 17 the hero has a balance of 0 and a disease with a cost score, yet both tables are empty,
// the treatment is still offered and the balance stays at 0.
TEST_F(DoctorsTest, AHeroUnder18PaysNoFeeAndSeesNoCosts) {
  hero.Age = 17;
  life.Finances->BankBalance = 0;
  Catch("gout", {.cost = 4, .treatment = 5});
  game.Open(std::make_shared<PalimorScenarioDoctors>());
  EXPECT_TRUE(game.ReadDialog().table.empty());
  Choose("Dr. Ada Moss");
  const DialogView view = game.ReadDialog();
  EXPECT_TRUE(view.table.empty());
  EXPECT_EQ(view.buttons, Names{"Treat gout"});
  EXPECT_FLOAT_EQ(Balance(), 0);
}

// Fee and balance are compared after dropping the cents. A fee of 99.80 counts as 99, so 99.70 is
// enough and 98.99, counting as 98, is not. Under 18 the fee is 0, which a balance of 0 meets and
// -1 doesn't.
TEST_F(DoctorsTest, TheFeeIsRefusedByWholeDollarsAndABrokeHeroCannotEvenConsultForFree) {
  const struct {
    int age;
    float balance;
    bool consults;
  } cases[] = {{30, 99.70f, true}, {30, 98.99f, false}, {17, 0.0f, true}, {17, -1.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.balance);
    hero.Age = c.age;
    life.Finances->BankBalance = c.balance;
    life.DeterministicCostAdjustmentPercent = 0.998f;  // a fee of 99.80
    game.Open(std::make_shared<PalimorScenarioDoctors>());
    Choose("Dr. Ada Moss");
    const DialogView view = game.ReadDialog();
    if (c.consults) {
      EXPECT_EQ(view.header, "Dr. Ada Moss");
      Dismiss();
    } else {
      // rfind with position 0 can match only at the start, so this checks how the message begins
      // and leaves the rest of it open.
      EXPECT_EQ(view.body.rfind("You don't have enough money to consult with Dr. Ada Moss.", 0), 0u)
          << view.body;
      // A refused consultation must not touch the balance.
      EXPECT_FLOAT_EQ(Balance(), c.balance);
      TapAway();
    }
    EXPECT_FALSE(game.HasOpenDialog());
  }
}

// Three lists are tried: an empty slot beside one doctor, two doctors of the same name, and no
// doctor at all. The empty slot gives no button, and an empty list opens no dialog.
TEST_F(DoctorsTest, APlaceWithOneDoctorOffersOneAndThePressedButtonIsTheDoctorConsulted) {
  // The first doctor's name is on the second doctor too: the button, not the name, decides.
  hero.PlaceOfResidence->DoctorArray = {nullptr, MakeDoctor("Cy", "Lund", 50, 50)};
  game.Open(std::make_shared<PalimorScenarioDoctors>());
  EXPECT_EQ(game.ReadDialog().buttons, Names{"Dr. Cy Lund"});
  Choose("Dr. Cy Lund");
  EXPECT_EQ(game.ReadDialog().header, "Dr. Cy Lund");
  Dismiss();

  hero.PlaceOfResidence->DoctorArray = {MakeDoctor("Di", "Vane", 50, 50), MakeDoctor("Di", "Vane", 10, 10)};
  Catch("gout", {.seriousness = 1, .cost = 1});
  game.Open(std::make_shared<PalimorScenarioDoctors>());
  // Both buttons read the same, so the choice is made by position, counted from 1. The price tells
  // the doctors apart: 10 x 1 x 1 is $10 for the second, where the first would ask $50.
  game.Choose(2);
  game.Settle();
  EXPECT_EQ(game.ReadDialog().table, (Table{{"Gout", "$10"}}));  // the second doctor's price
  Dismiss();

  hero.PlaceOfResidence->DoctorArray.clear();
  game.Open(std::make_shared<PalimorScenarioDoctors>());
  EXPECT_FALSE(game.HasOpenDialog());
}

// The words join as one name, two with "and", or three with commas and a final "and". Each disease
// brings its own article or body part: "a cold", "the flu", "cancer of the rectum".
TEST_F(DoctorsTest, TheDiagnosisNamesEveryDiseaseInWords) {
  const auto cold = MakeDisease("cold", {.indefinite = true});
  const auto flu = MakeDisease("flu", {.definite = true});
  const auto cancer = MakeDisease("cancer", {}, "rectum");
  const struct {
    std::vector<std::shared_ptr<PalimorSimDisease>> diseases;
    const char* named;
  } cases[] = {
      {{cold}, "a cold"},
      {{cold, flu}, "a cold and the flu"},
      {{cold, flu, cancer}, "a cold, the flu, and cancer of the rectum"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    // Assigning the whole list drops the previous row's diseases, so the text names just this
    // row's.
    hero.DiseaseArray = c.diseases;
    OpenTreatments(Doctor(0));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Treatment");
    EXPECT_EQ(view.body, std::string("Dr. Ada Moss has determined you are currently suffering from ") +
                             c.named + ".\n\nShe has outlined the following treatments.");
    // Every disease is named in the text, but no more than two are offered for treatment.
    EXPECT_EQ(view.buttons.size(), std::min<size_t>(c.diseases.size(), 2));
    Dismiss();
    // The log repeats the named list in the first person, and only after the dismissal.
    EXPECT_EQ(LastLogLine(), std::string("Dr. Ada Moss said I am suffering from ") + c.named + ".");
  }
}

TEST_F(DoctorsTest, AHealthyHeroHearsSoAndGetsOnlyTheDismissButton) {
  OpenTreatments(Doctor(1));
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.body, "You are currently in good health.");
  EXPECT_TRUE(view.buttons.empty());
  EXPECT_TRUE(view.table.empty());
  Dismiss();
  EXPECT_EQ(LastLogLine(), "Dr. Ben Roe said I am in good health.");
}

// Which two of the three are offered is drawn. An index that comes up again is drawn anew, so 0,
// 0, 2 gives gout and mumps and passes over flu. Mumps costs 50 x 2 x 2 = $200.
TEST_F(DoctorsTest, OfThreeDiseasesTwoDistinctOnesAreOfferedWithTheirCosts) {
  // Cost: Att_cost 50 x cost score 4 x seriousness 3 at factor 1.00 is $600.
  Catch("gout", {.seriousness = 3, .cost = 4});
  Catch("flu", {.seriousness = 1, .cost = 1, .definite = true});
  Catch("mumps", {.seriousness = 2, .cost = 2});
  // The draws are scripted before the dialog opens because the offers are picked on opening.
  DrawsByRange draws;
  draws.Answer(0, 3, 0, 0).Answer(0, 3, 0, 1).Answer(0, 3, 2, 2);  // gout, gout again, then mumps
  OpenTreatments(Doctor(0));
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.buttons, (Names{"Treat gout", "Treat mumps"}));
  EXPECT_EQ(view.table, (Table{{"Gout", "$600"}, {"Mumps", "$200"}}));
}

// The rows sit on both sides of the limit: 79 cures and 80 doesn't, with 0 and 299 as the ends of
// the range. That is 80 chances in 300.
TEST_F(DoctorsTest, TheCureRollIsTheDoctorsCompetenceAgainstTheTreatmentsOdds) {
  // Competence 80, effectiveness 3: a draw of 0 to 299 below 80 cures.
  const struct {
    int draw;
    bool cures;
  } cases[] = {{0, true}, {79, true}, {80, false}, {299, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    // A failed row leaves its gout on the hero and eases the health, so both are reset before the
    // next roll.
    hero.DiseaseArray.clear();
    hero.Att_health = 50;
    auto gout = Catch("gout", {.health = 3, .seriousness = 3, .cost = 4, .treatment = 3});
    auto doctor = MakeDoctor("Eve", "Kim", 80, 50, GENDER::_FEMALE);
    // The balance carries over from row to row, so the price is checked against what was there
    // just before.
    const float before = Balance();
    DrawsByRange draws;
    draws.Always(0, 300, c.draw);
    OpenTreatments(doctor);
    Choose("Treat gout");
    // The $600 is paid before the outcome is known, and a failed treatment costs as much as a
    // successful one.
    EXPECT_FLOAT_EQ(Balance(), before - 600);
    const DialogView view = game.ReadDialog();
    if (c.cures) {
      EXPECT_EQ(view.body, "You are no longer suffering from gout.");
      EXPECT_TRUE(hero.DiseaseArray.empty());
      // A cured disease moves from the hero's list to the end of the life's history; it is the
      // same object, not just the same name.
      EXPECT_EQ(life.Past->DiseaseHistoryArray.back(), gout);
      EXPECT_EQ(LastLogLine(), "My gout was treated by Dr. Eve Kim.");
      Dismiss();
    } else {
      EXPECT_EQ(view.header, "No luck");
      EXPECT_EQ(view.body, "You received treatment from Dr. Eve Kim.\n\nYou continue to suffer from gout.");
      EXPECT_EQ(LastLogLine(), "My gout was treated by Dr. Eve Kim.\nI continue to suffer from gout.");
      EXPECT_FLOAT_EQ(hero.Att_health, 58);  // a score of 3 eases by 2 at most
      TapAway();
    }
    // A cure leaves three entries: diagnosis, treatment and, after the dismissal, the cure. A
    // failure puts its two sentences into one entry, so the diagnosis is only second from the end.
    EXPECT_EQ(game.LogHistory()[game.LogHistory().size() - (c.cures ? 3 : 2)],
              "Dr. Eve Kim said I am suffering from gout.");
  }
}

// Treatment scores 0 and 6 give no chance of a cure even to a doctor of competence 100. The
// single-year flag decides before the score does, so score 0 is cured there.
TEST_F(DoctorsTest, AnUntreatableDiseaseIsNeverCuredAndASingleYearOneAlways) {
  const struct {
    int treatment;
    bool singleYear;
    bool cured;
  } cases[] = {{0, false, false}, {6, false, false}, {0, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.treatment);
    hero.DiseaseArray.clear();
    Catch("gout", {.treatment = c.treatment, .singleYear = c.singleYear});
    OpenTreatments(MakeDoctor("Flo", "Lee", 100, 10));
    Choose("Treat gout");
    EXPECT_EQ(hero.DiseaseArray.empty(), c.cured);
    // The rows end in different dialogs, a cure notice or a failure message, so whatever is open
    // is answered.
    AnswerAll();
  }
}

// Both buttons have the same text, so only the position can link the second one to the skin
// cancer. The lung cancer must stay on the hero, and the cure text must name the skin.
TEST_F(DoctorsTest, TwoDiseasesOfOneNameAreEachTreatedByTheirOwnButton) {
  auto lung = Catch("cancer", {.seriousness = 5, .treatment = 5}, "lung");
  auto skin = Catch("cancer", {.seriousness = 5, .treatment = 5}, "skin");
  DrawsByRange draws;  // kept in order
  OpenTreatments(Doctor(0));
  EXPECT_EQ(game.ReadDialog().buttons, (Names{"Treat cancer", "Treat cancer"}));
  game.Choose(2);
  game.Settle();
  EXPECT_EQ(hero.DiseaseArray, std::vector<std::shared_ptr<PalimorSimDisease>>{lung});
  EXPECT_EQ(game.ReadDialog().body, "You are no longer suffering from cancer of the skin.");
}

// The name itself contains "treat", so finding the disease by cutting or searching for that word
// in the button's text could go wrong.
TEST_F(DoctorsTest, ANameHoldingTreatStillFindsItsDisease) {
  auto disease = Catch("retreat syndrome", {.treatment = 5});
  OpenTreatments(Doctor(0));
  EXPECT_EQ(game.ReadDialog().buttons, Names{"Treat retreat syndrome"});
  Choose("Treat retreat syndrome");
  EXPECT_TRUE(hero.DiseaseArray.empty());
  EXPECT_EQ(life.Past->DiseaseHistoryArray.back(), disease);
}

TEST_F(DoctorsTest, ADiseaseGoneBeforeItsButtonIsPressedIsNotTreatedOrPaidFor) {
  Catch("gout", {.cost = 4, .treatment = 5});
  OpenTreatments(Doctor(0));
  // The dialog is already open with its button when the disease goes. Pressing it must look at the
  // hero's current list, find nothing and take no money, though the diagnosis is still logged.
  hero.DiseaseArray.clear();
  Choose("Treat gout");
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_FLOAT_EQ(Balance(), 100000);
  EXPECT_EQ(LastLogLine(), "Dr. Ada Moss said I am suffering from gout.");
}

TEST_F(DoctorsTest, ATreatmentThatCannotBePaidChangesNothingButTheDiagnosisIsLogged) {
  // In whole dollars 599.99 counts as 599, one short of the 50 x 4 x 3 = $600 price.
  life.Finances->BankBalance = 599.99f;
  Catch("gout", {.seriousness = 3, .cost = 4, .treatment = 5});
  OpenTreatments(Doctor(0));
  Choose("Treat gout");
  EXPECT_EQ(
      game.ReadDialog().body.rfind("You don't have enough money to pay Dr. Ada Moss to treat your gout.", 0),
      0u);
  // The refusal leaves the disease and the balance as they were; answering the dialog has still
  // logged the diagnosis.
  EXPECT_EQ(hero.DiseaseArray.size(), 1u);
  EXPECT_FLOAT_EQ(Balance(), 599.99f);
  EXPECT_EQ(LastLogLine(), "Dr. Ada Moss said I am suffering from gout.");
}

}  // namespace
}  // namespace kestrum::test::health
