// The funding dialog (loan, parents, scholarship, cash, and the enrolment it makes), the graduation
// card with its next steps, and the expulsion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/career/PalimorScenarioSchoolExpel.h"
#include "scenarios/career/PalimorScenarioSchoolFund.h"
#include "scenarios/career/PalimorScenarioSchoolGraduate.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/SchoolTestSupport.h"
#include "tests/support/PanelRows.h"
#include "tests/support/TestGameScenarios.h"

namespace kestrum::test {
namespace {

using namespace school;
using Rows = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

constexpr const char* kLoan = "Apply for a student loan";
constexpr const char* kScholarship = "Apply for a scholarship";
constexpr const char* kCash = "Pay with cash";

// A parent whose willingness to pay, (generosity + money + relationship) / 3, is `willingness`.
std::shared_ptr<PalimorSimParent> Parent(PalimorLife& life, int gender, float willingness, bool alive = true) {
  // All three parts get the same value, so their mean is that value: 80, 80 and 80 make 80. A dead
  // parent is still added to the life, which is not the same as a parent who was never there.
  auto parent = AddParent(life, gender, alive);
  parent->Att_generosity = willingness;
  parent->Att_money = willingness;
  parent->RelationshipStrength = willingness;
  return parent;
}

// Null while the hero has no studies as occupation, which the tests use as the sign that no
// enrolment was made.
std::shared_ptr<PalimorSimOccupationStudent> Enrolment(PalimorSimHero& hero) {
  return PalimorSimOccupation::As<PalimorSimOccupationStudent>(hero.Occupation);
}

// A sentence earlier in the chain: answering it puts the hero in prison.
std::shared_ptr<PalimorScenario> SentenceBefore(PalimorSimHero& hero, std::shared_ptr<PalimorScenario> next) {
  // The hero is captured by reference, so the game must outlive the chain. Prison comes with the
  // answer, before the next scenario has its turn; that is how a test reaches a scenario that is
  // queued for a free hero and comes up for a prisoner.
  auto sentence = MakeChoices("Busted", 1, nullptr);
  sentence->on_choice = [&hero](RecordingScenario&, int) { PutInPrison(hero); };
  sentence->SetNextScenario(std::move(next));
  return sentence;
}

// Fixture with two schools whose cost and length are fixed. The schools are declared before the
// game, so their records are in place when it is built and stay until it is gone.
class SchoolFundTest : public ::testing::Test {
 protected:
  // The tests open the funding dialog directly, so the major that an enrolment takes over has to
  // be set by hand. Happiness starts at 50 so that gains and losses can be read off.
  PalimorLife& Life(int age, float balance = 0) {
    PalimorLife& life = SchoolLife(game, age, balance);
    life.LastSelectedMajor = SCHOOL_MAJOR::_BIOLOGY;
    game.Hero().Att_happiness = 50;
    return life;
  }
  // Looks the school up by its type, so a type that the fixture does not fix must be pinned by the
  // test before this call.
  void OpenFunding(int schoolType = SCHOOL_TYPE::_UNDERGRADUATE) {
    game.Open(std::make_shared<PalimorScenarioSchoolFund>(PalimorDataHub::CollegeForSchoolType(schoolType)));
  }
  void Pick(const std::string& choice) {
    game.Choose(choice);
    game.Settle();
  }

