// The pregnancy news by who is pregnant and by whom, keeping or ending it and the partner who
// overrules; the birth with its typed name and the other parent the pregnancy recorded; and the
// adoption office with its tests of age, record, work and children.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimGenericPerson.h"
#include "platform/ui/Key.h"
#include "scenarios/family/PalimorScenarioChildAdopt.h"
#include "scenarios/family/PalimorScenarioChildBirth.h"
#include "scenarios/family/PalimorScenarioPregnancy.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestGameScenarios.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Plays pregnancies, births and adoptions through the real dialogs of a TestGame and checks the
// text shown, the log and the numbers left on the people. A test calls Life for a fresh hero, then
// Partner or a direct assignment to set who is pregnant and by whom, and opens a scenario on the
// shared game. It then answers the dialog and settles the game before it reads the log, the
// children and the follow-up card. Where an outcome depends on chance, a DrawsByRange object has
// to be alive before the scenario opens. Life comes first because Partner reads the current life
// and hero from the game.
class FamilyGrowsTest : public ::testing::Test {
 protected:
  // Tables call this once per case, so one test body may go through several lives on the same
  // game. The returned reference belongs to the newest life; a reference kept from an earlier case
  // should not be used after the next call.
  PalimorLife& Life(int heroGender, int heroAge = 30) {
    PalimorLife& life = game.NewLife(heroAge, heroGender, 0);
    Settle(life);
    // The game holds its own pointer to the past. It is set again for each new life, so that a
    // later case in a table does not work on the past of the life before it.
    game.Game()._past_ = life.Past;
    PalimorSimHero& hero = *life.Hero;
    hero.Name = std::make_shared<PalimorSimPersonName>("Kim", "Ash", false);
    // Starting at 50 leaves room both ways, so expected values read as changes from the middle: 58
    // is a gain of 8, 34 a loss of 16. Results of 0 and 100 sit at the ends of the scale.
    hero.Att_happiness = 50;
    hero.Att_karma = 50;
    // Two names per list make the offered name follow from a single draw: 0 picks the first and 1
    // the second. The birth tests rely on this order for "Eve" and "Leo", so reordering or
    // extending the lists changes what they expect.
    hero.PlaceOfBirth->Country->FemaleNames = {"Ada", "Eve"};
    hero.PlaceOfBirth->Country->MaleNames = {"Leo", "Max"};
    return life;
  }

  // The relationship starts at a strength of 50, which the later checks count from: 34 after a
  // loss of 16, 80 after a gain of 30. The default craziness of 0 keeps the partner from
  // overruling the hero, so tests that don't set it need no fixed draw for that. The surname Vale
  // differs from the hero's Ash, which shows whose name a baby takes.
  std::shared_ptr<PalimorSimLover> Partner(int gender, const std::string& firstName,
                                           int status = LOVER_RELATIONSHIP_STATUS::_DATING,
                                           float craziness = 0) {
    auto partner = AddLover(game.Life(), gender, status, 50, craziness);
    partner->Name = std::make_shared<PalimorSimPersonName>(firstName, "Vale", false);
    partner->PlaceOfResidence = game.Hero().PlaceOfResidence;
    return partner;
  }

  // The person is built but not attached to the life; the caller decides which record holds him.
  std::shared_ptr<PalimorSimGenericPerson> Stranger(const std::string& first, const std::string& last) {
    auto person = std::make_shared<PalimorSimGenericPerson>(false, false);
    person->Gender = GENDER::_MALE;
    person->Name = std::make_shared<PalimorSimPersonName>(first, last, false);
    return person;
  }

  // The input's text replaced the way a player does it: delete what is there, type the new text.
  void TypeName(const std::string& text) {
    game.TypeIntoInput(0, "");
    // Twenty presses are far more than the three-letter names on offer need. The surplus presses
    // meet an empty field and change nothing, but a default text longer than twenty letters would
    // not be fully removed.
    for (int i = 0; i < 20; ++i)
      game.Harness().GetRuntime().GetEvents().KeyPress(Key::Backspace);
    game.Harness().GetRuntime().GetEvents().TextInput(text);
  }

  TestGame game;
};

