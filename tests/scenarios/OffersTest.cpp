// The offers of a drink, a drug and a food: the item not offered before (at most 500 draws), the
// dialog, and each answer: an addiction, an overdose through the fatal outcome, enlightenment, a
// food's disease, or a refusal; the obituary sentence each accepted offer leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataDrug.h"
#include "data/PalimorDataFood.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorReference.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "scenarios/family/PalimorScenarioDeathHero.h"
#include "scenarios/health/PalimorScenarioAddictionContract.h"
#include "scenarios/health/PalimorScenarioDiseaseContract.h"
#include "scenarios/leisure/OfferDraws.h"
#include "scenarios/leisure/PalimorScenarioOfferAlcohol.h"
#include "scenarios/leisure/PalimorScenarioOfferDrug.h"
#include "scenarios/leisure/PalimorScenarioOfferFood.h"
#include "tests/scenarios/CatalogueWithOnlyTheFlu.h"
#include "tests/scenarios/LeisureFixtures.h"

namespace kestrum::test::leisure {
namespace {

using health::DiseaseScores;
using health::Names;

// Drives the three offers through a game whose random draws are scripted by range, so that a
// chosen item and a chosen roll lead to one known answer. A test sets the draws first, then opens
// the offer, which picks its item and records it as offered, then answers and checks the log, the
// hero's meters, the obituary and the follow-up dialogs. The hero and life are shared by the cases
// of a loop, so most loops reset the meters and lists they check and close leftover dialogs. The
// drug tests also swap the drawn drug for one of their own between the opening and the answer.
constexpr int kCocktails = 26;
constexpr int kDrinks = 14;
// Upper end of the addiction roll's range, itself not drawn: 99 is the highest roll and spares the
// hero, 0 makes an addict.
constexpr int kAddictionRoll = 100;

using DrinkOfferTest = LeisureTest;

TEST_F(DrinkOfferTest, ACocktailIsOfferedInThePluralAndNeverTwiceBeforeTheDrawsRunOut) {
  {
    DrawsByRange draws;
    // The draw from 0 to 2 chooses the kind: 1 leads to the cocktails, 0 to the other drinks.
    // Cocktail 1 is the margarita.
    draws.Answer(0, 2, 1).Always(0, kCocktails, 1);
    game.Open(std::make_shared<PalimorScenarioOfferAlcohol>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Alcohol");
    EXPECT_EQ(view.header, "Margarita");
    EXPECT_EQ(view.body, "Some of your friends are sipping margaritas.\n\nWill you join them?");
    EXPECT_EQ(view.buttons, (Names{"Order me a margarita", "No thanks, I'll pass"}));
    EXPECT_FALSE(view.dismissButtonShown);
    // The plural is recorded as soon as the offer opens, before the answer, and it is this list
    // that later offers are compared with.
    EXPECT_EQ(life.OfferedAlcoholArray, Names{"margaritas"});
    Choose("No thanks, I'll pass");
  }
  {
    DrawsByRange draws;
    // The first cocktail drawn is 1, the margarita already on the list, so it is passed over; the
    // second is 7, the mojito, hence a count of 2.
    draws.Answer(0, 2, 1).Answer(0, kCocktails, 1).Answer(0, kCocktails, 7, 1);
    game.Open(std::make_shared<PalimorScenarioOfferAlcohol>());
    EXPECT_EQ(game.ReadDialog().header, "Mojito");
    EXPECT_EQ(draws.Count(0, kCocktails), 2);
    Choose("No thanks, I'll pass");
  }
  // Only margaritas come: the 500th draw is taken.
  DrawsByRange draws;
  draws.Answer(0, 2, 1).Always(0, kCocktails, 1);
  game.Open(std::make_shared<PalimorScenarioOfferAlcohol>());
  EXPECT_EQ(game.ReadDialog().header, "Margarita");
  // This draws object counts from zero, so the total belongs to this offer alone. Without the
  // limit, a script that repeats one offered cocktail would loop forever.
  EXPECT_EQ(draws.Count(0, kCocktails), OfferDraws::kMaxDraws);
  // The item taken at the limit is added again, so the list may hold duplicates.
  EXPECT_EQ(life.OfferedAlcoholArray, (Names{"margaritas", "mojitos", "margaritas"}));
}

TEST_F(DrinkOfferTest, ADrinkAcceptedCheersTheHeroOrMakesAnAddictAndIsLoggedEitherWay) {
  // From 50 on both meters, a drink without addiction adds 4 happiness and leaves discipline
  // alone, while an addiction ends with both 16 lower, at 34.
  const struct {
    int addictionRoll;
    bool addicted;
    float happiness;
    float discipline;
  } cases[] = {{99, false, 54, 50}, {0, true, 34, 34}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.addicted ? "addicted" : "not addicted");
    // The same hero goes through both cases, so what the first one changed has to be put back.
    hero.Att_happiness = hero.Att_discipline = 50;
    hero.AddictionArray.clear();
    // Starts above zero so that the check for 0 below proves that accepting a drink resets the
    // count.
    life.AttemptsToTreatAddiction = 2;
    life.ObituaryColorArray.clear();
    DrawsByRange draws;
    draws.Answer(0, 2, 0).Always(0, kDrinks, 5).Always(0, kAddictionRoll, c.addictionRoll).Answer(0, 3, 1);
    game.Open(std::make_shared<PalimorScenarioOfferAlcohol>());
    DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, "Wine");
    EXPECT_EQ(view.body, "You have been offered wine.\n\nWill you try it?");
    EXPECT_EQ(view.buttons, (Names{"Order me some wine", "No thanks, I'll pass"}));
    Choose("Order me some wine");
    // The offer's line is the last one in both cases: the addiction notice is still waiting for
    // its answer.
    EXPECT_EQ(LastLogLine(), "I started drinking wine.");
    EXPECT_EQ(life.AttemptsToTreatAddiction, 0);
    EXPECT_FLOAT_EQ(hero.Att_happiness, c.happiness);
    EXPECT_FLOAT_EQ(hero.Att_discipline, c.discipline);
    ASSERT_EQ(hero.AddictionArray.size(), c.addicted ? 1u : 0u);
    if (c.addicted) {
      EXPECT_EQ(hero.AddictionArray[0]->AddictionString(), "alcohol");
      EXPECT_EQ(ChainShown(), Names{PalimorScenarioAddictionContract::kClassName});
    } else {
      EXPECT_FALSE(game.HasOpenDialog());
    }
    // The notice, when made, tells its own sentence first.
    ASSERT_FALSE(life.ObituaryColorArray.empty());
    EXPECT_EQ(life.ObituaryColorArray.back(),
              "Friends recount the time he barfed after drinking too much wine.");
    // Closes the addiction notice, so that the next case starts with no dialog open.
    AnswerAll();
  }
}

TEST_F(DrinkOfferTest, ADeclinedDrinkBuildsDisciplineAndStillCountsAsOffered) {
  hero.Gender = GENDER::_FEMALE;
  DrawsByRange draws;
  draws.Answer(0, 2, 0).Always(0, kDrinks, 0);
  game.Open(std::make_shared<PalimorScenarioOfferAlcohol>());
  Choose("No thanks, I'll pass");
  EXPECT_EQ(LastLogLine(), "I said no to gin.");
  // Refusing adds 4 to a discipline of 50.
  EXPECT_FLOAT_EQ(hero.Att_discipline, 54);
  // The name is kept even after a refusal, so gin counts as already offered next time, but no
  // obituary sentence is written.
  EXPECT_EQ(life.OfferedAlcoholArray, Names{"gin"});
  EXPECT_TRUE(life.ObituaryColorArray.empty());
}

TEST_F(DrinkOfferTest, ADrinkOrFoodOfferReachedInPrisonIsSkippedAndADrugOfferIsNot) {
  fixtures::PutInPrison(hero);
  const std::pair<std::shared_ptr<PalimorScenario>, bool> offers[] = {
      {std::make_shared<PalimorScenarioOfferAlcohol>(), false},
      {std::make_shared<PalimorScenarioOfferFood>(), false},
      {std::make_shared<PalimorScenarioOfferDrug>(), true}};
  for (const auto& [offer, applies] : offers) {
    SCOPED_TRACE(offer->ClassName());
    EXPECT_EQ(offer->ScenarioStillApplies(), applies);
    // These offers are asked whether they apply but are not opened, so the test ends them itself.
    offer->Destroy();
  }
  // The check comes before the item is recorded: an offer skipped in prison shows nothing and uses
  // up no drink.
  game.Open(std::make_shared<PalimorScenarioOfferAlcohol>());
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_TRUE(life.OfferedAlcoholArray.empty());
}

// Supplies a drug with chosen scores, so that a test can decide the outcome without depending on
// the catalogue's entries. Take performs the whole offer with it, from opening to settling.
class DrugOfferTest : public LeisureTest {
 protected:
  static std::shared_ptr<PalimorDataDrug> Drug(int overdose, int enlightenment, int damage = 0,
                                               bool tested = false) {
    auto drug = std::make_shared<PalimorDataDrug>();
    // The name and the street name differ so that the checks can tell them apart: the log line
    // uses "shine", the obituary sentence "glimmer".
    drug->Name = "glimmer";
    drug->NicknameArray = std::vector<std::string>{"shine"};
    drug->AddictivenessScore = 3;
    drug->OverdoseLikelinessScore = overdose;
    drug->EnlightenmentLikelinessScore = enlightenment;
    drug->HealthDamageScore = damage;
    drug->SusceptibleToDrugTests = tested;
    return drug;
  }
  // The offer shown, then made of the test's drug by its street name, and taken.
  void Take(const std::shared_ptr<PalimorDataDrug>& drug) {
    auto offer = std::make_shared<PalimorScenarioOfferDrug>();
    game.Open(offer);
    // Opening draws a drug from the catalogue, so the replacement must come after it and before
    // the answer, which reads these two fields.
    offer->_offeringDrug = drug;
    offer->_offeringDrugNickname = "shine";
    // Chosen by number, because the label on screen still bears the street name of the drug that
    // was drawn.
    game.Choose(1);
    game.Settle();
  }
};

TEST_F(DrugOfferTest, TheOfferNamesTheDrugOrAStreetNameAndSaysWhenItCameInPrison) {
  // The free case must run first: the hero is put in prison in the second round and is not let out
  // again.
  for (const bool inPrison : {false, true}) {
    SCOPED_TRACE(inPrison ? "in prison" : "at large");
    if (inPrison) fixtures::PutInPrison(hero);
    auto offer = std::make_shared<PalimorScenarioOfferDrug>();
    game.Open(offer);
    ASSERT_NE(offer->_offeringDrug, nullptr);
    const std::string& nickname = offer->_offeringDrugNickname;
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Drugs");
    // The title uses the drug's proper name, while the body, the button and the log line use the
    // nickname, which may be a street name.
    EXPECT_EQ(view.header, PalimorReference::CapitalizeString(offer->_offeringDrug->Name));
    EXPECT_EQ(view.body, "You have been offered " + nickname + (inPrison ? " in prison" : "") +
                             ".\n\nWhat will you do?");
    EXPECT_EQ(view.buttons, (Names{"Give me the " + nickname, "I say no to drugs"}));
    EXPECT_EQ(view.iconIndex, PalimorEmojiHub::EmojiForDrug(*offer->_offeringDrug));
    // What is recorded is the proper name, so a drug already offered is recognised under any of
    // its street names.
    EXPECT_EQ(life.OfferedDrugsArray.back(), offer->_offeringDrug->Name);
    Choose("I say no to drugs");
    EXPECT_EQ(LastLogLine(), "I said no to " + nickname + ".");
  }
  // Two refusals at 8 each: 50 + 8 + 8 = 66.
  EXPECT_FLOAT_EQ(hero.Att_discipline, 66);
  EXPECT_NE(life.OfferedDrugsArray[0], life.OfferedDrugsArray[1]) << "a drug offered before is drawn again";
}

TEST_F(DrugOfferTest, AnOverdoseKillsThroughTheFatalOutcomeAndLeavesTheLogLine) {
  // The hero dies when the roll is below the score: 2 < 3 kills, 3 < 3 does not. A score of 0
  // cannot kill even on the lowest roll, and 20 kills even on the highest, 19.
  const struct {
    int overdose;
    int roll;
    bool dies;
  } cases[] = {{3, 2, true}, {3, 3, false}, {0, 0, false}, {20, 19, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "overdose score " << c.overdose << ", roll " << c.roll);
    // A death ends the life, so each case gets a game of its own instead of the fixture's.
    TestGame fresh;
    PalimorLife& freshLife = fresh.NewLife(30, GENDER::_MALE, 1000);
    fixtures::Settle(freshLife);
    fresh.Hero().Att_discipline = 50;
    // Rolls not named here come out at the top of their ranges, which keeps a survivor from
    // becoming an addict and leaves the plain log line.
    DrawsByRange draws(DrawsByRange::Others::AtTop);
    draws.Always(0, 20, c.roll);
    auto offer = std::make_shared<PalimorScenarioOfferDrug>();
    fresh.Open(offer);
    offer->_offeringDrug = Drug(c.overdose, 1);
    offer->_offeringDrugNickname = "shine";
    fresh.Choose(1);
    fresh.Settle();
    // An enlightenment score of 1 or less costs discipline before the roll, also to the dead.
    EXPECT_FLOAT_EQ(fresh.Hero().Att_discipline, 34);
    EXPECT_EQ(fresh.Hero().Alive, !c.dies);
    if (c.dies) {
      EXPECT_EQ(fresh.LogHistory().back(), "I overdosed on shine.");
      ASSERT_NE(fresh.Hero().Death, nullptr);
      EXPECT_EQ(fresh.Hero().Death->DeathType, DEATH_TYPE::_OVERDOSE);
      // The death keeps the very drug that was swapped in, not the one first drawn.
      EXPECT_EQ(fresh.Hero().Death->OverdoseDrug, offer->_offeringDrug);
      EXPECT_EQ(fresh.Hero().Death->AgeAtDeath, 30);
      EXPECT_EQ(fresh.Game()._currentVisibleScenario_->ClassName(), PalimorScenarioDeathHero::kClassName);
      // The offer's own obituary sentence is added for survivors; an overdose stops before that
      // step.
      EXPECT_TRUE(freshLife.ObituaryColorArray.empty());
    } else {
      EXPECT_EQ(fresh.LogHistory().back(), "I tried shine.");
    }
  }
}

TEST_F(DrugOfferTest, ASurvivorIsEnlightenedOrTestedForAnAddiction) {
  // The enlightenment roll must be below the score of 8: 7 succeeds, 8 fails. The first case also
  // has an addiction roll of 0, which would addict, yet enlightenment comes first and the
  // addiction is not tried. Enlightenment gives 16 happiness and 16 smarts; an addiction takes 16
  // happiness.
  const struct {
    const char* what;
    int enlightenment;
    int enlightenmentRoll;
    int addictionRoll;
    Names chain;
    const char* line;  // "" for none
    const char* sentence;
    float happiness;
    float smarts;
  } cases[] = {
      {"enlightened", 8, 7, 0, Names{"Clarity"}, "I was enlightened by an experience with shine.",
       "He once achieved enlightment through the use of glimmer.", 66, 66},
      {"addicted", 8, 8, 0, Names{PalimorScenarioAddictionContract::kClassName}, "",
       "Friends recount the time they saw him take glimmer.", 34, 50},
      {"only tried it", 8, 14, 99, Names{}, "I tried shine.",
       "Friends recount the time they saw him take glimmer.", 50, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hero.Att_happiness = hero.Att_intelligence = 50;
    hero.AddictionArray.clear();
    life.ObituaryColorArray.clear();
    // Remembered so that a case without a log line can be checked by the length of the history.
    const size_t logged = game.LogHistory().size();
    DrawsByRange draws(DrawsByRange::Others::AtTop);
    draws.Always(0, 15, c.enlightenmentRoll).Always(0, kAddictionRoll, c.addictionRoll);
    // An overdose score of 0 rules out death, so these cases reach the later rolls.
    Take(Drug(0, c.enlightenment));
    // With no dialog open there is no chain to read, and an empty list stands for that.
    EXPECT_EQ(game.HasOpenDialog() ? ChainShown() : Names{}, c.chain);
    EXPECT_FLOAT_EQ(hero.Att_happiness, c.happiness);
    EXPECT_FLOAT_EQ(hero.Att_intelligence, c.smarts);
    if (*c.line)
      EXPECT_EQ(LastLogLine(), c.line);
    else
      EXPECT_EQ(game.LogHistory().size(), logged) << "the notice logs the addiction";
    ASSERT_FALSE(life.ObituaryColorArray.empty());
    EXPECT_EQ(life.ObituaryColorArray.back(), c.sentence);
    AnswerAll();
  }
}

TEST_F(DrugOfferTest, AHarmfulDrugCostsHealthAndATestableOneMarksTheYearOfTheDrugTests) {
  DrawsByRange draws(DrawsByRange::Others::AtTop);
  // Any age other than the hero's 30 would do; it shows that accepting a testable drug overwrites
  // the earlier year.
  life.AgeAtLastDrugOfferAccept = 12;
  // Enlightenment 2 is the lowest score that escapes the discipline cost, and the top rolls avoid
  // enlightenment and addiction, leaving the health damage of 2 to be seen by itself.
  Take(Drug(0, 2, 2, true));
  EXPECT_FLOAT_EQ(hero.Att_health, 42);
  EXPECT_EQ(life.AgeAtLastDrugOfferAccept, 30);
  EXPECT_FLOAT_EQ(hero.Att_discipline, 50) << "an enlightenment score above 1 costs no discipline";
  EXPECT_EQ(life.AttemptsToTreatAddiction, 0);
}

using FoodOfferTest = LeisureTest;

TEST_F(FoodOfferTest, TheFoodIsOfferedByNameAndEatingItMayMakeTheHeroSick) {
  // The hero falls ill when the roll is below the sickness score of 6: 5 does, 6 does not. In the
  // second case the roll succeeds too, but the disease is already there, so no notice comes and no
  // second entry is added.
  const struct {
    const char* what;
    int sicknessRoll;
    bool hadItAlready;
    Names chain;
  } cases[] = {
      {"sick", 5, false, Names{PalimorScenarioDiseaseContract::kClassName}},
      {"sick again of the same", 5, true, Names{}},
      {"well", 6, false, Names{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hero.DiseaseArray.clear();
    hero.Att_karma = hero.Att_happiness = 50;
    // The food disease draws at their first values: "constipation".
    if (c.hadItAlready) Catch("constipation", DiseaseScores{});
    DrawsByRange draws;
    draws.Always(0, 8, c.sicknessRoll);
    auto offer = std::make_shared<PalimorScenarioOfferFood>();
    game.Open(offer);
    ASSERT_NE(offer->_offeredFood, nullptr);
    const std::string name = offer->_offeredFood->Name;
    // Set after the offer opens, because the food is known only then; the score is read when the
    // hero answers.
    offer->_offeredFood->SicknessProbabilityScore = 6;
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Food");
    EXPECT_EQ(view.header, PalimorReference::CapitalizeString(name));
    EXPECT_EQ(view.body, "Some of your friends are eating " + name + ".\n\nWill you join them?");
    EXPECT_EQ(view.buttons, (Names{"Yes, it might be tasty", "No, that's nasty"}));
    EXPECT_EQ(view.iconIndex, PalimorEmojiHub::EmojiForFood(*offer->_offeredFood));
    Choose("Yes, it might be tasty");
    EXPECT_EQ(game.HasOpenDialog() ? ChainShown() : Names{}, c.chain);
    // One disease either way, whether it was caught before or just now; none for the hero who
    // stays well.
    EXPECT_EQ(hero.DiseaseArray.size(), c.hadItAlready || !c.chain.empty() ? 1u : 0u);
    // Eating with friends adds 4 karma and 4 happiness, also when the food makes the hero sick.
    EXPECT_FLOAT_EQ(hero.Att_karma, 54);
    EXPECT_FLOAT_EQ(hero.Att_happiness, 54);
    EXPECT_EQ(LastLogLine(), "I started eating " + name + ".");
    EXPECT_EQ(life.ObituaryColorArray.back(), "Rumor has it he once tried eating " + name + ".");
    AnswerAll();
  }
}

TEST_F(FoodOfferTest, AFoodDiseaseMissingFromTheCatalogueGivesNoNotice) {
  CatalogueWithOnlyTheFlu catalogue;
  DrawsByRange draws;
  auto offer = std::make_shared<PalimorScenarioOfferFood>();
  game.Open(offer);
  // The sickness roll goes from 0 to 7, so a score of 8 makes it succeed whatever comes. The empty
  // list below is then due to the catalogue, not to luck.
  offer->_offeredFood->SicknessProbabilityScore = 8;
  Choose("Yes, it might be tasty");
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_TRUE(hero.DiseaseArray.empty());
}

TEST_F(FoodOfferTest, ARefusalCostsKarmaAndALifeOfferedEveryFoodStillGetsItsDialog) {
  const auto& foods = PalimorDataHub::GetAllFoods();
  ASSERT_FALSE(foods.empty());
  // The names are stored with spaces around them. They still have to count as offered, or the
  // first draw would be accepted and the count below would not reach the limit.
  for (const auto& food : foods)
    life.OfferedFoodArray.push_back(" " + food->Name + " ");
  DrawsByRange draws;
  game.Open(std::make_shared<PalimorScenarioOfferFood>());
  EXPECT_EQ(draws.Count(0, static_cast<int>(foods.size())), OfferDraws::kMaxDraws);
  // Unscripted draws give the first value, so all 500 land on the first food, and that one is
  // offered although it was offered before.
  const std::string name = foods.front()->Name;
  EXPECT_EQ(game.ReadDialog().header, PalimorReference::CapitalizeString(name));
  Choose("No, that's nasty");
  // A refusal takes 4 karma from 50, unlike a refused drink or drug, which builds discipline.
  EXPECT_FLOAT_EQ(hero.Att_karma, 46);
  EXPECT_EQ(LastLogLine(), "I said no to " + name + ".");
  // The repeated food is recorded once more, this time without the added spaces.
  EXPECT_EQ(life.OfferedFoodArray.back(), name);
}

}  // namespace
}  // namespace kestrum::test::leisure