  // $20,000 a year for four years; law school $30,000 for three.
  PinnedCollege university{SCHOOL_TYPE::_UNDERGRADUATE, 3, 20000, 4};
  PinnedCollege law{SCHOOL_TYPE::_LAW, 4, 30000, 3};
  TestGame game;
};

TEST_F(SchoolFundTest, ShowsTheCostAndTheWaysOfPayingOpenToTheHero) {
  Life(30);
  OpenFunding();
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Education");
  EXPECT_EQ(view.header, "University");
  EXPECT_EQ(view.body, "How will you pay for your university program?");
  EXPECT_EQ(view.table, (Rows{{"Annual Tuition", "$20,000"}, {"Years", "4"}, {"Total Cost", "$80,000"}}));
  EXPECT_TRUE(view.dismissButtonShown);
}

TEST(SchoolFundChoicesTest, FollowTheAgeTheLivingParentsTheRefusalsAndTheMoney) {
  PinnedCollege university(SCHOOL_TYPE::_UNDERGRADUATE, 3, 20000, 4);
  // A parent can be absent or dead: MotherOnly adds no father at all, while FatherOnly adds a dead
  // mother. Neither kind may be offered as a payer.
  enum Parents { Both, MotherOnly, FatherOnly, NoFatherAndMotherDead, BothDead };
  // Cash is offered at 30 even with an empty account, and before that only with the whole $80,000:
  // at 20 a balance of 79,999 is not enough and 80,000 is. The scholarship is the reverse, there
  // at 29 and gone at 30. The parents' button names just those who live.
  const struct {
    const char* situation;
    int age;
    Parents parents;
    float balance;
    bool refusedThisYear;
    Lines choices;
  } cases[] = {
      {"30 with both parents", 30, Both, 0, false, {kLoan, "Ask my parents to pay", kCash}},
      {"20 with only the mother", 20, MotherOnly, 79999, false, {kLoan, "Ask my mother to pay", kScholarship}},
      {"20 with only the father and the money", 20, FatherOnly, 80000, false,
       {kLoan, "Ask my father to pay", kScholarship, kCash}},
      {"20 without a father, the mother dead", 20, NoFatherAndMotherDead, 0, false, {kLoan, kScholarship}},
      {"29 with both dead", 29, BothDead, 0, false, {kLoan, kScholarship}},
      {"20 refused by the parents and the scholarship this year", 20, Both, 0, true, {kLoan}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    TestGame game;
    PalimorLife& life = SchoolLife(game, c.age, c.balance);
    if (c.parents == Both || c.parents == MotherOnly) Parent(life, GENDER::_FEMALE, 50);
    if (c.parents == Both || c.parents == FatherOnly) Parent(life, GENDER::_MALE, 50);
    if (c.parents == FatherOnly || c.parents == NoFatherAndMotherDead || c.parents == BothDead)
      Parent(life, GENDER::_FEMALE, 50, false);
    if (c.parents == BothDead) Parent(life, GENDER::_MALE, 50, false);
    // Sets both ages to the present one. That is how a refusal of this year looks to the dialog,
    // which then leaves both ways out.
    if (c.refusedThisYear) life.AgeAtLastParentsRefusalToPayTuition = life.AgeAtLastScholarshipRejection = c.age;
    game.Open(std::make_shared<PalimorScenarioSchoolFund>(university.Record()));
    EXPECT_EQ(game.ReadDialog().buttons, c.choices);
  }
}

TEST(SchoolFundParentsTest, PayForUniversityAboveAWillingnessOf75AndForOtherSchoolsAbove90) {
  PinnedCollege university(SCHOOL_TYPE::_UNDERGRADUATE, 3, 20000, 4);
  PinnedCollege law(SCHOOL_TYPE::_LAW, 4, 30000, 3);
  // The limit is on the mean of the parents and must be exceeded: 80 and 70 make 75, which fails,
  // while 80 and 80 make 80, enough for university but not for law school. There 91 passes the
  // limit of 90.
  const struct {
    int schoolType;
    float mother, father;
    bool agree;
  } cases[] = {
      {SCHOOL_TYPE::_UNDERGRADUATE, 80, 70, false},  // the mean, 75, is not above 75
      {SCHOOL_TYPE::_UNDERGRADUATE, 80, 80, true},
      {SCHOOL_TYPE::_LAW, 80, 80, false},
      {SCHOOL_TYPE::_LAW, 91, 91, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.schoolType) + " " + std::to_string(c.mother) + " " + std::to_string(c.father));
    TestGame game;
    PalimorLife& life = SchoolLife(game, 22);
    Parent(life, GENDER::_FEMALE, c.mother);
    Parent(life, GENDER::_MALE, c.father);
    game.Open(std::make_shared<PalimorScenarioSchoolFund>(PalimorDataHub::CollegeForSchoolType(c.schoolType)));
    game.Choose("Ask my parents to pay");
    game.Settle();
    const std::string school = c.schoolType == SCHOOL_TYPE::_LAW ? "law school" : "university";
    EXPECT_EQ(Written(game).front(),
              "My parents " + std::string(c.agree ? "agreed" : "refused") + " to pay my " + school + " tuition.");
    // No card has been tapped away yet: the enrolment is made as the parents agree and does not
    // wait for its card.
    EXPECT_EQ(Enrolment(game.Hero()) != nullptr, c.agree);
  }
}

TEST_F(SchoolFundTest, AgreedParentsShowTheirCardBeforeTheEnrolmentAndPayTheWholeSchool) {
  PalimorLife& life = Life(22);
  auto mother = Parent(life, GENDER::_FEMALE, 80);
  auto father = Parent(life, GENDER::_MALE, 80);
  DrawsByRange draws;
  // The last argument tells which draw of this range is answered, counted from 0. The enrolment
  // draws its quip first although its card is shown second.
  draws.Answer(0, 3, 2, 0).Answer(0, 3, 1, 1);  // the enrolment's quip, then the outcome's
  OpenFunding();
  Pick("Ask my parents to pay");

  const std::vector<Card> cards = TapAwayCards(game);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].title, "Phew...");
  EXPECT_EQ(cards[0].body, "Your parents agreed to pay your university tuition!");
  EXPECT_EQ(cards[1].title, "Fresh meat");
  EXPECT_EQ(cards[1].body, "You are now enrolled in university.");
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_EQ(Written(game), (Lines{"My parents agreed to pay my university tuition.", "I started university."}));

