// The arrest, the sentence and the deportation: what the dialogs say, the prison term and its years,
// the end of school, service or job, escaped terms served once, and the chains that no longer apply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PalimorLifeInterface.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimJob.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"
#include "scenarios/crime/PalimorScenarioDeportation.h"
#include "scenarios/crime/PalimorScenarioProfilePrison.h"
#include "tests/scenarios/CrimeTestSupport.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Takes a hero through arrest, conviction, prison and deportation. A test records open crimes or
// hands a crime type straight to a sentence, opens the scenario, and reads the dialog, the hero's
// occupation, the histories of the past and the log. Answering an arrest leads to a sentence,
// which turns the open crimes into a prison term held as the occupation; for a hero already in
// prison, a sentence for a named crime lengthens the running term instead. The sentence takes
// effect as it shows, so the term can be read with its dialog open. Terms in the history multiply
// later ones, so loops must reset what they reuse.
class ArrestAndSentenceTest : public CrimeScenarioTest {
 protected:
  // Looks at the occupation anew on each call, so after another conviction it answers the newest
  // term, not one a test took hold of earlier.
  std::shared_ptr<PalimorSimOccupationPrisoner> Term() {
    return PalimorSimOccupation::As<PalimorSimOccupationPrisoner>(Hero().Occupation);
  }
  // Shows a sentence for the crime and answers its body.
  std::string Sentence(int crimeType) {
    // The dialog is left open for further checks. A test that shows another sentence afterwards
    // calls CloseDialogs first.
    game.Open(std::make_shared<PalimorScenarioCrimeSentence>(crimeType));
    return game.ReadDialog().body;
  }
};