// --- the pregnancy -------------------------------------------------------------------------------

TEST_F(FamilyGrowsTest, TheNewsAndTheLogByWhoIsPregnantAndByWhom) {
  // Happiness is listed twice because it changes at two moments. The news itself may lower it, and
  // keeping the baby may raise it: by a husband it goes 50, 50, 66, while by a fling with a
  // boyfriend it falls to 34 on opening and stays there. The partner is called Tom even when a
  // woman, so "girlfriend" and "boyfriend" in the texts come from the gender field.
  const struct {
    const char* what;
    int heroGender;
    int heroPregnant;
    int partnerGender;  // -1: no partner
    int partnerStatus;
    int partnerPregnant;
    const char* news;
    float happinessShown;
    const char* keepLine;
    float happinessKept;
  } cases[] = {
      {"hero by the boyfriend", GENDER::_FEMALE, 1, GENDER::_MALE, 1, 0, "You are pregnant!", 50,
       "I'm pregnant with Tom's baby! I'm keeping it!", 58},
      {"hero by the husband", GENDER::_FEMALE, 1, GENDER::_MALE, 3, 0, "You are pregnant!", 50,
       "I'm pregnant with Tom's baby! I'm keeping it!", 66},
      {"hero by a fling, boyfriend current", GENDER::_FEMALE, 2, GENDER::_MALE, 1, 0,
       "You are pregnant but your boyfriend, Tom, is not the father!", 34,
       "I'm pregnant but Tom is not the father! I'm keeping it!", 34},
      {"hero by a fling, single", GENDER::_FEMALE, 2, -1, 0, 0, "You are pregnant!", 42,
       "I'm pregnant! I'm keeping it!", 42},
      // The partner has gone since: the texts need no partner.
      {"hero by the relationship, single", GENDER::_FEMALE, 1, -1, 0, 0, "You are pregnant!", 50,
       "I'm pregnant! I'm keeping it!", 58},
      {"partner by the hero", GENDER::_MALE, 0, GENDER::_FEMALE, 1, 1,
       "Your girlfriend, Tom, is pregnant with your baby!", 50,
       "Tom is pregnant with my baby! We're keeping it!", 58},
      {"partner by a fling", GENDER::_MALE, 0, GENDER::_FEMALE, 1, 2,
       "Your girlfriend, Tom, is pregnant with someone else's baby!", 0,
       "Tom is pregnant with someone else's baby! We're keeping it!", 0},
      {"partner by the threesome", GENDER::_MALE, 0, GENDER::_FEMALE, 1, 3,
       "Your girlfriend, Tom, is pregnant with Max Lee's baby!", 0,
       "Tom is pregnant with Max Lee's baby! We're keeping it!", 0},
      {"partner of a woman by a fling", GENDER::_FEMALE, 0, GENDER::_FEMALE, 1, 2,
       "Your girlfriend, Tom, is pregnant with someone else's baby!", 0, "Tom is pregnant! We're keeping it!",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PalimorLife& life = Life(c.heroGender);
    life.Hero->Pregnant = c.heroPregnant;
    // The threesome person is present in every case, although just the case with partnerPregnant 3
    // expects "Max Lee" in the text. The other rows thereby show that having him on record does
    // not change their news.
    life.LastThreesomePerson = Stranger("Max", "Lee");
    // A negative gender stands for no partner, so the lover is not created at all and the hero
    // stays single. The pregnancy is set before the scenario opens, since the news is worked out
    // from it.
    if (c.partnerGender >= 0) Partner(c.partnerGender, "Tom", c.partnerStatus)->Pregnant = c.partnerPregnant;
    game.Open(std::make_shared<PalimorScenarioPregnancy>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Pregnancy");
    EXPECT_EQ(view.header, "Pregnant");
    EXPECT_EQ(view.body, std::string(c.news) + "\n\nWhat will you do?");
    EXPECT_EQ(view.buttons, (std::vector<std::string>{"Keep the baby", "Get an abortion"}));
    // The dialog has no way out except its two answers, so a pregnancy cannot be left undecided by
    // closing it.
    EXPECT_FALSE(view.dismissButtonShown);
    // Read while the dialog is still open, to separate the effect of the news from that of the
    // answer below.
    EXPECT_EQ(life.Hero->Att_happiness, c.happinessShown);
    game.Choose("Keep the baby");
    game.Settle();
    EXPECT_EQ(game.LogHistory().back(), c.keepLine);
    EXPECT_EQ(life.Hero->Att_happiness, c.happinessKept);
    // No second card follows a kept baby here. With a craziness of 0 no partner overrules, which
    // is why this test can do without fixed draws.
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_EQ(life.NumAbortions, 0);
  }
}

// The four rows cross the two answers with the two possible pregnant people. An unwanted abortion
// costs 16 of happiness and 16 of strength (50 to 34 each), while being made to keep the baby
// costs 8 of happiness and 30 of strength (50 to 42 and 50 to 20).
TEST_F(FamilyGrowsTest, AnUnmarriedErraticPartnerMayOverruleEitherAnswer) {
  const struct {
    const char* button;
    bool partnerPregnant;
    const char* line;
    const char* body;
    bool stillPregnant;
    float happiness, strength;
  } cases[] = {
      {"Keep the baby", true,
       "Ann is pregnant with my baby! I wanted to keep the baby but Ann got an abortion anyway!",
       "Your girlfriend, Ann, got an abortion anyway!", false, 34, 34},
      {"Keep the baby", false, "I'm pregnant with Ann's baby! Ann forced me to get an abortion!",
       "Your boyfriend, Ann, forced you to get an abortion!", false, 34, 34},
      {"Get an abortion", false,
       "I'm pregnant with Ann's baby! I wanted to get an abortion but Ann is forcing me to keep the baby!",
       "Your boyfriend, Ann, is forcing you to keep the baby!", true, 42, 20},
      {"Get an abortion", true,
       "Ann is pregnant with my baby! I wanted Ann to get an abortion but she refused!",
       "Your girlfriend, Ann, refused to get an abortion!", true, 42, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    DrawsByRange draws;
    // 2 is the highest draw that still overrules, so the test sits on the edge of the chance.
    draws.Always(0, 10, 2);  // 3 in 10 overrule: 0, 1 or 2
    PalimorLife& life = Life(c.partnerPregnant ? GENDER::_MALE : GENDER::_FEMALE);
    // 81 is just above the 80 that the next test shows to be too little, and dating rather than
    // married is the other condition for overruling.
    auto partner = Partner(c.partnerPregnant ? GENDER::_FEMALE : GENDER::_MALE, "Ann",
                           LOVER_RELATIONSHIP_STATUS::_DATING, 81);
    // The two arms are a lover and a hero, which have no common type of their own, so one is cast
    // to the shared base and the other converts to it. Binding a reference rather than copying
    // lets the check after the dialog see the changed state of the real person.
    PalimorSimPerson& pregnant = c.partnerPregnant ? static_cast<PalimorSimPerson&>(*partner) : *life.Hero;
    pregnant.Pregnant = PREGNANT::_FROM_RELATIONSHIP;
    game.Open(std::make_shared<PalimorScenarioPregnancy>());
    game.Choose(c.button);
    game.Settle();
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, "Overruled");
    EXPECT_EQ(card.body, c.body);
    EXPECT_EQ(game.LogHistory().back(), c.line);
    EXPECT_EQ(pregnant.Pregnant != PREGNANT::_NO, c.stillPregnant);
    // The count follows what happened and not what the hero chose: "Keep the baby" ends with one
    // abortion, and an overruled "Get an abortion" with none.
    EXPECT_EQ(life.NumAbortions, c.stillPregnant ? 0 : 1);
    EXPECT_EQ(life.Hero->Att_happiness, c.happiness);
    EXPECT_EQ(partner->RelationshipStrength, c.strength);
  }
}

// One condition is broken at a time. The wife has the highest craziness, 100, so marriage alone
// must protect the choice; the girlfriend is unmarried at exactly 80, so the limit itself must not
// count as erratic.
TEST_F(FamilyGrowsTest, AMarriedPartnerOrOneOfCraziness80NeverOverrules) {
  for (const auto& [status, craziness] : {std::pair{LOVER_RELATIONSHIP_STATUS::_MARRIED, 100.0f},
                                          std::pair{LOVER_RELATIONSHIP_STATUS::_DATING, 80.0f}}) {
    SCOPED_TRACE(craziness);
    DrawsByRange draws;  // every overrule draw would pass, and the abortion title is "Family planner"
    PalimorLife& life = Life(GENDER::_MALE);
    auto partner = Partner(GENDER::_FEMALE, "Ann", status, craziness);
    partner->Pregnant = PREGNANT::_FROM_RELATIONSHIP;
    game.Open(std::make_shared<PalimorScenarioPregnancy>());
    game.Choose("Get an abortion");
    game.Settle();
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, "Family planner");
    // The phrase is built from the partner because one case has a wife and the other a girlfriend;
    // the rest of the sentence is the same.
    EXPECT_EQ(card.body, "You made your " + ScenarioKit::PartnerPhrase(*partner) + ", get an abortion!");
    EXPECT_EQ(game.LogHistory().back(), "Ann is pregnant with my baby! I made her get an abortion!");
    EXPECT_EQ(partner->Pregnant, PREGNANT::_NO);
    EXPECT_EQ(life.NumAbortions, 1);
    // Strength, happiness and karma each lose 8 from their 50. That is milder for the relationship
    // than the overruled cases, which cost it 16 or 30.
    EXPECT_EQ(partner->RelationshipStrength, 42);
    EXPECT_EQ(life.Hero->Att_happiness, 42);
    EXPECT_EQ(life.Hero->Att_karma, 42);
  }
  // The last case has no partner, so nobody could overrule and no draw needs fixing for that. The
  // draws of the loop have gone out of scope, and as the card's title is drawn, the body is
  // checked and the header is not.
  PalimorLife& life = Life(GENDER::_FEMALE);
  life.Hero->Pregnant = PREGNANT::_FROM_FLING;
  game.Open(std::make_shared<PalimorScenarioPregnancy>());
  game.Choose("Get an abortion");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().body, "You got an abortion!");
  EXPECT_EQ(game.LogHistory().back(), "I'm pregnant! I aborted it!");
  EXPECT_EQ(life.Hero->Pregnant, PREGNANT::_NO);
}