  const auto student = Enrolment(game.Hero());
  ASSERT_NE(student, nullptr);
  EXPECT_EQ(student->SchoolType, SCHOOL_TYPE::_UNDERGRADUATE);
  EXPECT_EQ(student->SchoolStatus, SCHOOL_STATUS::_IN_PROGRESS);
  EXPECT_EQ(student->YearsCompleted, 0);
  EXPECT_EQ(student->YearsLeft, 4);
  EXPECT_EQ(student->SchoolMajor, SCHOOL_MAJOR::_BIOLOGY);
  EXPECT_EQ(student->SchoolFundSource, SCHOOL_FUND_SOURCE::_PARENTS);
  EXPECT_EQ(student->StudentLoan, nullptr);
  EXPECT_FLOAT_EQ(student->AnnualTuition, 20000);
  // Two gains of 8: the enrolment, which also gives 8 when cash pays, and the parents' consent.
  EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 66);
  // Only the mother is thanked while she lives.
  EXPECT_FLOAT_EQ(mother->RelationshipStrength, 96);
  EXPECT_FLOAT_EQ(father->RelationshipStrength, 80);
}

TEST_F(SchoolFundTest, ARefusalByTheParentsReopensTheDialogWithoutThemAheadOfWhatFollowed) {
  PalimorLife& life = Life(22);
  Parent(life, GENDER::_FEMALE, 10);
  DrawsByRange draws;
  draws.Answer(0, 3, 1, 1);  // the refusal's quip
  auto funding = std::make_shared<PalimorScenarioSchoolFund>(university.Record());
  // Something to come later in the chain. The reopened dialog has to be slipped in ahead of it, so
  // this card must not show up among the first ones.
  funding->SetNextScenario(std::make_shared<PalimorScenario>("Later", "The year goes on.", nullptr));
  game.Open(funding);
  Pick("Ask my mother to pay");

  const std::vector<Card> cards = TapAwayCards(game);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].title, "\"Unconditional love\"");
  EXPECT_EQ(cards[0].body, "Your mother refused to pay your university tuition.");
  EXPECT_EQ(Written(game), Lines{"My mother refused to pay my university tuition."});
  // This age is what keeps the parents out of the reopened dialog for the rest of the year.
  EXPECT_EQ(life.AgeAtLastParentsRefusalToPayTuition, 22);
  EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 42);
  const DialogView reopened = game.ReadDialog();
  EXPECT_EQ(reopened.header, "University");
  // No cash button: the balance is 0 and the hero is under 30.
  EXPECT_EQ(reopened.buttons, (Lines{kLoan, kScholarship}));
  game.PressDismissButton();
  game.Settle();
  EXPECT_EQ(Titles(TapAwayCards(game)), Lines{"Later"});
  EXPECT_EQ(Enrolment(game.Hero()), nullptr);
}

