// Street encounters: a stranger who may be in need, a prostitute and an animal; what each dialog
// says for a few draws, and where each answer leads: a gift, an argument or a fight, a disease or a
// sentence, an animal's attack, rabies or death.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/PalimorDataAnimal.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorReference.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "scenarios/crime/PalimorScenarioEncounterAnimal.h"
#include "scenarios/crime/PalimorScenarioEncounterPerson.h"
#include "scenarios/crime/PalimorScenarioEncounterProstitute.h"
#include "tests/scenarios/CatalogueWithOnlyTheFlu.h"
#include "tests/scenarios/CrimeTestSupport.h"
#include "tests/scenarios/LoveFixtures.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Plays street encounters from the opening dialog to their last consequence, with the random draws
// scripted so that the test picks the outcome. The script comes first, then an encounter is
// opened, a button chosen and the game settled, and only then are the dialog, log, attributes,
// bank balance, obituary sentences and queued scenarios compared. The fixture's game and life
// carry over between the cases of a loop, so those loops put back what they compare and close
// leftover dialogs; the test of an attack's harm starts a new game per case instead. Animals are
// built here with known scores: danger sets the harm, aggression the chase, skittishness the
// chance of a rescue, and the rabid score the infection.
std::shared_ptr<PalimorDataAnimal> Animal(const std::string& name, int danger, int aggression,
                                          int skittishness, int rabid) {
  auto animal = std::make_shared<PalimorDataAnimal>();
  animal->Animal = name;
  animal->DangerScore = danger;
  animal->AggressionScore = aggression;
  animal->SkittishnessScore = skittishness;
  animal->RabidScore = rabid;
  animal->AttackString = "mauled";
  return animal;
}

// Adds two shortcuts to the crime fixture, both working on its shared game. Each opens an
// encounter, answers it by the button's label and settles, so on return the screen shows what the
// answer led to and no longer the question.
class StreetEncountersTest : public CrimeScenarioTest {
 protected:
  // The script of draws has to be in place before this is called, because the opening text and the
  // button labels already depend on it: with another gender drawn, a choice such as "Argue with
  // him" would not be among the buttons.
  template <typename Encounter>
  std::shared_ptr<Encounter> OpenAndChoose(const std::string& choice) {
    auto encounter = std::make_shared<Encounter>();
    game.Open(encounter);
    game.Choose(choice);
    game.Settle();
    return encounter;
  }
  // The animal met is the test's own, whatever the dialog drew.
  void MeetAndChoose(const std::shared_ptr<PalimorDataAnimal>& animal, const std::string& choice) {
    auto encounter = std::make_shared<PalimorScenarioEncounterAnimal>();
    game.Open(encounter);
    // The swap has to fall between the opening and the choice. The answer reads the scores and the
    // name from this field, so an animal set after the choice would come too late. The cases built
    // on this therefore check the outcome and not the opening text.
    encounter->_animal = animal;
    game.Choose(choice);
    game.Settle();
  }
};

