// The hero's year of health: addictions and overdoses, the course and cures of diseases, and the
// chance of a new disease.
#include <algorithm>
#include <memory>
#include <vector>

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorReference.h"
#include "model/CurrentLife.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimPast.h"
#include "scenarios/health/PalimorScenarioDiseaseContract.h"
#include "scenarios/health/PalimorScenarioDiseaseCure.h"

namespace {

// A disease's yearly toll on one attribute: its score as a loss, at most an impact of -2.
int YearlyToll(int impactScore) {
  // A score of 1 costs 1, a score of 5 costs 2. A negative score would come out as a gain, which
  // is why the callers first test for a score above 0.
  return -std::min(impactScore, 2);
}

// How much each current disease shields the hero from a new one, by age.
int ShieldPerDisease(int age) {
  // The result is multiplied by the number of diseases and widens the roll for a new one: two
  // diseases at 72 add 8. From 90 on there is no shield.
  if (age < 70) return 5;
  if (age < 75) return 4;
  if (age < 80) return 3;
  if (age < 85) return 2;
  if (age < 90) return 1;
  return 0;
}

}  // namespace

void PalimorSimHero::AdvanceAddictions() {
  if (AddictionArray.empty()) return;
  const auto addictions = AddictionArray;
  // Separate passes: every addiction ages and takes its toll on health before the first overdose
  // roll.
  for (const auto& addiction : addictions)
    if (addiction) addiction->YearsSuffered += 1;
  for (const auto& addiction : addictions)
    if (addiction) ImpactHealth(addiction->AnnualHealthImpact());
  for (const auto& addiction : addictions) {
    if (!addiction || !addiction->Drug || addiction->Drug->OverdoseLikelinessScore <= 0) continue;
    if (PalimorReference::GetRandomNumber(0, 20) >= addiction->Drug->OverdoseLikelinessScore) continue;
    // A later overdose of the same year names its own drug; the year step lets the hero die.
    if (!Death) continue;
    // The drug and the age are filled in first, so they are in place when the death type is
    // updated.
    Death->OverdoseDrug = addiction->Drug;
    Death->AgeAtDeath = Age;
    Death->UpdateDeathType(DEATH_TYPE::_OVERDOSE);
  }
}

void PalimorSimHero::AdvanceDiseases() {
  if (DiseaseArray.empty()) return;

  // Runs from the back because CureDisease erases from this same list; the entries still to be
  // visited keep their index. These diseases leave before the toll, with no scenario and no
  // attributes given back.
  for (size_t i = DiseaseArray.size(); i-- > 0;) {
    const auto disease = DiseaseArray[i];
    if (disease && disease->DiseaseType && disease->DiseaseType->SingleYearDisease) CureDisease(disease);
  }

  std::shared_ptr<PalimorSimDisease> depression;
  std::shared_ptr<PalimorSimDisease> anxiety;
  const auto diseases = DiseaseArray;
  for (const auto& disease : diseases) {
    if (!disease) continue;
    // Counted before the limits are tested, so the first pass is year 1. A score of 5 costs health
    // 2 in each of years 1 to 3, and happiness and appearance 2 in years 1 and 2.
    disease->YearsSuffered += 1;
    const auto& type = disease->DiseaseType;
    if (!type) continue;
    if (type->HealthImpactScore > 0) {
      if (disease->YearsSuffered <= 3) ImpactHealth(YearlyToll(type->HealthImpactScore));
      // Not tied to the three years of toll: an old disease can still kill once health drops below
      // 1, whatever lowered it.
      if (type->CanBeFatal && Att_health < 1.0f && Death) {
        Death->AgeAtDeath = Age;
        Death->UpdateWithFatalDisease(disease);
      }
    }
    if (type->HappinessImpactScore > 0 && disease->YearsSuffered <= 2)
      ImpactHappiness(YearlyToll(type->HappinessImpactScore));
    if (type->AppearanceImpactScore > 0 && disease->YearsSuffered <= 2)
      ImpactAppearance(YearlyToll(type->AppearanceImpactScore));
    if (type->IsDepression()) depression = disease;
    if (type->IsAnxiety()) anxiety = disease;
  }

  bool cured = false;
  // Judged on happiness after this year's tolls. A value of 25 lifts depression but not anxiety;
  // at 30 both can go in the same year, and either cure ends the step.
  if (depression && Att_happiness >= 20.0f) {
    CureDisease(depression);
    QueueYearScenario(std::make_shared<PalimorScenarioDiseaseCure>(depression));
    cured = true;
  }
  if (anxiety && Att_happiness >= 30.0f) {
    CureDisease(anxiety);
    QueueYearScenario(std::make_shared<PalimorScenarioDiseaseCure>(anxiety));
    cured = true;
  }
  // The single-year diseases above may have been all there was: then there is nothing to pick.
  if (cured || DiseaseArray.empty()) return;

  // One disease a year gets a chance to heal by itself, however many there are.
  const auto picked =
      DiseaseArray[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(DiseaseArray.size())))];
  if (!picked || !picked->DiseaseType) return;
  const int cureScore = picked->DiseaseType->CuresOrganicallyScore;
  // The score is the number of winning rolls out of 15, so 3 means 1 in 5 and 0 never heals.
  if (cureScore <= 0 || GetRandomNumber(0, 15) >= cureScore) return;
  CureDisease(picked);
  // A more serious disease announces its cure through a scenario, while a mild one gives its
  // attributes back here without a word.
  if (picked->DiseaseType->SeriousnessScore > 2)
    QueueYearScenario(std::make_shared<PalimorScenarioDiseaseCure>(picked));
  else
    RestoreAttributesAfterCureFromDisease(picked);
}