TEST_F(SchoolFundTest, AStudentLoanEnrolsWithANewLoanThatTheYearsWillFill) {
  Life(20);
  DrawsByRange draws;
  draws.Answer(0, 3, 0, 0).Answer(0, 3, 1, 1);
  OpenFunding();
  Pick(kLoan);
  const std::vector<Card> cards = TapAwayCards(game);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].title, "My wallet's gonna\nfeel that later");
  EXPECT_EQ(cards[0].body, "You took out a student loan to pay for your university tuition.");
  EXPECT_EQ(cards[1].title, "Scholar");
  EXPECT_EQ(Written(game),
            (Lines{"I took out a student loan to pay for my university tuition.", "I started university."}));
  const auto student = Enrolment(game.Hero());
  ASSERT_NE(student, nullptr);
  EXPECT_EQ(student->SchoolFundSource, SCHOOL_FUND_SOURCE::_LOAN);
  ASSERT_NE(student->StudentLoan, nullptr);
  // The loan starts inactive and empty; taking it does not book the $80,000 at once.
  EXPECT_FALSE(student->StudentLoan->Active);
  EXPECT_FLOAT_EQ(student->StudentLoan->Balance, 0);
  // The 8 gained by enrolling and the 8 lost by borrowing cancel out.
  EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 50);
}

TEST(SchoolFundLoanTest, IsRefusedFrom50AndForACriminalRecordWhereTheHeroLives) {
  PinnedCollege university(SCHOOL_TYPE::_UNDERGRADUATE, 3, 20000, 4);
  // The second row has both grounds for a refusal and shows that age is the one named. The first
  // row sits right on the limit: 50 is already too old.
  const struct {
    int age;
    bool record;
    const char* reason;
    const char* line;
  } cases[] = {
      {50, false, "Age", "My application for a student loan was rejected because of my age."},
      {55, true, "Age", "My application for a student loan was rejected because of my age."},
      {20, true, "Criminal Record", "My application for a student loan was rejected because of my criminal record."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TestGame game;
    PalimorLife& life = SchoolLife(game, c.age);
    // A record is built as a served term in the past with a crime in it. The crime is placed where
    // the hero lives now, since that is the place that counts for the loan.
    if (c.record) {
      auto crime = std::make_shared<PalimorSimCrime>();
      crime->PlaceOfCrime = game.Hero().PlaceOfResidence;
      auto term = std::make_shared<PalimorSimOccupationPrisoner>();
      term->CrimeArray = {crime};
      term->PrisonerDischargeType = PRISONER_DISCHARGE_TYPE::_COMPLETED;
      life.Past->PrisonerHistoryArray.push_back(term);
    }
    game.Open(std::make_shared<PalimorScenarioSchoolFund>(university.Record()));
    game.Choose(kLoan);
    game.Settle();
    const std::vector<Card> cards = TapAwayCards(game);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].title, "Rejected");
    EXPECT_EQ(cards[0].body, "Your application for a student loan was rejected.");
    EXPECT_EQ(cards[0].table, (Rows{{"Reason", c.reason}}));
    EXPECT_EQ(Written(game), Lines{c.line});
    // Not reopened, and nothing remembered.
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_EQ(Enrolment(game.Hero()), nullptr);
    // Both ages start at 0, so a sum of 0 shows that neither was written. Unlike a refusal by the
    // parents or the scholarship, a rejected loan leaves no age behind.
    EXPECT_EQ(life.AgeAtLastParentsRefusalToPayTuition + life.AgeAtLastScholarshipRejection, 0);
  }
}

