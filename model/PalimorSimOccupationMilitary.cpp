// The military record and its promotion to the next rank.
#include "model/PalimorSimOccupationMilitary.h"

#include "data/PalimorDataHub.h"
#include "data/PalimorDataMilitaryRank.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimHero.h"
#include "model/RaisePercentage.h"

PalimorSimOccupationMilitary::PalimorSimOccupationMilitary() : PalimorSimOccupation(kKind) {
  OccupationType = OCCUPATION_TYPE::_MILITARY;
}

PalimorSimOccupationMilitary::PalimorSimOccupationMilitary(bool /*initFromSaved*/)
    : PalimorSimOccupationMilitary() {}

bool PalimorSimOccupationMilitary::CheckForPromotion() {
  const auto hero = CurrentLife::Hero();
  // Reaching the mandatory retirement age already rules out a promotion, whatever the attributes.
  if (!hero || hero->Age >= PalimorDataHub::MandatoryMilitaryRetirementAge()) return false;
  // When the lookup finds no rank above the present one, the service member stays where they are.
  const auto next = PalimorDataHub::GetMilitaryRankForRankAndStatus(Rank + 1, MilitaryStatus);
  // YearsCompleted counts the whole service and is not reset by a promotion.
  if (!next || YearsCompleted < next->MinMilitaryYears) return false;
  if (hero->Att_intelligence < static_cast<float>(next->MinIntelligence) ||
      hero->Att_discipline < static_cast<float>(next->MinDiscipline) ||
      hero->Att_karma < static_cast<float>(next->MinKarma) ||
      hero->Att_health < static_cast<float>(next->MinHealth)) {
    return false;
  }
  // All tests are done before the first write, so a refused promotion leaves the record unchanged.
  Promotions += 1;
  Rank += 1;
  const float newSalary = static_cast<float>(next->Salary);
  // The raise is worked out while Salary still holds the old pay.
  LastRaisePercentage = RaisePercentage::For(Salary, newSalary);
  Salary = newSalary;
  // Rank has already moved up, so this gives the title of the new rank.
  RankString =
      PalimorDataHub::GetMilitaryRankStringForRankAndStatusAndBranch(Rank, MilitaryStatus, MilitaryBranch);
  return true;
}