TEST_F(StreetEncountersTest, AStrangerInNeedOrNotAndTheChoicesForEach) {
  DrawsByRange draws;  // in need: a beggar, looking miserable
  game.Open(std::make_shared<PalimorScenarioEncounterPerson>());
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Encounter");
  EXPECT_EQ(view.header, "Beggar");
  EXPECT_EQ(view.body,
            "While out running errands, you encounter a beggar looking miserable.\n\nWhat will you do?");
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Give him some money", "Pretend like I don't see him",
                                                    "Argue with him", "Assault him"}));
  // With no dismiss button the player has to pick one of the answers, so looking away is itself a
  // choice with its own log line and effect.
  EXPECT_FALSE(view.dismissButtonShown);
  game.Choose("Pretend like I don't see him");
  game.Settle();
  EXPECT_EQ(LastLog(), "I ignored a beggar who was looking miserable.");
  // Looking away is worth 4 points of discipline: 50 + 4 = 54.
  EXPECT_FLOAT_EQ(Hero().Att_discipline, 54);

  // The second script takes over while the first is still in scope, so the next encounter draws
  // from this one.
  DrawsByRange other;
  other.Answer(0, 2, 1).Answer(0, 4, 1);  // not in need; an exchange of words
  game.Open(std::make_shared<PalimorScenarioEncounterPerson>());
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "Jehovah's Witness");
  EXPECT_EQ(
      view.body,
      "While out running errands, you encounter a Jehovah's witness laughing at you.\n\nWhat will you do?");
  // Someone not in need gets three buttons instead of four: there is nothing to give, and the
  // argument is worded as one the hero starts.
  EXPECT_EQ(view.buttons,
            (std::vector<std::string>{"Ignore him", "Start an argument with him", "Assault him"}));
  game.Choose("Start an argument with him");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "Instigator");
  EXPECT_EQ(game.ReadDialog().body, "You shouted at the Jehovah's witness and he ran away.");
  EXPECT_EQ(LastLog(), "I shouted at a Jehovah's witness who was laughing at me and he ran away.");
  // Starting the argument costs 8 points of karma: 50 - 8 = 42.
  EXPECT_FLOAT_EQ(Hero().Att_karma, 42);
  EXPECT_EQ(life.ObituaryColorArray.back(),
            "Friends say he was sometimes overly righteous and confrontational.");
}

// The gift is drawn before the balance is looked at, and it has to be covered in full. With a gift
// of $5, a balance of exactly 5 is enough and ends at 0, while 4.5 and an overdrawn -10 both lead
// to the refusal and leave the balance alone.
TEST_F(StreetEncountersTest, GivingMoneyNeedsTheMoneyInTheBank) {
  const struct {
    float balance;
    bool gives;
  } cases[] = {{100, true}, {5, true}, {4.5f, false}, {-10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.balance);
    life.Finances->BankBalance = c.balance;
    // The life is shared by the four cases, so the 8 points of karma earned by a gift (50 to 58)
    // would otherwise carry into the next one.
    Hero().Att_happiness = Hero().Att_karma = 50;
    DrawsByRange draws;
    // The amount is one more than the draw, so a draw of 4 gives $5 and a draw of 0 would still
    // give a dollar.
    draws.Answer(0, 20, 4);  // $5
    OpenAndChoose<PalimorScenarioEncounterPerson>("Give him some money");
    const DialogView view = game.ReadDialog();
    if (c.gives) {
      EXPECT_EQ(view.header, "Deep pockets");
      EXPECT_EQ(view.body, "You gave $5 to a beggar.");
      EXPECT_EQ(LastLog(), "I gave $5 to a beggar.");
      EXPECT_FLOAT_EQ(life.Finances->BankBalance, c.balance - 5);
      EXPECT_FLOAT_EQ(Hero().Att_karma, 58);
    } else {
      EXPECT_EQ(view.header, "Who's in need now");
      EXPECT_EQ(view.body, "You don't have any money to give to the beggar.");
      EXPECT_EQ(LastLog(), "I didn't have any money to give to a beggar.");
      EXPECT_FLOAT_EQ(life.Finances->BankBalance, c.balance);
      EXPECT_FLOAT_EQ(Hero().Att_karma, 50);
    }
    // The sentence is added on both paths: the wish to give counts for the obituary even when the
    // bank account is too low.
    EXPECT_EQ(
        life.ObituaryColorArray.back(),
        "One friend described him as someone who would give the shirt off his back to someone in need.");
    CloseDialogs();
  }
}

