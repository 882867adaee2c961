// The date with a candidate of the city (met at the gym or the library, the job row, asking out as a
// single, a partner or an adult facing a minor) and the first kiss.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataCareer.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimFinances.h"
#include "scenarios/family/PalimorScenarioLoveDate.h"
#include "scenarios/family/PalimorScenarioLoveFirstKiss.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/AnswerEveryDialog.h"
#include "tests/scenarios/DialogText.h"
#include "tests/scenarios/LoveFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// A candidate's age is the hero's with an offset of a draw of 0..15 less 8 (from 18 to 30).
constexpr int kSameAgeAsTheHero = 8;

// Tests of the date dialog. A test starts a hero with Life, sets the draws, opens the dialog with
// OpenDate and then reads the screen, the log and the life. Draws are scripted by range through
// DrawsByRange, so the range and the place in its sequence decide which question an answer goes
// to. The one TestGame is kept for the whole test, and a loop over cases calls Life again to start
// from a new life.
class DatesTest : public ::testing::Test {
 protected:
  // The default hero is a man of 24. With kSameAgeAsTheHero the candidate is 24 too, because 24 +
  // 8 - 8 = 24.
  PalimorLife& Life(int heroGender = GENDER::_MALE, int heroAge = 24) {
    return LoveLife(game, heroGender, heroAge);
  }

  // Hands back the scenario itself, since the candidate and the job it found can't be read in full
  // from the dialog's view.
  std::shared_ptr<PalimorScenarioLoveDate> OpenDate(bool metAtGym) {
    auto date = std::make_shared<PalimorScenarioLoveDate>(metAtGym);
    game.Open(date);
    return date;
  }

  // The next draw of 0..3, the one a result title takes, answered with `title`.
  static void TitleDraw(DrawsByRange& draws, int title) { draws.Answer(0, 4, title, draws.Count(0, 4)); }

  TestGame game;
};

// Meeting at the gym favours looks. The test compares the candidate with a twin made outside the
// dialog, so that it can tell the gym's change from the drawn values.
TEST_F(DatesTest, AtTheGym) {
  DrawsByRange draws;
  draws.Always(0, 16, kSameAgeAsTheHero);
  PalimorLife& life = Life();
  const auto twin = PalimorLife::GenerateLoverCandidate();  // the same draws make the same candidate
  auto date = OpenDate(true);
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Love");
  EXPECT_EQ(view.header, "Anna Smith");
  EXPECT_EQ(view.body, "While at the gym, you met a female named Anna Smith, age 24.");
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Ask her on a date", "No, she's not my type"}));
  EXPECT_TRUE(view.dismissButtonShown);
  ASSERT_TRUE(date->_loverCandidate);
  const PalimorSimLover& candidate = *date->_loverCandidate;
  // The gym doubles the looks and stops at 100: a twin with 40 gives 80, and one with 60 gives
  // 100, not 120. Intelligence stays as drawn.
  EXPECT_FLOAT_EQ(candidate.Att_appearance, std::min(2 * twin->Att_appearance, 100.0f));
  EXPECT_FLOAT_EQ(candidate.Att_intelligence, twin->Att_intelligence);
  // An assertion that ends the test, because the lines below index up to the fourth bar.
  ASSERT_EQ(date->BarGraphArray.size(), 4u);
  EXPECT_EQ(date->BarGraphArray[0].Label, "Looks");
  EXPECT_EQ(date->BarGraphArray[3].Label, "Craziness");
  EXPECT_TRUE(date->BarGraphArray[3].InverseColor);

  // Passing writes nothing and leaves the hero single.
  game.Choose("No, she's not my type");
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_TRUE(game.LogHistory().empty());
  EXPECT_EQ(life.Lover, nullptr);
}

