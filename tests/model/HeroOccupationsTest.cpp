// The hero's occupation, drug-test, disease and addiction operations, and where they file what
// leaves the hero.
#include <gtest/gtest.h>

#include "engine/PalimorLife.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "tests/model/ModelTestSupport.h"

namespace {

using HeroOccupationsTest = ModelTest;

TEST_F(HeroOccupationsTest, StartJobFilesTheCurrentJobAsResignedAndHiresAtTheNewJobsSalary) {
  const auto oldJob = Job(Career("Baker", 1, 20000), 0);
  hero->StartJob(oldJob);
  const auto first = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero->Occupation);
  ASSERT_TRUE(first);
  // Nonzero years on the old record make the 0 expected below prove that the new job starts a
  // record of its own.
  first->YearsCompleted = 3;

  // The age is changed before the second hiring because StartJob stamps it on the new record as
  // the age of the last promotion and the last raise.
  hero->Age = 34;
  const auto newJob = Job(Career("Pilot", 1, 60000), 0, Company("Sky", 1.1f));
  hero->StartJob(newJob);

  ASSERT_EQ(past->EmployeeHistoryArray.size(), 1u);
  // The filed record is the same object that was the occupation, so the termination type set on
  // leaving can be read through the old pointer.
  EXPECT_EQ(past->EmployeeHistoryArray[0], first);
  EXPECT_EQ(first->TerminationType, JOB_TERMINATION_TYPE::_RESIGNED);
  const auto second = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero->Occupation);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Job, newJob);
  EXPECT_EQ(second->YearsCompleted, 0);
  // The career's 60000 times the company's 1.1 gives 66000.
  EXPECT_EQ(second->Salary, 66000.0f);
  EXPECT_EQ(second->AgeAtLastPromotion, 34);
  EXPECT_EQ(second->AgeAtLastRaise, 34);
  // 0 means that no termination has been recorded, as befits a job still held.
  EXPECT_EQ(second->TerminationType, 0);
}

TEST_F(HeroOccupationsTest, StartingSchoolOrServiceMakesTheRecordTheOccupation) {
  const auto school = School(SCHOOL_TYPE::_HIGH, 0);
  hero->StartSchoolAsStudent(school);
  EXPECT_EQ(hero->Occupation, school);
  // The status was created as 0. StartSchoolAsStudent changes it on the record passed in, not on a
  // copy.
  EXPECT_EQ(school->SchoolStatus, SCHOOL_STATUS::_IN_PROGRESS);
  const auto service = std::make_shared<PalimorSimOccupationMilitary>();
  hero->StartMilitary(service);
  EXPECT_EQ(hero->Occupation, service);
}