// Two ways into a fight. An argument that gets out of hand queues an inbound attack behind its own
// message, while an assault opens the fight directly. The message and the log line of the first
// leave out the ending in which the stranger runs away, since he stays and attacks.
TEST_F(StreetEncountersTest, AnArgumentWithAStrangerMayTurnIntoAnAttackAndAnAssaultIsTheHeros) {
  DrawsByRange draws;
  draws.Answer(0, 4, 1, 2);  // after the beggar's gender, the argument turns into an attack, unarmed
  OpenAndChoose<PalimorScenarioEncounterPerson>("Argue with him");
  EXPECT_EQ(game.ReadDialog().body, "You shouted at him.");
  EXPECT_EQ(LastLog(), "I shouted at a beggar who was looking miserable.");
  // The chain lists the open dialog by its header and the waiting scenarios by class name, and it
  // has to be read before the dialogs are closed, while the attack is still waiting.
  EXPECT_EQ(ChainFromOpenDialog(game), (std::vector<std::string>{"Instigator", "PalimorScenarioAttackInbound"}));
  // Closing stops at the attack, which needs an answer. That is why only one header comes back and
  // the attack is the dialog read next.
  EXPECT_EQ(CloseDialogs(), std::vector<std::string>{"Instigator"});
  EXPECT_EQ(game.ReadDialog().body.rfind("The beggar assaulted you!", 0), 0u) << game.ReadDialog().body;
  // Any answer will do here; it clears the attack off the screen so that the second encounter can
  // open.
  game.Choose(1);
  game.Settle();

  const size_t logLines = game.LogHistory().size();
  DrawsByRange assault;
  assault.Answer(0, 5, 1);
  OpenAndChoose<PalimorScenarioEncounterPerson>("Assault him");
  // A search that may match only at position 0 is a test for a prefix. What follows "You " depends
  // on how the assault went, so it is left open.
  EXPECT_EQ(game.ReadDialog().body.rfind("You assaulted a beggar who was looking miserable!\n\nYou ", 0), 0u)
      << game.ReadDialog().body;
  EXPECT_EQ(game.LogHistory().size(), logLines);  // the assault logs itself when it closes
}