TEST_F(DatesTest, AtTheLibrary) {
  DrawsByRange draws;
  // The draw is 8 + 3 = 11, so the candidate is 11 - 8 = 3 years older than the hero: 24 + 3 = 27,
  // the age in the text.
  draws.Always(0, 16, kSameAgeAsTheHero + 3);
  Life(GENDER::_FEMALE);
  const auto twin = PalimorLife::GenerateLoverCandidate();
  auto date = OpenDate(false);
  EXPECT_EQ(game.ReadDialog().body, "While at the library, you met a male named Tom Smith, age 27.");
  EXPECT_EQ(game.ReadDialog().buttons,
            (std::vector<std::string>{"Ask him on a date", "No, he's not my type"}));
  const PalimorSimLover& candidate = *date->_loverCandidate;
  // The library doubles intelligence up to 100, halves craziness and leaves looks alone, the
  // counterpart of the gym's change.
  EXPECT_FLOAT_EQ(candidate.Att_intelligence, std::min(2 * twin->Att_intelligence, 100.0f));
  EXPECT_FLOAT_EQ(candidate.Att_craziness, twin->Att_craziness / 2);
  EXPECT_FLOAT_EQ(candidate.Att_appearance, twin->Att_appearance);
}

// Three blocks in one game: a retired candidate, a minor without a job row, and a large sample in
// which the expected text is worked out from the candidate's own values.
TEST_F(DatesTest, TheJobRow) {
  {
    SCOPED_TRACE("retired");
    DrawsByRange draws;
    draws.Always(0, 16, kSameAgeAsTheHero);
    PalimorLife& life = Life();
    // Retirement is by the country's age for the candidate's gender. The woman met is 24 like the
    // hero, so lowering the limit to 24 is just enough to retire her.
    life.Hero->PlaceOfResidence->Country->RetirementAgeFemale = 24;
    OpenDate(true);
    EXPECT_EQ(game.ReadDialog().table,
              (std::vector<std::pair<std::string, std::string>>{{"Job", "Retired"}}));
  }
  {
    SCOPED_TRACE("a minor");
    DrawsByRange draws;
    // Uses the life of the block above, with its hero of 24. No answer is set for the age, and the
    // draw of 0 gives 24 + 0 - 8 = 16. The lowered retirement age doesn't matter to a minor, who
    // gets no job row.
    OpenDate(true);
    EXPECT_EQ(game.ReadDialog().body, "While at the gym, you met a female named Anna Smith, age 16.");
    EXPECT_TRUE(game.ReadDialog().table.empty());
  }
  {
    SCOPED_TRACE("an employee, or what a candidate without an employer is");
    PalimorLife& life = Life(GENDER::_MALE, 30);
    // Gives the city one company of every type from 1 to 42, so that candidates can find an
    // employer. The number in the name tells the firms apart in the job text.
    for (int type = 1; type <= 42; ++type) {
      auto company = std::make_shared<PalimorSimCompany>();
      company->CompanyType = type;
      company->CompanyName = "Firm " + std::to_string(type);
      life.Hero->PlaceOfResidence->CompanyArray.push_back(company);
    }
    // Counts the candidates with a job, so that the test can't pass without having checked the
    // employer branch.
    int employees = 0;
    // A place has a limited number of candidates in a year, so the hero gets a year older after
    // kLoversPerYear dates. Without this the dialog would have no candidate and the dereference
    // below would fail.
    for (int year = 0; year < 5; ++year, ++life.Hero->Age) {
      for (int i = 0; i < PalimorSimPlace::kLoversPerYear; ++i) {
        auto date = OpenDate(true);
        const PalimorSimLover& candidate = *date->_loverCandidate;
        SCOPED_TRACE(candidate.Age);
        const auto table = game.ReadDialog().table;
        // A minor's dialog must still be closed before the next date opens, hence the dismissal
        // before the continue.
        if (candidate.Age < 18) {
          EXPECT_TRUE(table.empty());
          game.PressDismissButton();
          game.Settle();
          continue;
        }
        ASSERT_EQ(table.size(), 1u);
        std::string job;
        // The order of the branches is the rule: a job comes first, then retirement, then study,
        // then money. A candidate of 20 with intelligence 40 and money 95 and no job reads
        // "Student"; at 23 the same one reads "Independently Wealthy", and with money 90
        // "Unemployed".
        if (date->_loverJob) {
          ++employees;
          const PalimorSimJob& work = *date->_loverJob;
          // Both pointers are needed for the expected text, so a job without a company or career
          // ends the test here.
          ASSERT_TRUE(work.Company && work.Career);
          job = work.JobTitle() + " at " + work.Company->CompanyName;
          EXPECT_EQ(candidate.CareerString, work.Career->Career);
        } else if (candidate.Retired) {
          job = "Retired";
        } else if (candidate.Age <= 22 && candidate.Att_intelligence >= 40) {
          job = "Student";
        } else {
          job = candidate.Att_money > 90 ? "Independently Wealthy" : "Unemployed";
        }
        EXPECT_EQ(table[0], (std::pair<std::string, std::string>{"Job", job}));
        game.PressDismissButton();
        game.Settle();
      }
    }
    EXPECT_GT(employees, 0);
  }
}