TEST(SchoolFundScholarshipTest, GoesToAbilityOrNeedAndAFatherThatIsNotThereIsNoNeed) {
  PinnedCollege university(SCHOOL_TYPE::_UNDERGRADUATE, 3, 20000, 4);
  // The line between poor and rich runs between 9 and 10 of the father's money. None adds no
  // father at all, which must not be read as a father with nothing.
  enum class Father { None, Poor, Rich };
  const struct {
    const char* situation;
    float ability;
    Father father;
    bool awarded;
  } cases[] = {
      {"an ability of 90", 90, Father::None, true},
      {"an ability of 89 and no father", 89, Father::None, false},
      {"a poor father who has died", 50, Father::Poor, true},
      {"a father with money", 50, Father::Rich, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    TestGame game;
    PalimorLife& life = SchoolLife(game, 19);
    Abilities(game.Hero(), c.ability, c.ability);
    if (c.father != Father::None) {
      // The father is added as dead in both cases: his money still counts for the need, though he
      // cannot be asked to pay.
      auto father = AddParent(life, GENDER::_MALE, false);
      father->Att_money = c.father == Father::Poor ? 9 : 10;
    }
    game.Open(std::make_shared<PalimorScenarioSchoolFund>(university.Record()));
    game.Choose(kScholarship);
    game.Settle();
    const std::vector<Card> cards = TapAwayCards(game);
    if (c.awarded) {
      ASSERT_EQ(cards.size(), 2u);
      EXPECT_EQ(cards[0].body, "Your application for a scholarship to university has been awarded!");
      EXPECT_EQ(Written(game), (Lines{"I was awarded a scholarship to university.", "I started university."}));
      ASSERT_NE(Enrolment(game.Hero()), nullptr);
      EXPECT_EQ(Enrolment(game.Hero())->SchoolFundSource, SCHOOL_FUND_SOURCE::_SCHOLARSHIP);
    } else {
      ASSERT_EQ(cards.size(), 1u);
      EXPECT_EQ(cards[0].title, "Rejected");
      EXPECT_EQ(cards[0].body, "Your application for a scholarship to university was rejected.");
      EXPECT_TRUE(cards[0].table.empty());
      EXPECT_EQ(Written(game), Lines{"My application for a scholarship to university was rejected."});
      // Remembering the age hides the scholarship in the reopened dialog. The dead or absent
      // father and the empty account leave only the loan.
      EXPECT_EQ(life.AgeAtLastScholarshipRejection, 19);
      EXPECT_EQ(game.ReadDialog().buttons, Lines{kLoan});  // reopened without the scholarship
      EXPECT_EQ(Enrolment(game.Hero()), nullptr);
    }
  }
}

TEST_F(SchoolFundTest, CashPaysEveryYearAtOnceWithOneCardAndOnlyTheStartLogged) {
  // Half a dollar over the cost: 80,000.5 - 4 x 20,000 = 0.5 shows that all four years are taken
  // at once. These values are exact in a float, so no rounding blurs the rest.
  PalimorLife& life = Life(30, 80000.5f);
  OpenFunding();
  Pick(kCash);
  const std::vector<Card> cards = TapAwayCards(game);
  // The other ways show a card for the payment before this one; cash goes straight to the
  // enrolment.
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].body, "You are now enrolled in university.");
  EXPECT_EQ(Written(game), Lines{"I started university."});
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 0.5f);
  ASSERT_NE(Enrolment(game.Hero()), nullptr);
  EXPECT_EQ(Enrolment(game.Hero())->SchoolFundSource, SCHOOL_FUND_SOURCE::_CASH);
  EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 58);
  EXPECT_FLOAT_EQ(game.Hero().Att_discipline, 80);
}

