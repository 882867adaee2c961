// The hero's year of health against a small pinned catalogue of diseases: overdoses, the yearly toll
// and fatality of diseases, the cures of the year, and who catches what.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/DeathTypes.h"
#include "model/PalimorSimAddiction.h"
#include "scenarios/health/PalimorScenarioDiseaseContract.h"
#include "scenarios/health/PalimorScenarioDiseaseCure.h"
#include "tests/model/HeroYearTestSupport.h"

namespace {

// Runs single years of a hero's life and checks what addictions and diseases do to health,
// happiness, appearance, the recorded death and the queue of scenarios. A test puts the hero into
// a chosen state, scripts the random draws that matter, calls Year() and reads the outcome from
// the hero, the past and the queue. The fixture pins the catalogue to depression and anxiety, and
// tests that need other diseases pin a longer list. In the table tests StartOver comes first in
// each case, so all setup of a case has to follow it.
class HeroYearHealthTest : public HeroYearTest {
 protected:
  // gtest constructs the fixture, and kMinds with it, before it calls SetUp, so the rows are
  // already filled when they are pinned here, although the member is declared further down.
  void SetUp() override {
    HeroYearTest::SetUp();
    PinDiseases(kMinds);
  }

  // The two diseases the year itself hands out, harmless and never cured or caught by chance.
  const std::vector<DiseaseRow> kMinds{{.name = "depression"}, {.name = "anxiety"}};

