// The hero's year: the order of its steps, the birth and pregnancy roll, the partner's yearly moves
// and the rewarded-video offer. School, work and prison, health, and money have files of their own.
#include <memory>
#include <string>
#include <utility>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorReference.h"
#include "engine/PalimorScenario.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "platform/services/PlatformServices.h"
#include "scenarios/family/PalimorScenarioChildBirth.h"
#include "scenarios/family/PalimorScenarioLoverDemandsWedding.h"
#include "scenarios/family/PalimorScenarioLoverLeaves.h"
#include "scenarios/family/PalimorScenarioLoverProposes.h"
#include "scenarios/family/PalimorScenarioPregnancy.h"
#include "scenarios/leisure/PalimorScenarioWatchAds.h"
#include "shell/AdManager.h"
#include "shell/GameManager.h"

namespace {

// A missing game or ad manager counts as not ready, so no offer is queued.
bool RewardedVideoIsReady() {
  GameManager* game = GameManager::Inst;
  const AdManager* ads = game ? game->AdManager.Get() : nullptr;
  return ads && ads->IsVideoReady();
}

}  // namespace

// The steps mostly push scenarios onto the life's queue instead of acting at once, so their order
// here is also the order of the entries in that queue. Moving a step changes both that order and
// what later steps read.
void PalimorSimHero::IncrementAge() {
  PalimorSimPerson::IncrementAge();
  AnnualAttributeAdjustment();
  ReevaluateAgeOfDeath();

  AdvanceSchoolYear();
  // A school that ended above leaves the hero free to start elementary school; a prison term that
  // ends below does not.
  const bool freeBeforePrison = Occupation == nullptr;
  ServePrisonYear();
  ServeMilitaryYear();
  const bool startedSchool = freeBeforePrison && StartSchoolAtStartingAge();
  // A child who starts school this year skips the job step.
  if (!startedSchool) WorkJobYear();
  RollBirthOrPregnancy();
  WeighPartnerYear();

  PayStudentLoans();
  PayMortgages();
  // Existing diseases advance before a new one is caught, so a fresh disease begins its toll next
  // year, and one cured this year is already in the past when the new candidate is checked against
  // it.
  AdvanceAddictions();
  AdvanceDiseases();
  CatchNewDisease();
  PayCarLoans();
  CheckOneCarForRepair();
  OfferRewardedVideo();
  // Comes after the mortgage and car-loan steps, so their overdraft checks do not see this year's
  // living costs.
  BookLivingCosts();
}

// Static in use: the loan helpers receive it as a plain function. Without a current life the
// scenario is dropped.
void PalimorSimHero::QueueYearScenario(std::shared_ptr<PalimorScenario> scenario) {
  if (!scenario) return;
  if (const auto life = CurrentLife::Life()) life->IncrementAgeScenarioQueueArray.push_back(std::move(scenario));
}

void PalimorSimHero::LogYearLine(const std::string& line) {
  if (const auto life = CurrentLife::Life(); life && life->LifeLog) life->LifeLog->Log(line);
}

void PalimorSimHero::RollBirthOrPregnancy() {
  const auto life = CurrentLife::Life();
  const auto lover = life ? life->Lover : nullptr;
  // The return below also rules out a new conception in the year of a birth.
  if (Pregnant != PREGNANT::_NO || (lover && lover->Pregnant != PREGNANT::_NO)) {
    // One birth even when both are expecting.
    QueueYearScenario(std::make_shared<PalimorScenarioChildBirth>());
    return;
  }
  if (!lover || CurrentlyInPrison() || lover->Gender == Gender) return;
  if (PalimorReference::GetRandomNumber(0, 5) != 0) return;
  // The genders differ at this point, so if the hero is not the mother the lover is. The cast
  // gives both sides a common base type, so the reference binds to the real person and not to a
  // copy.
  PalimorSimPerson& mother = Gender == GENDER::_FEMALE ? static_cast<PalimorSimPerson&>(*this) : *lover;
  // The attempt can fail, and then the year passes without a scenario.
  if (mother.ImpregnateAttemptWithType(PREGNANT::_FROM_RELATIONSHIP))
    QueueYearScenario(std::make_shared<PalimorScenarioPregnancy>());
}

void PalimorSimHero::WeighPartnerYear() {
  const auto life = CurrentLife::Life();
  const auto lover = life ? life->Lover : nullptr;
  if (!lover || lover->Pregnant != PREGNANT::_NO) return;

  // Unmet demands add up, to as much as -6 a year, and are applied before the strength is tested
  // for leaving.
  if (lover->DemandedWedding && lover->RelationshipStatus != LOVER_RELATIONSHIP_STATUS::_MARRIED)
    lover->ImpactRelationshipStrength(-2);
  if (lover->DemandedCar && life->CarArray.empty()) lover->ImpactRelationshipStrength(-2);
  if (lover->DemandedHouse && life->HouseArray.empty()) lover->ImpactRelationshipStrength(-2);

  if (lover->RelationshipStrength < 30.0f) {
    // At a strength of 20 the lover stays unless the roll is above 25. Craziness over 50 adds a
    // random extra to the staying side.
    int staying = PalimorReference::SafeTruncateToInt(lover->RelationshipStrength) + 5;
    if (lover->Att_craziness > 50.0f)
      staying += PalimorReference::GetRandomNumber(0, PalimorReference::SafeTruncateToInt(lover->Att_craziness));
    if (staying < PalimorReference::GetRandomNumber(0, 35)) {
      QueueYearScenario(std::make_shared<PalimorScenarioLoverLeaves>());
      // A departing lover must not also propose or demand a wedding in the same year.
      return;
    }
  }

  const bool female = lover->Gender == GENDER::_FEMALE;
  if (lover->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_DATING && lover->RelationshipAge >= 3) {
    // The roll's range grows with the years together, so a proposal gets likelier over time. At 3
    // years a lover who is not female cannot get above 3 and has to wait longer.
    if (PalimorReference::GetRandomNumber(0, lover->RelationshipAge) > (female ? 1 : 3) &&
        lover->WillAcceptMarriageProposal()) {
      QueueYearScenario(std::make_shared<PalimorScenarioLoverProposes>());
    }
  } else if (lover->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_ENGAGED && lover->EngagementYears >= 3) {
    if (PalimorReference::GetRandomNumber(0, lover->EngagementYears) > (female ? 0 : 3) &&
        lover->WillAcceptMarriageProposal()) {
      QueueYearScenario(std::make_shared<PalimorScenarioLoverDemandsWedding>());
    }
  }
}

void PalimorSimHero::OfferRewardedVideo() {
  // The ad check runs only at multiples of 15. If no video is ready at 30, the next chance is at
  // 45.
  if (Age % 15 == 0 && RewardedVideoIsReady()) QueueYearScenario(std::make_shared<PalimorScenarioWatchAds>());
}