// Guards the moment of the decision: whether a queued scenario applies has to be asked when its
// turn comes, not when it was queued. Here the wife is pregnant when the chain is built and is no
// longer the partner when the news would be shown.
TEST_F(FamilyGrowsTest, APregnancyOrBirthAfterThePartnerLeftEarlierInTheChainIsPassedOver) {
  for (const bool birth : {false, true}) {
    SCOPED_TRACE(birth ? "birth" : "pregnancy");
    PalimorLife& life = Life(GENDER::_MALE);
    Partner(GENDER::_FEMALE, "Ann", LOVER_RELATIONSHIP_STATUS::_MARRIED)->Pregnant =
        PREGNANT::_FROM_RELATIONSHIP;
    auto journal = std::make_shared<Journal>();
    // An earlier dialog of the year ends the marriage (a deportation at release does).
    auto before = MakeChoices("Deportation", 1, journal);
    // The divorce happens inside the answer to the first dialog, so it falls between the queuing
    // of the news and its turn.
    before->on_choice = [](RecordingScenario& self, int) { ScenarioKit::EndRelationship(self); };
    // Pointers to two different scenario classes cannot be the arms of one conditional, so the
    // first is turned into a pointer to the base and the second follows.
    std::shared_ptr<PalimorScenario> news =
        birth ? std::shared_ptr<PalimorScenario>(std::make_shared<PalimorScenarioChildBirth>())
              : std::make_shared<PalimorScenarioPregnancy>();
    // Without this check the test could pass for the wrong reason, with news that never applied in
    // the first place.
    EXPECT_TRUE(news->ScenarioStillApplies());
    before->SetNextScenario(news);
    game.Open(before);
    game.ChooseAndSettle(1);
    // The settlement shows; the pregnant former wife is no longer the hero's partner.
    EXPECT_EQ(game.ReadDialog().header, "Divorce Settlement");
    EXPECT_FALSE(news->ScenarioStillApplies());
    // Answers the settlement, after which the chain reaches the news and passes over it. No dialog
    // is left open.
    game.ChooseAndSettle(1);
    EXPECT_FALSE(game.HasOpenDialog());
    // A scenario that is passed over is not counted as presented. Code that limits how often
    // something is shown must not see it as used up.
    EXPECT_EQ(life.PresentedCountForScenario(news->ClassName()), 0);
    EXPECT_TRUE(life.ChildArray.empty());
  }
}