TEST_F(ArrestAndSentenceTest, TheArrestNamesTheCustodyAndTheCrimesAndCostsHappiness) {
  OpenCrime(CRIME_TYPE::_DESERTION);
  OpenCrime(CRIME_TYPE::_DESERTION);
  // A crime in another country does not belong to this arrest, so illegal immigration is missing
  // from the table below. The two desertions give the plural label but a single name.
  OpenCrime(CRIME_TYPE::_ILLEGAL_IMMIGRATION,
            CountryPlace("Elsewhere", "Elsish", 1));  // not where the hero lives
  game.Open(std::make_shared<PalimorScenarioCrimeCapture>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Crime");
  EXPECT_EQ(view.header, "Capture");
  EXPECT_EQ(view.body, "You have been handcuffed and taken into Vandish custody.\n\nHow will you behave?");
  // It counts crimes for the label and names each kind once.
  EXPECT_EQ(view.table, (Rows{{"Crimes", "Desertion"}}));
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Cooperate with authorities", "Resist arrest"}));
  EXPECT_FALSE(view.dismissButtonShown);
  // Read before any answer is given: being arrested costs happiness by itself, however the hero
  // then behaves.
  EXPECT_FLOAT_EQ(Hero().Att_happiness, 20);
}

TEST_F(ArrestAndSentenceTest, EachAnswerToTheArrestMovesDisciplineAndTheSentenceFollows) {
  const struct {
    const char* choice;
    const char* line;
    // Discipline starts at 50 in each pass, and the answer moves it by 4 points: up to 54 for
    // cooperating, down to 46 for resisting.
    float discipline;
  } cases[] = {
      {"Cooperate with authorities", "I was captured by Vandish authorities. I cooperated during my arrest.",
       54},
      {"Resist arrest", "I was captured by Vandish authorities. I resisted arrest.", 46},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    // The pass before left the hero in prison, where a sentence would extend the term instead of
    // convicting. Clearing the field directly also keeps that term out of the prison history, so
    // the second pass gets 6 years again and not a multiple.
    Hero().Occupation = nullptr;
    Hero().Att_discipline = 50;
    OpenCrime(CRIME_TYPE::_ILLEGAL_IMMIGRATION);
    OpenCrime(CRIME_TYPE::_DESERTION);
    game.Open(std::make_shared<PalimorScenarioCrimeCapture>());
    // The crimes are named in the order they were opened, here and in the verdict.
    EXPECT_EQ(game.ReadDialog().table, (Rows{{"Crimes", "Illegal Immigration, Desertion"}}));
    game.Choose(c.choice);
    game.Settle();
    EXPECT_FLOAT_EQ(Hero().Att_discipline, c.discipline);
    // The index below subtracts 2 from an unsigned size, which would wrap around on a shorter log.
    ASSERT_GE(game.LogHistory().size(), 2u);
    // The last line is the sentence's own, written as its dialog showed, so the line about the
    // arrest is the one before it.
    EXPECT_EQ(game.LogHistory()[game.LogHistory().size() - 2], c.line);
    const DialogView sentence = game.ReadDialog();
    EXPECT_EQ(sentence.header, "Busted");
    EXPECT_EQ(
        sentence.body,
        "You have been convicted of illegal immigration and desertion and sentenced to 6 years in prison!");
    EXPECT_TRUE(sentence.dismissButtonShown);
    EXPECT_TRUE(sentence.buttons.empty());
    // The conviction has used up the open crimes and moved both into the term; left open, they
    // could be judged a second time.
    EXPECT_TRUE(Past().OpenCrimeArray.empty());
    ASSERT_NE(Term(), nullptr);
    // One year for illegal immigration and five for desertion, added together.
    EXPECT_EQ(Term()->YearsLeft, 6);
    EXPECT_EQ(Term()->CrimeArray.size(), 2u);
    EXPECT_EQ(CloseDialogs(), std::vector<std::string>{"Busted"});
  }
}

TEST_F(ArrestAndSentenceTest, AJobHolderAtStrictnessFiveIsFiredAndGoesToPrisonForTwentyEightYears) {
  // Manslaughter is 7 years at strictness 1 and four times that at strictness 5: 7 * 4 = 28.
  home->Country->Strictness = 5;
  auto employee = GiveJob(Hero());
  // The dialog and the log name the employer, so the job needs a company with a name.
  employee->Job->Company = std::make_shared<PalimorSimCompany>();
  employee->Job->Company->CompanyName = "Acme";
  // Starts at a strength of 50, which the conviction takes down to 0.
  auto partner = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, 50);
  // Checked beforehand so that the prison toolbar further down is known to come from the sentence.
  ASSERT_EQ(game.ShownToolbarState(), GameManager::ToolbarState::GameStarted);

  EXPECT_EQ(Sentence(CRIME_TYPE::_MANSLAUGHTER),
            "You have been convicted of manslaughter and sentenced to 28 years in prison!\n\n"
            "You have been fired by Acme.");
  EXPECT_EQ(
      LastLog(),
      "I have been convicted of manslaughter and sentenced to 28 years in prison!\nI was fired by Acme.");
  EXPECT_EQ(employee->TerminationType, JOB_TERMINATION_TYPE::_FIRED);
  EXPECT_EQ(Past().EmployeeHistoryArray.back(), employee);
  EXPECT_FLOAT_EQ(partner->RelationshipStrength, 0);  // an impact of -5
  ASSERT_NE(Term(), nullptr);
  EXPECT_EQ(Term()->YearsLeft, 28);
  EXPECT_FALSE(Term()->Appealed);
  // The toolbar changes while the verdict is still on the screen; the state of the occupation
  // button is read after the dialogs are closed.
  EXPECT_EQ(game.ShownToolbarState(), GameManager::ToolbarState::Prison);
  CloseDialogs();
  EXPECT_EQ(life.LifeInterface->T1ButtonState, T1_BUTTON_STATE::_PRISON);
  // The occupation button now opens the prison profile.
  game.Harness().Click("T1Button");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "Sentence");
  EXPECT_EQ(game.ReadDialog().table.at(1), (std::pair<std::string, std::string>{"Years Left", "28"}));
  game.PressDismissButton();
  game.Settle();

  // The last year of the term frees the hero.
  Term()->YearsLeft = 1;
  // Fixes the random draws while the year passes, so that the result does not vary from run to
  // run.
  DrawsByRange draws(DrawsByRange::Others::AtTop);
  Hero().IncrementAge();
  EXPECT_FALSE(Hero().CurrentlyInPrison());
  EXPECT_EQ(game.ShownToolbarState(), GameManager::ToolbarState::GameStarted);
}

