// The controller's bank label, attribute bars and log lines.
#include <gtest/gtest.h>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimHero.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using Transaction = GameManager::BankBalanceTransactionType;

// Every test starts from a fresh game whose hero is four years old, so the ages expected in the
// log lines follow from that number. The controller is driven directly through its setters, and
// the results are read back from the labels and pictures on the screen.
class HeroBarAndLogViewTest : public ::testing::Test {
protected:
  HeroBarAndLogViewTest() { game.NewLife(4); }

  TestGame game;
  // Must stay declared after game: members are initialised in declaration order, and this
  // reference is taken from the finished game.
  GameManager& gm = game.Game();
};

TEST_F(HeroBarAndLogViewTest, BankBalanceTextsAndColours) {
  // SetBalance colours by sign, with zero a case of its own, and puts the minus before the dollar
  // sign. The other two kinds colour by the kind and drop the sign, so increasing by -300 shows a
  // green "$300". The smallest int is included because its magnitude, 2,147,483,648, does not fit
  // an int, so a plain negation would overflow.
  const struct {
    Transaction type;
    int amount;
    const char* text;
    Color color;
  } cases[] = {
      {Transaction::SetBalance, 12500, "$12,500", gm.m_ColorGreen},
      {Transaction::SetBalance, 1, "$1", gm.m_ColorGreen},
      {Transaction::SetBalance, 0, "$0", gm.m_ColorNavy},
      {Transaction::SetBalance, -1500, "-$1,500", gm.m_ColorRed},
      {Transaction::SetBalance, -2147483647 - 1, "-$2,147,483,648", gm.m_ColorRed},
      {Transaction::IncreaseBalance, -300, "$300", gm.m_ColorGreen},
      {Transaction::DecreaseBalance, 300, "$300", gm.m_ColorRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    gm.SetBankBalance(c.type, c.amount);
    EXPECT_EQ(gm.HeroBankBalanceLabel->Text(), c.text);
    EXPECT_EQ(gm.HeroBankBalanceLabel->GetColor(), c.color);
  }
}

TEST_F(HeroBarAndLogViewTest, BarsColourSizeAndLabelByTheValue) {
  // Values sit on both sides of each limit: red with an alert up to 12, orange from 13 to 30,
  // green from 31. The label has a separate limit and moves inside the bar at 15, so 14 and 15
  // share a colour but not a label.
  const struct {
    int percentage;
    Color color;
    bool alert;
    bool labelInside;
  } cases[] = {{12, gm.m_ColorBarRed, true, false},     {13, gm.m_ColorBarOrange, false, false},
               {14, gm.m_ColorBarOrange, false, false}, {15, gm.m_ColorBarOrange, false, true},
               {30, gm.m_ColorBarOrange, false, true},  {31, gm.m_ColorBarGreen, false, true}};
  SceneObject& bar = *gm.HeroHealthBarGraph.Get();
  SceneObject& icon = *gm.HeroHealthAlertIcon.Get();
  // With a default width of zero the width check below would hold for every percentage.
  ASSERT_GT(gm.m_defaultBarSizeDeltaX, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percentage);
    gm.SetHeroHealth(c.percentage);
    EXPECT_EQ(bar.GetComponent<Image>()->GetColor(), c.color);
    EXPECT_EQ(icon.GetComponent<Image>()->GetColor().a, c.alert ? 1.0f : 0.0f);
    SceneObject* inner = bar.FindByName("InnerPercent");
    SceneObject* outer = bar.FindByName("OuterPercent");
    EXPECT_EQ(inner->ActiveSelf(), c.labelInside);
    EXPECT_EQ(outer->ActiveSelf(), !c.labelInside);
    EXPECT_EQ((c.labelInside ? inner : outer)->GetComponent<TextLabel>()->Text(), std::to_string(c.percentage) + "%");
    EXPECT_FLOAT_EQ(bar.Rect().sizeDelta.x, c.percentage * 0.01f * gm.m_defaultBarSizeDeltaX);
  }
}