TEST_F(SchoolFundTest, CashShortOfTheWholeCostShowsTheCannotAffordMessage) {
  // At 30 the cash button is there even without the money, which is the way to this message:
  // 80,000 - 100 = 79,900 short.
  PalimorLife& life = Life(30, 100);
  OpenFunding();
  Pick(kCash);
  const std::vector<Card> cards = TapAwayCards(game);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].body, "You don't have enough money to pay your university tuition.\n\nYou are $79,900 short.");
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 100);
  EXPECT_EQ(Enrolment(game.Hero()), nullptr);
  EXPECT_TRUE(Written(game).empty());
}

TEST_F(SchoolFundTest, GraduateSchoolContinuesTheFirstUniversityDegree) {
  PinnedCollege graduate(SCHOOL_TYPE::_GRADUATE, 3, 12000, 2);
  PalimorLife& life = Life(26);
  // The order matters: psychology is completed first and is carried on. Neither finance, the later
  // degree, nor the biology that Life sets as the last choice may win.
  Completed(life, SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_PSYCHOLOGY);
  Completed(life, SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_FINANCE);
  OpenFunding(SCHOOL_TYPE::_GRADUATE);
  Pick(kLoan);
  TapAwayCards(game);
  ASSERT_NE(Enrolment(game.Hero()), nullptr);
  EXPECT_EQ(Enrolment(game.Hero())->SchoolType, SCHOOL_TYPE::_GRADUATE);
  EXPECT_EQ(Enrolment(game.Hero())->SchoolMajor, SCHOOL_MAJOR::_PSYCHOLOGY);
  EXPECT_EQ(Written(game).back(), "I started graduate school.");
}

TEST_F(SchoolFundTest, IsPassedOverForAPrisonerAndWithoutTheSchoolsRecord) {
  Life(20, 1000000);
  // The record is good and the hero has a million, so only the prison that the sentence brings can
  // hold the dialog back.
  game.Open(SentenceBefore(game.Hero(), std::make_shared<PalimorScenarioSchoolFund>(university.Record())));
  game.Choose(1);
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_TRUE(game.Hero().CurrentlyInPrison());
  EXPECT_EQ(game.Life().PresentedCountForScenario(PalimorScenarioSchoolFund::kClassName), 0);

  // Frees the hero, so that the missing record is the only reason left for the second dialog not
  // to open.
  game.Hero().Occupation = nullptr;
  game.Open(std::make_shared<PalimorScenarioSchoolFund>(nullptr));
  EXPECT_FALSE(game.HasOpenDialog());
}

// --- graduation ---------------------------------------------------------------------------------------

std::shared_ptr<PalimorSimOccupationStudent> Graduated(PalimorLife& life, int type, int major = 0) {
  return Completed(life, type, major);
}

TEST(SchoolGraduateTest, AsksWhatComesNextAndMakesTheHeroHappierAndSmarter) {
  // High school adds 4 to intelligence, the two others 8, all from 50. Further study is offered
  // after high school and community college, each in its own words, but not after an undergraduate
  // degree.
  const struct {
    int type;
    int major;
    const char* sentence;
    Lines choices;
    float smarts;  // after, from 50
  } cases[] = {
      {SCHOOL_TYPE::_HIGH, 0, "You graduated from high school.",
       {"Look for a job", "Take some time off", "Go to university"}, 54},
      {SCHOOL_TYPE::_COMMUNITY_COLLEGE, 0, "You graduated from community college.",
       {"Look for a job", "Take some time off", "Seek higher education"}, 58},
      {SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_COMPUTER_SCIENCE,
       "You graduated from university with an undergraduate degree in computer science.",
       {"Look for a job", "Take some time off"}, 58},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sentence);
    TestGame game;
    PalimorLife& life = SchoolLife(game, 18);
    game.Hero().Att_happiness = 50;
    game.Open(std::make_shared<PalimorScenarioSchoolGraduate>(Graduated(life, c.type, c.major)));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "School");
    EXPECT_EQ(view.header, "Graduated");
    EXPECT_EQ(view.body, std::string(c.sentence) + "\n\nWhat will you do now?");
    EXPECT_EQ(view.buttons, c.choices);
    EXPECT_FALSE(view.dismissButtonShown);
    // Read before an answer is given: the gains come with the opening of the card, whichever
    // choice is made.
    EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 58);
    EXPECT_FLOAT_EQ(game.Hero().Att_intelligence, c.smarts);
    game.Choose("Take some time off");
    game.Settle();
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_TRUE(Written(game).empty());
  }
}