// Years are the crime's own figure, times a factor for the country's strictness, times one more
// than the earlier terms. For manslaughter, 7 years, the cases show a factor of 2 at strictness 3
// (14), 3 at strictness 4 (21) and 4 at strictness 5; with one earlier term that last one is 7 * 4
// * 2 = 56. Assault after two terms is 1 * 1 * 3 = 3.
TEST_F(ArrestAndSentenceTest, TheYearsOfEachCrimeByStrictnessAndEarlierTerms) {
  const struct {
    int crimeType;
    int strictness;
    int earlierTerms;  // completed terms for a crime here
    int years;
    // The wording inside the sentence text, which is not the capitalized name shown in the
    // arrest's table.
    const char* crime;
  } cases[] = {
      {CRIME_TYPE::_ASSAULT, 1, 0, 1, "assault"},
      {CRIME_TYPE::_MANSLAUGHTER, 1, 0, 7, "manslaughter"},
      {CRIME_TYPE::_DRUG_TRAFFICKING, 1, 0, 5, "drug trafficking"},
      {CRIME_TYPE::_DESERTION, 2, 0, 5, "desertion"},
      {CRIME_TYPE::_ESCAPE, 1, 0, 2, "felony escape"},
      {CRIME_TYPE::_RIOT_INCITEMENT, 1, 0, 2, "inciting a riot"},
      {CRIME_TYPE::_DRUG_POSSESSION, 1, 0, 1, "drug possession"},
      {CRIME_TYPE::_SUPPLYING_ALCOHOL_TO_MINORS, 1, 0, 1, "supplying alcohol to minors"},
      {CRIME_TYPE::_ILLEGAL_IMMIGRATION, 1, 0, 1, "illegal immigration"},
      {CRIME_TYPE::_DUI, 1, 0, 1, "DUI"},
      {CRIME_TYPE::_SOLICITATION, 1, 0, 1, "solicitation"},
      {CRIME_TYPE::_DATING_A_MINOR, 1, 0, 1, "dating a minor"},
      {CRIME_TYPE::_MANSLAUGHTER, 3, 0, 14, "manslaughter"},
      {CRIME_TYPE::_MANSLAUGHTER, 4, 0, 21, "manslaughter"},
      {CRIME_TYPE::_MANSLAUGHTER, 5, 1, 56, "manslaughter"},
      {CRIME_TYPE::_ASSAULT, 1, 2, 3, "assault"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.crime) + " at strictness " + std::to_string(c.strictness));
    home->Country->Strictness = c.strictness;
    // Without this, the completed terms of one case would multiply the years of the next.
    Past().PrisonerHistoryArray.clear();
    for (int i = 0; i < c.earlierTerms; ++i) {
      // The earlier terms are for assault even where the case is manslaughter: a record counts
      // whatever its crime was.
      Imprison({CRIME_TYPE::_ASSAULT}, 1);
      Hero().LeavePrisonWithDischargeType(PRISONER_DISCHARGE_TYPE::_COMPLETED);
    }
    // An overturned term is no record and does not count.
    Imprison({CRIME_TYPE::_ASSAULT}, 1);
    // Every case has this overturned term behind it, so if it counted, even the cases without
    // earlier terms would come out doubled.
    Hero().LeavePrisonWithDischargeType(PRISONER_DISCHARGE_TYPE::_SENTENCE_OVERTURNED);
    Hero().Occupation = nullptr;

    // A conviction writes a single year as "a year", while an extension writes "1 year".
    const std::string years = c.years < 2 ? "a year" : std::to_string(c.years) + " years";
    EXPECT_EQ(Sentence(c.crimeType), "You have been convicted of " + std::string(c.crime) +
                                         " and sentenced to " + years + " in prison!");
    ASSERT_NE(Term(), nullptr);
    EXPECT_EQ(Term()->YearsLeft, c.years);
    CloseDialogs();
  }
}