TEST_F(DatesTest, NoCandidateLeftThisYear) {
  PalimorLife& life = Life();
  // Takes candidates until the place answers null. The loop ends because the supply for the hero's
  // current age runs out, and the date opened next finds nobody.
  while (life.Hero->PlaceOfResidence->GetLoverCandidate()) {
  }
  auto date = OpenDate(true);
  const DialogView view = game.ReadDialog();
  // Without a candidate the dialog turns into a plain message: no buttons or bars, closed by a tap
  // beside it, and nothing is written to the log.
  EXPECT_TRUE(view.messageStyle);
  EXPECT_EQ(view.header, "No luck");
  EXPECT_EQ(view.body, "You are unable to find anyone to ask on a date.");
  EXPECT_TRUE(view.buttons.empty());
  EXPECT_TRUE(view.bars.empty());
  EXPECT_EQ(date->_loverCandidate, nullptr);
  game.TapBeside();
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_TRUE(game.LogHistory().empty());
}

TEST_F(DatesTest, AQueuedDateMustBeAnswered) {
  Life();
  auto date = std::make_shared<PalimorScenarioLoveDate>(true);
  // Must be set before opening, because the dialog then shows no dismiss button. A date opened
  // without it, as in AtTheGym, can be dismissed.
  date->PushScenario = true;
  game.Open(date);
  EXPECT_FALSE(game.ReadDialog().dismissButtonShown);
}

TEST_F(DatesTest, AnAdultAskingOutAMinorIsSentenced) {
  DrawsByRange draws;  // the candidate of a hero of 24 is 16
  PalimorLife& life = Life();
  OpenDate(true);
  // The choice only raises an alert here. The sentence follows after the alert is confirmed.
  game.Choose("Ask her on a date");
  const std::vector<std::string> alert = game.OpenAlertTexts();
  // The question is the second of the four texts, so the size is checked before indexing.
  ASSERT_EQ(alert.size(), 4u);
  EXPECT_EQ(alert[1], "Are you sure you want to ask a 16-year old out on a date?");
  game.ConfirmYes();
  game.Settle();
  // The sentence shows next and writes its own line.
  EXPECT_EQ(ChainFromOpenDialog(game), std::vector<std::string>{"PalimorScenarioCrimeSentence"});
  // Read from the front, because the attempt is written before the line of the sentence.
  EXPECT_EQ(WrittenLines(game).front(), "I tried to ask a 16-year old on a date.");
  EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 0);
  EXPECT_EQ(life.Lover, nullptr);
}

TEST_F(DatesTest, AMinorMayAskOutAMinor) {
  // For a hero of 15 the age comes from a draw of 0..3 instead of 0..15, and 2 stands for the same
  // age.
  DrawsByRange draws;
  draws.Always(0, 4, 2);  // a candidate of the hero's age
  PalimorLife& life = Life(GENDER::_MALE, 15);
  OpenDate(false);
  // The title is drawn from the same range as the age, where 2 is the standing answer. Counting
  // the draws made so far, after the date is open, puts the 0 for "True love" on the next one.
  TitleDraw(draws, 0);
  game.Choose("Ask her on a date");
  // The age alert is for adults: here the choice takes effect at once.
  EXPECT_TRUE(game.OpenAlertTexts().empty());
  game.Settle();
  EXPECT_EQ(LastLine(game), "I am now dating Anna Smith.");
  EXPECT_EQ(ChainFromOpenDialog(game), std::vector<std::string>{"True love"});
  ASSERT_TRUE(life.Lover);
  EXPECT_EQ(life.Lover->Age, 15);
}