TEST_F(HeroOccupationsTest, EachLeaveFilesItsKindWithItsEndTypeAndOnlyItsKind) {
  // One row per kind of occupation. make builds a fresh record and also stores it in the typed
  // pointer outside the table, because endType needs the concrete class to read its field. The
  // lambdas capture by reference, so filed looks at whatever past is current when it is called.
  struct Case {
    const char* what;
    std::function<std::shared_ptr<PalimorSimOccupation>()> make;
    std::function<void()> leave;
    std::function<size_t()> filed;
    std::function<int()> endType;
  };
  std::shared_ptr<PalimorSimOccupationEmployee> employee;
  std::shared_ptr<PalimorSimOccupationMilitary> military;
  std::shared_ptr<PalimorSimOccupationPrisoner> prisoner;
  const Case cases[] = {
      {"job", [&] { return employee = std::make_shared<PalimorSimOccupationEmployee>(); },
       [&] { hero->LeaveCurrentJobWithTerminationType(JOB_TERMINATION_TYPE::_FIRED); },
       [&] { return past->EmployeeHistoryArray.size(); }, [&] { return employee->TerminationType; }},
      {"service", [&] { return military = std::make_shared<PalimorSimOccupationMilitary>(); },
       [&] { hero->LeaveMilitaryWithDischargeType(MILITARY_DISCHARGE_TYPE::_HONORABLE); },
       [&] { return past->MilitaryHistoryArray.size(); }, [&] { return military->MilitaryDischargeType; }},
      {"prison", [&] { return prisoner = std::make_shared<PalimorSimOccupationPrisoner>(); },
       [&] { hero->LeavePrisonWithDischargeType(PRISONER_DISCHARGE_TYPE::_ESCAPED); },
       [&] { return past->PrisonerHistoryArray.size(); }, [&] { return prisoner->PrisonerDischargeType; }},
  };
  for (const Case& own : cases) {
    SCOPED_TRACE(own.what);
    // Every other kind's leave leaves this occupation alone.
    for (const Case& other : cases) {
      // Rows are told apart by address, which works because both loops iterate by reference over
      // the same array.
      if (&other == &own) continue;
      // A new past before each try keeps records filed by an earlier one out of the counts.
      past = PalimorSimPast::Make();
      hero->Occupation = own.make();
      other.leave();
      EXPECT_TRUE(hero->Occupation);
      // Neither history may grow: the wrong leave must not file the record under its own kind or
      // under the kind it really is.
      EXPECT_EQ(own.filed() + other.filed(), 0u);
      EXPECT_EQ(own.endType(), 0);
    }
    past = PalimorSimPast::Make();
    const auto record = own.make();
    hero->Occupation = record;
    own.leave();
    EXPECT_FALSE(hero->Occupation);
    EXPECT_EQ(own.filed(), 1u);
    EXPECT_NE(own.endType(), 0);
  }
  // Each pointer still holds the last record made in its own pass, the one that was properly left,
  // since later passes make only their own kind.
  EXPECT_EQ(employee->TerminationType, JOB_TERMINATION_TYPE::_FIRED);
  EXPECT_EQ(military->MilitaryDischargeType, MILITARY_DISCHARGE_TYPE::_HONORABLE);
  EXPECT_EQ(prisoner->PrisonerDischargeType, PRISONER_DISCHARGE_TYPE::_ESCAPED);
  // past was replaced just before the prison leave, so this speaks for that leave alone: escaping
  // opens no crime here.
  EXPECT_TRUE(past->OpenCrimeArray.empty());
}

TEST_F(HeroOccupationsTest, OnlyDesertionOpensACrimeWhereTheHeroLives) {
  for (int discharge = 1; discharge <= 4; ++discharge) {
    SCOPED_TRACE(discharge);
    // Starting from an empty past lets the desertion case expect exactly one crime and the other
    // discharges none.
    past = PalimorSimPast::Make();
    hero->Age = 23;
    hero->Occupation = std::make_shared<PalimorSimOccupationMilitary>();
    hero->LeaveMilitaryWithDischargeType(discharge);
    if (discharge != MILITARY_DISCHARGE_TYPE::_DESERTED) {
      EXPECT_TRUE(past->OpenCrimeArray.empty());
      continue;
    }
    // ASSERT guards the index on the next line, which would read past the end of an empty array.
    ASSERT_EQ(past->OpenCrimeArray.size(), 1u);
    const auto& crime = past->OpenCrimeArray[0];
    EXPECT_EQ(crime->CrimeType, CRIME_TYPE::_DESERTION);
    EXPECT_EQ(crime->AgeAtTimeOfCrime, 23);
    // The crime refers to the hero's own place object, and its age is the hero's age at the moment
    // of leaving.
    EXPECT_EQ(crime->PlaceOfCrime, hero->PlaceOfResidence);
  }
}

