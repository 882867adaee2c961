// The smuggling offer, the found drugs and the witnessed crime: what each dialog says for a few draws,
// and where each answer leads: pay, a sentence, an addiction or an overdose, an argument, a fight or
// an arrest that the rest of the chain still follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataHub.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "platform/ui/TextLabel.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsFindDrugs.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsWitnessCrime.h"
#include "scenarios/dilemmas/PalimorScenarioOpportunitySmuggle.h"
#include "shell/Obituary.h"
#include "tests/scenarios/AnswerEveryDialog.h"
#include "tests/scenarios/AnsweredDilemma.h"
#include "tests/scenarios/CrimeTestSupport.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

std::shared_ptr<PalimorDataDrug> Drug(const std::string& name, int overdoseScore, bool showsInTests = true) {
  auto drug = std::make_shared<PalimorDataDrug>();
  drug->Name = name;
  drug->OverdoseLikelinessScore = overdoseScore;
  drug->AddictivenessScore = 3;
  drug->SusceptibleToDrugTests = showsInTests;
  drug->Illegal = true;
  return drug;
}

class SmugglingFoundDrugsAndWitnessedCrimeTest : public CrimeScenarioTest {
 protected:
  // The drugs found are the test's own, whatever the dialog drew: a duffle bag worth $12,345.
  std::shared_ptr<PalimorScenarioEthicsFindDrugs> FindAndChoose(const std::shared_ptr<PalimorDataDrug>& drug,
                                                                const std::string& choice) {
    auto found = std::make_shared<PalimorScenarioEthicsFindDrugs>();
    game.Open(found);
    found->_drug = drug;
    found->_containerString = "duffle bag";
    found->_narrative = "I found a duffle bag full of " + drug->Name + ".";
    found->_value = 12345;
    game.Choose(choice);
    return found;
  }
  // Out of prison, with $1,000, discipline 50 and no obituary sentence yet.
  void FreeHero(float karma, float happiness) {
    Hero().Occupation = nullptr;
    Hero().Att_karma = karma;
    Hero().Att_discipline = 50;
    Hero().Att_happiness = happiness;
    life.Finances->BankBalance = 1000;
    life.ObituaryColorArray.clear();
  }
  // The hero lives in the catalogue's first country.
  const std::vector<std::shared_ptr<PalimorDataCountry>>& LiveInFirstCountry() {
    const auto& countries = PalimorDataHub::GetAllCountries();
    if (!countries.empty()) home->Country = countries.front();
    return countries;
  }
};

// --- smuggling -------------------------------------------------------------------------------------

TEST_F(SmugglingFoundDrugsAndWitnessedCrimeTest, TheOfferNamesThePayTheMediumAndTheDestination) {
  const auto& countries = LiveInFirstCountry();
  ASSERT_GE(countries.size(), 2u);
  DrawsByRange draws;
  draws.Answer(0, 200, 37);  // $4,700; the first country abroad, a suitcase
  game.Open(std::make_shared<PalimorScenarioOpportunitySmuggle>());
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Travel");
  EXPECT_EQ(view.header, countries[1]->Name);
  EXPECT_EQ(view.body, "An acquaintance has offered you $4,700 to take a suitcase to " +
                           countries[1]->FullName() + ".\n\nWhat will you do?");
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Sure, what could go wrong?", "No, that sounds shady"}));
  EXPECT_FALSE(view.dismissButtonShown);
  game.Choose(2);
  game.Settle();

  // A country that takes the article is named with it in the text, without it in the title.
  const auto kingdom = PalimorDataHub::GetCountryForCountryName("United Kingdom");
  ASSERT_TRUE(kingdom);
  home->Country = PalimorDataHub::GetCountryForCountryName("Canada");
  DrawsByRange other(DrawsByRange::Others::AtTop);  // $20,900, a duffle bag
  int index = 0;
  for (const auto& country : countries)
    if (country != home->Country) {
      if (country == kingdom) break;
      ++index;
    }
  other.Answer(0, static_cast<int>(countries.size()) - 1, index);
  game.Open(std::make_shared<PalimorScenarioOpportunitySmuggle>());
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "United Kingdom");
  EXPECT_EQ(view.body,
            "An acquaintance has offered you $20,900 to take a duffle bag to the United Kingdom.\n\nWhat "
            "will you do?");
}