TEST_F(StreetEncountersTest, AProstitutesDialogAndTheLookAway) {
  DrawsByRange draws;
  game.Open(std::make_shared<PalimorScenarioEncounterProstitute>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Hooker");
  EXPECT_EQ(
      view.body,
      "While out running errands, you encounter a hooker walking down the street.\n\nWhat will you do?");
  EXPECT_EQ(view.buttons,
            (std::vector<std::string>{"Ignore her", "Solicit her", "Argue with her", "Assault her"}));
  game.Choose("Ignore her");
  game.Settle();
  EXPECT_EQ(LastLog(), "I ignored a hooker who was walking down the street.");

  DrawsByRange male;
  // A 3 from this range makes the prostitute a man, and both the title and the pronoun on the
  // buttons have to follow.
  male.Answer(0, 4, 3);
  game.Open(std::make_shared<PalimorScenarioEncounterProstitute>());
  EXPECT_EQ(game.ReadDialog().header, "Male Prostitute");
  EXPECT_EQ(game.ReadDialog().buttons.front(), "Ignore him");
}

// The disease is drawn first, and the law gets its turn only when that draw misses. The first row
// shows it: both draws are 0 and would hit, yet happiness falls by 30 to 20 and no sentence is
// queued. At 50 the disease misses, so 49 on the law's draw means arrest and a loss of 50, while
// 50 on both is the narrowest escape and earns 4. A partner's quarrel follows the disease in the
// chain.
TEST_F(StreetEncountersTest, SolicitingBringsADiseaseOrTheLawNeverBoth) {
  const struct {
    const char* name;
    int diseaseDraw;  // of 200: below 50 (100 - karma 50) catches one
    int lawDraw;      // of 250: below 50 is caught where it is illegal
    bool legal;
    bool partner;
    std::vector<std::string> chain;
    float happiness;
  } cases[] = {
      {"a disease", 0, 0, false, false, {"Naughty boy", "PalimorScenarioDiseaseContract"}, 20},
      {"a disease the partner finds out about",
       0,
       0,
       false,
       true,
       {"Naughty boy", "PalimorScenarioDiseaseContract", "PalimorScenarioLoverArgues"},
       20},
      {"arrested", 50, 49, false, false, {"Naughty boy", "PalimorScenarioCrimeSentence"}, 0},
      {"not caught", 50, 50, false, false, {"Naughty boy"}, 54},
      {"legal", 50, 0, true, false, {"Naughty boy"}, 54},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A disease left over from the case before would block a new infection, so the second row
    // would catch nothing. Karma is not put back: the rows that draw 50 rely on it not having
    // dropped below 50, since the limit is 100 minus karma.
    Hero().DiseaseArray.clear();
    Hero().Occupation = nullptr;
    Hero().Att_happiness = 50;
    home->Country->Prostitution = c.legal;
    life.Lover = c.partner ? AddLover(life, GENDER::_FEMALE) : nullptr;
    life.NumSexualPartners = 0;
    DrawsByRange draws;
    draws.Answer(0, 200, c.diseaseDraw).Answer(0, 250, c.lawDraw).Answer(0, 101, 73);
    OpenAndChoose<PalimorScenarioEncounterProstitute>("Solicit her");
    EXPECT_EQ(LastLog(), "I solicited a hooker that I met on the street.");
    EXPECT_EQ(life.NumSexualPartners, 1);
    EXPECT_FLOAT_EQ(Hero().Att_happiness, c.happiness);
    // Discipline drops by 16, from 50 to 34, whatever the outcome, unlike happiness.
    EXPECT_FLOAT_EQ(Hero().Att_discipline, 34);
    EXPECT_EQ(Hero().DiseaseArray.size(), c.diseaseDraw < 50 ? 1u : 0u);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.body, "You solicited the hooker.");
    ASSERT_EQ(view.bars.size(), 1u);
    EXPECT_EQ(view.bars[0].label, "Your Enjoyment");
    EXPECT_EQ(ChainFromOpenDialog(game), c.chain);
    EXPECT_EQ(life.ObituaryColorArray.back(), "Friends describe him as someone of questionable morals.");
    CloseDialogs();
    // The next case expects 34 again; without this it would start at 34 and end lower.
    Hero().Att_discipline = 50;
  }
}

// An infection that cannot take hold ends the matter there. The draw of 0 still counts as a hit,
// so the visit does not go on to the law or to the 4 points of an uneventful one, and happiness
// stays at exactly 50.
TEST_F(StreetEncountersTest, ADiseaseAlreadyCaughtOrMissingFromTheCatalogueBringsNothing) {
  {
    DrawsByRange draws;  // the draws that pick the disease, drawn once here
    // With the same scripted draws as the encounter below, this picks the same disease, which
    // makes the later infection a duplicate. The inner scope ends this script so that the
    // encounter starts with a fresh one.
    Hero().ContractDiseaseType(PalimorDataHub::GetRandomSTDDiseaseType());
  }
  ASSERT_EQ(Hero().DiseaseArray.size(), 1u);
  DrawsByRange draws;
  OpenAndChoose<PalimorScenarioEncounterProstitute>("Solicit her");
  EXPECT_EQ(Hero().DiseaseArray.size(), 1u);
  EXPECT_FLOAT_EQ(Hero().Att_happiness, 50);  // neither the disease's cost nor the law's
  EXPECT_EQ(ChainFromOpenDialog(game), std::vector<std::string>{"Naughty boy"});
  CloseDialogs();

  // The old disease has to go, or the second half would pass because of the duplicate and not
  // because of the catalogue.
  Hero().DiseaseArray.clear();
  // While this object lives the catalogue holds no sexually transmitted disease to pick, so the
  // hit has nothing to pass on.
  CatalogueWithOnlyTheFlu catalogue;
  DrawsByRange again;
  OpenAndChoose<PalimorScenarioEncounterProstitute>("Solicit her");
  EXPECT_TRUE(Hero().DiseaseArray.empty());
  EXPECT_EQ(ChainFromOpenDialog(game), std::vector<std::string>{"Naughty boy"});
}