// The running term is not yet a record, so the riot's 2 years are not doubled: 3 + 2 = 5. The
// occupation stays the same object, with the new crime put after the old one.
TEST_F(ArrestAndSentenceTest, APrisonersTermGrowsAndNothingElseChanges) {
  auto term = Imprison({CRIME_TYPE::_ASSAULT}, 3);
  // A copy of the list, so the first crime can still be compared after the sentence has added to
  // the term's own.
  auto first = term->CrimeArray;
  OpenCrime(CRIME_TYPE::_DESERTION);
  EXPECT_EQ(Sentence(CRIME_TYPE::_RIOT_INCITEMENT),
            "Your prison sentence has been extended by 2 years for inciting a riot!");
  EXPECT_EQ(LastLog(), "My prison sentence has been extended by 2 years for inciting a riot!");
  EXPECT_EQ(Hero().Occupation, term);
  EXPECT_EQ(term->YearsLeft, 5);
  ASSERT_EQ(term->CrimeArray.size(), 2u);
  EXPECT_EQ(term->CrimeArray[0], first[0]);
  EXPECT_EQ(term->CrimeArray[1]->CrimeType, CRIME_TYPE::_RIOT_INCITEMENT);
  // The sentence was given a crime of its own and judges that one alone, so the desertion stays
  // open for later.
  EXPECT_EQ(Past().OpenCrimeArray.size(), 1u);  // no open crime is closed
  CloseDialogs();
  EXPECT_EQ(Sentence(CRIME_TYPE::_ASSAULT), "Your prison sentence has been extended by 1 year for assault!");
  EXPECT_EQ(game.ShownToolbarState(), GameManager::ToolbarState::Prison);
}

TEST_F(ArrestAndSentenceTest, AStudentDropsOutAndASoldierIsDishonorablyDischarged) {
  // What the hero was doing decides the second paragraph: a student drops out, a soldier is
  // discharged, and in both cases the ended occupation is filed in its own history.
  auto student = PutInSchool(Hero(), SCHOOL_TYPE::_UNDERGRADUATE);
  EXPECT_EQ(Sentence(CRIME_TYPE::_DUI),
            "You have been convicted of DUI and sentenced to a year in prison!\n\n"
            "You have been forced to drop out of university.");
  EXPECT_EQ(LastLog(),
            "I have been convicted of DUI and sentenced to a year in prison!\nI was forced to drop out of "
            "university.");
  EXPECT_EQ(student->SchoolStatus, SCHOOL_STATUS::_DROPPED_OUT);
  EXPECT_EQ(Past().StudentHistoryArray.back(), student);
  CloseDialogs();

  // Frees the hero without recording the first term, so assault is a plain conviction and stays at
  // a year instead of two.
  Hero().Occupation = nullptr;
  auto military = PutInMilitary(Hero());
  // The discharge text names the branch, so it has to be set.
  military->MilitaryBranch = MILITARY_BRANCH::_NAVY;
  EXPECT_EQ(Sentence(CRIME_TYPE::_ASSAULT),
            "You have been convicted of assault and sentenced to a year in prison!\n\n"
            "You have been dishonorably discharged from the Navy.");
  EXPECT_EQ(military->MilitaryDischargeType, MILITARY_DISCHARGE_TYPE::_DISHONORABLE);
  EXPECT_EQ(Past().MilitaryHistoryArray.back(), military);
}

