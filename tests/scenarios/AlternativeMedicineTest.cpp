// The alternative treatments and the witch doctor: offers and prices, the cures each kind may bring
// and the gains it gives, the obituary sentences, the remedy of the year, its harm and the death it
// may cause.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataHub.h"
#include "data/PalimorDataWitchRemedy.h"
#include "engine/PalimorLife.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimPast.h"
#include "scenarios/health/PalimorScenarioAlternativeDoctors.h"
#include "scenarios/health/PalimorScenarioWitchDoctor.h"
#include "tests/scenarios/HealthFixtures.h"

namespace kestrum::test::health {
namespace {

using AlternativeDoctorsTest = HealthTest;

// These values go straight into the scenario's constructor as the kind of treatment. Only 1 to 4
// are used as kinds here; the first test also passes 5 and expects no dialog.
constexpr int kAcupuncture = 1;
constexpr int kChiropractor = 2;
constexpr int kHomeopath = 3;
constexpr int kColon = 4;

TEST_F(AlternativeDoctorsTest, EachKindOffersItsTreatmentAtItsPrice) {
  // The factor scales the base price and the cents are dropped for display: acupuncture at a base
  // of 65 gives 65 x 1.1 = 71.50, shown as $71.
  life.DeterministicCostAdjustmentPercent = 1.1f;
  const struct {
    int kind;
    const char* title;
    const char* body;
    const char* cost;
    const char* choice;
  } cases[] = {
      {kAcupuncture, "Acupuncture", "Get acupuncture today!", "$71", "Do it"},
      {kChiropractor, "Chiropractor", "Visit the chiropractor today!", "$137", "Do it"},
      {kHomeopath, "Homeopathic Doctor", "Visit the homeopathic doctor today!", "$275", "Do it"},
      {kColon, "Colon Hydrotherapy", "Get your colon cleansed today!", "$99", "Cleanse my colon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    game.Open(std::make_shared<PalimorScenarioAlternativeDoctors>(c.kind));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Treatment");
    EXPECT_EQ(view.header, c.title);
    EXPECT_EQ(view.body, c.body);
    EXPECT_EQ(view.table, (Table{{"Cost", c.cost}}));
    EXPECT_EQ(view.buttons, Names{c.choice});
    Dismiss();
  }
  // An unknown kind must open nothing at all, rather than an empty offer. The Dismiss at the end
  // of each round matters here too, since a dialog left open would fail this check.
  game.Open(std::make_shared<PalimorScenarioAlternativeDoctors>(5));
  EXPECT_FALSE(game.HasOpenDialog());
}

TEST_F(AlternativeDoctorsTest, ThePriceIsPaidByWholeDollarsAndRefusedWithoutAnyEffect) {
  // 0.90 x 65 is 58.50: 58.00 is enough and ends at -0.50; 57.99 is not.
  life.DeterministicCostAdjustmentPercent = 0.9f;
  life.Finances->BankBalance = 57.99f;
  game.Open(std::make_shared<PalimorScenarioAlternativeDoctors>(kAcupuncture));
  Choose("Do it");
  // rfind with position 0 only tests that the body starts with this text, so whatever follows the
  // sentence is left unchecked.
  EXPECT_EQ(game.ReadDialog().body.rfind("You don't have enough money to get acupunture.", 0), 0u);
  TapAway();
  // A refusal leaves neither a log line nor an obituary sentence, so the scenario has to check the
  // money before it applies any effect.
  EXPECT_TRUE(game.LogHistory().empty());
  EXPECT_TRUE(life.ObituaryColorArray.empty());

  life.Finances->BankBalance = 58.0f;
  game.Open(std::make_shared<PalimorScenarioAlternativeDoctors>(kAcupuncture));
  Choose("Do it");
  // The full 58.50 is taken although the check compared whole dollars, hence 58.00 - 58.50 =
  // -0.50. The tolerance covers the float factor 0.9.
  EXPECT_NEAR(Balance(), -0.5f, 0.001f);
  EXPECT_EQ(LastLogLine(), "I had acupuncture.");
}

TEST_F(AlternativeDoctorsTest, AcupunctureGivesItsGainsWithoutADiseaseAndCuresOneByKarma) {
  DrawsByRange draws;
  // The upper bound of a range is exclusive: (0, 3) yields 0 to 2 and (0, 2) yields 0 or 1. One
  // scripted answer serves every draw from the same range, so a single 1 settles the happiness and
  // the word "granola" together.
  draws.Always(0, 3, 2).Always(0, 2, 1);  // health +2, happiness +1, the third title, "granola"
  game.Open(std::make_shared<PalimorScenarioAlternativeDoctors>(kAcupuncture));
  Choose("Do it");
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "I'm relaxed, I think?");
  EXPECT_EQ(view.body, "You had acupuncture.");
  // The attributes start at 50 and a gain of one counts for four points here: 50 + 2 x 4 = 58 for
  // health and 50 + 1 x 4 = 54 for happiness.
  EXPECT_FLOAT_EQ(hero.Att_health, 58);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 54);
  EXPECT_EQ(life.ObituaryColorArray, Names{"Friends say they'll remember him as a bit on the granola side."});
  TapAway();

