// Dialogs queued for the year whose subject an earlier dialog of the same chain takes away: each is
// skipped where the chain reaches it, the chain goes on, and nothing of it is shown, logged or charged.
// Through the year's chaining of the dialogs, and through whole year steps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimLoan.h"
#include "scenarios/career/PalimorScenarioCarRepair.h"
#include "scenarios/career/PalimorScenarioCarScrap.h"
#include "scenarios/career/PalimorScenarioJobSocializeBoss.h"
#include "scenarios/career/PalimorScenarioJobTeamBuilding.h"
#include "scenarios/career/PalimorScenarioJobTermination.h"
#include "scenarios/career/PalimorScenarioJobUpsetsParent.h"
#include "scenarios/career/PalimorScenarioMilitaryRetire.h"
#include "scenarios/career/PalimorScenarioMilitaryTermination.h"
#include "scenarios/career/PalimorScenarioPushDrivingTest.h"
#include "scenarios/career/PalimorScenarioRepossession.h"
#include "scenarios/career/PalimorScenarioSchoolUniversity.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"
#include "scenarios/crime/PalimorScenarioDeportation.h"
#include "scenarios/family/PalimorScenarioChildBirth.h"
#include "scenarios/family/PalimorScenarioChildImmunization.h"
#include "scenarios/family/PalimorScenarioChildTuition.h"
#include "scenarios/family/PalimorScenarioLoverDemandsWedding.h"
#include "scenarios/family/PalimorScenarioLoverLeaves.h"
#include "scenarios/family/PalimorScenarioLoverProposes.h"
#include "scenarios/family/PalimorScenarioPregnancy.h"
#include "tests/scenarios/AnswerEveryDialog.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestGameScenarios.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Queue = std::vector<std::shared_ptr<PalimorScenario>>;

constexpr const char* kMessage = "PalimorScenario";  // what a plain message is logged as

// The hero lives abroad, where its immigration was illegal; a deportation takes it back home.
void LivingAbroadIllegally(PalimorLife& life) {
  auto legal = std::make_shared<PalimorSimEmigration>();
  legal->Type = EMIGRATION_TYPE::_LEGAL;
  legal->ToPlace = life.Hero->PlaceOfResidence;
  auto illegal = std::make_shared<PalimorSimEmigration>();
  illegal->Type = EMIGRATION_TYPE::_ILLEGAL;
  illegal->ToPlace = PlaceIn("Abroad");
  life.Past->EmigrationHistoryArray = {legal, illegal};
  life.Hero->PlaceOfResidence = illegal->ToPlace;
}

// The year's queue of a deported hero: the deportation (its result message, and the farewell of a
// partner, follow it), then the stale dialog, made after `setup` has given the life abroad what the
// dialog is about.
template <class Stale>
Queue AfterADeportation(PalimorLife& life, const std::function<void(PalimorLife&)>& setup) {
  LivingAbroadIllegally(life);
  setup(life);
  return Queue{std::make_shared<PalimorScenarioDeportation>(), std::make_shared<Stale>()};
}

// A dialog whose answer stands for a sentence earlier in the chain: the hero goes to prison.
std::shared_ptr<PalimorScenario> Sentence(PalimorSimHero& hero) {
  auto sentence = MakeChoices("Busted", 1, nullptr);
  sentence->on_choice = [&hero](RecordingScenario&, int) { PutInPrison(hero); };
  return sentence;
}

std::shared_ptr<PalimorSimCrime> OpenCrimeWhereTheHeroLives(PalimorLife& life) {
  auto crime = std::make_shared<PalimorSimCrime>();
  crime->PlaceOfCrime = life.Hero->PlaceOfResidence;
  life.Past->OpenCrimeArray.push_back(crime);
  return crime;
}

// The class names the presentation log gained since `from` entries.
std::vector<std::string> ShownSince(const PalimorLife& life, size_t from) {
  std::vector<std::string> shown;
  for (size_t i = from; i < life.ScenarioLogArray.size(); ++i)
    shown.push_back(life.ScenarioLogArray[i]->ScenarioName);
  return shown;
}