TEST_F(ArrestAndSentenceTest, AnEscapedTermsYearsAreServedAgainOnceOnly) {
  // Three years are left at the escape, and the test follows them into the next term and out
  // again.
  auto escapedTerm = Imprison({CRIME_TYPE::_ASSAULT}, 3);
  {
    // Held in a block of its own, so the fixed draws cover the escape and not the arrest after it.
    DrawsByRange draws;  // 0 of 30: free
    game.Open(std::make_shared<PalimorScenarioProfilePrison>(escapedTerm));
    game.Choose("Attempt to escape");
    game.Settle();
  }
  EXPECT_EQ(CloseDialogs(), std::vector<std::string>{"Escape artist"});
  // The escape is itself the open crime that the arrest below needs.
  ASSERT_EQ(Past().OpenCrimeArray.size(), 1u);

  // Felony escape is 2 years, twice for the earlier term here, and 3 years were left.
  game.Open(std::make_shared<PalimorScenarioCrimeCapture>());
  game.Choose("Resist arrest");
  game.Settle();
  // After an escape the verdict has its own wording, and the total is 2 * 2 + 3 = 7.
  EXPECT_EQ(game.ReadDialog().body, "You have been sent back to prison for 7 years!");
  EXPECT_EQ(LastLog(), "I have been sent back to prison for 7 years!");
  ASSERT_NE(Term(), nullptr);
  EXPECT_EQ(Term()->YearsLeft, 7);
  ASSERT_EQ(Term()->CrimeArray.size(), 2u);
  EXPECT_EQ(Term()->CrimeArray[0]->CrimeType, CRIME_TYPE::_ESCAPE);
  // The old crimes move over behind the new one, as the same objects.
  EXPECT_EQ(Term()->CrimeArray[1], escapedTerm->CrimeArray[0]);
  // Setting the old term to zero is what keeps its years from being added again, while its
  // discharge still reads as an escape.
  EXPECT_EQ(escapedTerm->YearsLeft, 0);
  EXPECT_EQ(escapedTerm->PrisonerDischargeType, PRISONER_DISCHARGE_TYPE::_ESCAPED);
  CloseDialogs();

  // Served; a later conviction adds nothing of the escaped term (both terms count as records here).
  Hero().LeavePrisonWithDischargeType(PRISONER_DISCHARGE_TYPE::_COMPLETED);
  // Two records make assault 1 * 3 = 3 years. Had the escaped term kept its 3 years, this would be
  // 6.
  EXPECT_EQ(Sentence(CRIME_TYPE::_ASSAULT),
            "You have been convicted of assault and sentenced to 3 years in prison!");
  EXPECT_EQ(Term()->YearsLeft, 3);
  EXPECT_EQ(Term()->CrimeArray.size(), 1u);
}

TEST_F(ArrestAndSentenceTest, ASecondArrestInTheChainAfterTheFirstClosedTheCrimesIsSkipped) {
  OpenCrime(CRIME_TYPE::_DESERTION);
  auto first = std::make_shared<PalimorScenarioCrimeCapture>();
  auto second = std::make_shared<PalimorScenarioCrimeCapture>();
  auto rest = std::make_shared<PalimorScenario>("Rest", "The rest of the chain.", nullptr);
  // Both arrests are queued before the first is answered. The sentence goes in between them and
  // closes the crime, so the second has nothing left when the chain reaches it, and the chain goes
  // on to the last message.
  first->SetNextScenario(second);
  second->SetNextScenario(rest);
  game.Open(first);
  game.Choose("Cooperate with authorities");
  game.Settle();
  EXPECT_EQ(CloseDialogs(), (std::vector<std::string>{"Busted", "Rest"}));
  EXPECT_FLOAT_EQ(Hero().Att_happiness, 20);  // one arrest's cost
  // A skipped scenario does not count as presented.
  EXPECT_EQ(life.PresentedCountForScenario(PalimorScenarioCrimeCapture::kClassName), 1);
  EXPECT_EQ(life.PresentedCountForScenario(PalimorScenarioCrimeSentence::kClassName), 1);
}