TEST_F(SmugglingFoundDrugsAndWitnessedCrimeTest, TheDestinationIsNeverTheHerosOwnCountryAndIsAlwaysFound) {
  const auto& countries = LiveInFirstCountry();
  ASSERT_GE(countries.size(), 2u);
  const int foreign = static_cast<int>(countries.size()) - 1;
  for (int answer = 0; answer < foreign; ++answer) {
    SCOPED_TRACE(answer);
    // Every draw at its lowest would pick the hero's own country again and again.
    DrawsByRange draws;
    draws.Always(0, foreign, answer);
    auto offer = std::make_shared<PalimorScenarioOpportunitySmuggle>();
    game.Open(offer);
    ASSERT_TRUE(offer->_destinationCountry);
    EXPECT_NE(offer->_destinationCountry->Name, home->Country->Name);
    EXPECT_EQ(offer->_destinationCountry, countries[static_cast<size_t>(answer) + 1]);
    game.Choose(2);
    game.Settle();
  }
}

TEST_F(SmugglingFoundDrugsAndWitnessedCrimeTest, EachAnswerToTheOfferWithItsImpactsLogAndObituary) {
  const auto& countries = LiveInFirstCountry();
  ASSERT_GE(countries.size(), 2u);
  const std::string destination = countries[1]->FullName();
  const struct {
    const char* name;
    const char* choice;
    float karma;
    int draw;  // of 100: caught when the karma before the choice is below it
    float karmaAfter, disciplineAfter, happinessAfter;
    std::string line;
    Chain chain;
    std::string obituary;
    float bank;
  } cases[] = {
      {"not caught", "Sure, what could go wrong?", 50, 50, 34, 34, 90,
       "I earned $4,700 by taking a suitcase to " + destination + ".", Chain{"Easy money"},
       "Friends say he once got away with smuggling drugs into " + destination + ".", 1000 + 4700},
      {"caught", "Sure, what could go wrong?", 50, 51, 34, 34, 10,
       "I took a suitcase to " + destination + ".", Chain{"PalimorScenarioCrimeSentence"}, "", 1000},
      {"karma 99 is never caught", "Sure, what could go wrong?", 99, 99, 83, 34, 90,
       "I earned $4,700 by taking a suitcase to " + destination + ".", Chain{"Easy money"},
       "Friends say he once got away with smuggling drugs into " + destination + ".", 1000 + 4700},
      {"turned down", "No, that sounds shady", 50, 0, 58, 58, 60,
       "I turned down a chance to take a suitcase to " + destination + " for $4,700.", Chain{}, "", 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreeHero(c.karma, 60);
    DrawsByRange draws;
    draws.Answer(0, 200, 37).Answer(0, 100, c.draw).Answer(0, 4, 2, 1);  // the medium, then the title
    ExpectOutcome(game, OpenAndChoose<PalimorScenarioOpportunitySmuggle>(game, c.choice),
                  {c.karmaAfter, c.disciplineAfter, c.happinessAfter, c.line, c.chain, c.obituary});
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, c.bank);
    game.Settle();
    const Chain& chain = c.chain;
    if (!chain.empty() && chain.front() == "Easy money") {
      EXPECT_EQ(game.ReadDialog().body, "You earned $4,700 by taking the suitcase to " + destination + ".");
    }
    if (!chain.empty() && chain.front() == "PalimorScenarioCrimeSentence") {
      EXPECT_EQ(game.ReadDialog().body.rfind("You have been convicted of drug trafficking", 0), 0u)
          << game.ReadDialog().body;
    }
    CloseDialogs();
  }
}

// --- found drugs -----------------------------------------------------------------------------------