TEST(SchoolGraduateTest, WithMoreToComeThisYearItIsACardToDismiss) {
  TestGame game;
  PalimorLife& life = SchoolLife(game, 18);
  auto card = std::make_shared<PalimorScenarioSchoolGraduate>(Graduated(life, SCHOOL_TYPE::_HIGH));
  // A next scenario alone makes the difference: the same graduation loses its question and its
  // buttons and gets a dismiss button.
  card->SetNextScenario(std::make_shared<PalimorScenario>("Later", "The year goes on.", nullptr));
  game.Open(card);
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.body, "You graduated from high school.");
  EXPECT_TRUE(view.buttons.empty());
  EXPECT_TRUE(view.dismissButtonShown);
  game.PressDismissButton();
  game.Settle();
  EXPECT_EQ(Titles(TapAwayCards(game)), Lines{"Later"});
}

TEST(SchoolGraduateTest, AYearThatAlsoPushesUniversityShowsTheCardWithoutChoicesFirst) {
  TestGame game;
  PalimorLife& life = SchoolLife(game, 17);
  life.DrivingLicense = true;  // keeps the driving test out of the year
  // An age at death of 120 lies far beyond this year, which keeps the hero's end from cutting in
  // before the dialogs are read.
  life.Hero->Death = std::make_shared<PalimorSimDeath>();
  life.Hero->Death->AgeAtDeath = 120;
  // Every class of the random draw was just shown, so none joins the year.
  for (const auto& entry : PalimorLife::RandomPushTable()) life.LogScenarioPresentation(entry.ClassName);
  life.DeterministicPossibleMajorArray = {SCHOOL_MAJOR::_ENGLISH};
  // One year left, so the next press of the age button completes high school.
  PutInSchool(game.Hero(), SCHOOL_TYPE::_HIGH)->YearsLeft = 1;
  game.PressAgeButton();
  game.Settle();

  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Graduated");
  EXPECT_EQ(view.body, "You graduated from high school.");
  EXPECT_TRUE(view.buttons.empty());
  ASSERT_TRUE(view.dismissButtonShown);
  game.PressDismissButton();
  game.Settle();
  // Whatever else the year brings (a disease, say) comes before the yearly offer.
  for (int i = 0; i < 5 && game.HasOpenDialog() && game.ReadDialog().header != "University"; ++i) {
    // Closes one dialog in the way that it allows: by its first choice, by the dismiss button or
    // by a tap beside it. The loop gives up after five, so a year that never reaches the offer
    // fails below rather than running on.
    const DialogView other = game.ReadDialog();
    if (!other.buttons.empty())
      game.Choose(1);
    else if (other.dismissButtonShown)
      game.PressDismissButton();
    else
      game.TapBeside();
    game.Settle();
  }
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "University");
  // The yearly offer has to be answered, so it carries a way to decline and no dismiss button.
  EXPECT_EQ(view.buttons, (Lines{"Apply to university", "College is not for me"}));
  EXPECT_FALSE(view.dismissButtonShown);
}

TEST(SchoolGraduateTest, GoingToUniversityOpensAnApplicationThatCanBeDismissed) {
  TestGame game;
  PalimorLife& life = SchoolLife(game, 18);
  life.DeterministicPossibleMajorArray = {SCHOOL_MAJOR::_ENGLISH};
  game.Open(std::make_shared<PalimorScenarioSchoolGraduate>(Graduated(life, SCHOOL_TYPE::_HIGH)));
  game.Choose("Go to university");
  game.Settle();
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "University");
  EXPECT_EQ(view.buttons, Lines{"Apply to university"});
  EXPECT_TRUE(view.dismissButtonShown);
}