TEST_F(HeroOccupationsTest, TheDrugTestFailsForTwoYearsAfterAcceptingAndWhileAddictedToADetectableDrug) {
  Life()->AgeAtLastDrugOfferAccept = 20;
  struct Case {
    int age;
    bool passes;
  };
  // With an offer accepted at 20, the ages 20 and 21 still fail and 22 passes. The hero stays 22
  // after the loop, so from there on only an addiction can fail the test.
  for (const Case c : {Case{20, false}, Case{21, false}, Case{22, true}}) {
    SCOPED_TRACE(c.age);
    hero->Age = c.age;
    EXPECT_EQ(hero->ShouldPassADrugTest(), c.passes);
  }
  // The third argument is whether a test detects the drug. Cigarettes are not detectable, so this
  // addiction must not matter; the heroin added below is, and it alone turns the result.
  hero->BecomeAddictedToDrug(Drug("cigarettes", 4, false));
  hero->AddictionArray.push_back(std::make_shared<PalimorSimAddiction>());  // an addiction without a drug
  EXPECT_TRUE(hero->ShouldPassADrugTest());
  hero->BecomeAddictedToDrug(Drug("heroin", 5, true));
  EXPECT_FALSE(hero->ShouldPassADrugTest());
}

TEST_F(HeroOccupationsTest, EducationalAbilityWeighsSmartsFourToOneAgainstDiscipline) {
  hero->Att_intelligence = 80.0f;
  hero->Att_discipline = 30.0f;
  // 80 x 0.8 + 30 x 0.2 = 64 + 6 = 70.
  EXPECT_FLOAT_EQ(hero->EducationalAbilityScore(), 70.0f);
}

TEST_F(HeroOccupationsTest, ContractingADiseaseAppendsItAndMatchesItsTypeIgnoringCase) {
  // A null type yields no record and, as the next line checks, leaves no empty entry in the array.
  EXPECT_FALSE(hero->ContractDiseaseType(nullptr));
  EXPECT_TRUE(hero->DiseaseArray.empty());

  const auto disease = hero->ContractDiseaseType(DiseaseType("Depression"));
  ASSERT_TRUE(disease);
  EXPECT_EQ(disease->YearsSuffered, 0);
  EXPECT_FALSE(disease->BodyPart);
  ASSERT_EQ(hero->DiseaseArray.size(), 1u);
  EXPECT_EQ(hero->DiseaseArray[0], disease);
  // The match is by name, not by the type object: "Depression" was contracted and "depression"
  // finds it. A null type simply matches nothing.
  EXPECT_TRUE(hero->CurrentlySufferingFromDiseaseType(DiseaseType("depression")));
  EXPECT_FALSE(hero->CurrentlySufferingFromDiseaseType(DiseaseType("anxiety")));
  EXPECT_FALSE(hero->CurrentlySufferingFromDiseaseType(nullptr));
}

TEST_F(HeroOccupationsTest, CuringMovesTheRecordToThePast) {
  const auto flu = hero->ContractDiseaseType(DiseaseType("flu"));
  const auto gout = hero->ContractDiseaseType(DiseaseType("gout"));
  hero->CureDisease(flu);
  // Only the cured record leaves the hero; gout stays. The pointers are compared, so the past must
  // receive the original flu record.
  EXPECT_EQ(hero->DiseaseArray, (std::vector<std::shared_ptr<PalimorSimDisease>>{gout}));
  EXPECT_EQ(past->DiseaseHistoryArray, (std::vector<std::shared_ptr<PalimorSimDisease>>{flu}));

  const auto smoking = hero->BecomeAddictedToDrug(Drug("cigarettes"));
  ASSERT_EQ(hero->AddictionArray.size(), 1u);
  EXPECT_EQ(smoking->YearsSuffered, 0);
  hero->CureAddiction(smoking);
  EXPECT_TRUE(hero->AddictionArray.empty());
  EXPECT_EQ(past->AddictionHistoryArray, (std::vector<std::shared_ptr<PalimorSimAddiction>>{smoking}));
}