  // Karma 50 beats a draw of 49, not one of 50.
  for (const int draw : {50, 49}) {
    SCOPED_TRACE(draw);
    auto back = Catch("back pain", {.seriousness = 2});
    // The cure depends on this flag of the disease type; without it the draw against karma could
    // not cure the back pain in either round.
    back->DiseaseType->TreatedByAcupuncture = true;
    // Setting the same range again replaces the earlier answer, so the second round draws 49. The
    // hero's karma is the limit out of 200, and the draw must be strictly below it.
    draws.Always(0, 200, draw);
    game.Open(std::make_shared<PalimorScenarioAlternativeDoctors>(kAcupuncture));
    Choose("Do it");
    EXPECT_EQ(hero.DiseaseArray.empty(), draw == 49);
    AnswerAll();
    // The round with 50 leaves the disease uncured. If it stayed, the array would not be empty
    // after the cure in the next round and the check above would fail.
    hero.DiseaseArray.clear();
  }
  // The first visit and the two in the loop make three. The cured back pain adds no sentence of
  // its own, unlike the cured cancer in the colon test.
  EXPECT_EQ(life.ObituaryColorArray.size(), 3u);  // one sentence a visit
}

TEST_F(AlternativeDoctorsTest, TheChiropractorHelpsOnlyWithADiseaseItTreats) {
  // Unscripted draws return the top of their range, so the unchanged 50s below show that the gains
  // are withheld without a disease, not merely drawn as zero.
  DrawsByRange draws(DrawsByRange::Others::AtTop);
  game.Open(std::make_shared<PalimorScenarioAlternativeDoctors>(kChiropractor));
  Choose("Do it");
  EXPECT_FLOAT_EQ(hero.Att_health, 50);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 50);
  EXPECT_EQ(LastLogLine(), "I visited the chiropractor.");
  TapAway();

  auto back = Catch("back pain", {.seriousness = 2});
  back->DiseaseType->TreatedByChiropractor = true;
  // A draw of 0 is below the hero's karma and so cures. The gains still come from the top draws,
  // which give the same 58 and 54 as acupuncture.
  draws.Always(0, 200, 0);
  game.Open(std::make_shared<PalimorScenarioAlternativeDoctors>(kChiropractor));
  Choose("Do it");
  EXPECT_FLOAT_EQ(hero.Att_health, 58);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 54);
  // The result first, then the cure.
  EXPECT_EQ(game.ReadDialog().body, "You were treated by the chiropractor.");
  TapAway();
  EXPECT_EQ(game.ReadDialog().body, "You are no longer suffering from back pain.");
}