TEST_F(SmugglingFoundDrugsAndWitnessedCrimeTest, TheFoundDrugsDialogNamesTheContainerAndTheDrug) {
  DrawsByRange draws;
  draws.Answer(0, 6, 4).Answer(0, 250000, 1234).Answer(0, 14, 1);  // a grocery cart of cocaine
  auto found = std::make_shared<PalimorScenarioEthicsFindDrugs>();
  game.Open(found);
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Citizen");
  EXPECT_EQ(view.header, "Drugs");
  EXPECT_EQ(view.body,
            "While out running errands, you come across a grocery cart filled with what appears to be "
            "cocaine.\n\nWhat will you do?");
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Turn it in to authorities", "Sell it",
                                                    "Pretend like I didn't see it", "Consume all of it"}));
  EXPECT_FALSE(view.dismissButtonShown);
  EXPECT_EQ(found->_narrative, "I found a grocery cart full of cocaine.");
  EXPECT_FLOAT_EQ(found->_value, 51234);

  // Each container's street value, at the bottom and the top of its spread.
  const struct {
    int draw;
    const char* container;
    float lowest, highest;
  } containers[] = {{0, "duffle bag", 5000, 24999},     {1, "satchel", 5000, 24999},
                    {2, "backpack", 5000, 24999},       {3, "shopping bag", 2500, 14999},
                    {4, "grocery cart", 50000, 299999}, {5, "briefcase", 2500, 14999}};
  for (const auto& c : containers) {
    SCOPED_TRACE(c.container);
    for (const auto others : {DrawsByRange::Others::AtMinimum, DrawsByRange::Others::AtTop}) {
      DrawsByRange values(others);
      values.Always(0, 6, c.draw);
      found->RefreshScenario();
      EXPECT_EQ(found->_containerString, c.container);
      EXPECT_FLOAT_EQ(found->_value, others == DrawsByRange::Others::AtTop ? c.highest : c.lowest);
    }
  }
}

TEST_F(SmugglingFoundDrugsAndWitnessedCrimeTest, EachAnswerToFoundDrugsWithItsImpactsLogAndObituary) {
  const std::string found = "I found a duffle bag full of cocaine.";
  const struct {
    const char* name;
    const char* choice;
    float karma;
    int draw;  // of 1000 for turning in, of 100 for selling
    float karmaAfter, disciplineAfter, happinessAfter;
    std::string line;
    Chain chain;
    std::string obituary;
    float bank;
    std::string body;
  } cases[] = {
      {"turned in", "Turn it in to authorities", 60, 40, 100, 100, 70, found + " I turned it in.",
       Chain{"Model citizen"}, "Friends describe him as someone of strong moral fabric.", 1000,
       "You turned the duffle bag of cocaine into authoritites."},
      {"turned in and arrested", "Turn it in to authorities", 60, 39, 100, 100, 0,
       found + " I tried to turn it into authorities but they arrested me!",
       Chain{"Just my luck", "PalimorScenarioCrimeSentence"},
       "Friends say he harbored a lifelong hatred of law enforcement.", 1000,
       "The authorities arrested you as soon as they saw you carrying a duffle bag full of cocaine!"},
      {"sold", "Sell it", 60, 60, 10, 34, 100, found + " I earned $12,345 by selling it.", Chain{"Come up"},
       "", 1000 + 12345, "You earned $12,345 by selling the duffle bag full of cocaine."},
      {"caught selling", "Sell it", 60, 61, 10, 34, 0, found + " I was caught trying to sell it!",
       Chain{"Busted", "PalimorScenarioCrimeSentence"}, "", 1000,
       "You were caught trying to sell the duffle bag full of cocaine!"},
      {"left alone", "Pretend like I didn't see it", 60, 0, 68, 58, 70, found + " I left it alone.", Chain{},
       "", 1000, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreeHero(c.karma, 70);
    DrawsByRange draws;
    draws.Answer(0, 1000, c.draw).Answer(0, 100, c.draw).Answer(0, 4, 2).Answer(0, 2, 1);
    ExpectOutcome(game, FindAndChoose(Drug("cocaine", 2), c.choice),
                  {c.karmaAfter, c.disciplineAfter, c.happinessAfter, c.line, c.chain, c.obituary});
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, c.bank);
    game.Settle();
    if (!c.body.empty()) {
      EXPECT_EQ(game.ReadDialog().body, c.body);
    }
    const std::vector<std::string> headers = CloseDialogs();
    if (c.chain.size() == 2) {
      // The message first, then the sentence for the crime named.
      ASSERT_EQ(headers.size(), 2u);
      EXPECT_EQ(headers[1], "Busted");
      EXPECT_TRUE(Hero().CurrentlyInPrison());
    }
  }
  DrawsByRange police;
  police.Answer(0, 1000, 0).Answer(0, 2, 0);
  FindAndChoose(Drug("cocaine", 2), "Turn it in to authorities");
  EXPECT_EQ(life.ObituaryColorArray.back(), "Friends say he harbored a lifelong hatred of police.");
}