TEST_F(HeroOccupationsTest, ACureGivesBackHealthLooksAndAtLeastThePointsOfAHappinessScoreOfThree) {
  struct Case {
    int health, happiness, appearance;
    float healthAfter, happinessAfter, appearanceAfter;
  };
  // A positive score gives back its usual points: health 2 is worth 8, so 50 becomes 58. Scores of
  // 0 and below give nothing, and 0 does not make the plus-or-minus-one move that a direct impact
  // of 0 would.
  const Case cases[] = {
      {2, 2, 0, 58.0f, 66.0f, 50.0f},   // happiness 2 still gives the 16 points of 3
      {0, 5, 1, 50.0f, 100.0f, 54.0f},  // 50 + 50
      {-3, 4, -2, 50.0f, 80.0f, 50.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.happiness);
    hero->Att_health = hero->Att_happiness = hero->Att_appearance = 50.0f;
    auto type = DiseaseType("measles");
    type->HealthImpactScore = c.health;
    type->HappinessImpactScore = c.happiness;
    type->AppearanceImpactScore = c.appearance;
    auto disease = std::make_shared<PalimorSimDisease>();
    disease->DiseaseType = type;
    hero->RestoreAttributesAfterCureFromDisease(disease);
    EXPECT_EQ(hero->Att_health, c.healthAfter);
    EXPECT_EQ(hero->Att_happiness, c.happinessAfter);
    EXPECT_EQ(hero->Att_appearance, c.appearanceAfter);
  }
}

TEST_F(HeroOccupationsTest, TheAddictionRollScalesByAddictivenessEarlierAddictionsAndWillpower) {
  struct Case {
    int addictiveness;
    float willpower;
    bool earlierAddiction;
    int firstDrawThatSpares;  // draws below it addict
  };
  // An earlier addiction multiplies the limit by 1.5: 60 becomes 90 and 20 becomes 30. An
  // addictiveness of 0 still leaves a limit of 1, so a draw of 0 addicts even then.
  const Case cases[] = {
      {5, 100.0f, false, 60}, {5, 0.0f, false, 20},  {5, 100.0f, true, 90}, {5, 0.0f, true, 30},
      {1, 50.0f, false, 5},   {3, 50.0f, false, 15}, {4, 50.0f, false, 25}, {0, 50.0f, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.addictiveness) + " " + std::to_string(c.willpower));
    past = PalimorSimPast::Make();
    // Together with the new past this wipes the addictions of the row before, which would
    // otherwise count as earlier ones and raise the limit.
    hero->AddictionArray.clear();
    // The earlier addiction is to a different drug on purpose, because a current addiction to the
    // same drug is refused without a roll.
    if (c.earlierAddiction) hero->BecomeAddictedToDrug(Drug("marijuana"));
    hero->Att_willpower = c.willpower;
    const auto drug = Drug("heroin", c.addictiveness);
    // The draws on both sides of the limit pin it exactly: for a limit of 60, draw 59 addicts and
    // 60 spares.
    for (const int draw : {c.firstDrawThatSpares - 1, c.firstDrawThatSpares}) {
      ScriptedDraws draws({draw});
      EXPECT_EQ(hero->ShouldBecomeAddictedToDrug(drug), draw < c.firstDrawThatSpares) << "draw " << draw;
    }
  }
}

TEST_F(HeroOccupationsTest, AnAddictionThatIsCurrentNeverRollsAndOneOvercomeComesBackAtOnce) {
  // 99 is above even the highest limit in the table of the roll test, so the true result below
  // could not come from a roll. The scripted draws are expected to stay unused.
  ScriptedDraws draws({99, 99, 99});
  const auto heroin = Drug("heroin", 5);
  const auto addiction = hero->BecomeAddictedToDrug(heroin);
  EXPECT_FALSE(hero->ShouldBecomeAddictedToDrug(Drug("heroin", 5)));
  // The cure moves the addiction to the past, and finding the drug there is what makes the next
  // call answer true at once.
  hero->CureAddiction(addiction);
  EXPECT_TRUE(hero->ShouldBecomeAddictedToDrug(Drug("heroin", 5)));
  EXPECT_TRUE(draws.Asked().empty());
  EXPECT_FALSE(hero->ShouldBecomeAddictedToDrug(nullptr));
}

}  // namespace