// Two draws of 0..2 decide the outcome. The first is the meeting, where 0 or 1 is a yes and 2 a
// no; after a no the second adds the insult on 0 and leaves it out on 1.
TEST_F(DatesTest, ASingleHeroAsksOut) {
  const struct {
    const char* what;
    int metThere;  // below 2 wins a yes
    int insultDraw;
    const char* title;
    const char* body;  // nullptr: the refusal with the insult
    bool dating;
  } cases[] = {
      {"a yes", 1, 0, "Going steady", "You are now dating Anna Smith.", true},
      {"a no", 2, 1, "Plenty of fish in the sea", "Anna Smith rejected you.", false},
      {"a no and an insult", 2, 0, "Plenty of fish in the sea", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DrawsByRange draws;
    draws.Always(0, 16, kSameAgeAsTheHero);
    PalimorLife& life = Life();
    life.Hero->Att_appearance = 0;  // nobody would date this hero but for the meeting
    life.Hero->Att_intelligence = 0;
    life.Hero->Att_karma = 0;
    life.Hero->Att_health = 0;
    auto date = OpenDate(true);
    const auto candidate = date->_loverCandidate;
    // Counted once the dialog is open, since opening it may use this range too. The two answers
    // then go to the next draw and the one after it, whatever came before.
    const int threes = draws.Count(0, 3);
    draws.Answer(0, 3, c.metThere, threes).Answer(0, 3, c.insultDraw, threes + 1);
    // Title 2 is "Going steady" after a yes and "Plenty of fish in the sea" after a no.
    TitleDraw(draws, 2);
    game.Choose("Ask her on a date");
    game.Settle();
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, c.title);
    if (c.body)
      EXPECT_EQ(card.body, c.body);
    else
      EXPECT_FALSE(TextBetween(card.body, "Anna Smith rejected you.\n\nShe called you ", ".").empty());
    if (c.dating) {
      EXPECT_EQ(LastLine(game), "I am now dating Anna Smith.");
      // Compares pointers: the new partner is the very candidate of the dialog, not a copy.
      EXPECT_EQ(life.Lover, candidate);
      EXPECT_EQ(candidate->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_DATING);
      // A yes ends 16 points above a refusal, 66 against 50.
      EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 66);
    } else {
      EXPECT_EQ(LastLine(game), "I asked Anna Smith on a date and she rejected me.");
      EXPECT_EQ(life.Lover, nullptr);
      EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 50);
    }
    // A single hero's date counts as neither. The married hero below gets one count of cheating in
    // both outcomes, and one sexual partner when the date accepts.
    EXPECT_EQ(life.NumSexualPartners, 0);
    EXPECT_EQ(life.TimesCheatedOnLovers, 0);
  }
}

TEST_F(DatesTest, AskingOutWhileMarriedIsCheating) {
  const struct {
    const char* what;
    float bankBalance;  // a quarter of a million and more wins a yes
    std::vector<std::string> chain;
    const char* line;
  } cases[] = {
      {"the date accepts",
       300000,
       {"Upgrade", "PalimorScenarioDivorceSettlement"},
       "I am now dating Anna Smith.\nTom wants a divorce."},
      {"the date refuses", 0, {}, "I asked Anna Smith on a date and she rejected me."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DrawsByRange draws;
    draws.Always(0, 16, kSameAgeAsTheHero);
    PalimorLife& life = Life();
    life.Finances->BankBalance = c.bankBalance;
    // With looks, intelligence, karma and health at 0, the bank balance alone separates the two
    // cases: 300000 is above the quarter of a million, 0 is not.
    for (float* attribute : {&life.Hero->Att_appearance, &life.Hero->Att_intelligence, &life.Hero->Att_karma,
                             &life.Hero->Att_health})
      *attribute = 0;
    auto husband = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED, "Tom", "Lee");
    husband->MarriageYears = 1;
    auto date = OpenDate(true);
    const auto candidate = date->_loverCandidate;
    game.Choose("Ask her on a date");
    game.Settle();
    EXPECT_EQ(LastLine(game), c.line);
    // The asking itself is the cheating, so these checks hold for both answers. Karma began at 0
    // and isn't taken below it.
    EXPECT_FLOAT_EQ(life.Hero->Att_discipline, 20);
    EXPECT_FLOAT_EQ(life.Hero->Att_karma, 0);
    EXPECT_EQ(life.TimesCheatedOnLovers, 1);
    // After a refusal no card is shown and the marriage goes on, but its strength is down to 0.
    // The continue skips the checks that need a new partner.
    if (c.chain.empty()) {
      EXPECT_FALSE(game.HasOpenDialog());
      EXPECT_EQ(life.Lover, husband);
      EXPECT_FLOAT_EQ(husband->RelationshipStrength, 0);
      EXPECT_EQ(life.NumSexualPartners, 0);
      continue;
    }
    // Reading the chain leaves its first card open, which is why the body can still be read on the
    // next line.
    EXPECT_EQ(ChainFromOpenDialog(game), c.chain);
    EXPECT_EQ(game.ReadDialog().body, "You are now dating Anna Smith.");
    EXPECT_EQ(life.Lover, candidate);
    EXPECT_EQ(candidate->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_DATING);
    // The divorce is already in force while the settlement waits further down the chain: the
    // status has changed and the husband is among the exes.
    EXPECT_EQ(husband->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_DIVORCED);
    EXPECT_EQ(life.Past->ExLoverArray.back(), husband);
    EXPECT_EQ(life.NumSexualPartners, 1);
    EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 54);
    // The settlement still wants an answer, so the chain is played to its end.
    AnswerEveryDialog(game);
  }
}

