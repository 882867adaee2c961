// The hero's year as a whole: what a quiet year changes, the order in which a busy year queues its
// follow-ups, the birth and pregnancy roll, and the partner's demands, leaving and proposals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "tests/model/HeroYearTestSupport.h"

namespace {

// Runs one year, sometimes with a partner at the hero's side, and checks the attributes, the
// queued follow-ups, the pregnancies and the strength of the relationship. A test shapes the lover
// built here and hands it to Life()->Lover before calling Year(). The default strength of 60 lies
// above the 30 below which a partner may leave, so demands and proposals can be tested without a
// departure getting in the way. In the tables StartOver comes first and the draws are scripted
// after it, because it replaces them.
std::shared_ptr<PalimorSimLover> Partner(int gender, int status = LOVER_RELATIONSHIP_STATUS::_DATING,
                                         float strength = 60) {
  auto lover = std::make_shared<PalimorSimLover>();
  lover->Gender = gender;
  lover->Alive = true;
  lover->Age = 30;
  lover->RelationshipStatus = status;
  lover->RelationshipStrength = strength;
  lover->Att_fertility = 50;
  return lover;
}

// The baseline for the other tests: four attributes go from 50 to 49, discipline and karma stay,
// and nothing is queued, logged or paid. Expectations such as 49 + 8 elsewhere build on this
// one-point drift.
TEST_F(HeroYearTest, AQuietYearAgesTheHeroAndDriftsTheFourVisibleAttributes) {
  Year();
  EXPECT_EQ(hero->Age, 31);
  EXPECT_FLOAT_EQ(hero->Att_health, 49);
  EXPECT_FLOAT_EQ(hero->Att_happiness, 49);
  EXPECT_FLOAT_EQ(hero->Att_intelligence, 49);
  EXPECT_FLOAT_EQ(hero->Att_appearance, 49);
  EXPECT_FLOAT_EQ(hero->Att_discipline, 50);
  EXPECT_FLOAT_EQ(hero->Att_karma, 50);
  EXPECT_TRUE(Queue().empty());
  EXPECT_TRUE(Logged().empty());
  EXPECT_FLOAT_EQ(Finances().BankBalance, 0);
}

// Gives each step of the year something to report, so the queue reveals the order of the steps:
// school, birth, house, cure, new disease, car loan, worn-out car. Moving a step within the year
// changes this list.
TEST_F(HeroYearTest, ABusyYearQueuesItsFollowUpsInTheOrderOfItsSteps) {
  // Only the flu has a score for being contracted, so it is the one new disease this year can
  // bring.
  PinDiseases({{.name = "depression"}, {.name = "anxiety"}, {.name = "flu", .contracts = 5}});
  auto school = School(SCHOOL_TYPE::_HIGH, SCHOOL_STATUS::_IN_PROGRESS);
  school->YearsLeft = 1;
  hero->Occupation = school;
  auto lover = Partner(GENDER::_FEMALE);
  lover->Pregnant = PREGNANT::_FROM_RELATIONSHIP;
  Life()->Lover = lover;
  auto house = House(HouseType());
  house->Mortgage = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_MORTGAGE, 100000);
  // The house has already had its warning and goes straight to repossession, whereas the car,
  // without one, only gets the warning.
  house->RepossessionWarningInEffect = true;
  Life()->HouseArray.push_back(house);
  Suffer("depression", 5);
  // Worn out, and its loan unpaid while the account is overdrawn.
  auto car = Car(CarModel(20000), 100, 0);
  car->CarLoan = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_CAR_LOAN, 20000);
  Life()->CarArray.push_back(car);
  // The overdrawn account leaves the loans unpaid, which both the house and the car entries depend
  // on.
  SetBalance(-1000);
  draws->Answer(0, 25, 0);  // the flu is caught

  Year();

  EXPECT_EQ(Queued(), (std::vector<std::string>{"PalimorScenarioSchoolGraduate", "PalimorScenarioChildBirth",
                                                "PalimorScenarioRepossession", "PalimorScenarioDiseaseCure",
                                                "PalimorScenarioDiseaseContract", "PalimorScenarioRepossessionWarning",
                                                "PalimorScenarioCarScrap"}));
  EXPECT_EQ(Logged(), std::vector<std::string>{"I graduated from secondary school."});
}

