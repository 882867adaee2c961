// Death, disease, addiction and doctor records: death sentences, disease descriptions, what an
// addiction leads to (with the shipped disease types), and doctors' rolls and fees.
#include <gtest/gtest.h>

#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataHub.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimDoctor.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "platform/random/RandomGenerator.h"
#include "tests/model/ModelTestSupport.h"

namespace {

using HealthRecordsTest = ModelTest;

TEST_F(HealthRecordsTest, FailedRescuesAreTheTypes101To115WithTheirOwnSentences) {
  // 100 and 116 sit just outside the failed-rescue range, while 0 and 8 lie far below it. The type
  // is written straight to the field here, which keeps the sentence out of the check. The calls
  // below go through UpdateDeathType, which fills in the sentence as well.
  for (const int type : {100, 116, 0, 8}) {
    SCOPED_TRACE(type);
    PalimorSimDeath death;
    death.DeathType = type;
    EXPECT_FALSE(death.IsDeathTypeFailedRescue());
  }
  PalimorSimDeath death;
  // One call sets both the type and the sentence, and the same record can be retyped: a later call
  // replaces the earlier sentence. <pronoun> stays in the stored text as a literal placeholder.
  death.UpdateDeathType(101);
  EXPECT_TRUE(death.IsDeathTypeFailedRescue());
  EXPECT_EQ(death.DescriptiveSentence, "<pronoun> drowned while trying to save a stranger's life.");
  death.UpdateDeathType(112);
  EXPECT_EQ(
      death.DescriptiveSentence,
      "<pronoun> died after being crushed to death when an extemely large person collapsed during a heart "
      "attack.");
  death.UpdateDeathType(115);
  EXPECT_TRUE(death.IsDeathTypeFailedRescue());
  EXPECT_EQ(
      death.DescriptiveSentence,
      "<pronoun> died after being decapitated from a gorilla punch while trying to save a stranger's life.");
}

TEST_F(HealthRecordsTest, AnOverdoseNamesTheDrugWithItsArticle) {
  PalimorSimDeath death;
  // The drug has to be set before UpdateDeathType, since the sentence is written during that call
  // and takes its wording from the drug: "opium" becomes "an opium overdose".
  death.OverdoseDrug = Drug("opium");
  death.UpdateDeathType(DEATH_TYPE::_OVERDOSE);
  EXPECT_EQ(death.DeathType, DEATH_TYPE::_OVERDOSE);
  EXPECT_EQ(death.DescriptiveSentence, "<pronoun> died from an opium overdose.");
  death.AgeAtDeath = 44;
  // Turning the overdose into a suicide changes the type but neither the sentence nor the age. The
  // age is set first so that a reset of it would show.
  death.UpdateWithSuicide();
  EXPECT_EQ(death.DeathType, DEATH_TYPE::_SUICIDE);
  EXPECT_EQ(death.DescriptiveSentence, "<pronoun> died from an opium overdose.");  // kept
  EXPECT_EQ(death.AgeAtDeath, 44);
}

TEST_F(HealthRecordsTest, DiseaseDescriptionsTakeTheirArticleAndBodyPart) {
  struct Case {
    bool indefinite, definite, bodyPart;
    const char* name;
    const char* description;
  };
  // The flags pick the parts of the phrase, joined in the order article, name, body part: "tumor"
  // with the indefinite flag and a body part gives "a" + "tumor" + "of the lung". The indefinite
  // article follows the name, hence "an ulcer" but "a cold". With no flag set the bare name comes
  // back, as for gout.
  const Case cases[] = {
      {true, false, false, "ulcer", "an ulcer"},
      {false, true, false, "flu", "the flu"},
      {true, true, false, "cold", "a cold"},  // the indefinite article wins
      {false, false, false, "gout", "gout"},
      {false, false, true, "cancer", "cancer of the lung"},
      {true, false, true, "tumor", "a tumor of the lung"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto type = DiseaseType(c.name);
    type->UsesIndefiniteArticle = c.indefinite;
    type->UsesDefiniteArticle = c.definite;
    type->ImpactsBodyPart = c.bodyPart;
    PalimorSimDisease disease;
    disease.DiseaseType = type;
    // BodyPart stays unset in rows whose type does not affect one, so the phrase must end at the
    // name there.
    if (c.bodyPart) disease.BodyPart = "lung";
    EXPECT_EQ(disease.Description(), c.description);
  }
}

TEST_F(HealthRecordsTest, AFatalDiseaseSentenceUsesItsDescription) {
  auto type = DiseaseType("cancer");
  type->ImpactsBodyPart = true;
  auto disease = std::make_shared<PalimorSimDisease>();
  disease->DiseaseType = type;
  disease->BodyPart = "liver";
  PalimorSimDeath death;
  // The disease's type and body part must be in place before this call, because the sentence is
  // built from them during it. The death keeps the very record it is given: the FatalDisease check
  // below compares pointers, so a copy would fail.
  death.UpdateWithFatalDisease(disease);
  EXPECT_EQ(death.DeathType, DEATH_TYPE::_DISEASE);
  EXPECT_EQ(death.FatalDisease, disease);
  EXPECT_EQ(death.DescriptiveSentence,
            "<pronoun> died from complications associated with cancer of the liver.");
}

TEST_F(HealthRecordsTest, AnAddictionWithoutADrugIsHarmless) {
  // A default record has no drug, and its methods must cope with that: the text is empty, the
  // tests answer false, and the disease type and body part come back null. Addictiveness is the
  // one score that does not fall to 0 but to 1.
  const PalimorSimAddiction addiction;
  EXPECT_EQ(addiction.AddictionString(), "");
  EXPECT_FALSE(addiction.IsSubstance());
  EXPECT_FALSE(addiction.IsAlcohol());
  EXPECT_EQ(addiction.AddictivenessScore(), 1);
  EXPECT_EQ(addiction.AnnualHealthImpact(), 0);
  EXPECT_FALSE(addiction.GetAResultingDiseaseType());
  EXPECT_FALSE(addiction.GetImpactingBodyPart());
}

TEST_F(HealthRecordsTest, AnAddictionsScoresComeFromItsDrugWithTheHealthLossHeldAtTwo) {
  struct Case {
    const char* name;
    int damage;
    int impact;
    bool alcohol;
  };
  // The yearly impact is the damage score negated and held at -2: damage 1 gives -1, 2 gives -2,
  // and 5 still gives -2. The "Alcohol" row shows that IsAlcohol minds the case of the name.
  const Case cases[] = {{"alcohol", 1, -1, true},
                        {"Alcohol", 0, 0, false},
                        {"heroin", 5, -2, false},
                        {"cocaine", 2, -2, false},
                        {"pills", 3, -2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PalimorSimAddiction addiction;
    // The second argument is the addictiveness, which AddictivenessScore() must hand back
    // unchanged below.
    addiction.Drug = Drug(c.name, 4);
    addiction.Drug->HealthDamageScore = c.damage;
    EXPECT_EQ(addiction.AnnualHealthImpact(), c.impact);
    EXPECT_EQ(addiction.IsAlcohol(), c.alcohol);
    EXPECT_EQ(addiction.AddictivenessScore(), 4);
    EXPECT_TRUE(addiction.IsSubstance());
  }
}

TEST_F(HealthRecordsTest, AnAddictionLeadsToDiseasesByDrugAndYears) {
  struct Case {
    const char* drug;
    int damage;
    int years;
    int draw;
    const char* disease;  // nullptr: none
  };
  // The rows bracket the year limits. Cigarettes give nothing at 1 year, one group of diseases
  // from 2 to 19 and another from 20; alcohol changes at 2 and 15; sleeping pills and heroin start
  // at 2; marijuana can already cause bronchitis at 0. Ecstasy gives nothing at 9 years with
  // damage 2, but damage 3 or a tenth year is enough, and the two routes lead to different
  // diseases on draw 0: malnutrition and heart disease.
  const Case cases[] = {
      {"marijuana", 1, 0, 2, "bronchitis"},   {"cigarettes", 2, 1, 0, nullptr},
      {"cigarettes", 2, 2, 0, "asthma"},      {"cigarettes", 2, 19, 1, "laryngitis"},
      {"cigarettes", 2, 20, 0, "cancer"},     {"cigarettes", 2, 20, 1, "heart disease"},
      {"alcohol", 1, 1, 0, nullptr},          {"alcohol", 1, 2, 0, "ulcers"},
      {"alcohol", 1, 14, 1, "gout"},          {"alcohol", 1, 14, 4, "alcohol poisoning"},
      {"alcohol", 1, 15, 1, "cirrhosis"},     {"alcohol", 1, 15, 2, "diabetes"},
      {"sleeping pills", 1, 1, 0, nullptr},   {"sleeping pills", 1, 2, 0, "insomnia"},
      {"heroin", 5, 1, 0, nullptr},           {"heroin", 5, 2, 2, "schizophrenia"},
      {"ecstasy", 2, 9, 0, nullptr},          {"ecstasy", 3, 9, 0, "malnutrition"},
      {"ecstasy", 1, 10, 0, "heart disease"}, {"ecstasy", 1, 10, 2, "cancer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.drug) + " " + std::to_string(c.years));
    PalimorSimAddiction addiction;
    addiction.Drug = Drug(c.drug);
    addiction.Drug->HealthDamageScore = c.damage;
    addiction.YearsSuffered = c.years;
    // The scripted draw picks the entry within the group, so 20 years of cigarettes give cancer on
    // 0 and heart disease on 1.
    ScriptedDraws draws({c.draw});
    const auto disease = addiction.GetAResultingDiseaseType();
    if (!c.disease) {
      EXPECT_FALSE(disease);
      continue;
    }
    // ASSERT leaves the whole test, not just this row, because the next line dereferences the
    // result.
    ASSERT_TRUE(disease) << "the shipped disease types lack " << c.disease;
    EXPECT_EQ(disease->Name, c.disease);
  }
}

TEST_F(HealthRecordsTest, ADoctorsFeeLevelStaysWithinTenAndAHundred) {
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    // Generated numbers are used here, so bounds are checked instead of exact values. Reseeding
    // before each doctor makes a failure repeatable from the traced seed alone.
    kestrum::RandomGenerator::SeedAll(seed);
    // Even seeds ask for a high-quality doctor, whose competence must be at least 70; odd seeds
    // may go down to 0. The fee bounds are the same for both.
    const bool highQuality = seed % 2 == 0;
    const PalimorSimDoctor doctor(hero->PlaceOfResidence->Country, highQuality);
    EXPECT_GE(doctor.Att_cost, 10.0f);
    EXPECT_LE(doctor.Att_cost, 100.0f);
    EXPECT_GE(doctor.Att_competence, highQuality ? 70.0f : 0.0f);
    EXPECT_LE(doctor.Att_competence, 100.0f);
    EXPECT_TRUE(doctor.Gender == 0 || doctor.Gender == 1);
  }
}

TEST_F(HealthRecordsTest, ANewDoctorIsNamedFromTheCountryAndHeldToTheFeeBounds) {
  auto country = PalimorDataHub::GetCountryForCountryCode("us");
  ASSERT_TRUE(country);
  // Gender draw 0 (male), competence 0, the fee by competence: 0 - 10 + 0 holds at 10.
  {
    // With zeros throughout, the order in which the constructor takes its draws does not affect
    // the expected values.
    ScriptedDraws draws({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const PalimorSimDoctor doctor(country, false);
    EXPECT_EQ(doctor.Gender, 0);
    EXPECT_EQ(doctor.Att_competence, 0.0f);
    EXPECT_EQ(doctor.Att_cost, 10.0f);
    ASSERT_TRUE(doctor.Name);
    EXPECT_EQ(doctor.NameString(), "Dr. " + doctor.Name->FullName());
    EXPECT_FALSE(doctor.Name->IsCustom);
    // This ties gender 0 to the male names of the country passed in: a first name from another
    // list would fail unless it also stood in this one.
    EXPECT_NE(std::find(country->MaleNames.begin(), country->MaleNames.end(), doctor.Name->FirstName),
              country->MaleNames.end());
  }
}

TEST_F(HealthRecordsTest, DoctorsCureSingleYearDiseasesAlwaysAndOthersByTreatmentEffectiveness) {
  struct Case {
    bool singleYear;
    int effectiveness;
    float competence;
    int draw;
    bool cured;
    bool draws;
  };
  // A single-year disease is cured without a roll, even at competence 0. For the others the
  // effectiveness score only decides whether a roll happens: 1, 3 and 5 allow it, 0 and 6 rule the
  // cure out. The roll then needs a draw below the competence, so draw 49 cures at competence 50
  // but not at 49, and draw 100 fails even at 100.
  const Case cases[] = {
      {true, 0, 0.0f, 0, true, false},      {false, 0, 100.0f, 0, false, false},
      {false, 6, 100.0f, 0, false, false},  {false, 1, 100.0f, 99, true, true},
      {false, 1, 100.0f, 100, false, true}, {false, 5, 50.0f, 49, true, true},
      {false, 5, 49.0f, 49, false, true},   {false, 3, 80.0f, 79, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.effectiveness) + " draw " + std::to_string(c.draw));
    auto type = DiseaseType("malaria");
    type->SingleYearDisease = c.singleYear;
    type->TreatmentEffectivenessScore = c.effectiveness;
    auto disease = std::make_shared<PalimorSimDisease>();
    disease->DiseaseType = type;
    PalimorSimDoctor doctor;
    doctor.Att_competence = c.competence;
    ScriptedDraws draws({c.draw});
    EXPECT_EQ(doctor.CuresDisease(disease), c.cured);
    // Asked() lists the draws that were requested, so this tells a result decided outright from
    // one that was rolled.
    EXPECT_EQ(draws.Asked().empty(), !c.draws);
  }
}

TEST_F(HealthRecordsTest, TreatmentIsFreeUnderEighteenAndScaledByTheLifesCostFactorFromEighteen) {
  auto type = DiseaseType("malaria");
  type->CostScore = 3;
  type->SeriousnessScore = 4;
  auto disease = std::make_shared<PalimorSimDisease>();
  disease->DiseaseType = type;
  PalimorSimDoctor doctor;
  doctor.Att_cost = 50.0f;
  Life()->DeterministicCostAdjustmentPercent = 1.1f;
  // The age that counts is the hero's. Fee, scores and cost factor are already nonzero, so the 0
  // at 17 comes from the age alone.
  hero->Age = 17;
  EXPECT_EQ(doctor.CostForTreatingDisease(disease), 0.0f);
  hero->Age = 18;
  // 50 fee x 3 cost x 4 seriousness = 600, times the life's factor of 1.1 = 660. The comparison
  // allows for rounding because 1.1f is not exact.
  EXPECT_FLOAT_EQ(doctor.CostForTreatingDisease(disease), 660.0f);
}

}  // namespace