TEST_F(DatesTest, AnUnmarriedPartnerSimplyLeaves) {
  DrawsByRange draws;
  draws.Always(0, 16, kSameAgeAsTheHero);
  PalimorLife& life = Life();
  // Again enough money for a yes, so the test is about what the partner does.
  life.Finances->BankBalance = 300000;
  auto girlfriend = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_ENGAGED, "Mia", "Lee");
  OpenDate(true);
  game.Choose("Ask her on a date");
  game.Settle();
  EXPECT_EQ(LastLine(game), "I am now dating Anna Smith.\nMia Lee left me.");
  EXPECT_EQ(ChainFromOpenDialog(game), std::vector<std::string>{"Upgrade"});
  // Someone engaged ends at no relationship instead of divorced, and the chain has no settlement
  // after "Upgrade". The place among the exes is the same as a husband's.
  EXPECT_EQ(girlfriend->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_NONE);
  EXPECT_EQ(life.Past->ExLoverArray.back(), girlfriend);
}

// --- the first kiss -------------------------------------------------------------------------------

class FirstKissTest : public ::testing::Test {
 protected:
  FirstKissTest() : life(LoveLife(game, GENDER::_MALE, 13)) {}

  // Opens the offer with a schoolmate of these looks.
  std::shared_ptr<PalimorScenarioLoveFirstKiss> Open(float looks) {
    // The looks are set after opening, so that they replace whatever the dialog gave the
    // schoolmate. The choice made later works with this value.
    auto kiss = std::make_shared<PalimorScenarioLoveFirstKiss>();
    game.Open(kiss);
    kiss->_kissee->Att_appearance = looks;
    return kiss;
  }

  // The game must stay declared above life: members are initialized in the order of declaration,
  // and the constructor makes the life out of the game.
  TestGame game;
  PalimorLife& life;
};

TEST_F(FirstKissTest, TheOffer) {
  DrawsByRange draws;
  auto kiss = std::make_shared<PalimorScenarioLoveFirstKiss>();
  game.Open(kiss);
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Love");
  EXPECT_EQ(view.header, "First Kiss");
  EXPECT_EQ(
      view.body,
      "You have an opportunity to have your first kiss with a girl named Anna Smith.\n\nWhat will you do?");
  EXPECT_EQ(view.buttons,
            (std::vector<std::string>{"Kiss her with tongue", "Kiss her but definitely no tongue",
                                      "Run away from her"}));
  // The offer has to be answered with one of its three buttons.
  EXPECT_FALSE(view.dismissButtonShown);
  ASSERT_EQ(view.bars.size(), 1u);
  EXPECT_EQ(view.bars[0].label, "Looks");
}