struct StaleCase {
  const char* what;
  // The year's queue: the dialog that takes the subject away, then the stale one; the life is the
  // current one when it is called.
  std::function<Queue(PalimorLife&, PalimorSimHero&)> queue;
  std::vector<std::string> shown;  // before the closing "Later" message
  size_t logLines = 0;             // what the dialogs shown write
};

TEST(StaleScenarioTest, EachIsSkippedAndTheChainGoesOn) {
  const std::string repossession = PalimorScenarioRepossession::kClassName;
  const std::string deportation = PalimorScenarioDeportation::kClassName;
  const std::string jobTermination = PalimorScenarioJobTermination::kClassName;
  const StaleCase cases[] = {
      {"a repair of a car repossessed earlier",
       [](PalimorLife& life, PalimorSimHero&) {
         auto car = AddCar(life, true);
         return Queue{std::make_shared<PalimorScenarioRepossession>(car),
                      std::make_shared<PalimorScenarioCarRepair>(car)};
       },
       {repossession},
       1},  // "The bank repossessed my ..."
      {"a scrap notice for a car repossessed earlier",
       [](PalimorLife& life, PalimorSimHero&) {
         auto car = AddCar(life);
         return Queue{std::make_shared<PalimorScenarioRepossession>(car),
                      std::make_shared<PalimorScenarioCarScrap>(car)};
       },
       {repossession},
       1},  // "The bank repossessed my ..."
      {"a team-building event after a dismissal",
       [](PalimorLife&, PalimorSimHero& hero) {
         return Queue{std::make_shared<PalimorScenarioJobTermination>(GiveJob(hero), 1),
                      std::make_shared<PalimorScenarioJobTeamBuilding>()};
       },
       {jobTermination, kMessage},
       1},
      {"an evening with the supervisor after a dismissal",
       [](PalimorLife&, PalimorSimHero& hero) {
         return Queue{std::make_shared<PalimorScenarioJobTermination>(GiveJob(hero), 1),
                      std::make_shared<PalimorScenarioJobSocializeBoss>()};
       },
       {jobTermination, kMessage},
       1},
      {"a parent upset by a job the hero was dismissed from",
       [](PalimorLife& life, PalimorSimHero& hero) {
         AddParent(life, GENDER::_FEMALE);
         return Queue{std::make_shared<PalimorScenarioJobTermination>(GiveJob(hero, "Dancer", true), 1),
                      std::make_shared<PalimorScenarioJobUpsetsParent>()};
       },
       {jobTermination, kMessage},
       1},
      {"a proposal after the partner left",
       [](PalimorLife& life, PalimorSimHero&) {
         AddLover(life, GENDER::_FEMALE);
         return Queue{std::make_shared<PalimorScenarioLoverLeaves>(),
                      std::make_shared<PalimorScenarioLoverProposes>()};
       },
       {PalimorScenarioLoverLeaves::kClassName},
       1},  // "Robin broke up with me. I wished her the best."
      {"a proposal after a deportation ended the partnership",
       [](PalimorLife& life, PalimorSimHero&) {
         return AfterADeportation<PalimorScenarioLoverProposes>(
             life, [](PalimorLife& l) { AddLover(l, GENDER::_FEMALE); });
       },
       {deportation, kMessage, kMessage},
       1},
      {"a wedding demand after a deportation ended the engagement",
       [](PalimorLife& life, PalimorSimHero&) {
         return AfterADeportation<PalimorScenarioLoverDemandsWedding>(
             life, [](PalimorLife& l) { AddLover(l, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_ENGAGED); });
       },
       {deportation, kMessage, kMessage},
       1},
      {"a partner leaving after a deportation ended the marriage",
       [](PalimorLife& life, PalimorSimHero&) {
         return AfterADeportation<PalimorScenarioLoverLeaves>(life, [](PalimorLife& l) {
           // A year of marriage settles nothing.
           AddLover(l, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED)->MarriageYears = 1;
         });
       },
       {deportation, kMessage, kMessage, "PalimorScenarioDivorceSettlement"},
       3},  // the deportation's line, the blank line of a new category, "My divorce is final."
      {"a partner's pregnancy after a deportation ended the partnership",
       [](PalimorLife& life, PalimorSimHero&) {
         return AfterADeportation<PalimorScenarioPregnancy>(life, [](PalimorLife& l) {
           AddLover(l, GENDER::_FEMALE)->Pregnant = PREGNANT::_FROM_RELATIONSHIP;
         });
       },
       {deportation, kMessage, kMessage},
       1},
      {"a partner's birth after a deportation ended the partnership",
       [](PalimorLife& life, PalimorSimHero&) {
         return AfterADeportation<PalimorScenarioChildBirth>(life, [](PalimorLife& l) {
           AddLover(l, GENDER::_FEMALE)->Pregnant = PREGNANT::_FROM_RELATIONSHIP;
         });
       },
       {deportation, kMessage, kMessage},
       1},
      {"a child's tuition after a move abroad",
       [](PalimorLife& life, PalimorSimHero&) {
         return AfterADeportation<PalimorScenarioChildTuition>(life, [](PalimorLife& l) { AddChild(l, 18); });
       },
       {deportation, kMessage},
       1},
      {"a child's immunisation after a move abroad",
       [](PalimorLife& life, PalimorSimHero&) {
         return AfterADeportation<PalimorScenarioChildImmunization>(life,
                                                                    [](PalimorLife& l) { AddChild(l, 2); });
       },
       {deportation, kMessage},
       1},
      {"an arrest for crimes where the hero no longer lives",
       [](PalimorLife& life, PalimorSimHero&) {
         return AfterADeportation<PalimorScenarioCrimeCapture>(
             life, [](PalimorLife& l) { OpenCrimeWhereTheHeroLives(l); });
       },
       {deportation, kMessage},
       1},
      {"a second arrest after a sentence",
       [](PalimorLife& life, PalimorSimHero& hero) {
         OpenCrimeWhereTheHeroLives(life);
         return Queue{Sentence(hero), std::make_shared<PalimorScenarioCrimeCapture>()};
       },
       {RecordingScenario::kClassName}},
      {"a dismissal from a job a sentence ended",
       [](PalimorLife&, PalimorSimHero& hero) {
         auto employee = GiveJob(hero);
         return Queue{Sentence(hero), std::make_shared<PalimorScenarioJobTermination>(employee, 1)};
       },
       {RecordingScenario::kClassName}},
      {"a retirement after a discharge",
       [](PalimorLife&, PalimorSimHero& hero) {
         return Queue{std::make_shared<PalimorScenarioMilitaryTermination>(PutInMilitary(hero), 1),
                      std::make_shared<PalimorScenarioMilitaryRetire>()};
       },
       {PalimorScenarioMilitaryTermination::kClassName, kMessage},
       1},
      {"a university offer after a sentence",
       [](PalimorLife&, PalimorSimHero& hero) {
         return Queue{Sentence(hero), std::make_shared<PalimorScenarioSchoolUniversity>()};
       },
       {RecordingScenario::kClassName}},
      {"a driving test after a sentence",
       [](PalimorLife&, PalimorSimHero& hero) {
         return Queue{Sentence(hero), std::make_shared<PalimorScenarioPushDrivingTest>()};
       },
       {RecordingScenario::kClassName}},
  };
  for (const StaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE, 500);
    Settle(life);
    life.DrivingLicense = true;  // keeps the yearly driving test out of the year
    Queue queue = c.queue(life, game.Hero());
    ASSERT_EQ(queue.size(), 2u);
    const std::shared_ptr<PalimorScenario> stale = queue.back();
    // Before the chain starts the subject is still there, so the dialog would show.
    EXPECT_TRUE(stale->ScenarioStillApplies());
    queue.push_back(std::make_shared<PalimorScenario>("Later", "The chain goes on.", nullptr));
    life.IncrementAgeScenarioQueueArray = queue;
    const size_t logged = life.ScenarioLogArray.size();

    life.TiAge();
    game.Settle();
    AnswerEveryDialog(game);

    std::vector<std::string> expected = c.shown;
    expected.push_back(kMessage);
    EXPECT_EQ(ShownSince(life, logged), expected);
    EXPECT_EQ(life.PresentedCountForScenario(stale->ClassName()), 0);
    EXPECT_FALSE(stale->ScenarioAlertPrefab);
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, 500);
    EXPECT_EQ(game.LogHistory().size(), c.logLines);
  }
}

