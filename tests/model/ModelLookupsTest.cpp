// The catalogue lookups that take model records: a career for a finished school (with the shipped
// careers) and a career's promotion and raise tests read from the current hero.
#include <gtest/gtest.h>

#include "data/CareerTypes.h"
#include "data/PalimorDataHub.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationStudent.h"
#include "tests/model/ModelTestSupport.h"

namespace {

using ModelLookupsTest = ModelTest;

// A null school must give a null career. Each school type then gets one draw under the seed that
// SetUp plants, so the test checks one picked career per type, not the whole catalogue.
TEST_F(ModelLookupsTest, ACareerForEducationSuitsTheFinishedSchool) {
  EXPECT_FALSE(PalimorDataHub::GetRandomCareerForEducation(nullptr));
  for (const int type : {SCHOOL_TYPE::_HIGH, SCHOOL_TYPE::_LAW, SCHOOL_TYPE::_MEDICAL}) {
    SCOPED_TRACE(type);
    const auto career = PalimorDataHub::GetRandomCareerForEducation(School(type, SCHOOL_STATUS::_COMPLETED));
    // The lines below dereference the career, so a missing one has to end the test here. ASSERT
    // leaves the whole test, and the school types still to come are then not tried.
    ASSERT_TRUE(career) << "the shipped careers have none for this school";
    EXPECT_EQ(career->RequiredEducation, type);
    EXPECT_FALSE(career->Holiday);
  }
}

TEST_F(ModelLookupsTest, PromotionAndRaiseTestsReadTheSuccessDefiningAttribute) {
  struct Case {
    int attribute;
    // A pointer to member lets each row name the hero field that its code should read.
    float PalimorSimHero::*heroAttribute;
  };
  const Case cases[] = {{SUCCESS_DEFINING_ATTRIBUTE::_DISCIPLINE, &PalimorSimHero::Att_discipline},
                        {SUCCESS_DEFINING_ATTRIBUTE::_INTELLIGENCE, &PalimorSimHero::Att_intelligence},
                        {SUCCESS_DEFINING_ATTRIBUTE::_APPEARANCE, &PalimorSimHero::Att_appearance},
                        {SUCCESS_DEFINING_ATTRIBUTE::_KARMA, &PalimorSimHero::Att_karma},
                        {SUCCESS_DEFINING_ATTRIBUTE::_HEALTH, &PalimorSimHero::Att_health},
                        {9, &PalimorSimHero::Att_discipline}};  // an unknown code reads as discipline
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    auto career = Career("Dancer", 3);
    career->SuccessDefiningAttribute = c.attribute;
    career->RequiredWorkingYears = 4;
    // The requirement is asked of the career instead of being written here, so the test fixes only
    // the boundary: half a point under it refuses and exactly on it passes. The half point also
    // rules out a comparison that rounds the attribute to the nearest whole number.
    const int promotionNeeds = career->RequiredAttributeForPromotionToSeniorityTrackPosition(0);
    // Every other attribute at 100, so only the right one can refuse.
    for (float* other : {&hero->Att_discipline, &hero->Att_intelligence, &hero->Att_appearance,
                         &hero->Att_karma, &hero->Att_health}) {
      *other = 100.0f;
    }
    (*hero).*c.heroAttribute = static_cast<float>(promotionNeeds) - 0.5f;
    EXPECT_FALSE(career->HeroIsEligibleForPromotionToSeniorityTrackPosition(0));
    (*hero).*c.heroAttribute = static_cast<float>(promotionNeeds);
    EXPECT_TRUE(career->HeroIsEligibleForPromotionToSeniorityTrackPosition(0));
  }
}

TEST_F(ModelLookupsTest, TheRaiseThresholdRisesWithTheHerosYearsInTheCareer) {
  const auto career = Career("Dancer", 3);
  struct Case {
    int years;
    float needs;
  };
  // Both sides of each threshold are tried: with 6 years, discipline 49 refuses and 50 passes.
  for (const Case c : {Case{0, 25.0f}, Case{6, 50.0f}, Case{27, 90.0f}, Case{28, 98.0f}}) {
    SCOPED_TRACE(c.years);
    past = PalimorSimPast::Make();
    // This is a separate career object with one position instead of three, so pointer identity
    // cannot be what matches it.
    past->EmployeeHistoryArray.push_back(Employment(Job(Career("Dancer", 1), 0), c.years));  // same name
    // If these 30 years counted, the first row would stand beyond the 28 years of the last row
    // instead of at 0.
    past->EmployeeHistoryArray.push_back(Employment(Job(Career("Singer", 1), 0), 30));       // not counted
    hero->Att_discipline = c.needs - 1.0f;
    EXPECT_FALSE(career->HeroIsEligibleForRaise());
    hero->Att_discipline = c.needs;
    EXPECT_TRUE(career->HeroIsEligibleForRaise());
  }
}

TEST_F(ModelLookupsTest, WithoutAHeroNoCareerStepIsEligible) {
  manager._hero_ = nullptr;
  const auto career = Career("Dancer", 3);
  EXPECT_FALSE(career->HeroIsEligibleForRaise());
  // Position 1 lies within the three that Career makes, so the refusal is not owed to a position
  // out of range.
  EXPECT_FALSE(career->HeroIsEligibleForPromotionToSeniorityTrackPosition(1));
}

}  // namespace