// Without a crime of its own, a sentence judges the open ones. It needs at least one, and a hero
// who is not already in prison.
TEST_F(ArrestAndSentenceTest, ASentenceWithNothingToJudgeIsSkipped) {
  const struct {
    const char* name;
    bool inPrison;
    bool openCrime;
  } cases[] = {{"free, no open crime", false, false}, {"in prison, open crime", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hero().Occupation = nullptr;
    Past().OpenCrimeArray.clear();
    // Stays null for the free hero, so one comparison below covers both cases: the occupation is
    // what it was before.
    std::shared_ptr<PalimorSimOccupationPrisoner> term =
        c.inPrison ? Imprison({CRIME_TYPE::_ASSAULT}, 2) : nullptr;
    if (c.openCrime) OpenCrime(CRIME_TYPE::_DESERTION);
    const size_t logLines = game.LogHistory().size();
    auto sentence = std::make_shared<PalimorScenarioCrimeSentence>(CRIME_TYPE::_NONE);
    sentence->SetNextScenario(std::make_shared<PalimorScenario>("Rest", "The rest of the chain.", nullptr));
    game.Open(sentence);
    EXPECT_EQ(CloseDialogs(), std::vector<std::string>{"Rest"});
    EXPECT_EQ(Hero().Occupation, term);
    if (term) {
      EXPECT_EQ(term->YearsLeft, 2);
    }
    // A skipped sentence must not leave a line in the log either.
    EXPECT_EQ(game.LogHistory().size(), logLines);
  }
}

TEST_F(ArrestAndSentenceTest, DeportingAMarriedHeroShowsTheResultTheFarewellTheSettlementThenTheArrest) {
  auto birthplace = CountryPlace("Birthland", "Birthish", 1);
  auto earlier = CountryPlace("Oldland", "Oldish", 1);
  Hero().PlaceOfBirth = birthplace;
  auto toEarlier = std::make_shared<PalimorSimEmigration>();
  toEarlier->Type = EMIGRATION_TYPE::_LEGAL;
  toEarlier->ToPlace = earlier;
  auto toBirthplace = std::make_shared<PalimorSimEmigration>();
  toBirthplace->Type = EMIGRATION_TYPE::_LEGAL;
  toBirthplace->ToPlace = birthplace;
  auto toHome = std::make_shared<PalimorSimEmigration>();
  toHome->Type = EMIGRATION_TYPE::_ILLEGAL;
  toHome->ToPlace = home;
  // Oldest first. The newest move is illegal and is passed over, and of the two legal ones the
  // later decides, so the hero goes to the birthplace and not to the older residence.
  Past().EmigrationHistoryArray = {toEarlier, toBirthplace, toHome};
  // The crime is open where the hero is about to arrive, not where it lives now, so the arrest
  // becomes possible through the deportation itself.
  OpenCrime(CRIME_TYPE::_DESERTION, birthplace);
  auto spouse = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  auto rest = std::make_shared<PalimorScenario>("Rest", "The rest of the chain.", nullptr);
  auto deportation = std::make_shared<PalimorScenarioDeportation>();
  // Something already queued shows where the new entries go: in front of it.
  deportation->SetNextScenario(rest);
  DrawsByRange draws;

  game.Open(deportation);
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Emigration");
  EXPECT_EQ(view.header, "Deported");
  // The newest legal residence, not the oldest.
  EXPECT_EQ(view.body,
            "Vandish immigration authorities are deporting you back to Birthland.\n\nHow will you behave?");
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Cooperate with authorities", "Resist deportation"}));
  game.Choose("Resist deportation");
  game.Settle();

  // The move, the log, the obituary and the separation are all done by the answer, before the
  // first message is closed.
  EXPECT_EQ(Hero().PlaceOfResidence, birthplace);
  EXPECT_EQ(Past().EmigrationHistoryArray.back()->Type, EMIGRATION_TYPE::_DEPORTATION);
  EXPECT_EQ(Past().EmigrationHistoryArray.back()->FromPlace, home);
  EXPECT_EQ(
      LastLog(),
      "I resisted Vandish immigration authorities.\nI have been deported back to Birthland.\nRobin left me.");
  EXPECT_EQ(life.ObituaryColorArray.back(), "He was once apprehended and deported by Vandish authorities.");
  // Together these would take 80 points; the value stops at 0 instead of going below.
  EXPECT_FLOAT_EQ(Hero().Att_happiness, 0);  // -4 and -5: 30 and 50 points
  EXPECT_FLOAT_EQ(Hero().Att_discipline, 46);
  EXPECT_EQ(life.Lover, nullptr);
  // The marriage is already over in the model, though the dialog that tells of it has yet to show.
  EXPECT_EQ(spouse->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_DIVORCED);
  EXPECT_EQ(Past().ExLoverArray.back(), spouse);

  // What follows, in the order it shows: the result, the farewell, the settlement, the arrest.
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "Seriously");
  EXPECT_EQ(view.body, "You have been deported back to Birthland.");
  std::vector<std::string> chain;
  // Walks from the message now on the screen without closing anything, so the whole order can be
  // read at once.
  for (auto entry = game.Game()._currentVisibleScenario_; entry; entry = entry->NextScenario())
    chain.push_back(entry->ClassName() == PalimorScenario::kClassName ? entry->Title : entry->ClassName());
  EXPECT_EQ(chain, (std::vector<std::string>{"Seriously", "Farewell", "PalimorScenarioDivorceSettlement",
                                             "PalimorScenarioCrimeCapture", "Rest"}));
  game.TapBeside();
  game.Settle();
  EXPECT_EQ(game.ReadDialog().body, "Your wife, Robin, has left you.");
}