TEST_F(SmugglingFoundDrugsAndWitnessedCrimeTest, ConsumingTheDrugsCostsTheAttributesAndMayAddict) {
  const struct {
    const char* name;
    bool showsInTests;
    bool addicts;
    Chain chain;
    std::string body;
  } cases[] = {
      {"a drug the tests find", true, false, Chain{"Never again"},
       "You consumed the duffle bag full of heroin."},
      {"a drug they miss", false, false, Chain{"Never again"}, "You consumed the duffle bag full of heroin."},
      // The notice instead of a message.
      {"an addiction", true, true, Chain{"PalimorScenarioAddictionContract"},
       "You are now addicted to heroin."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hero().Att_karma = Hero().Att_discipline = Hero().Att_happiness = Hero().Att_health = 50;
    Hero().AddictionArray.clear();
    Past().AddictionHistoryArray.clear();
    life.AgeAtLastDrugOfferAccept = 0;
    life.ObituaryColorArray.clear();
    const auto drug = Drug("heroin", 0, c.showsInTests);
    auto cured = std::make_shared<PalimorSimAddiction>();
    cured->Drug = drug;
    if (c.addicts)
      Past().AddictionHistoryArray.push_back(cured);  // a cured addiction comes back at once
    else
      Hero().AddictionArray.push_back(cured);  // and one the hero has already cannot come again
    const size_t addictions = Hero().AddictionArray.size();
    DrawsByRange draws;
    const auto found = FindAndChoose(drug, "Consume all of it");
    const std::string rumor = "Rumors suggest he once consumed an entire duffle bag of heroin.";
    if (c.addicts) {
      // The notice tells its own sentence when it is made, just before this one.
      ASSERT_EQ(life.ObituaryColorArray.size(), 2u);
      EXPECT_EQ(life.ObituaryColorArray.back(), rumor);
      life.ObituaryColorArray.erase(life.ObituaryColorArray.begin());
    }
    ExpectOutcome(game, found,
                  {20, 0, 0, "I found a duffle bag full of heroin. I consumed it.", c.chain, rumor});
    EXPECT_FLOAT_EQ(Hero().Att_health, 0);
    EXPECT_TRUE(Hero().Alive);
    EXPECT_EQ(life.AgeAtLastDrugOfferAccept, c.showsInTests ? 30 : 0);
    EXPECT_EQ(Hero().AddictionArray.size(), addictions + (c.addicts ? 1 : 0));
    if (c.addicts) {
      EXPECT_EQ(Hero().AddictionArray.back()->Drug, drug);
    }
    game.Settle();
    EXPECT_EQ(game.ReadDialog().body, c.body);
    CloseDialogs();
  }
}

TEST_F(SmugglingFoundDrugsAndWitnessedCrimeTest, AnOverdoseOnFoundDrugsKillsAndTheDeathNamesTheDrug) {
  // Overdose when a draw of 0..4 is below the drug's score.
  const struct {
    int score;
    int draw;
    bool dies;
  } cases[] = {{0, 0, false}, {3, 2, true}, {3, 3, false}, {5, 4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "score " << c.score << ", draw " << c.draw);
    Hero().Alive = true;
    Hero().Death = nullptr;
    life.ObituaryString.reset();
    Hero().AddictionArray.clear();
    Hero().AddictionArray.push_back(std::make_shared<PalimorSimAddiction>());
    Hero().AddictionArray.back()->Drug = Drug("cocaine", 0);
    DrawsByRange draws;
    draws.Answer(0, 5, c.draw);
    const auto found = FindAndChoose(Drug("cocaine", c.score), "Consume all of it");
    EXPECT_EQ(Hero().Alive, !c.dies);
    if (!c.dies) {
      game.Settle();
      CloseDialogs();
      continue;
    }
    EXPECT_EQ(LastLog(), "I found a duffle bag full of cocaine. I consumed it.\nI overdosed on cocaine.");
    ASSERT_TRUE(Hero().Death);
    EXPECT_EQ(Hero().Death->DeathType, DEATH_TYPE::_OVERDOSE);
    EXPECT_EQ(Hero().Death->AgeAtDeath, 30);
    ASSERT_TRUE(Hero().Death->OverdoseDrug);
    EXPECT_EQ(Hero().Death->OverdoseDrug->Name, "cocaine");
    EXPECT_EQ(ChainAfter(found), Chain{"PalimorScenarioDeathHero"});
    game.Settle();
    EXPECT_EQ(game.ReadDialog().body, "You died at the age of 30.\n\nYou died from a cocaine overdose.");
    game.Choose("Rest in peace");
    game.Settle();
    EXPECT_EQ(LastLog(), "I died from a cocaine overdose. My net worth at the time of my death was $1,000.");
    Obituary* panel = game.Game().Obituary.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->ObituaryText->Text().find("cocaine overdose"), std::string::npos)
        << panel->ObituaryText->Text();
    game.Harness().Click("ObituaryCloseButton");
    game.Settle();
  }
}