// --- the birth -----------------------------------------------------------------------------------

TEST_F(FamilyGrowsTest, AMothersBabyIsNamedAsTypedAndJoinsTheFamily) {
  DrawsByRange draws;
  // The same range of two serves both the sex and the choice from two names, so one fixed answer
  // of 1 gives a girl and the second girl's name.
  draws.Always(0, 2, 1);  // a girl, offered "Eve"
  PalimorLife& life = Life(GENDER::_FEMALE);
  auto boyfriend = Partner(GENDER::_MALE, "Tom");
  life.Hero->Pregnant = PREGNANT::_FROM_RELATIONSHIP;
  game.Open(std::make_shared<PalimorScenarioChildBirth>());
  // The pregnancy ends as soon as the birth opens, before the name is chosen, while the child
  // joins the family at "Select name".
  EXPECT_EQ(life.Hero->Pregnant, PREGNANT::_NO);
  EXPECT_TRUE(life.ChildArray.empty());  // only a name makes it family
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Baby");
  EXPECT_EQ(view.header, "Daughter");
  EXPECT_EQ(view.body, "You just had a baby daughter!\n\nWhat will you name her?");
  ASSERT_EQ(view.inputs.size(), 1u);
  EXPECT_EQ(view.inputs[0].title, "Name");
  EXPECT_EQ(view.inputs[0].text, "Eve");
  EXPECT_EQ(view.buttons, std::vector<std::string>{"Select name"});
  EXPECT_FALSE(view.dismissButtonShown);

  // The spaces around the name check that it is trimmed: the full name below is "Zoe Vale" with
  // single spacing.
  TypeName("  Zoe ");
  game.Choose("Select name");
  game.Settle();
  ASSERT_EQ(life.ChildArray.size(), 1u);
  const auto baby = life.ChildArray[0];
  // The child takes the father's surname, Vale, even though the hero is the mother and is called
  // Ash.
  EXPECT_EQ(ScenarioKit::FullName(*baby), "Zoe Vale");
  EXPECT_EQ(baby->ChildType, CHILD_TYPE::_NATURAL);
  EXPECT_EQ(game.LogHistory().back(), "I am the mother of a baby girl named Zoe Vale.");
  // Happiness goes from 50 to the top of the scale, and the relationship gains 30, from 50 to 80.
  EXPECT_EQ(life.Hero->Att_happiness, 100);
  EXPECT_EQ(boyfriend->RelationshipStrength, 80);
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "Zoe Vale");
  EXPECT_EQ(view.body, "You are the proud mother of a baby girl named Zoe Vale.");
  std::vector<std::string> bars;
  for (const DialogBar& bar : view.bars)
    bars.push_back(bar.label);
  // A newborn's card has two bars, unlike the card of the five-year-old up for adoption, which has
  // four.
  EXPECT_EQ(bars, (std::vector<std::string>{"Smarts", "Looks"}));
}