// --- whole year steps -------------------------------------------------------------------------------

class StaleYearTest : public ::testing::Test {
 protected:
  StaleYearTest() : life(game.NewLife(40, GENDER::_MALE, 0)) {
    Settle(life);
    game.Game()._past_ = life.Past;
    life.DrivingLicense = true;
    life.Hero->Death = std::make_shared<PalimorSimDeath>();
    life.Hero->Death->AgeAtDeath = 120;
    life.Hero->Name = std::make_shared<PalimorSimPersonName>("Ann", "Lee", false);
    // Every class of the random draw was just shown, so no random scenario joins the year.
    for (const auto& entry : PalimorLife::RandomPushTable())
      life.LogScenarioPresentation(entry.ClassName);
  }

  // One year step through the age button, every dialog answered; the class names shown.
  std::vector<std::string> PlayTheYear() {
    const size_t logged = life.ScenarioLogArray.size();
    game.PressAgeButton();
    game.Settle();
    AnswerEveryDialog(game);
    return ShownSince(life, logged);
  }

  static bool Has(const std::vector<std::string>& shown, const std::string& name) {
    return std::find(shown.begin(), shown.end(), name) != shown.end();
  }

  TestGame game;
  PalimorLife& life;
};

TEST_F(StaleYearTest, ACarTheBankTookIsNotScrappedTheSameYear) {
  // Unpaid and warned last year: the bank takes it; worn out: the year also queues its scrap notice.
  auto car = AddCar(life);
  car->Age = 40;
  car->Condition = 1;
  car->CarLoan = std::make_shared<PalimorSimLoan>();
  car->CarLoan->Balance = 1000;
  car->RepossessionWarningInEffect = true;
  const std::vector<std::string> shown = PlayTheYear();
  EXPECT_TRUE(Has(shown, PalimorScenarioRepossession::kClassName));
  EXPECT_FALSE(Has(shown, PalimorScenarioCarScrap::kClassName));
  EXPECT_TRUE(car->NeedsToBeScrapped);  // it was queued
  EXPECT_TRUE(life.CarArray.empty());
  EXPECT_FALSE(game.HasOpenDialog());
}

TEST_F(StaleYearTest, ADeportedHerosFormerPartnerGivesNoBirthThatYear) {
  // Released where the immigration was illegal, with a partner expecting: the year queues the
  // release, the deportation and the birth; the deportation ends the partnership first.
  LivingAbroadIllegally(life);
  auto partner = AddLover(life, GENDER::_FEMALE);
  partner->Pregnant = PREGNANT::_FROM_RELATIONSHIP;
  PutInPrison(*life.Hero);
  std::static_pointer_cast<PalimorSimOccupationPrisoner>(life.Hero->Occupation)->YearsLeft = 1;
  const std::vector<std::string> shown = PlayTheYear();
  EXPECT_TRUE(Has(shown, PalimorScenarioDeportation::kClassName));
  EXPECT_FALSE(Has(shown, PalimorScenarioChildBirth::kClassName));
  EXPECT_EQ(life.Lover, nullptr);
  EXPECT_TRUE(life.ChildArray.empty());
  EXPECT_EQ(partner->Pregnant, PREGNANT::_FROM_RELATIONSHIP);  // the baby stays with the former partner
}

}  // namespace
}  // namespace kestrum::test