TEST_F(AlternativeDoctorsTest, TheHomeopathTreatsTheLeastSeriousDiseaseTheBetterTheKarma) {
  hero.Att_karma = 100;
  // Gout comes first in the array but is the most serious. Flu and mumps tie at 2, and the one
  // caught first is treated, so the order of these calls decides the expected result.
  Catch("gout", {.seriousness = 4, .treatment = 5});
  auto flu = Catch("flu", {.seriousness = 2, .treatment = 5, .definite = true});
  Catch("mumps", {.seriousness = 2, .treatment = 5});
  DrawsByRange draws;
  // With a treatment value of 5 the draw of 4 cures. The 1 from the second range becomes the
  // health gain, 50 to 54, while happiness stays as it was.
  draws.Always(0, 20, 4).Always(0, 2, 1);
  game.Open(std::make_shared<PalimorScenarioAlternativeDoctors>(kHomeopath));
  Choose("Do it");
  EXPECT_EQ(draws.Count(0, 20), 1);  // karma 100 leaves a draw of 0 to 19
  EXPECT_EQ(hero.DiseaseArray.size(), 2u);
  EXPECT_EQ(life.Past->DiseaseHistoryArray.back(), flu);
  EXPECT_FLOAT_EQ(hero.Att_health, 54);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 50);
  AnswerAll();

  // The assignment replaces the whole array, which also drops the gout and mumps left from the
  // first visit. The treatment value of 0 marks the wart as beyond this doctor's help.
  hero.DiseaseArray = {MakeDisease("wart", {.seriousness = 1, .treatment = 0})};
  hero.Att_health = 50;
  game.Open(std::make_shared<PalimorScenarioAlternativeDoctors>(kHomeopath));
  Choose("Do it");
  EXPECT_EQ(hero.DiseaseArray.size(), 1u);  // never cured by the homeopath
  // The count runs on from the first visit, so it is still 1 because no cure is even drawn for the
  // wart. The health gain comes all the same.
  EXPECT_EQ(draws.Count(0, 20), 1);
  EXPECT_FLOAT_EQ(hero.Att_health, 54);
  AnswerAll();

  hero.DiseaseArray.clear();
  game.Open(std::make_shared<PalimorScenarioAlternativeDoctors>(kHomeopath));
  Choose("Do it");
  EXPECT_FLOAT_EQ(hero.Att_health, 54);  // nothing without a disease
}

TEST_F(AlternativeDoctorsTest, ColonHydrotherapyCuresOnlyCancerBelowTheBackAndLeavesItsOwnSentence) {
  // The gender has to be set before the visit, as the expected sentences speak of "she", "her" and
  // "lady".
  hero.Gender = GENDER::_FEMALE;
  // The lung cancer is caught first and is just as serious, so a cure that ignored the body part
  // would take this one and the history check below would fail.
  Catch("cancer", {.seriousness = 5}, "lung");
  auto cancer = Catch("cancer", {.seriousness = 5}, "anus");
  DrawsByRange draws;
  // Answer hands out its values in turn, 2 and then 1, where Always repeats one value. A change in
  // the order of the scenario's draws from this range would therefore change the health gain.
  draws.Always(0, 101, 73).Answer(0, 3, 2, 1);  // cured (0), health 2, kept by a second draw of 1
  draws.Always(0, 2, 1);
  game.Open(std::make_shared<PalimorScenarioAlternativeDoctors>(kColon));
  Choose("Cleanse my colon");
  EXPECT_EQ(hero.DiseaseArray.size(), 1u);
  EXPECT_EQ(life.Past->DiseaseHistoryArray.back(), cancer);
  EXPECT_FLOAT_EQ(hero.Att_health, 58);
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Squeaky clean");
  EXPECT_EQ(view.body, "You had colon hydrotherapy.");
  ASSERT_EQ(view.bars.size(), 1u);
  EXPECT_EQ(view.bars[0].label, "Colon Dirtiness");
  // The dirtiness is drawn from 0 to 100, so 73 fills 73 percent of the bar. The tolerance leaves
  // room for rounding of the drawn width.
  EXPECT_NEAR(view.bars[0].width / view.bars[0].fullWidth, 0.73, 0.01);
  // The order is part of the check: the treatment's own sentence, then the one for the beaten
  // cancer, then the general one.
  EXPECT_EQ(life.ObituaryColorArray,
            (Names{"Friends say she often extolled the virtues of having a clean anus.",
                   "A resilient lady, she once won a battle with cancer of the anus.",
                   "Friends say they'll remember her as a bit on the granola side."}));
  EXPECT_EQ(LastLogLine(), "I had colon hydrotherapy.");
}