// The same button ends in one of two ways. In an exchange the hooker runs away and nothing
// follows; in an attack that clause is missing from both the message and the log, and an inbound
// attack waits behind the dialog.
TEST_F(StreetEncountersTest, ArguingWithAProstitute) {
  DrawsByRange draws;
  draws.Answer(0, 4, 1, 2);  // title 0; an exchange
  OpenAndChoose<PalimorScenarioEncounterProstitute>("Argue with her");
  EXPECT_EQ(game.ReadDialog().header, "Instigator");
  EXPECT_EQ(game.ReadDialog().body, "You shouted at the hooker and she ran away.");
  EXPECT_EQ(LastLog(), "I shouted at a hooker who was walking down the street and she ran away.");
  EXPECT_EQ(
      life.ObituaryColorArray.back(),
      "Friends describe him as someone who was often disliked for being righteous and confrontational.");
  CloseDialogs();

  DrawsByRange attack;
  attack.Answer(0, 4, 2, 1);  // a title of 2; the hooker attacks
  OpenAndChoose<PalimorScenarioEncounterProstitute>("Argue with her");
  EXPECT_EQ(game.ReadDialog().header, "Tell them how you really feel");
  EXPECT_EQ(game.ReadDialog().body, "You shouted at the hooker.");
  EXPECT_EQ(LastLog(), "I shouted at a hooker who was walking down the street.");
  EXPECT_EQ(ChainFromOpenDialog(game),
            (std::vector<std::string>{"Tell them how you really feel", "PalimorScenarioAttackInbound"}));
}

// The expected texts are built from the catalogue's first animal, the one the default draws pick,
// so the test survives a change in the order or names of the animals.
TEST_F(StreetEncountersTest, AnAnimalsDialog) {
  DrawsByRange draws;
  game.Open(std::make_shared<PalimorScenarioEncounterAnimal>());
  const auto& animals = PalimorDataHub::GetAllAnimals();
  // Taking the front of an empty list is undefined, so the test has to stop here if the catalogue
  // did not load.
  ASSERT_FALSE(animals.empty());
  const PalimorDataAnimal& first = *animals.front();
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, PalimorReference::CapitalizeString(first.Animal));
  EXPECT_EQ(view.body, "While out running errands, you encounter " +
                           PalimorReference::AddIndefiniteArticleToString(first.Animal) +
                           ".\n\nWhat will you do?");
  EXPECT_EQ(view.buttons,
            (std::vector<std::string>{"Run for my life", "Retreat slowly", "Try to rescue it", "Pet it"}));
  EXPECT_EQ(view.iconIndex, PalimorEmojiHub::EmojiForAnimal(first));
}

