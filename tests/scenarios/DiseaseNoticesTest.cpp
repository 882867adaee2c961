// The notices of a caught and a cured disease: their captions and texts, what dismissing them costs
// or gives back, the partner and the obituary, and the notices that no longer apply.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "model/PalimorSimLover.h"
#include "scenarios/health/PalimorScenarioDiseaseContract.h"
#include "scenarios/health/PalimorScenarioDiseaseCure.h"
#include "tests/scenarios/HealthFixtures.h"

namespace kestrum::test::health {
namespace {

using DiseaseNoticeTest = HealthTest;

// Five rows cover seriousness 1 to 5: the caption changes at 3 and again at 4, while the body
// depends only on singleYear, which just the first row sets. That row reads "suffering from"; the
// four others read "diagnosed with".
TEST_F(DiseaseNoticeTest, TheCaptionFollowsTheSeriousnessAndTheBodyTheKindOfDisease) {
  const struct {
    int seriousness;
    bool singleYear;
    const char* caption;
    const char* body;
  } cases[] = {
      {1, true, "Ailment", "You are suffering from a cold."},
      {2, false, "Ailment", "You have been diagnosed with a cold."},
      {3, false, "Illness", "You have been diagnosed with a cold."},
      {4, false, "Disease", "You have been diagnosed with a cold."},
      {5, false, "Disease", "You have been diagnosed with a cold."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seriousness);
    auto cold = Catch("cold", {.seriousness = c.seriousness, .singleYear = c.singleYear, .indefinite = true});
    game.Open(std::make_shared<PalimorScenarioDiseaseContract>(cold));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, c.caption);
    EXPECT_EQ(view.header, "Cold");
    EXPECT_EQ(view.body, c.body);
    // The notice offers no choice, so the dismiss button is the way on.
    EXPECT_TRUE(view.buttons.empty());
    EXPECT_TRUE(view.dismissButtonShown);
    // The dialog is closed before the next row opens its own, so ReadDialog reads the notice of
    // the row being traced.
    Dismiss();
  }
}

// From a start of 50 each, health ends at 50 - 16 = 34 and happiness at 50 - 8 = 42. The check
// between Open and Dismiss pins down that the scores are applied by the dismissal, not by showing
// the notice.
TEST_F(DiseaseNoticeTest, DismissingTheNoticeTakesTheDiseasesFullScoresAndLogsTheDiagnosis) {
  // Health 3 and happiness 2 are 16 and 8 points; looks 0 costs nothing.
  auto gout = Catch("gout", {.health = 3, .happiness = 2});
  game.Open(std::make_shared<PalimorScenarioDiseaseContract>(gout));
  EXPECT_FLOAT_EQ(hero.Att_health, 50);  // nothing before the dismissal
  Dismiss();
  EXPECT_FLOAT_EQ(hero.Att_health, 34);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 42);
  EXPECT_FLOAT_EQ(hero.Att_appearance, 50);
  EXPECT_EQ(LastLogLine(), "I have been diagnosed with gout.");
  EXPECT_TRUE(life.ObituaryColorArray.empty());
}

TEST_F(DiseaseNoticeTest, ACatalogueScoreBeyondTheTableCostsWhatItsEndCosts) {
  // A score of 9 would move nothing at all; it counts as 6, the full 100 points.
  auto plague = Catch("plague", {.health = 9});
  game.Open(std::make_shared<PalimorScenarioDiseaseContract>(plague));
  Dismiss();
  // Taking 100 points from 50 stops at 0, so an attribute doesn't go negative.
  EXPECT_FLOAT_EQ(hero.Att_health, 0);
}

// The partner's strength falls by 50, from 80 to 30, for syphilis and then stays at 30 for the
// flu, so the loss depends on the disease and not on the notice.
TEST_F(DiseaseNoticeTest, ASexuallyTransmittedDiseaseCostsThePartnersGoodwill) {
  auto syphilis = Catch("syphilis", {.seriousness = 4});
  game.Open(std::make_shared<PalimorScenarioDiseaseContract>(syphilis));
  Dismiss();  // no partner: nothing else changes
  EXPECT_EQ(LastLogLine(), "I have been diagnosed with syphilis.");

  auto partner = fixtures::AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, 80);
  // The same disease object can be announced again because the hero still has it; this time there
  // is a partner to lose goodwill.
  game.Open(std::make_shared<PalimorScenarioDiseaseContract>(syphilis));
  Dismiss();
  EXPECT_FLOAT_EQ(partner->RelationshipStrength, 30);

  auto flu = Catch("flu", {.definite = true});
  game.Open(std::make_shared<PalimorScenarioDiseaseContract>(flu));
  Dismiss();
  EXPECT_FLOAT_EQ(partner->RelationshipStrength, 30);
}