TEST_F(AlternativeDoctorsTest, ColonHydrotherapyNeverLowersHealth) {
  // With every draw at its lowest the gain is zero, and health must stay at 50. The same low draw
  // picks "crunchy" where a 1 picks "granola".
  DrawsByRange draws(DrawsByRange::Others::AtMinimum);
  game.Open(std::make_shared<PalimorScenarioAlternativeDoctors>(kColon));
  Choose("Cleanse my colon");
  EXPECT_FLOAT_EQ(hero.Att_health, 50);
  EXPECT_EQ(life.ObituaryColorArray.back(), "Friends say they'll remember him as a bit on the crunchy side.");
}

// Gives each test a remedy with known scores in place of a random one from the catalogue. Offer
// must come before the scenario is opened, and the hero's age must not change in between, or
// another remedy is drawn.
class WitchDoctorTest : public HealthTest {
 protected:
  // The remedy of the hero's present age, so no other is drawn.
  std::shared_ptr<PalimorDataWitchRemedy> Offer(int effectiveness, int risk, int costScore = 7,
                                                int component = 43) {
    auto remedy = std::make_shared<PalimorDataWitchRemedy>();
    remedy->Name = "a potion of toads";
    remedy->EffectivenessScore = effectiveness;
    remedy->RiskScore = risk;
    remedy->CostScore = costScore;
    remedy->RandomCostComponent = component;
    life.CurrentWitchRemedy = remedy;
    life.AgeAtLastWitchRemedy = hero.Age;
    // The caller gets the same record that the life holds, so a test can still set TreatsDisease
    // on it after this call.
    return remedy;
  }
  void TakeIt() {
    game.Open(std::make_shared<PalimorScenarioWitchDoctor>());
    Choose("Try it, why not?");
  }
};