// The counterpart of the mother's test: the baby is born to the hero's wife, so the text speaks of
// her, the log says "father" and the surname is the hero's Ash. The unset draws give 0, hence a
// boy and the first name of the list.
TEST_F(FamilyGrowsTest, AFathersBabyAndANameLeftEmpty) {
  DrawsByRange draws;  // a boy, offered "Leo"
  PalimorLife& life = Life(GENDER::_MALE);
  Partner(GENDER::_FEMALE, "Ann", LOVER_RELATIONSHIP_STATUS::_MARRIED)->Pregnant =
      PREGNANT::_FROM_RELATIONSHIP;
  game.Open(std::make_shared<PalimorScenarioChildBirth>());
  EXPECT_EQ(game.ReadDialog().body, "Your wife, Ann, just had a baby son!\n\nWhat will you name him?");
  // Spaces alone count as no name once trimmed. The birth then falls back on the name it offered,
  // so the baby cannot end up without a first name.
  TypeName("   ");
  game.Choose("Select name");
  game.Settle();
  ASSERT_EQ(life.ChildArray.size(), 1u);
  EXPECT_EQ(ScenarioKit::FullName(*life.ChildArray[0]), "Leo Ash");
  EXPECT_EQ(game.LogHistory().back(), "I am the father of a baby boy named Leo Ash.");
}