TEST_F(HeroBarAndLogViewTest, ADeadHerosBarsAreGreyAndKeepTheirAlert) {
  // At 10 a living hero's bar would be red; death replaces only that colour, while the alert and
  // the label still follow the value.
  game.Hero().Alive = false;
  gm.SetHeroHappiness(10);
  EXPECT_EQ(gm.HeroHappinessBarGraph->GetComponent<Image>()->GetColor(), gm.m_ColorBarGrey);
  EXPECT_EQ(gm.HeroHappinessAlertIcon->GetComponent<Image>()->GetColor().a, 1.0f);
  EXPECT_EQ(gm.HeroHappinessBarGraph->FindByName("OuterPercent")->GetComponent<TextLabel>()->Text(), "10%");
}

TEST_F(HeroBarAndLogViewTest, LogLinesOfEachKindAndWhatTheyRecord) {
  using Kind = GameManager::HeroLogEventType;
  gm.AppendToLog(Kind::AgeLog, "ignored");
  gm.AppendToLog(Kind::AgeLogWithOne, "");
  gm.AppendToLog(Kind::EventLog, "  I was born.  ");
  gm.AppendToLog(Kind::BlankLog, "");
  // A kind outside the known ones adds neither a displayed line nor a history entry.
  gm.AppendToLog(static_cast<Kind>(9), "nothing");
  gm.AppendAgeLogExactYear(1);
  EXPECT_EQ(game.DisplayedLogLines(),
            (std::vector<std::string>{"Age: 4 years", "Age: 5 years", "I was born.", "", "Age: 1 year"}));
  // The history keeps bare ages, and AgeLogWithOne records the hero's real age, 4, although it
  // displays 5. The exact-year line is displayed without being recorded.
  EXPECT_EQ(game.LogHistory(), (std::vector<std::string>{"4", "4", "I was born.", ""}));
  game.Hero().Age = 0;
  gm.AppendToLog(Kind::AgeLogWithOne, "");
  EXPECT_EQ(game.DisplayedLogLines().back(), "Age: 1 year");
  EXPECT_EQ(game.LogHistory().back(), "0");
}

TEST_F(HeroBarAndLogViewTest, NewLinesGlideIntoViewExceptWhileTheLogIsRestored) {
  using Kind = GameManager::HeroLogEventType;
  // Enough lines to give the log a distance to scroll; position 1 is the top and 0 the newest
  // line.
  for (int i = 0; i < 60; ++i) gm.AppendToLog(Kind::EventLog, "A line of the life log number " + std::to_string(i));
  game.AdvanceSeconds(0.1);
  EXPECT_GT(gm.LogScroll->NormalizedVerticalPosition(), 0.0f);
  game.AdvanceSeconds(0.15);
  EXPECT_FLOAT_EQ(gm.LogScroll->NormalizedVerticalPosition(), 0.0f);

  // Moved away from the bottom first, so that the jump to 0 during a restore is visible without
  // any time passing.
  gm.LogScroll->SetNormalizedVerticalPosition(1);
  gm.IsRestoringLog = true;
  gm.AppendToLog(Kind::EventLog, "restored");
  EXPECT_FLOAT_EQ(gm.LogScroll->NormalizedVerticalPosition(), 0.0f);
}

}  // namespace
}  // namespace kestrum::test

namespace kestrum::test {
namespace {

TEST(BareControllerTest, ItRecordsLogLinesAndRefusesScreenServices) {
  GameManager bare;
  // The shared pointer refers to a local object here, so it has to be cleared before the test
  // returns. The checks in between are EXPECT ones, which carry on after a failure and let that
  // last line run.
  GameManager::Inst = &bare;
  bare._currentLife_ = std::make_shared<PalimorLife>();
  bare._currentLife_->LifeLog->Log("I was born.");
  bare.AppendAgeLogExactYear(3);
  EXPECT_EQ(bare._currentLife_->LifeLog->EntireLogHistory, LifeLogHistory{"I was born."});
  EXPECT_FALSE(bare.HasScreen());
  EXPECT_EQ(bare.InstantiateScenarioObject(), nullptr);
  EXPECT_EQ(GameManager::Semaphore::Misc1(), 10);
  EXPECT_THROW(bare.GetRuntime(), std::logic_error);
  GameManager::Inst = nullptr;
}

}  // namespace
}  // namespace kestrum::test