TEST_F(DiseaseNoticeTest, OnlyTheGravestDiseaseIsRememberedAndOnlyOnceDismissed) {
  auto cancer = Catch("cancer", {.seriousness = 5}, "lung");
  game.Open(std::make_shared<PalimorScenarioDiseaseContract>(cancer));
  // A contract notice writes its obituary line when dismissed. The cure notice differs: it writes
  // as soon as it is constructed.
  EXPECT_TRUE(life.ObituaryColorArray.empty());
  Dismiss();
  EXPECT_EQ(life.ObituaryColorArray, Names{"Friends say he was unlucky to contract cancer of the lung."});

  // Seriousness 4 adds nothing here, although the same value is enough for a cure to be
  // remembered.
  auto gout = Catch("gout", {.seriousness = 4});
  game.Open(std::make_shared<PalimorScenarioDiseaseContract>(gout));
  Dismiss();
  EXPECT_EQ(life.ObituaryColorArray.size(), 1u);
}

// All three scores are 4, so a cost applied by mistake would show in every attribute. The
// single-year flag overrides them and also changes the log line to "suffering from".
TEST_F(DiseaseNoticeTest, ASingleYearDiseaseChangesNoAttribute) {
  auto cold =
      Catch("cold", {.health = 4, .happiness = 4, .appearance = 4, .singleYear = true, .indefinite = true});
  game.Open(std::make_shared<PalimorScenarioDiseaseContract>(cold));
  Dismiss();
  EXPECT_FLOAT_EQ(hero.Att_health, 50);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 50);
  EXPECT_FLOAT_EQ(hero.Att_appearance, 50);
  EXPECT_EQ(LastLogLine(), "I am suffering from a cold.");
}

// Happiness is given back as the larger of the disease's score and 3. Scores 0, 2 and 3 therefore
// all add 16 to reach 66, while 4 adds 30 and 5 adds 50. Health has score 3 in each row and
// returns 16.
TEST_F(DiseaseNoticeTest, TheCureNoticeGivesBackTheScoresWithHappinessAtLeastThree) {
  const struct {
    int happiness;
    float after;
  } cases[] = {{0, 66}, {2, 66}, {3, 66}, {4, 80}, {5, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.happiness);
    // The rows share one hero, so both attributes go back to 50; otherwise the gains would add up
    // from row to row.
    hero.Att_health = hero.Att_happiness = 50;
    // MakeDisease leaves the disease off the hero, which the cure notice needs: it doesn't show
    // for a disease the hero still has.
    auto flu = MakeDisease("flu", {.health = 3, .happiness = c.happiness, .definite = true});
    game.Open(std::make_shared<PalimorScenarioDiseaseCure>(flu));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Illness");
    EXPECT_EQ(view.header, "Flu");
    EXPECT_EQ(view.body, "You are no longer suffering from the flu.");
    Dismiss();
    EXPECT_FLOAT_EQ(hero.Att_health, 66);
    EXPECT_FLOAT_EQ(hero.Att_happiness, c.after);
    EXPECT_EQ(LastLogLine(), "I am cured of the flu.");
  }
}

// The obituary line comes from the constructor, so Destroy without an Open doesn't take it back.
// Seriousness 4 is remembered and 3 is not, which leaves the count at 1.
TEST_F(DiseaseNoticeTest, AGraveCureIsRememberedWhenTheNoticeIsMadeEvenIfItNeverShows) {
  // The line is worded by gender, hence "lady" and "she" in the expected text.
  hero.Gender = GENDER::_FEMALE;
  auto measles = MakeDisease("measles", {.seriousness = 4});
  auto notice = std::make_shared<PalimorScenarioDiseaseCure>(measles);
  EXPECT_EQ(life.ObituaryColorArray, Names{"A resilient lady, she once won a battle with measles."});
  notice->Destroy();
  std::make_shared<PalimorScenarioDiseaseCure>(MakeDisease("flu", {.seriousness = 3}))->Destroy();
  EXPECT_EQ(life.ObituaryColorArray.size(), 1u);
}

TEST_F(DiseaseNoticeTest, ANoticeWhoseDiseaseIsMissingOrNoLongerSoIsNeverShown) {
  auto cured = MakeDisease("gout", {.health = 3});            // no longer the hero's
  auto held = Catch("flu", {.health = 3, .definite = true});  // still the hero's
  auto untyped = std::make_shared<PalimorSimDisease>();
  // The hero holds the untyped disease, so its notice can't be refused merely because the disease
  // is no longer there.
  hero.DiseaseArray.push_back(untyped);
  const std::vector<std::shared_ptr<PalimorScenario>> stale = {
      std::make_shared<PalimorScenarioDiseaseContract>(nullptr),
      std::make_shared<PalimorScenarioDiseaseContract>(untyped),
      std::make_shared<PalimorScenarioDiseaseContract>(cured),
      std::make_shared<PalimorScenarioDiseaseCure>(nullptr),
      std::make_shared<PalimorScenarioDiseaseCure>(held),
  };
  // No row needs a dismissal, because a refused notice leaves no dialog open for the next one to
  // run into.
  for (const auto& notice : stale) {
    SCOPED_TRACE(notice->ClassName());
    game.Open(notice);
    EXPECT_FALSE(game.HasOpenDialog());
  }
  // The cured and the held disease both carry a health score of 3, so an effect applied in spite
  // of the refusal would move health away from 50.
  EXPECT_FLOAT_EQ(hero.Att_health, 50);
  EXPECT_TRUE(game.LogHistory().empty());
  EXPECT_TRUE(life.ScenarioLogArray.empty());
}

}  // namespace
}  // namespace kestrum::test::health
