// The hero panel after a screen refresh: occupation label, first toolbar button and its picture,
// the occupation picture, the flag, the bank balance, the name and the bars.
#include <gtest/gtest.h>

#include <string>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeInterface.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimFinances.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Sets up a life, refreshes the screen and compares what the hero panel then shows with the state
// of that life. The helpers read the labels and pictures from the game object and not from the
// life, so a test must call Refresh after its changes and before it reads. Refresh works on the
// current life, which is the one started last. The final test asks the emoji hub directly and
// needs no refresh.
class ScreenRefreshTest : public ::testing::Test {
 protected:
  // Gives the hero a fixed name in place of the one from the new life, so the name label can be
  // compared with a known text.
  PalimorLife& Life(int age) {
    PalimorLife& life = game.NewLife(age);
    Settle(life);
    life.Hero->Name = std::make_shared<PalimorSimPersonName>("Ann", "Lee", false);
    return life;
  }

  void Refresh() { game.Life().LifeInterface->RefreshUI(); }
  std::string OccupationLabel() { return game.Game().HeroOccupationLabel->Text(); }
  int ButtonState() { return game.Life().LifeInterface->T1ButtonState; }
  int ButtonPicture() {
    // The button's picture sits on a child object, so it is looked up by name; the occupation
    // picture is held by the game directly.
    SceneObject* icon = game.Game().T1Button->FindByName("ButtonIcon");
    return icon->GetComponent<Image>()->PictureIndex();
  }
  int OccupationPicture() { return game.Game().HeroOccupationEmoji->PictureIndex(); }

  TestGame game;
};

TEST_F(ScreenRefreshTest, WithoutOccupationInfantUpToSchoolAgeThenUnemployedOrRetired) {
  // Ages 6 and 7 are the two sides of the infant limit. Being retired comes from the life's flag,
  // which the last case sets.
  const struct {
    int age;
    bool retired;
    const char* label;
    int state;
    int picture;
  } cases[] = {
      {0, false, "Infant", T1_BUTTON_STATE::_INFANT, 1},
      {6, false, "Infant", T1_BUTTON_STATE::_INFANT, 1},
      {7, false, "Unemployed", T1_BUTTON_STATE::_OCCUPATION, 3},
      {40, false, "Unemployed", T1_BUTTON_STATE::_OCCUPATION, 3},
      {70, true, "Retired", T1_BUTTON_STATE::_OCCUPATION, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.age << (c.retired ? " retired" : ""));
    // A new life for each case keeps the retired flag and the age of one case out of the next.
    PalimorLife& life = Life(c.age);
    life.HasEverRetired = c.retired;
    Refresh();
    EXPECT_EQ(OccupationLabel(), c.label);
    EXPECT_EQ(ButtonState(), c.state);
    EXPECT_EQ(ButtonPicture(), c.picture);
  }
  // The infant and retired pictures are the hero's own person picture.
  Life(3);
  Refresh();
  EXPECT_EQ(OccupationPicture(), PalimorEmojiHub::EmojiForPersonState(true, 0, 3));
  Life(8);
  Refresh();
  EXPECT_EQ(OccupationPicture(), 259);
}

TEST_F(ScreenRefreshTest, OccupationsGiveTheirLabelsStatesAndPictures) {
  PalimorLife& life = Life(30);
  // The same life goes from school to the military to prison without a reset, so each refresh has
  // to replace everything the one before it showed.
  PutInSchool(*life.Hero, SCHOOL_TYPE::_UNDERGRADUATE);
  Refresh();
  EXPECT_EQ(OccupationLabel(), "Student");
  EXPECT_EQ(ButtonState(), T1_BUTTON_STATE::_SCHOOL);
  EXPECT_EQ(ButtonPicture(), 5);
  EXPECT_EQ(OccupationPicture(), 103);

  PalimorSimOccupationMilitary& military = *PutInMilitary(*life.Hero);
  // The label in the military is the rank text itself, not a fixed word as for students and
  // prisoners.
  military.RankString = "Corporal";
  military.MilitaryBranch = 3;
  Refresh();
  EXPECT_EQ(OccupationLabel(), "Corporal");
  EXPECT_EQ(ButtonState(), T1_BUTTON_STATE::_JOB);
  EXPECT_EQ(ButtonPicture(), 2);
  EXPECT_EQ(OccupationPicture(), 67);

  PutInPrison(*life.Hero);
  Refresh();
  EXPECT_EQ(OccupationLabel(), "Prisoner");
  EXPECT_EQ(ButtonState(), T1_BUTTON_STATE::_PRISON);
  EXPECT_EQ(ButtonPicture(), 4);
  EXPECT_EQ(OccupationPicture(), 81);
}