// The rows sit on both sides of the limits. With the same draw of 0, aggression 3 does not chase a
// runner but 4 does. When retreating, the draw plus one is held against aggression: 5 gives 6,
// which does not beat 6, so the wolf chases, while 6 gives 7 and the hero gets away. A
// skittishness of 4 fails a rescue even on the best draw.
TEST_F(StreetEncountersTest, RunningRetreatingRescuingAndPetting) {
  const struct {
    const char* name;
    std::shared_ptr<PalimorDataAnimal> animal;
    const char* choice;
    int draw;  // the chase, or the success, draw
    const char* line;
    const char* header;  // null: no message
  } cases[] = {
      {"a timid animal never chases", Animal("owl", 1, 3, 1, 0), "Run for my life", 0,
       "I encountered an owl and ran for my life. I evaded it.", nullptr},
      {"an aggressive one may", Animal("bear", 1, 4, 1, 0), "Run for my life", 0,
       "I encountered a bear and ran for my life but it chased me! The bear mauled me!", "Help!"},
      {"retreating from aggression 6 at 6", Animal("wolf", 1, 6, 1, 0), "Retreat slowly", 5,
       "I encountered a wolf and tried to retreat but it chased me! The wolf mauled me!", "Help!"},
      {"retreating from aggression 6 at 7", Animal("wolf", 1, 6, 1, 0), "Retreat slowly", 6,
       "I encountered a wolf but retreated carefully.", nullptr},
      {"a rescue", Animal("owl", 1, 1, 2, 0), "Try to rescue it", 1,
       "I encountered an owl and successfully rescued it.", "Star citizen"},
      {"a dangerous one petted", Animal("tiger", 4, 1, 0, 0), "Pet it", 3,
       "I encountered a tiger and pet it.", "Are you freaking crazy"},
      {"a skittish one always fails", Animal("deer", 1, 1, 4, 0), "Try to rescue it", 0,
       "I encountered a deer and tried unsuccessfully to rescue it.", "Animal magnetism"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Health is refilled so that the maulings in this list do not add up from case to case.
    Hero().Att_health = 100;
    DrawsByRange draws;
    // One number feeds several ranges because running, retreating and rescuing draw from different
    // ones. The range of two takes only 0 or 1, so any draw above 0 is cut down to 1.
    draws.Answer(0, 2, c.draw == 0 ? 0 : 1).Answer(0, 30, c.draw).Answer(0, 20, c.draw).Answer(0, 4, 1);
    MeetAndChoose(c.animal, c.choice);
    EXPECT_EQ(LastLog(), c.line);
    if (c.header) {
      EXPECT_EQ(game.ReadDialog().header, c.header);
    } else {
      EXPECT_FALSE(game.HasOpenDialog());
    }
    CloseDialogs();
  }
  // The rescue is not the last case and later ones add sentences of their own, so the whole list
  // is searched. The last sentence belongs to the failed rescue of the deer, which also earns one.
  EXPECT_NE(std::find(life.ObituaryColorArray.begin(), life.ObituaryColorArray.end(),
                      "A story is told at his funeral of how he once rescued an owl."),
            life.ObituaryColorArray.end());
  EXPECT_EQ(life.ObituaryColorArray.back(),
            "Friends describe him as having a soft spot for animals of all sizes.");
}

// The harm level is minus the danger plus one, so danger 3 gives -4 and leaves 100 - 30 = 70. From
// danger 5 upwards the level is at or beyond the lowest step and the attack kills even from full
// health.
TEST_F(StreetEncountersTest, AnAttacksHarmGoesThroughTheClampAndCanKill) {
  const struct {
    int danger;
    float health;  // before
    bool dies;
    float after;
  } cases[] = {
      {3, 100, false, 70},  // -4: 30 points
      {4, 100, false, 50},  // -5: 50 points
      {5, 100, true, 0},    // -6: 100 points
      {6, 100, true, 0},    // -7, clamped to -6; unclamped it would move nothing
      {9, 100, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.danger);
    // A death ends the life, so the cases cannot share one. The shared helper works on the
    // fixture's game, which is why its steps are repeated here on this one.
    TestGame fresh;
    PalimorLife& freshLife = fresh.NewLife(30, GENDER::_MALE, 0);
    Settle(freshLife);
    fresh.Hero().Att_health = c.health;
    DrawsByRange draws;
    auto encounter = std::make_shared<PalimorScenarioEncounterAnimal>();
    fresh.Open(encounter);
    // Aggression 6 together with the default draw of 0 makes the chase certain, so only danger
    // decides the result.
    encounter->_animal = Animal("bear", c.danger, 6, 1, 0);
    fresh.Choose("Run for my life");
    fresh.Settle();
    EXPECT_FLOAT_EQ(fresh.Hero().Att_health, c.after);
    EXPECT_EQ(!fresh.Hero().Alive, c.dies);
    // When the hero dies, the death dialog is what stands open, not the "Help!" message.
    const DialogView view = fresh.ReadDialog();
    if (c.dies) {
      EXPECT_EQ(view.caption, "Death");
      // The lines below read through this pointer, so a missing death record has to end the test
      // here.
      ASSERT_NE(fresh.Hero().Death, nullptr);
      EXPECT_EQ(fresh.Hero().Death->DeathType, DEATH_TYPE::_ANIMAL);
      EXPECT_EQ(fresh.Hero().Death->AgeAtDeath, 30);
      // Compares the pointers: the record keeps the very animal that was met, not just one of the
      // same name.
      EXPECT_EQ(fresh.Hero().Death->KillerAnimal, encounter->_animal);
    } else {
      EXPECT_EQ(view.header, "Help!");
      EXPECT_EQ(view.body, "The bear mauled you!");
      EXPECT_EQ(freshLife.ObituaryColorArray.back(), "Friends recount the time he was attacked by a bear.");
    }
  }
}

TEST_F(StreetEncountersTest, ABiteMayPassOnRabiesOnce) {
  auto dog = Animal("dog", 1, 6, 1, 12);
  DrawsByRange draws;  // a bite, and 1 is below 12
  MeetAndChoose(dog, "Run for my life");
  ASSERT_EQ(Hero().DiseaseArray.size(), 1u);
  EXPECT_EQ(Hero().DiseaseArray[0]->DiseaseType->Name, "rabies");
  EXPECT_EQ(ChainFromOpenDialog(game), (std::vector<std::string>{"Help!", "PalimorScenarioDiseaseContract"}));
  CloseDialogs();
  // The disease's dialogs ask for an answer and are not cleared by the call above, so the first
  // answer is given until the screen is empty.
  while (game.HasOpenDialog()) {
    game.Choose(1);
    game.Settle();
  }

  Hero().Att_health = 50;
  // The same draws as for the first bite, so the rabies the hero already carries is the only
  // reason nothing is passed on.
  DrawsByRange again;
  MeetAndChoose(dog, "Run for my life");
  EXPECT_EQ(Hero().DiseaseArray.size(), 1u);
  EXPECT_EQ(ChainFromOpenDialog(game), std::vector<std::string>{"Help!"});
  CloseDialogs();

  // Cured first, so that the last bite fails for want of rabies in the catalogue and not because
  // it is a duplicate.
  Hero().DiseaseArray.clear();
  CatalogueWithOnlyTheFlu catalogue;
  Hero().Att_health = 50;
  DrawsByRange missing;
  MeetAndChoose(dog, "Run for my life");
  EXPECT_TRUE(Hero().DiseaseArray.empty());
  EXPECT_EQ(ChainFromOpenDialog(game), std::vector<std::string>{"Help!"});
}

// The encounters are created while the hero is still free and opened after the sentence, as
// happens when they wait behind a dialog that ends in prison. Whether they still fit is therefore
// decided on opening.
TEST_F(StreetEncountersTest, AnEncounterIsSkippedOnceAnEarlierDialogPutTheHeroInPrison) {
  const std::vector<std::shared_ptr<PalimorScenario>> encounters = {
      std::make_shared<PalimorScenarioEncounterPerson>(),
      std::make_shared<PalimorScenarioEncounterProstitute>(),
      std::make_shared<PalimorScenarioEncounterAnimal>()};
  Imprison({CRIME_TYPE::_ASSAULT}, 2);
  for (const auto& encounter : encounters) {
    SCOPED_TRACE(encounter->ClassName());
    // A follower shows that the chain moves on: an encounter that merely failed to open would
    // leave "Rest" unseen.
    encounter->SetNextScenario(std::make_shared<PalimorScenario>("Rest", "The rest of the chain.", nullptr));
    game.Open(encounter);
    EXPECT_EQ(CloseDialogs(), std::vector<std::string>{"Rest"});
    // A skipped encounter must not count as presented.
    EXPECT_EQ(life.PresentedCountForScenario(encounter->ClassName()), 0);
  }
}

}  // namespace
}  // namespace kestrum::test