void PalimorSimHero::CatchNewDisease() {
  const auto anxietyType = PalimorDataHub::GetDiseaseTypeForString("anxiety");
  const auto depressionType = PalimorDataHub::GetDiseaseTypeForString("depression");

  // A branch whose type ("anxiety" or "depression") the catalogue lacks catches nothing this year.
  std::shared_ptr<PalimorDataDiseaseType> caught;
  // Low happiness brings these two without any odds, and without the history check below, so they
  // can return after a cure. A hero who already has the one for his band goes on to the ordinary
  // draw.
  if (Att_happiness > 5.0f && Att_happiness <= 8.0f && !CurrentlySufferingFromDiseaseType(anxietyType)) {
    caught = anxietyType;
  } else if (Att_happiness <= 5.0f && !CurrentlySufferingFromDiseaseType(depressionType)) {
    caught = depressionType;
  } else {
    std::shared_ptr<PalimorDataDiseaseType> candidate;
    if (!AddictionArray.empty()) {
      const auto& addiction =
          AddictionArray[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(AddictionArray.size())))];
      if (addiction) candidate = addiction->GetAResultingDiseaseType();
    }
    // Reached without an addiction, or when the picked one yields no disease. Career stays null
    // for a hero without a job.
    if (!candidate) {
      const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(Occupation);
      const auto career = employee && employee->Job ? employee->Job->Career : nullptr;
      candidate = PalimorDataHub::GetRandomOrganicDiseaseForAgeAndGenderAndCareer(Age, Gender, career);
    }
    if (!candidate || CurrentlySufferingFromDiseaseType(candidate)) return;
    // A disease once cured is not caught again through this draw.
    if (const auto past = CurrentLife::Past(); past && past->HasPreviouslySufferedFromDiseaseType(candidate)) return;
    // An age limit of 0 means no limit; otherwise both ends are included.
    if ((candidate->MinAge != 0 && Age < candidate->MinAge) || (candidate->MaxAge != 0 && Age > candidate->MaxAge))
      return;

    const int shield = static_cast<int>(DiseaseArray.size()) * ShieldPerDisease(Age);
    const int health = PalimorReference::SafeTruncateToInt(Att_health);
    bool contracted = false;
    // With no other disease, a score of 5 means 5 in 25 and a score of 4 means 5 in 40. Two
    // diseases before 70 add 10, turning the first into 5 in 35.
    switch (candidate->ContractsOrganicallyScore) {
      case 5:
        contracted = GetRandomNumber(0, shield + 25) < 5;
        break;
      case 4:
        contracted = GetRandomNumber(0, shield + 40) < 5;
        break;
      case 3:
      case 2:
        // Better health widens the roll: without a shield, a score of 3 is 3 in 60 at health 60.
        contracted = GetRandomNumber(0, shield + health) < candidate->ContractsOrganicallyScore;
        break;
      case 1: {
        const int odds = shield + 5 * health;
        // At health 80 without a shield this is 1 in 400. The floor of 10 keeps the range usable
        // when health is near 0.
        contracted = GetRandomNumber(0, odds <= 10 ? 10 : odds) == 0;
        break;
      }
      default:
        break;
    }
    if (contracted) caught = candidate;
  }

  if (const auto disease = ContractDiseaseType(caught))
    QueueYearScenario(std::make_shared<PalimorScenarioDiseaseContract>(disease));
}