TEST(SchoolGraduateTest, LookingForAJobOrHigherEducationOpensTheOccupationPanelOnThatList) {
  const struct {
    int type;
    const char* choice;
    const char* list;
  } cases[] = {{SCHOOL_TYPE::_HIGH, "Look for a job", "ItemListJobs"},
               {SCHOOL_TYPE::_COMMUNITY_COLLEGE, "Seek higher education", "ItemListScrollEducation"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    TestGame game;
    PalimorLife& life = SchoolLife(game, 19);
    PalimorSimPlace& home = LiveInRealCity(game);
    game.Game().SetToolBarState(GameManager::ToolbarState::GameStarted);
    game.Game().RefreshScreen();
    game.Open(std::make_shared<PalimorScenarioSchoolGraduate>(Graduated(life, c.type)));
    game.Choose(c.choice);
    game.AdvanceSeconds(1.1);
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_EQ(game.PositionY("T1Panel"), GameManager::kToolbarPanelShownY);
    // The panel's own list has moved aside by 800 and the chosen one stands in its place at 0.
    EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollT1"), -800);
    EXPECT_FLOAT_EQ(game.PositionX(c.list), 0);
    if (c.type == SCHOOL_TYPE::_HIGH) {
      // Filled with this year's offers where the hero lives.
      ASSERT_FALSE(home.AvailableJobArray.empty());
      // The check above keeps this from passing with no offers and no rows.
      EXPECT_EQ(ReadPanelRows(game.Game().JobsItemList).size(), home.AvailableJobArray.size());
    }
  }
}

// --- expulsion ----------------------------------------------------------------------------------------

TEST(SchoolExpelTest, TappingItAwayEndsTheEnrolmentAsExpelled) {
  TestGame game;
  PalimorLife& life = SchoolLife(game, 16);
  game.Hero().Att_happiness = 60;
  // Kept to follow the enrolment after the hero has lost it: the same object must end up in the
  // history with its status changed.
  auto school = PutInSchool(game.Hero(), SCHOOL_TYPE::_HIGH);
  game.Open(std::make_shared<PalimorScenarioSchoolExpel>());
  const DialogView view = game.ReadDialog();
  EXPECT_TRUE(view.messageStyle);
  EXPECT_EQ(view.header, "Expelled");
  EXPECT_EQ(view.body, "You have been expelled from school for fighting!");
  // The tap that closes the message is also what ends the enrolment.
  game.TapBeside();
  game.Settle();
  EXPECT_EQ(school->SchoolStatus, SCHOOL_STATUS::_EXPELLED);
  EXPECT_EQ(life.Past->StudentHistoryArray, std::vector<std::shared_ptr<PalimorSimOccupationStudent>>{school});
  EXPECT_EQ(game.Hero().Occupation, nullptr);
  // Being expelled costs 50: 60 - 50 = 10.
  EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 10);
  EXPECT_EQ(Written(game), Lines{"I was expelled from school for fighting."});
}

TEST(SchoolExpelTest, AfterASentenceThereIsNothingToBeExpelledFrom) {
  TestGame game;
  PalimorLife& life = SchoolLife(game, 16);
  PutInSchool(game.Hero(), SCHOOL_TYPE::_HIGH);
  // Prison comes first in the chain, so when the expulsion has its turn the hero is no pupil any
  // more.
  game.Open(SentenceBefore(game.Hero(), std::make_shared<PalimorScenarioSchoolExpel>()));
  game.Choose(1);
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_TRUE(game.Hero().CurrentlyInPrison());
  // An empty history and no written line show that the expulsion was passed over altogether,
  // without closing the old enrolment as expelled.
  EXPECT_TRUE(life.Past->StudentHistoryArray.empty());
  EXPECT_TRUE(Written(game).empty());
}

}  // namespace
}  // namespace kestrum::test