// The hero did not father the child but is the partner of its mother, so it still joins
// ChildArray, marked as adopted. No draws are fixed here: sex and name vary between runs, and the
// checks avoid both.
TEST_F(FamilyGrowsTest, APartnersBabyBySomeoneElseIsAdoptedByTheHero) {
  PalimorLife& life = Life(GENDER::_MALE);
  Partner(GENDER::_FEMALE, "Ann")->Pregnant = PREGNANT::_FROM_FLING;
  game.Open(std::make_shared<PalimorScenarioChildBirth>());
  game.Choose("Select name");
  game.Settle();
  ASSERT_EQ(life.ChildArray.size(), 1u);
  EXPECT_EQ(life.ChildArray[0]->ChildType, CHILD_TYPE::_ADOPTED);
  // The recorded father must be somebody other than the hero, as the adopted type alone would not
  // show that.
  EXPECT_NE(life.ChildArray[0]->FatherNameString, "Kim Ash");
  EXPECT_EQ(life.Lover->Pregnant, PREGNANT::_NO);
}

// Covers the ways in which no father can be found: nobody recorded for the fling, a current
// partner who is a woman, and no partner at all. The birth then shows nothing, yet it must still
// clear the pregnancy and hand over to the next scenario.
TEST_F(FamilyGrowsTest, ABirthWithoutAFatherEndsThePregnancyWithNoBabyAndTheChainGoesOn) {
  const struct {
    const char* what;
    std::function<void(PalimorLife&)> setUp;
  } cases[] = {
      {"a fling with nobody recorded",
       [](PalimorLife& life) { life.Hero->Pregnant = PREGNANT::_FROM_FLING; }},
      {"a girlfriend since the father left",
       [this](PalimorLife& life) {
         life.Hero->Pregnant = PREGNANT::_FROM_RELATIONSHIP;
         Partner(GENDER::_FEMALE, "Ann");
       }},
      {"no partner and no former one",
       [](PalimorLife& life) { life.Hero->Pregnant = PREGNANT::_FROM_RELATIONSHIP; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PalimorLife& life = Life(GENDER::_FEMALE);
    c.setUp(life);
    auto birth = std::make_shared<PalimorScenarioChildBirth>();
    auto after = MakeChoices("After", 1, std::make_shared<Journal>());
    // The follower makes the handover visible. If the birth stopped without passing on, no "After"
    // dialog would appear.
    birth->SetNextScenario(after);
    game.Open(birth);
    EXPECT_EQ(life.Hero->Pregnant, PREGNANT::_NO);
    EXPECT_TRUE(life.ChildArray.empty());
    EXPECT_EQ(life.PresentedCountForScenario(PalimorScenarioChildBirth::kClassName), 0);
    EXPECT_EQ(game.ReadDialog().header, "After");
    // Closes the follower, so that the next case starts its new life without an open dialog.
    game.ChooseAndSettle(1);
  }
}

// The fling's father is looked up at the birth and not stored with the pregnancy, so the record
// must hold still in between. Recording a lover is refused while the hero is pregnant from a
// fling, and is possible again after the birth.
TEST_F(FamilyGrowsTest, ALaterFlingDoesNotReplaceTheFatherOfAPregnancy) {
  DrawsByRange draws;
  PalimorLife& life = Life(GENDER::_FEMALE);
  auto first = std::make_shared<PalimorSimLover>();
  first->Gender = GENDER::_MALE;
  first->Name = std::make_shared<PalimorSimPersonName>("Rex", "Moor", false);
  auto second = std::make_shared<PalimorSimLover>();
  second->Gender = GENDER::_MALE;
  second->Name = std::make_shared<PalimorSimPersonName>("Ian", "Hart", false);

  life.RecordOneNightStandLover(first);
  EXPECT_EQ(life.LastOneNightStandLover, first);
  life.Hero->Pregnant = PREGNANT::_FROM_FLING;
  // The hero meets Ian while carrying Rex's child. Were he recorded, the baby below would be named
  // Leo Hart instead of Leo Moor.
  life.RecordOneNightStandLover(second);
  EXPECT_EQ(life.LastOneNightStandLover, first);

  game.Open(std::make_shared<PalimorScenarioChildBirth>());
  game.Choose("Select name");
  game.Settle();
  ASSERT_EQ(life.ChildArray.size(), 1u);
  EXPECT_EQ(life.ChildArray[0]->FatherNameString, "Rex Moor");
  EXPECT_EQ(ScenarioKit::FullName(*life.ChildArray[0]), "Leo Moor");
  // Not pregnant from a fling any more: the next one is recorded.
  life.RecordOneNightStandLover(second);
  EXPECT_EQ(life.LastOneNightStandLover, second);
}

// --- adoption ------------------------------------------------------------------------------------

TEST_F(FamilyGrowsTest, TheOfficeRejectsWithTheFirstReasonThatApplies) {
  // The rows fix both the limits and the order of the tests. Ages 21 and 45 pass while 20 and 46
  // fail, although those two heroes have jobs. Five children without work give "Finances", so work
  // is tested before children.
  const struct {
    const char* what;
    int age;
    std::function<void(PalimorLife&)> setUp;
    const char* reason;  // "" accepted
  } cases[] = {
      {"21 with a job", 21, [](PalimorLife& l) { GiveJob(*l.Hero); }, ""},
      {"45 in the military", 45, [](PalimorLife& l) { PutInMilitary(*l.Hero); }, ""},
      {"20", 20, [](PalimorLife& l) { GiveJob(*l.Hero); }, "Age"},
      {"46", 46, [](PalimorLife& l) { GiveJob(*l.Hero); }, "Age"},
      {"a record here", 30,
       [](PalimorLife& l) {
         GiveJob(*l.Hero);
         auto term = std::make_shared<PalimorSimOccupationPrisoner>();
         // The crime is placed where the hero lives, because the case is about a record in the
         // place of the application.
         term->CrimeArray.push_back(std::make_shared<PalimorSimCrime>(1, 20, l.Hero->PlaceOfResidence));
         l.Past->PrisonerHistoryArray.push_back(term);
       },
       "Criminal Record"},
      {"four children, dead ones too", 30,
       [](PalimorLife& l) {
         GiveJob(*l.Hero);
         for (int i = 0; i < 4; ++i)
           AddChild(l, 3)->Alive = i > 0;
       },
       ""},
      {"five children", 30,
       [](PalimorLife& l) {
         GiveJob(*l.Hero);
         for (int i = 0; i < 5; ++i)
           AddChild(l, 3);
       },
       "Unspecified"},
      {"a child given away", 30,
       [](PalimorLife& l) {
         GiveJob(*l.Hero);
         // One child given away is enough for a rejection, although the hero has none at home and
         // four in the family are still accepted.
         l.Past->ExChildArray.push_back(std::make_shared<PalimorSimChild>());
       },
       "Unspecified"},
      {"five children and no work", 30,
       [](PalimorLife& l) {
         for (int i = 0; i < 5; ++i)
           AddChild(l, 3);
       },
       "Finances"},
      {"no work", 30, [](PalimorLife&) {}, "Finances"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DrawsByRange draws;  // the candidate is kept
    PalimorLife& life = Life(GENDER::_FEMALE, c.age);
    c.setUp(life);
    // A candidate made by hand keeps the text predictable: age 5, a girl and "Mia Lee" all return
    // in the approval sentence.
    auto candidate = std::make_shared<PalimorSimChild>();
    candidate->Alive = true;
    candidate->Age = 5;
    candidate->Gender = GENDER::_FEMALE;
    candidate->Name = std::make_shared<PalimorSimPersonName>("Mia", "Lee", false);
    game.Open(std::make_shared<PalimorScenarioChildAdopt>(candidate));
    const DialogView view = game.ReadDialog();
    // Approved or rejected, the office can be left without adopting, unlike the pregnancy and the
    // birth, which demand an answer.
    EXPECT_TRUE(view.dismissButtonShown);
    if (std::string(c.reason).empty()) {
      EXPECT_EQ(view.header, "Mia Lee");
      EXPECT_EQ(view.body, "You have been pre-approved to adopt a 5-year old girl named Mia Lee.");
      EXPECT_EQ(view.buttons, std::vector<std::string>{"Adopt her"});
      EXPECT_EQ(view.bars.size(), 4u);
    } else {
      EXPECT_EQ(view.header, "Rejected");
      EXPECT_EQ(view.body, "Your application to adopt a child has been rejected!");
      // The table has a single row even where two reasons hold, as for the hero with five children
      // and no work.
      EXPECT_EQ(view.table, (std::vector<std::pair<std::string, std::string>>{{"Reason", c.reason}}));
      EXPECT_TRUE(view.buttons.empty());
      EXPECT_TRUE(view.bars.empty());
    }
    game.PressDismissButton();
    game.Settle();
  }
}

TEST_F(FamilyGrowsTest, AnAdoptedChildJoinsAndTheCityHasNoOtherThatYear) {
  DrawsByRange draws;
  PalimorLife& life = Life(GENDER::_MALE);
  GiveJob(*life.Hero);
  auto wife = Partner(GENDER::_FEMALE, "Ann", LOVER_RELATIONSHIP_STATUS::_MARRIED);
  // The shipped country names the candidate.
  const auto us = PalimorDataHub::GetCountryForCountryCode("us");
  // Stops the test here if the country data is not found, since the next line reads its cities.
  ASSERT_TRUE(us);
  auto home = std::make_shared<PalimorSimPlace>(us->Cities.front(), us);
  life.Hero->PlaceOfResidence = home;
  // The place keeps its candidate: this call and the one that opens the scenario have to return
  // the same child, as the check of ChildArray compares pointers. Name, age and sex come from real
  // country data, so the expected sentences are built from the candidate.
  const auto candidate = home->GetAdopteeCandidate();
  ASSERT_TRUE(candidate);
  const std::string name = ScenarioKit::FullName(*candidate);
  const std::string age = std::to_string(candidate->Age);
  const std::string kid = ScenarioKit::BoyOrGirl(candidate->Gender);

  game.Open(std::make_shared<PalimorScenarioChildAdopt>(home->GetAdopteeCandidate()));
  game.Choose("Adopt " + ScenarioKit::HimOrHer(candidate->Gender));
  game.Settle();
  EXPECT_EQ(life.ChildArray, std::vector<std::shared_ptr<PalimorSimChild>>{candidate});
  EXPECT_EQ(candidate->ChildType, CHILD_TYPE::_ADOPTED);
  EXPECT_EQ(game.LogHistory().back(), "I adopted a " + age + "-year old " + kid + " named " + name + ".");
  // Happiness rises by 30, from 50 to 80, and the wife's relationship by 16, from 50 to 66.
  EXPECT_EQ(life.Hero->Att_happiness, 80);
  EXPECT_EQ(wife->RelationshipStrength, 66);
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Welcome to the family");
  EXPECT_EQ(view.body, "You adopted " + name + ", a " + age + "-year old " + kid + ".");
  game.TapBeside();
  game.Settle();

  // The same place is asked again without a year passing. Its child has been adopted and no other
  // takes its place, so a plain message replaces the offer.
  game.Open(std::make_shared<PalimorScenarioChildAdopt>(home->GetAdopteeCandidate()));
  view = game.ReadDialog();
  EXPECT_TRUE(view.messageStyle);
  EXPECT_EQ(view.header, "No luck");
  EXPECT_EQ(view.body, "There are no children available to adopt.");
  EXPECT_TRUE(view.buttons.empty());
}

}  // namespace
}  // namespace kestrum::test