TEST_F(WitchDoctorTest, TheRemedyIsOfferedAtItsPriceAndTheSameAllThatYearOfAge) {
  Offer(5, 2);
  game.Open(std::make_shared<PalimorScenarioWitchDoctor>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Treatment");
  EXPECT_EQ(view.header, "Witch Doctor");
  EXPECT_EQ(view.body, "The witch doctor has offered you a potion of toads.");
  EXPECT_EQ(view.table, (Table{{"Cost", "$602"}}));  // 2 x 7 x 43, whatever the cost factor
  EXPECT_EQ(view.buttons, (Names{"Try it, why not?", "I'm not trying that"}));
  Dismiss();
  // The offer is logged although the dialog was dismissed without a choice.
  EXPECT_EQ(LastLogLine(), "A witch doctor offered me a potion of toads.");

  // A year on, a catalogue remedy is drawn and kept for that age.
  ASSERT_FALSE(PalimorDataHub::GetAllWitchRemedies().empty());
  hero.Age += 1;
  game.Open(std::make_shared<PalimorScenarioWitchDoctor>());
  const auto drawn = life.CurrentWitchRemedy;
  ASSERT_NE(drawn, nullptr);
  EXPECT_NE(drawn->Name, "a potion of toads");
  EXPECT_EQ(life.AgeAtLastWitchRemedy, hero.Age);
  const std::string offered = game.ReadDialog().body;
  Choose("I'm not trying that");
  EXPECT_EQ(LastLogLine(), "A witch doctor offered me " + drawn->Name + ".");
  game.Open(std::make_shared<PalimorScenarioWitchDoctor>());
  // The comparison is of pointers: reopening at the same age must return the very same record, not
  // just an equal remedy. Refusing also costs nothing, as the balance below shows.
  EXPECT_EQ(life.CurrentWitchRemedy, drawn);
  EXPECT_EQ(game.ReadDialog().body, offered);
  EXPECT_FLOAT_EQ(Balance(), 100000);
}

TEST_F(WitchDoctorTest, TheSpecialtyIsFoundByNameAlsoInACopyOfTheCatalogueRecord) {
  // As after a load: the remedy's disease type and the hero's are separate records of one name.
  auto remedy = Offer(10, 6);
  remedy->TreatsDisease = MakeDisease("flu", {})->DiseaseType;
  Catch("gout", {.seriousness = 5});
  auto flu = Catch("flu", {.seriousness = 1, .definite = true});
  DrawsByRange draws;
  // A specialty draws from 0 to 14 and cures when the draw is below the effectiveness: 9 is below
  // 10. The next test draws 10 and fails.
  draws.Always(0, 15, 9);
  TakeIt();
  EXPECT_FLOAT_EQ(Balance(), 100000 - 602);
  // Gout is far more serious, yet only the flu moves to the history, so the specialty goes before
  // the gravest disease.
  EXPECT_EQ(life.Past->DiseaseHistoryArray, std::vector<std::shared_ptr<PalimorSimDisease>>{flu});
  EXPECT_EQ(game.ReadDialog().header, "Wait, did it...");
  EXPECT_EQ(game.ReadDialog().body, "You took a potion of toads.");
  TapAway();
  EXPECT_EQ(game.ReadDialog().body, "You are no longer suffering from the flu.");
  EXPECT_EQ(game.LogHistory().back(),
            "A witch doctor offered me a potion of toads.\nI took a potion of toads.");
}

TEST_F(WitchDoctorTest, AFailedSpecialtyDoesNotFallBackToTheGravestDisease) {
  auto remedy = Offer(10, 0);
  remedy->TreatsDisease = MakeDisease("flu", {})->DiseaseType;
  Catch("gout", {.seriousness = 5});
  Catch("flu", {.seriousness = 1, .definite = true});
  DrawsByRange draws;
  // The 0 scripted for the range of 50 would cure the gout if it were asked for. The count of 0
  // below shows that this second draw never takes place.
  draws.Always(0, 15, 10).Always(0, 50, 0).Always(0, 2, 1);
  TakeIt();
  EXPECT_EQ(hero.DiseaseArray.size(), 2u);
  EXPECT_EQ(draws.Count(0, 50), 0);
  EXPECT_EQ(game.ReadDialog().header, "Practice safe hex");
}

TEST_F(WitchDoctorTest, WithoutASpecialtyTheGravestDiseaseIsTheOneTreated) {
  Offer(10, 2);
  Catch("flu", {.seriousness = 1, .definite = true});
  auto gout = Catch("gout", {.seriousness = 4});
  Catch("mumps", {.seriousness = 4});
  DrawsByRange draws;
  // Without a specialty the same effectiveness counts against 50 instead of 15, so 10 cures in 10
  // of 50 draws. Gout and mumps tie at 4 and the first caught is treated.
  draws.Always(0, 50, 9);
  TakeIt();
  EXPECT_EQ(life.Past->DiseaseHistoryArray, std::vector<std::shared_ptr<PalimorSimDisease>>{gout});
}

TEST_F(WitchDoctorTest, ARemedyWithoutRiskNeverHarms) {
  // The harm is rolled from a range of twice the risk, which would be empty for 0 and reversed for
  // -3. Neither may lead to harm, even with other draws at the top.
  for (const int risk : {0, -3}) {
    SCOPED_TRACE(risk);
    Offer(0, risk);
    DrawsByRange draws(DrawsByRange::Others::AtTop);
    TakeIt();
    EXPECT_FLOAT_EQ(hero.Att_health, 50);
    EXPECT_FLOAT_EQ(hero.Att_happiness, 50);
    EXPECT_TRUE(hero.Alive);
    AnswerAll();
  }
}

TEST_F(WitchDoctorTest, TheHarmGrowsWithTheRollAndSometimesTakesLooksAndSmarts) {
  // Rolls of 1, 2 and 3 cost 4, 8 and 16 points of health. The case with roll 7 starts at 60
  // because a loss of 50 from 50 would leave 0 and kill the hero.
  const struct {
    int roll;
    int worse;  // 0: looks and smarts too
    float healthBefore;
    float health;
    float looks;
  } cases[] = {{1, 1, 50, 46, 50}, {3, 1, 50, 34, 50}, {7, 1, 60, 10, 50}, {2, 0, 50, 42, 42}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll);
    // The hero is shared by all rounds, so the losses of one case must be undone before the next.
    hero.Att_happiness = hero.Att_appearance = hero.Att_intelligence = 50;
    hero.Att_health = c.healthBefore;  // a roll of 7 harms like one of 5: 50 points
    Offer(0, 6);
    DrawsByRange draws;
    draws.Always(0, 12, c.roll).Always(0, 3, c.worse).Always(0, 2, 1);
    TakeIt();
    EXPECT_FLOAT_EQ(hero.Att_health, c.health);
    EXPECT_FLOAT_EQ(hero.Att_appearance, c.looks);
    EXPECT_FLOAT_EQ(hero.Att_intelligence, c.looks);
    EXPECT_EQ(game.ReadDialog().header, "Practice safe hex");
    AnswerAll();
  }
}