TEST_F(ScreenRefreshTest, DeadHeroIsDeceasedWhateverTheOccupation) {
  PalimorLife& life = Life(50);
  PutInPrison(*life.Hero);
  // The hero is still a prisoner at this point, so the checks below show that being dead is looked
  // at before the occupation.
  life.Hero->Alive = false;
  Refresh();
  EXPECT_EQ(OccupationLabel(), "Deceased");
  EXPECT_EQ(ButtonState(), T1_BUTTON_STATE::_DEATH);
  EXPECT_EQ(ButtonPicture(), 0);
  EXPECT_EQ(OccupationPicture(), 66);
}

TEST_F(ScreenRefreshTest, BalanceIsCutTowardZeroAndNameAndBarsArePushed) {
  // Cents are dropped, not rounded: 1234.90 shows $1,234 and -12.99 shows -$12. The minus sign
  // stands before the dollar sign and disappears when the whole dollars are 0, as for -0.50.
  const struct {
    float balance;
    const char* shown;
  } cases[] = {{-12.99f, "-$12"}, {0.75f, "$0"}, {-0.5f, "$0"}, {1234.9f, "$1,234"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.balance);
    PalimorLife& life = Life(30);
    life.Finances->BankBalance = c.balance;
    // Chosen so that cutting and rounding differ: the bar must show 55%, where rounding would give
    // 56%.
    life.Hero->Att_happiness = 55.9f;
    Refresh();
    EXPECT_EQ(game.Game().HeroBankBalanceLabel->Text(), c.shown);
    EXPECT_EQ(game.Game().HeroNameLabel->Text(), "Ann Lee");
  }
  // Read once after the loop, since every case sets the same happiness.
  SceneObject* bar = game.Game().HeroHappinessBarGraph.Get();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->FindByName("InnerPercent")->GetComponent<TextLabel>()->Text(), "55%");
}

TEST_F(ScreenRefreshTest, FlagOfTheResidenceCountry) {
  PalimorLife& life = Life(30);
  life.Hero->PlaceOfResidence->Country->Code = "gb";
  Refresh();
  const int gb = game.Game().HeroNationalityEmoji->PictureIndex();
  EXPECT_EQ(gb, PalimorEmojiHub::EmojiForCountryCode("gb"));
  // Without this check the fallback test below would prove nothing, as "gb" itself could have been
  // given the default flag.
  EXPECT_NE(gb, PalimorEmojiHub::kCountryDefault);
  life.Hero->PlaceOfResidence->Country->Code = "zz";
  Refresh();
  EXPECT_EQ(game.Game().HeroNationalityEmoji->PictureIndex(), PalimorEmojiHub::kCountryDefault);
}

TEST_F(ScreenRefreshTest, InfantAndRetiredLabelsTakeTheCurrentHerosPicture) {
  // Has to run before a life is started, because the label's picture depends on the current hero.
  EXPECT_EQ(PalimorEmojiHub::EmojiForOccupationString("Retired"), 0);  // no life yet
  PalimorLife& life = Life(70);
  life.Hero->Gender = GENDER::_FEMALE;
  EXPECT_EQ(PalimorEmojiHub::EmojiForOccupationString("Retired"), 197);
  // The hero's own age and gender decide the picture, not the label, so "Infant" gives a woman of
  // 70 the same picture as "Retired".
  EXPECT_EQ(PalimorEmojiHub::EmojiForOccupationString("Infant"), 197);
  EXPECT_EQ(PalimorEmojiHub::EmojiForOccupationString("Prisoner"), 81);
  // Labels are matched with their exact case, and one that is not recognised gives 0.
  EXPECT_EQ(PalimorEmojiHub::EmojiForOccupationString("prisoner"), 0);
}

}  // namespace
}  // namespace kestrum::test