TEST_F(ArrestAndSentenceTest, AnUnmarriedPartnerOnlyLeavesAndADeportationHomeIsSkipped) {
  auto abroad = CountryPlace("Abroad", "Abroadish", 1);
  auto toAbroad = std::make_shared<PalimorSimEmigration>();
  toAbroad->Type = EMIGRATION_TYPE::_ILLEGAL;
  toAbroad->ToPlace = abroad;
  // One illegal move and nothing legal, so the birthplace is the destination.
  Past().EmigrationHistoryArray = {toAbroad};
  Hero().PlaceOfResidence = abroad;
  auto partner = AddLover(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_DATING);
  DrawsByRange draws;
  game.Open(std::make_shared<PalimorScenarioDeportation>());
  game.Choose("Cooperate with authorities");
  game.Settle();
  EXPECT_EQ(Hero().PlaceOfResidence, home);  // the birthplace, with no legal move
  EXPECT_EQ(LastLog(),
            "I cooperated with Abroadish immigration authorities.\nI have been deported back to "
            "Vandia.\nRobin left me.");
  EXPECT_EQ(partner->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_NONE);
  EXPECT_FLOAT_EQ(Hero().Att_happiness, 0);  // -4 twice: 30 points each
  // A partner who was not married brings no settlement, and with no crime open there is no arrest
  // either.
  EXPECT_EQ(CloseDialogs(), (std::vector<std::string>{"Seriously", "Farewell"}));

  // Living where the deportation would send the hero, nothing is shown.
  auto deportation = std::make_shared<PalimorScenarioDeportation>();
  deportation->SetNextScenario(std::make_shared<PalimorScenario>("Rest", "The rest of the chain.", nullptr));
  const size_t moves = Past().EmigrationHistoryArray.size();
  game.Open(deportation);
  EXPECT_EQ(CloseDialogs(), std::vector<std::string>{"Rest"});
  EXPECT_EQ(Past().EmigrationHistoryArray.size(), moves);
}

}  // namespace
}  // namespace kestrum::test