TEST_F(WitchDoctorTest, ARollOfEightOrMoreKillsOutright) {
  Offer(0, 5);
  Catch("gout", {.seriousness = 2});
  DrawsByRange draws;
  // Risk 5 gives rolls of 0 to 9, so 8 is within reach. At risk 4 the highest roll would be 7,
  // which the hero can survive.
  draws.Always(0, 10, 8).Always(0, 2, 1);
  TakeIt();
  EXPECT_FALSE(hero.Alive);
  EXPECT_FLOAT_EQ(hero.Att_health, 0);
  EXPECT_FLOAT_EQ(hero.Att_appearance, 0);
  EXPECT_FLOAT_EQ(hero.Att_intelligence, 0);
  // An assertion that stops the test, because the lines below dereference the pointer.
  ASSERT_NE(hero.Death, nullptr);
  EXPECT_EQ(hero.Death->DeathType, DEATH_TYPE::_POISON);
  EXPECT_EQ(hero.Death->AgeAtDeath, 30);
  // The stored sentence keeps its <pronoun> placeholder, so whoever displays it has to fill it in.
  EXPECT_EQ(hero.Death->DescriptiveSentence, "<pronoun> died after taking a potion of toads.");
  EXPECT_EQ(game.ReadDialog().caption, "Death");  // no result message before it
  EXPECT_EQ(life.ObituaryColorArray.back(), "Friends describe him as a risk taker.");
}

TEST_F(WitchDoctorTest, AFrailHeroDiesOfTheSmallestHarm) {
  hero.Att_health = 4;
  Offer(0, 1);
  DrawsByRange draws;
  // Risk 1 allows rolls of 0 and 1 only. The roll of 1 costs 4 points, which takes health from 4
  // to exactly 0, and that is already fatal.
  draws.Always(0, 2, 1);
  TakeIt();
  EXPECT_FALSE(hero.Alive);
  EXPECT_EQ(game.ReadDialog().caption, "Death");
}

TEST_F(WitchDoctorTest, ARemedyThatCannotBePaidIsOnlyOffered) {
  Offer(10, 6);
  // Only the whole 601 dollars count against the price of 602. The strong scores of the remedy
  // make sure that a treatment given by mistake would show.
  life.Finances->BankBalance = 601.5f;
  TakeIt();
  EXPECT_EQ(game.ReadDialog().body.rfind(
                "You don't have enough money to pay the witch doctor for a potion of toads.", 0),
            0u);
  EXPECT_FLOAT_EQ(Balance(), 601.5f);
  EXPECT_EQ(LastLogLine(), "A witch doctor offered me a potion of toads.");
  EXPECT_TRUE(life.ObituaryColorArray.empty());
}

}  // namespace
}  // namespace kestrum::test::health