// --- the witnessed crime ---------------------------------------------------------------------------

TEST_F(SmugglingFoundDrugsAndWitnessedCrimeTest, TheWitnessedCrimeNamesThePerpetratorAndTheCrime) {
  DrawsByRange draws;  // a Jehovah's witness, a man, jaywalking
  auto witness = std::make_shared<PalimorScenarioEthicsWitnessCrime>();
  game.Open(witness);
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Citizen");
  EXPECT_EQ(view.header, "Witness");
  EXPECT_EQ(view.body,
            "While out running errands, you witness a Jehovah's witness jaywalking!\n\nWhat will you do?");
  EXPECT_EQ(view.buttons,
            (std::vector<std::string>{"Look the other way", "Call the police", "Try to intervene"}));
  EXPECT_FALSE(view.dismissButtonShown);
  EXPECT_EQ(witness->_crimeAndPerpetratorString, "a Jehovah's witness jaywalking");
  game.Choose("Look the other way");
  game.Settle();
  EXPECT_EQ(LastLog(), "I witnessed a Jehovah's witness jaywalking. I looked the other way.");
  EXPECT_FLOAT_EQ(Hero().Att_karma, 42);
  EXPECT_FLOAT_EQ(Hero().Att_discipline, 46);
  EXPECT_FALSE(game.HasOpenDialog());
}

