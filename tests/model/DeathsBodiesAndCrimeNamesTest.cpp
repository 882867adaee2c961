// The texts and rolls that read the catalogue's deaths, bodies, animals, remedies, surgeries and
// crime names: death sentences, the body part of a disease, a surgeon's fee and success, and the
// list of crimes of an arrest or a sentence.
#include <gtest/gtest.h>

#include "data/PalimorDataAnimal.h"
#include "data/PalimorDataBodyPart.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "data/PalimorDataWitchRemedy.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimDoctor.h"
#include "tests/model/ModelTestSupport.h"

namespace {

using DeathsBodiesAndCrimeNamesTest = ModelTest;

// One death object is updated again and again, so every update has to replace both the type and
// the sentence left by the one before. The sentences keep the literal <pronoun> token, which the
// expected texts therefore contain too.
TEST_F(DeathsBodiesAndCrimeNamesTest, DeathSentencesByCause) {
  const PalimorSimDeath natural(DEATH_TYPE::_NATURAL);
  EXPECT_EQ(natural.DeathType, DEATH_TYPE::_NATURAL);
  // rfind with position 0 can match only at the start, so this is a prefix check that leaves the
  // rest of the natural death's sentence open.
  EXPECT_EQ(natural.DescriptiveSentence.rfind("<pronoun>", 0), 0u) << natural.DescriptiveSentence;

  PalimorSimDeath death;
  death.UpdateDeathType(DEATH_TYPE::_KILLED);
  EXPECT_EQ(death.DescriptiveSentence, "<pronoun> was murdered.");

  auto bear = std::make_shared<PalimorDataAnimal>();
  bear->Animal = "bear";
  bear->AttackString = "mauled";
  death.UpdateWithKillerAnimal(bear);
  EXPECT_EQ(death.DeathType, DEATH_TYPE::_ANIMAL);
  EXPECT_EQ(death.KillerAnimal, bear);
  EXPECT_EQ(death.DescriptiveSentence, "<pronoun> died after being mauled by a bear.");

  auto remedy = std::make_shared<PalimorDataWitchRemedy>();
  remedy->Name = "powdered toad";
  death.UpdateWithFatalWitchRemedy(remedy);
  EXPECT_EQ(death.DeathType, DEATH_TYPE::_POISON);
  EXPECT_EQ(death.DescriptiveSentence, "<pronoun> died after taking powdered toad.");

  auto surgery = std::make_shared<PalimorDataPlasticSurgery>();
  surgery->Procedure = "face lift";
  // The expected sentence below is built from Name() and not from Procedure, so it follows
  // whatever Name() makes of this flag.
  surgery->AppendSurgery = true;
  death.UpdateWithFatalPlasticSurgery(surgery);
  EXPECT_EQ(death.DeathType, DEATH_TYPE::_PLASTIC_SURGERY);
  EXPECT_EQ(death.DescriptiveSentence, "<pronoun> died after a botched " + surgery->Name() + ".");
}

TEST_F(DeathsBodiesAndCrimeNamesTest, SmokingHarmsTheLungAndDrinkingTheLiverOrThePancreas) {
  struct Case {
    const char* drug;
    int draw;
    const char* part;  // nullptr: none
  };
  // Only alcohol depends on the draw, 1 giving the liver and 0 the pancreas. Both smoked drugs
  // give the lung, although their rows script different draws. Heroin affects no part, so the
  // result is null.
  const Case cases[] = {{"cigarettes", 0, "lung"},
                        {"marijuana", 1, "lung"},
                        {"alcohol", 1, "liver"},
                        {"alcohol", 0, "pancreas"},
                        {"heroin", 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.drug) + " " + std::to_string(c.draw));
    PalimorSimAddiction addiction;
    addiction.Drug = Drug(c.drug);
    ScriptedDraws draws({c.draw});
    const auto part = addiction.GetImpactingBodyPart();
    if (!c.part) {
      EXPECT_FALSE(part);
      continue;
    }
    // Stops the test before the null pointer would be read on the next line.
    ASSERT_TRUE(part) << "the shipped body parts lack " << c.part;
    EXPECT_EQ(part->Name, c.part);
  }
}

// Draws 0 and 1 place the disease where the addiction does its harm, and 2 falls through to the
// general choice. Heroin comes first in the addiction list, so if it used up a draw, the single
// scripted value would no longer decide the cigarettes' roll.
TEST_F(DeathsBodiesAndCrimeNamesTest, ADiseaseOfABodyPartSitsWhereAnAddictionHarmsTwoTimesInThree) {
  auto cancer = DiseaseType("cancer");
  cancer->ImpactsBodyPart = true;
  hero->Gender = 1;
  hero->BecomeAddictedToDrug(Drug("heroin"));  // harms no body part: passed over without a draw
  hero->BecomeAddictedToDrug(Drug("cigarettes"));
  for (const int draw : {0, 1, 2}) {
    SCOPED_TRACE(draw);
    ScriptedDraws draws({draw});
    const auto disease = hero->ContractDiseaseType(cancer);
    ASSERT_TRUE(disease->BodyPart);
    if (draw <= 1) {
      EXPECT_EQ(*disease->BodyPart, "lung");
      continue;
    }
    // Otherwise a part that can be diseased, of the hero's gender or of everyone.
    const auto part = PalimorDataHub::GetBodyPartForString(*disease->BodyPart);
    // The disease stores only the part's name, so the part is looked up again in the catalogue to
    // check its gender and whether it can be diseased.
    ASSERT_TRUE(part) << *disease->BodyPart;
    EXPECT_TRUE(part->DiseasePossible);
    EXPECT_TRUE(part->Gender == 1 || part->Gender == 2);
  }
  // This type was not marked as affecting a body part, so the field stays unset even though the
  // hero still has both addictions.
  EXPECT_FALSE(hero->ContractDiseaseType(DiseaseType("flu"))->BodyPart);
}