// A pregnancy on either side leads to a single birth, even when both are expecting. Otherwise the
// woman of the pair conceives, whether she is the hero or the partner; a pair of the same gender
// or a hero in prison gets nothing.
TEST_F(HeroYearTest, APregnancyEndsInABirthAndOtherwiseAPartnerOfTheOtherGenderMayConceive) {
  struct Case {
    const char* what;
    int heroGender, partnerGender;
    bool heroPregnant, partnerPregnant, inPrison;
    std::vector<std::string> queued;
    // In the birth rows the flags stay set: the year queues the birth but does not itself end the
    // pregnancy.
    bool heroNowPregnant, partnerNowPregnant;
  };
  const std::vector<std::string> birth{"PalimorScenarioChildBirth"};
  const std::vector<std::string> pregnancy{"PalimorScenarioPregnancy"};
  const Case cases[] = {
      {"both expecting: one birth", 1, 1, true, true, false, birth, true, true},
      {"the partner expecting", 0, 1, false, true, false, birth, false, true},
      {"the hero expecting", 1, 0, true, false, false, birth, true, false},
      {"a woman hero conceives", 1, 0, false, false, false, pregnancy, true, false},
      {"the partner conceives", 0, 1, false, false, false, pregnancy, false, true},
      {"the same gender", 1, 1, false, false, false, {}, false, false},
      {"the hero in prison", 1, 0, false, false, true, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    // Every roll of the year passes: the one in five, the age chance and the fertility roll.
    draws->Always(0, 5, 0).Always(0, 100, 0);
    hero->Gender = c.heroGender;
    hero->Att_fertility = 50;
    hero->Pregnant = c.heroPregnant ? PREGNANT::_FROM_RELATIONSHIP : PREGNANT::_NO;
    auto lover = Partner(c.partnerGender);
    lover->Pregnant = c.partnerPregnant ? PREGNANT::_FROM_RELATIONSHIP : PREGNANT::_NO;
    Life()->Lover = lover;
    if (c.inPrison) {
      auto term = std::make_shared<PalimorSimOccupationPrisoner>();
      // Five years keep the hero in prison beyond this year, so no release card can slip into the
      // queue.
      term->YearsLeft = 5;
      hero->Occupation = term;
    }
    Year();
    EXPECT_EQ(Queued(), c.queued);
    EXPECT_EQ(hero->Pregnant != PREGNANT::_NO, c.heroNowPregnant);
    EXPECT_EQ(lover->Pregnant != PREGNANT::_NO, c.partnerNowPregnant);
  }
}

// Marriage, a car or a house meets the matching demand. Each unmet one takes 8 from 60, giving 52,
// and three together give 60 - 24 = 36. Where no demand is open the strength stays at exactly 60,
// so the year takes nothing else from it.
TEST_F(HeroYearTest, EachUnmetDemandOfThePartnerCostsEightPointsOfTheRelationship) {
  struct Case {
    bool wedding, married, car, ownsCar, house, ownsHouse;
    float strength;
  };
  const Case cases[] = {
      {false, false, false, false, false, false, 60}, {true, false, false, false, false, false, 52},
      {true, true, false, false, false, false, 60},   {false, false, true, false, false, false, 52},
      {false, false, true, true, false, false, 60},   {false, false, false, false, true, false, 52},
      {false, false, false, false, true, true, 60},   {true, false, true, false, true, false, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wedding << c.married << c.car << c.ownsCar << c.house << c.ownsHouse);
    StartOver();
    auto lover = Partner(GENDER::_FEMALE, c.married ? LOVER_RELATIONSHIP_STATUS::_MARRIED
                                                    : LOVER_RELATIONSHIP_STATUS::_DATING);
    lover->DemandedWedding = c.wedding;
    lover->DemandedCar = c.car;
    lover->DemandedHouse = c.house;
    Life()->Lover = lover;
    if (c.ownsCar) Life()->CarArray.push_back(Car(CarModel(20000)));
    if (c.ownsHouse) Life()->HouseArray.push_back(House(HouseType()));
    Year();
    EXPECT_FLOAT_EQ(lover->RelationshipStrength, c.strength);
  }
}

TEST_F(HeroYearTest, AWeakPartnerLeavesWhenTheDrawBeatsStrengthAndCraziness) {
  struct Case {
    float strength, craziness;
    int crazinessDraw, leaveDraw;
    bool leaves;
  };
  // The partner leaves when the draw exceeds strength plus 5: with strength 10, a draw of 15 is
  // not enough and 16 is. Craziness 60 with its own draw of 20 raises the bar to 10 + 5 + 20 = 35,
  // out of reach for 34.
  const Case cases[] = {
      {29, 50, 0, 34, false},   // 34 against a draw that never exceeds 34
      {10, 0, 0, 15, false},    // 15 is not below 15
      {10, 0, 0, 16, true},     //
      {10, 60, 20, 34, false},  // craziness above 50 adds its own draw
      {10, 60, 0, 16, true},    //
      {30, 0, 0, 34, false},    // 30 and more is never weighed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.strength << " " << c.craziness << " " << c.leaveDraw);
    StartOver();
    // The second range ends at 60 because that is the craziness of the rows which make this draw.
    draws->Answer(0, 35, c.leaveDraw).Answer(0, 60, c.crazinessDraw);
    auto lover = Partner(GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, c.strength);
    lover->Att_craziness = c.craziness;
    Life()->Lover = lover;
    Year();
    EXPECT_EQ(Queued(), c.leaves ? std::vector<std::string>{"PalimorScenarioLoverLeaves"} : std::vector<std::string>{});
  }
}

TEST_F(HeroYearTest, ALongTimePartnerProposesOrDemandsTheWeddingWhenTheDrawPasses) {
  struct Case {
    const char* what;
    int gender, status, years, draw;
    const char* queued;  // null: nothing
  };
  const int dating = LOVER_RELATIONSHIP_STATUS::_DATING;
  const int engaged = LOVER_RELATIONSHIP_STATUS::_ENGAGED;
  // Each pair of rows sits on either side of a limit. A dating woman needs a draw of 2, an engaged
  // one only 1, and a man needs 4 in both states. The draw alone does not decide: 1 is enough
  // after three years of engagement but not after two.
  const Case cases[] = {
      {"dating two years", 1, dating, 2, 1, nullptr},
      {"a woman dating three years, draw 1", 1, dating, 3, 1, nullptr},
      {"a woman dating three years, draw 2", 1, dating, 3, 2, "PalimorScenarioLoverProposes"},
      {"a man dating six years, draw 3", 0, dating, 6, 3, nullptr},
      {"a man dating six years, draw 4", 0, dating, 6, 4, "PalimorScenarioLoverProposes"},
      {"engaged two years", 1, engaged, 2, 1, nullptr},
      {"a woman engaged three years, draw 0", 1, engaged, 3, 0, nullptr},
      {"a woman engaged three years, draw 1", 1, engaged, 3, 1, "PalimorScenarioLoverDemandsWedding"},
      {"a man engaged six years, draw 3", 0, engaged, 6, 3, nullptr},
      {"a man engaged six years, draw 4", 0, engaged, 6, 4, "PalimorScenarioLoverDemandsWedding"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    SetBalance(300000);  // rich enough for any partner to say yes
    // The range ends at the number of years, so a longer relationship allows higher draws: two
    // years give at most 1, three give at most 2.
    draws->Answer(0, c.years, c.draw);
    auto lover = Partner(c.gender, c.status);
    // The years belong to the counter of the present status: RelationshipAge while dating,
    // EngagementYears once engaged.
    if (c.status == dating)
      lover->RelationshipAge = c.years;
    else
      lover->EngagementYears = c.years;
    Life()->Lover = lover;
    Year();
    EXPECT_EQ(Queued(), c.queued ? std::vector<std::string>{c.queued} : std::vector<std::string>{});
  }
}

TEST_F(HeroYearTest, APartnerWhoLeavesDoesNotAlsoPropose) {
  SetBalance(300000);
  // Both events would come true on their own: 34 exceeds 10 + 5, and 2 is enough for a woman who
  // has been dating for three years.
  draws->Answer(0, 35, 34).Answer(0, 3, 2);
  auto lover = Partner(GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, 10);
  lover->RelationshipAge = 3;
  Life()->Lover = lover;
  Year();
  EXPECT_EQ(Queued(), std::vector<std::string>{"PalimorScenarioLoverLeaves"});
  // The proposal was not even drawn for, which shows that leaving ends the partner's year early
  // rather than the proposal merely failing.
  EXPECT_EQ(draws->Count(0, 3), 0);
}

}  // namespace