TEST_F(SmugglingFoundDrugsAndWitnessedCrimeTest,
       CallingThePoliceOrInterveningWithTheirImpactsLogAndObituary) {
  const std::string seen = "I witnessed a Jehovah's witness jaywalking.";
  const std::string laugh =
      "Friends laugh as they recall the time he called the cops on a Jehovah's witness.";
  const std::string stopped = "Friends recount the time he stopped a Jehovah's witness from jaywalking.";
  const struct {
    const char* name;
    const char* choice;
    bool openCrime;
    int seenDraw, attackDraw, fightDraw;  // of 5 and 10 for the police, of 4 for intervening
    float karmaAfter, disciplineAfter, happinessAfter;
    std::string line;
    Chain chain;
    std::string obituary;
  } cases[] = {
      {"unseen", "Call the police", false, 1, 1, 0, 50, 58, 50, seen + " I called the police on him.",
       Chain{}, laugh},
      {"seen, an argument", "Call the police", false, 0, 1, 0, 50, 58, 50,
       seen + " He saw me call the police!", Chain{"PalimorScenarioArgueInbound"}, laugh},
      {"seen, an attack", "Call the police", false, 1, 0, 0, 50, 58, 50, seen + " He saw me call the police!",
       Chain{"PalimorScenarioAttackInbound"}, laugh},
      {"open crimes", "Call the police", true, 0, 0, 0, 50, 58, 50, seen,
       Chain{"PalimorScenarioCrimeCapture"}, laugh},
      {"intervened, attacked", "Try to intervene", false, 0, 0, 2, 66, 66, 50,
       seen + " I stopped the Jehovah's witness!", Chain{"PalimorScenarioAttackInbound"}, stopped},
      {"intervened", "Try to intervene", false, 0, 0, 3, 66, 66, 50,
       seen + " I stopped the Jehovah's witness!", Chain{"Hero"}, stopped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hero().Att_karma = Hero().Att_discipline = Hero().Att_health = Hero().Att_happiness = 50;
    Past().OpenCrimeArray.clear();
    if (c.openCrime) OpenCrime(CRIME_TYPE::_DESERTION);
    life.ObituaryColorArray.clear();
    DrawsByRange draws;
    draws.Answer(0, 5, c.seenDraw).Answer(0, 10, c.attackDraw).Answer(0, 4, c.fightDraw);
    ExpectOutcome(game, OpenAndChoose<PalimorScenarioEthicsWitnessCrime>(game, c.choice),
                  {c.karmaAfter, c.disciplineAfter, c.happinessAfter, c.line, c.chain, c.obituary});
    game.Settle();
    const Chain& chain = c.chain;
    if (chain == Chain{"Hero"}) {
      EXPECT_EQ(game.ReadDialog().body, "You successfully stopped the Jehovah's witness from jaywalking.");
    }
    if (chain == Chain{"PalimorScenarioArgueInbound"}) {
      EXPECT_NE(game.ReadDialog().body.find("because you called the police on him"), std::string::npos)
          << game.ReadDialog().body;
    }
    if (chain == Chain{"PalimorScenarioAttackInbound"}) {
      EXPECT_EQ(game.ReadDialog().body.rfind("The Jehovah's witness attacked you", 0), 0u)
          << game.ReadDialog().body;
    }
    AnswerEveryDialog(game);
    Hero().Occupation = nullptr;
  }
}

TEST_F(SmugglingFoundDrugsAndWitnessedCrimeTest, AnArrestForCallingThePoliceKeepsWhatFollowsInTheChain) {
  OpenCrime(CRIME_TYPE::_DESERTION);
  auto witness = std::make_shared<PalimorScenarioEthicsWitnessCrime>();
  witness->SetNextScenario(std::make_shared<PalimorScenario>("Later", "The year goes on.", nullptr));
  DrawsByRange draws;
  game.Open(witness);
  game.Choose("Call the police");
  EXPECT_EQ(ChainAfter(witness), (Chain{"PalimorScenarioCrimeCapture", "Later"}));
  game.Settle();
  game.Choose("Cooperate with authorities");
  game.Settle();
  EXPECT_EQ(CloseDialogs(), (std::vector<std::string>{"Busted", "Later"}));
  EXPECT_TRUE(Hero().CurrentlyInPrison());
}

TEST_F(SmugglingFoundDrugsAndWitnessedCrimeTest, TheseDilemmasWaitWhileTheHeroIsInPrison) {
  Imprison({CRIME_TYPE::_ASSAULT}, 3);
  ExpectSkipped(game, {std::make_shared<PalimorScenarioOpportunitySmuggle>(),
                       std::make_shared<PalimorScenarioEthicsFindDrugs>(),
                       std::make_shared<PalimorScenarioEthicsWitnessCrime>()});
}

}  // namespace
}  // namespace kestrum::test