// Without tongue the experience is a draw below the looks: looks 60 and draw 59 give 59. With
// tongue it is the looks plus a draw below what is missing to 100: 60 + 39 = 99, and 76 + 0 = 76.
// Happiness follows the looks and not the kind of kiss, as the two rows with 60 both end at 66.
TEST_F(FirstKissTest, KissingWithAndWithoutTongue) {
  const struct {
    const char* button;
    float looks;
    int experienceDraw;
    int experience;
    const char* title;
    float happiness;
  } cases[] = {
      {"Kiss her but definitely no tongue", 60, 59, 59, "Forgot my chapstick", 66},
      {"Kiss her with tongue", 60, 39, 99, "Grab a mint", 66},
      {"Kiss her with tongue", 76, 0, 76, "Grab a mint", 80},
      {"Kiss her but definitely no tongue", 50, 3, 3, "Forgot my chapstick", 54},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << " " << c.looks);
    // The cases share one life, so the values the last kiss changed are put back before the next.
    life.Hero->Att_happiness = 50;
    life.Hero->Att_discipline = 50;
    DrawsByRange draws;
    // The answer only reaches the draw if the range is exact: 0..59 for looks 60 without tongue,
    // 0..39 with it.
    const int bound = std::string(c.button).find("no tongue") != std::string::npos
                          ? static_cast<int>(c.looks)
                          : 100 - static_cast<int>(c.looks);
    draws.Answer(0, bound, c.experienceDraw);
    Open(c.looks);
    // Set after opening, so that draws of 0..3 used by the offer don't shift the title. Title 2 is
    // the one named in the cases.
    draws.Answer(0, 4, 2, draws.Count(0, 4));
    game.Choose(c.button);
    game.Settle();
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, c.title);
    ASSERT_EQ(card.bars.size(), 1u);
    EXPECT_EQ(card.bars[0].label, "Experience");
    // The exact value is read from the scenario on screen, while the view above serves for the
    // label.
    EXPECT_EQ(
        static_cast<PalimorScenario&>(*game.Game()._currentVisibleScenario_).BarGraphArray[0].Percentage,
        c.experience);
    const std::vector<std::string> lines = WrittenLines(game);
    ASSERT_FALSE(lines.empty());
    if (std::string(c.button).find("no tongue") != std::string::npos) {
      EXPECT_EQ(card.body, "You kissed Anna Smith.");
      EXPECT_EQ(lines.back(), "I had my first kiss with Anna Smith. I made sure to not slip her any tongue.");
    } else {
      // The taste is picked by the game, so it is cut out of the card and then expected in the
      // log: both must name the same one.
      const std::string taste =
          TextBetween(card.body, "You tongue-kissed Anna Smith.\n\nShe tasted like ", ".");
      EXPECT_EQ(lines.back(),
                "I tongue-kissed Anna Smith. It was my first kiss. She tasted like " + taste + ".");
    }
    EXPECT_FLOAT_EQ(life.Hero->Att_happiness, c.happiness);
    EXPECT_FLOAT_EQ(life.Hero->Att_discipline, 58);
    // The result card is a message without a choice; it is closed so that the next offer can open.
    game.TapBeside();
    game.Settle();
  }
}

TEST_F(FirstKissTest, RunningAwayShowsNothing) {
  // The limit lies between 50 and 51. Running from looks of 51 costs 8 happiness and 8 discipline
  // (50 to 42), while at 50 happiness stays and discipline rises by 8 to 58.
  for (const auto& [looks, happiness, discipline] :
       {std::tuple{51.0f, 42.0f, 42.0f}, std::tuple{50.0f, 50.0f, 58.0f}}) {
    SCOPED_TRACE(looks);
    life.Hero->Att_happiness = 50;
    life.Hero->Att_discipline = 50;
    Open(looks);
    game.Choose("Run away from her");
    game.Settle();
    // Unlike a kiss, running away has no result card; the log line is the only text it leaves.
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_EQ(WrittenLines(game).back(),
              "I could have had my first kiss with Anna Smith but I ran away from her.");
    EXPECT_FLOAT_EQ(life.Hero->Att_happiness, happiness);
    EXPECT_FLOAT_EQ(life.Hero->Att_discipline, discipline);
  }
}

}  // namespace
}  // namespace kestrum::test