  // Copies the two mind diseases and puts the extra rows behind them, leaving kMinds itself
  // unchanged. A test that pins only its own rows loses depression and anxiety, and low happiness
  // then brings on neither.
  std::vector<DiseaseRow> MindsAnd(std::vector<DiseaseRow> more) const {
    std::vector<DiseaseRow> rows = kMinds;
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  }
  // Writes the scores onto the drug and then backdates the addiction, so years = 4 makes the
  // coming year the fifth. The hero keeps the same addiction that is returned, so a test can
  // follow its years and compare its Drug with the one recorded at death.
  std::shared_ptr<PalimorSimAddiction> Addict(const std::string& drugName, int overdose, int damage = 0,
                                             int years = 0) {
    auto drug = Drug(drugName);
    drug->OverdoseLikelinessScore = overdose;
    drug->HealthDamageScore = damage;
    auto addiction = hero->BecomeAddictedToDrug(drug);
    addiction->YearsSuffered = years;
    return addiction;
  }
  std::vector<std::string> CurrentDiseaseNames() const {
    std::vector<std::string> names;
    for (const auto& disease : hero->DiseaseArray) names.push_back(disease->DiseaseType->Name);
    return names;
  }
};

TEST_F(HeroYearHealthTest, AnAddictionWearsHealthAndAnOverdoseMarksTheYearOfDeath) {
  struct Case {
    int overdose, draw;
    bool dies;
  };
  // An overdose comes when the draw is below the score: with score 3 a draw of 2 kills and a draw
  // of 3 does not. With score 20 even a draw of 19 kills.
  const Case cases[] = {{20, 19, true}, {3, 2, true}, {3, 3, false}, {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.overdose << " " << c.draw);
    StartOver();
    const auto addiction = Addict("opium", c.overdose, 2, 4);
    draws->Answer(0, 20, c.draw);
    Year();
    EXPECT_EQ(addiction->YearsSuffered, 5);
    // The drift takes 1 and the drug 8, which is damage 2 times the 4 years suffered before this
    // one, leaving 41. Counting the new year as well would take 10.
    EXPECT_FLOAT_EQ(hero->Att_health, 50 - 1 - 8);
    if (c.dies) {
      // The hero turns 31 in this year, and the overdose replaces the planned age of 90 that
      // survivors keep.
      EXPECT_EQ(hero->Death->AgeAtDeath, 31);
      EXPECT_EQ(hero->Death->DeathType, DEATH_TYPE::_OVERDOSE);
      EXPECT_EQ(hero->Death->OverdoseDrug, addiction->Drug);
      EXPECT_EQ(hero->Death->DescriptiveSentence, "<pronoun> died from an opium overdose.");
    } else {
      EXPECT_EQ(hero->Death->AgeAtDeath, 90);
      EXPECT_EQ(hero->Death->OverdoseDrug, nullptr);
    }
    // Score 0 skips the draw altogether. Counting the requests tells this apart from a draw that
    // was made and missed.
    if (c.overdose == 0) {
      EXPECT_EQ(draws->Count(0, 20), 0);
    }
    EXPECT_TRUE(Queue().empty());  // the year step lets the hero die
  }
}

TEST_F(HeroYearHealthTest, TheLastOverdoseOfTheYearNamesTheDrug) {
  // No draws are scripted, because a score of 20 kills even at the top draw. Both drugs therefore
  // overdose in the same year, and the later addiction overwrites the drug and the sentence of the
  // earlier one.
  Addict("opium", 20);
  const auto second = Addict("heroin", 20);
  Year();
  EXPECT_EQ(hero->Death->OverdoseDrug, second->Drug);
  EXPECT_EQ(hero->Death->DescriptiveSentence, "<pronoun> died from a heroin overdose.");
}

TEST_F(HeroYearHealthTest, ADiseaseTakesItsTollOnlyInItsFirstYears) {
  // A score of 1 costs 4 points and the higher scores tried here cost 8, on top of the drift:
  // health score 5 gives 50 - 1 - 8 = 41, score 1 gives 50 - 1 - 4 = 45. How long the toll lasts
  // differs too. Health score 5 still costs points with two years behind it but not with three,
  // while happiness score 3 and appearance score 4 have stopped by two.
  struct Case {
    int health, happiness, appearance, yearsBefore;
    float healthAfter, happinessAfter, appearanceAfter;
  };
  // Every attribute starts at 50 and drifts one point down.
  const Case cases[] = {
      {5, 0, 0, 0, 41, 49, 49}, {5, 0, 0, 2, 41, 49, 49}, {5, 0, 0, 3, 49, 49, 49}, {1, 0, 0, 0, 45, 49, 49},
      {2, 0, 0, 0, 41, 49, 49}, {0, 3, 0, 1, 49, 41, 49}, {0, 3, 0, 2, 49, 49, 49}, {0, 0, 1, 0, 49, 49, 45},
      {0, 0, 4, 1, 49, 49, 41}, {0, 0, 4, 2, 49, 49, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.health << c.happiness << c.appearance << " after " << c.yearsBefore);
    StartOver();
    PinDiseases(MindsAnd({{.name = "gout", .health = c.health, .happiness = c.happiness, .appearance = c.appearance}}));
    const auto gout = Suffer("gout", c.yearsBefore);
    Year();
    // The years go on counting after the toll has ended.
    EXPECT_EQ(gout->YearsSuffered, c.yearsBefore + 1);
    EXPECT_FLOAT_EQ(hero->Att_health, c.healthAfter);
    EXPECT_FLOAT_EQ(hero->Att_happiness, c.happinessAfter);
    EXPECT_FLOAT_EQ(hero->Att_appearance, c.appearanceAfter);
  }
}

TEST_F(HeroYearHealthTest, AFatalDiseaseKillsInTheYearHealthFallsBelowOne) {
  struct Case {
    const char* what;
    bool fatal;
    int score, yearsBefore;
    float health;
    bool dies;
  };
  // Death needs three things together: a fatal disease, a health score above 0 and health below 1
  // after drift and toll. Starting from 5, drift leaves 4 and the toll of 8 takes the rest. With
  // five years behind it the plague has no toll left, yet drift alone brings 1 down to 0 and it
  // still kills. The last row also reaches 0 but survives, as its health score is 0.
  const Case cases[] = {
      {"its toll takes the last points", true, 5, 0, 5, true},
      {"health left", true, 5, 0, 50, false},
      {"past its toll, health already gone", true, 5, 5, 1, true},
      {"not fatal", false, 5, 0, 5, false},
      {"fatal but harmless to health", true, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    PinDiseases(MindsAnd({{.name = "plague", .health = c.score, .fatal = c.fatal}}));
    const auto plague = Suffer("plague", c.yearsBefore);
    hero->Att_health = c.health;
    Year();
    EXPECT_EQ(hero->Death->AgeAtDeath, c.dies ? 31 : 90);
    EXPECT_EQ(hero->Death->FatalDisease, c.dies ? plague : nullptr);
    if (c.dies) {
      EXPECT_EQ(hero->Death->DeathType, DEATH_TYPE::_DISEASE);
    }
  }
}

TEST_F(HeroYearHealthTest, SingleYearDiseasesAreCuredSilentlyBeforeAnythingElse) {
  // Each row would show up if the silent cure came late: the health score would cost points, the
  // cure score of 15 would win a chance cure at the top draw, and the seriousness of 5 would bring
  // a notice.
  PinDiseases(MindsAnd({{.name = "cold", .cures = 15, .health = 3, .seriousness = 5, .singleYear = true},
                        {.name = "flu", .cures = 15, .health = 3, .seriousness = 5, .singleYear = true}}));
  const auto cold = Suffer("cold", 0);
  const auto flu = Suffer("flu", 0);
  Year();
  // Nothing is left to suffer or to pick for a cure by chance.
  EXPECT_TRUE(hero->DiseaseArray.empty());
  // Flu comes before cold, the reverse of the order in which they were given, so a change to the
  // direction in which cured diseases are removed shows here.
  EXPECT_EQ(past->DiseaseHistoryArray, (std::vector<std::shared_ptr<PalimorSimDisease>>{flu, cold}));
  // The cure precedes the yearly count, so the disease stays at 0 years and health loses only the
  // drift point.
  EXPECT_EQ(cold->YearsSuffered, 0);
  EXPECT_FLOAT_EQ(hero->Att_health, 49);
  EXPECT_TRUE(Queue().empty());
  EXPECT_TRUE(Logged().empty());
}

TEST_F(HeroYearHealthTest, DepressionLiftsFromHappiness20AndAnxietyFrom30WithANotice) {
  struct Case {
    bool depressed, anxious;
    float happiness;  // at the cure
    bool curesDepression, curesAnxiety;
  };
  // The rows sit on both sides of each limit: 20 lifts depression and 19 does not, 30 lifts
  // anxiety and 29 does not. A hero with both is cured of depression alone at 25.
  const Case cases[] = {
      {true, false, 20, true, false}, {true, false, 19, false, false}, {false, true, 30, false, true},
      {false, true, 29, false, false}, {true, true, 30, true, true},   {true, true, 25, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depressed << c.anxious << " at " << c.happiness);
    StartOver();
    // Drift takes one point before the cure is judged, so the extra point makes the cure see
    // exactly the figure in the table.
    hero->Att_happiness = c.happiness + 1;
    const auto depression = c.depressed ? Suffer("depression", 3) : nullptr;
    const auto anxiety = c.anxious ? Suffer("anxiety", 3) : nullptr;
    Year();
    // Depression goes in first because notices and history are both expected in that order when
    // the two lift together.
    std::vector<std::shared_ptr<PalimorSimDisease>> cured;
    if (c.curesDepression) cured.push_back(depression);
    if (c.curesAnxiety) cured.push_back(anxiety);
    ASSERT_EQ(Queue().size(), cured.size());
    for (size_t i = 0; i < cured.size(); ++i) {
      ASSERT_TRUE(QueuedAt<PalimorScenarioDiseaseCure>(i));
      EXPECT_EQ(QueuedAt<PalimorScenarioDiseaseCure>(i)->_disease, cured[i]);
    }
    EXPECT_EQ(past->DiseaseHistoryArray, cured);
  }
}

TEST_F(HeroYearHealthTest, AChanceCureComesOnlyInAYearWithoutAMindCure) {
  // With a cure score of 15 the wart goes even at the top draw, in any year that tries a chance
  // cure. At 20 depression lifts and the wart has to stay; at 19 depression stays and the wart
  // goes instead.
  for (const float happiness : {20.0f, 19.0f}) {
    SCOPED_TRACE(happiness);
    StartOver();
    PinDiseases(MindsAnd({{.name = "wart", .cures = 15, .seriousness = 1}}));
    hero->Att_happiness = happiness + 1;
    Suffer("depression", 3);
    const auto wart = Suffer("wart", 3);
    Year();
    const bool depressionLifts = happiness >= 20;
    EXPECT_EQ(CurrentDiseaseNames(),
              depressionLifts ? std::vector<std::string>{"wart"} : std::vector<std::string>{"depression"});
  }
}

TEST_F(HeroYearHealthTest, AChanceCureOfASeriousDiseaseBringsANoticeAndOfAMildOneTheAttributesBack) {
  struct Case {
    int cures, draw, seriousness;
    bool cured, notice;
    float happiness;
  };
  // The cure needs a draw below the cure score: 4 against 5 succeeds, 5 fails. Seriousness 3
  // queues a notice and leaves happiness at 50 - 1 = 49, while seriousness 2 is cured without one
  // and gives 16 points back within the year, making 65.
  const Case cases[] = {
      {5, 4, 3, true, true, 49},  {5, 5, 3, false, false, 49}, {5, 4, 2, true, false, 49 + 16},
      {0, 0, 3, false, false, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cures << " " << c.draw << " " << c.seriousness);
    StartOver();
    PinDiseases(MindsAnd({{.name = "wart", .cures = c.cures, .seriousness = c.seriousness}}));
    const auto wart = Suffer("wart", 3);
    draws->Answer(0, 15, c.draw);
    Year();
    EXPECT_EQ(hero->DiseaseArray.empty(), c.cured);
    EXPECT_EQ(past->DiseaseHistoryArray.size(), c.cured ? 1u : 0u);
    if (c.notice) {
      ASSERT_TRUE(QueuedAt<PalimorScenarioDiseaseCure>(0));
      EXPECT_EQ(QueuedAt<PalimorScenarioDiseaseCure>(0)->_disease, wart);
    } else {
      EXPECT_TRUE(Queue().empty());
    }
    EXPECT_FLOAT_EQ(hero->Att_happiness, c.happiness);
    // A cure score of 0 rules the disease out beforehand, so no cure draw is requested.
    if (c.cures == 0) {
      EXPECT_EQ(draws->Count(0, 15), 0);
    }
  }
}

TEST_F(HeroYearHealthTest, LowHappinessBringsAnxietyAndThenDepression) {
  struct Case {
    float happiness;  // when the new disease is rolled
    bool anxious, depressed;
    const char* caught;  // null: nothing
  };
  // Nothing comes at 9, anxiety at 8 and 6, depression at 5 and 0. There is no substitute when the
  // hero already has the disease in question: at 5 a depressed hero does not get anxiety instead,
  // whereas an anxious one still gets depression.
  const Case cases[] = {
      {9, false, false, nullptr},     {8, false, false, "anxiety"},    {6, false, false, "anxiety"},
      {5, false, false, "depression"}, {0, false, false, "depression"}, {6, true, false, nullptr},
      {5, false, true, nullptr},      {5, true, false, "depression"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.happiness << c.anxious << c.depressed);
    StartOver();
    hero->Att_happiness = c.happiness + 1;
    if (c.anxious) Suffer("anxiety", 3);
    if (c.depressed) Suffer("depression", 3);
    const size_t before = hero->DiseaseArray.size();
    Year();
    // The null case has to leave the loop here, because comparing a std::string with a null
    // pointer further down would be undefined behaviour.
    if (!c.caught) {
      EXPECT_TRUE(Queue().empty());
      EXPECT_EQ(hero->DiseaseArray.size(), before);
      continue;
    }
    ASSERT_EQ(hero->DiseaseArray.size(), before + 1);
    const auto disease = hero->DiseaseArray.back();
    EXPECT_EQ(disease->DiseaseType->Name, c.caught);
    ASSERT_EQ(Queued(), std::vector<std::string>{"PalimorScenarioDiseaseContract"});
    EXPECT_EQ(QueuedAt<PalimorScenarioDiseaseContract>(0)->_disease, disease);
  }
}

TEST_F(HeroYearHealthTest, WithoutTheMindDiseasesInTheCatalogueNothingIsCaught) {
  struct Case {
    std::vector<DiseaseRow> rows;
    float happiness;
  };
  // Each of the first two rows leaves out just the disease its happiness calls for: 6 calls for
  // anxiety and only depression is listed, 5 calls for depression and only anxiety is listed. The
  // other one must not be given in its place.
  const Case cases[] = {{{{.name = "depression"}}, 6}, {{{.name = "anxiety"}}, 5}, {{}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.happiness);
    StartOver();
    PinDiseases(c.rows);
    hero->Att_happiness = c.happiness + 1;
    Year();
    EXPECT_TRUE(hero->DiseaseArray.empty());
    EXPECT_TRUE(Queue().empty());
  }
}

TEST_F(HeroYearHealthTest, TheOddsOfANewDiseaseFollowItsScoreAgeAndTheDiseasesAlreadyHad) {
  struct Case {
    const char* what;
    int contracts, ageBefore, burdens;
    float health;  // before the yearly drift of one point
    int range, draw;
    bool caught;
  };
  // The flu is caught when the draw is below its score. The range starts at 25 for score 5, 40 for
  // score 4, the remaining health of 49 for scores 3 and 2, and five times that, 245, for score 1,
  // or 10 when no health is left. Each disease had adds 5. Age takes some off: at 72 it is 25 + 5
  // - 1 = 29, at 90 it is 25 + 10 - 10 = 25. Score 6 is not caught even at draw 0.
  const Case cases[] = {
      {"score 5", 5, 30, 0, 50, 25, 4, true},
      {"score 5, draw 5", 5, 30, 0, 50, 25, 5, false},
      {"score 5, one disease had", 5, 30, 1, 50, 30, 4, true},
      {"score 5 at 72, one disease had", 5, 71, 1, 50, 29, 4, true},
      {"score 5 at 90, two diseases had", 5, 89, 2, 50, 25, 4, true},
      {"score 4", 4, 30, 0, 50, 40, 4, true},
      {"score 4, draw 5", 4, 30, 0, 50, 40, 5, false},
      {"score 3", 3, 30, 0, 50, 49, 2, true},
      {"score 3, draw 3", 3, 30, 0, 50, 49, 3, false},
      {"score 2", 2, 30, 1, 50, 54, 1, true},
      {"score 2, draw 2", 2, 30, 0, 50, 49, 2, false},
      {"score 1", 1, 30, 0, 50, 245, 0, true},
      {"score 1, draw 1", 1, 30, 0, 50, 245, 1, false},
      {"score 1, no health", 1, 30, 0, 1, 10, 0, true},
      {"score 6", 6, 30, 0, 50, 25, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    // One case turns 90 this year, the age at which the hero would otherwise die, so the death is
    // moved out of the way.
    hero->Death->AgeAtDeath = 120;
    hero->Age = c.ageBefore;
    hero->Att_health = c.health;
    PinDiseases(MindsAnd({{.name = "flu", .contracts = c.contracts}, {.name = "burden"}}));
    for (int i = 0; i < c.burdens; ++i) Suffer("burden", 3);
    // The answer belongs to this one range. If the year computed another, the scripted draw would
    // go unused, so the rows that expect a catch check the range as well.
    draws->Answer(0, c.range, c.draw);
    Year();
    const bool caught = !hero->DiseaseArray.empty() && hero->DiseaseArray.back()->DiseaseType->Name == "flu";
    EXPECT_EQ(caught, c.caught);
    EXPECT_EQ(Queued(), caught ? std::vector<std::string>{"PalimorScenarioDiseaseContract"} : std::vector<std::string>{});
  }
}

TEST_F(HeroYearHealthTest, ADiseaseHadNowOrBeforeOrOutsideItsAgesIsNotCaught) {
  struct Case {
    const char* what;
    bool hadBefore, hasNow;
    int minAge, maxAge;
    bool addicted;
    const char* caught;
  };
  // The hero is 31 in this year, so a minimum age of 40 and a maximum of 30 both exclude insomnia,
  // while 0 sets no limit. When the addiction's disease does not fit, the year ends without a
  // catch and does not turn to the flu.
  const Case cases[] = {
      {"a free year", false, false, 0, 0, false, "flu"},
      {"cured of it before", true, false, 0, 0, false, nullptr},
      {"has it now", false, true, 0, 0, false, nullptr},
      {"an addiction's disease comes first", false, false, 0, 0, true, "insomnia"},
      {"an addiction's disease, too young for it", false, false, 40, 0, true, nullptr},
      {"an addiction's disease, too old for it", false, false, 0, 30, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    // The catalogue's own draw, at the top, picks the last disease that fits: the flu.
    PinDiseases(MindsAnd({{.name = "insomnia", .contracts = 5, .minAge = c.minAge, .maxAge = c.maxAge},
                          {.name = "flu", .contracts = 5}}));
    // The old flu goes straight into the history and not into the current list, so only the past
    // can be what prevents the catch.
    if (c.hadBefore) {
      auto old = std::make_shared<PalimorSimDisease>(false);
      old->DiseaseType = PalimorDataHub::GetDiseaseTypeForString("flu");
      past->DiseaseHistoryArray.push_back(old);
    }
    if (c.hasNow) Suffer("flu", 3);
    // Two years of sleeping pills lead to insomnia; before that the addiction leads nowhere.
    Addict("sleeping pills", 0, 0, c.addicted ? 1 : 0);
    const size_t before = hero->DiseaseArray.size();
    // The range is 25 for a hero with no disease so far and 30 with one, so both are answered with
    // 0. The catch then cannot fail by chance.
    draws->Always(0, 25, 0).Always(0, 30, 0);
    Year();
    if (!c.caught) {
      EXPECT_EQ(hero->DiseaseArray.size(), before);
      continue;
    }
    ASSERT_EQ(hero->DiseaseArray.size(), before + 1);
    EXPECT_EQ(hero->DiseaseArray.back()->DiseaseType->Name, c.caught);
  }
}

}  // namespace