// The factor is 0.5 plus a hundredth of the surgeon's cost attribute, applied to the list cost and
// the life's adjustment. For 50 that is 1000 × 1.1 × 1.0 = 1100, and the ends of the range, 0 and
// 100, give 550 and 1650.
TEST_F(DeathsBodiesAndCrimeNamesTest, ASurgeonChargesHalfToOneAndAHalfTimesTheListCost) {
  auto surgery = std::make_shared<PalimorDataPlasticSurgery>();
  surgery->Cost = 1000.0f;
  Life()->DeterministicCostAdjustmentPercent = 1.1f;
  struct Case {
    float fee;
    float cost;
  };
  for (const Case c : {Case{0.0f, 550.0f}, Case{50.0f, 1100.0f}, Case{100.0f, 1650.0f}}) {
    SCOPED_TRACE(c.fee);
    PalimorSimDoctor surgeon;
    surgeon.Att_cost = c.fee;
    EXPECT_FLOAT_EQ(surgeon.CostForPerformingPlasticSurgery(surgery), c.cost);
  }
}

TEST_F(DeathsBodiesAndCrimeNamesTest, ASurgerySucceedsBySkillAgainstItsSuccessScore) {
  struct Case {
    int score;
    float competence;
    int draw;
    bool succeeds;
    bool draws;
  };
  // Where a draw is made, success needs it strictly below the competence: 49 succeeds against 50
  // but fails against 49, and a competence of 0 fails even on a draw of 0. Scores 0 and 6 succeed
  // without drawing, even with no competence at all.
  const Case cases[] = {{5, 50.0f, 49, true, true},    {5, 49.0f, 49, false, true},
                        {1, 100.0f, 100, false, true}, {1, 100.0f, 99, true, true},
                        {3, 0.0f, 0, false, true},     {0, 0.0f, 0, true, false},
                        {6, 0.0f, 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.score) + " draw " + std::to_string(c.draw));
    auto surgery = std::make_shared<PalimorDataPlasticSurgery>();
    surgery->SuccessScore = c.score;
    PalimorSimDoctor surgeon;
    surgeon.Att_competence = c.competence;
    ScriptedDraws draws({c.draw});
    EXPECT_EQ(surgeon.SucceedsAtPlasticSurgery(surgery), c.succeeds);
    // Asked() shows whether the surgeon drew at all, which separates a success that needed no draw
    // from one won by a lucky one.
    EXPECT_EQ(draws.Asked().empty(), !c.draws);
  }
}

TEST_F(DeathsBodiesAndCrimeNamesTest, ACrimeListNamesEachCrimeOnce) {
  const auto place = hero->PlaceOfResidence;
  const auto crimes = [&](std::vector<int> types) {
    std::vector<std::shared_ptr<PalimorSimCrime>> list;
    for (const int type : types)
      list.push_back(Crime(type, place));
    return list;
  };
  struct Case {
    std::vector<int> types;
    const char* commas;
    const char* ands;
  };
  // Names keep the order of their first appearance and repeats are dropped, so the second DUI
  // leaves no trace. A crime of type none adds neither a name nor a separator. The flag picks the
  // separator for the whole list, so without commas three names are joined by two "and"s.
  const Case cases[] = {
      {{}, "", ""},
      {{CRIME_TYPE::_ASSAULT, CRIME_TYPE::_ASSAULT}, "assault", "assault"},
      {{CRIME_TYPE::_ASSAULT, CRIME_TYPE::_ASSAULT, CRIME_TYPE::_DRUG_POSSESSION},
       "assault, drug possession",
       "assault and drug possession"},
      {{CRIME_TYPE::_DUI, CRIME_TYPE::_ESCAPE, CRIME_TYPE::_DUI, CRIME_TYPE::_DATING_A_MINOR},
       "DUI, felony escape, dating a minor",
       "DUI and felony escape and dating a minor"},
      {{CRIME_TYPE::_NONE, CRIME_TYPE::_RIOT_INCITEMENT, CRIME_TYPE::_NONE},
       "inciting a riot",
       "inciting a riot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commas);
    EXPECT_EQ(PalimorReference::GetAggregatedStringForCrimeArrayUseCommas(crimes(c.types), true), c.commas);
    EXPECT_EQ(PalimorReference::GetAggregatedStringForCrimeArrayUseCommas(crimes(c.types), false), c.ands);
  }
}

}  // namespace
