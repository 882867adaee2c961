// The catalogue lookups that take or make model records: a career for a finished school, a company
// name for a place, the birthplace of a new life, and the career's promotion and raise tests for
// the current hero.
#include "data/CareerTypes.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataHub.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"

namespace {

// The hero's attribute that a career's success rests on; any other code reads as discipline, as
// the careers asset does.
float SuccessAttribute(const PalimorSimHero& hero, int attribute) {
  switch (attribute) {
    case SUCCESS_DEFINING_ATTRIBUTE::_INTELLIGENCE:
      return hero.Att_intelligence;
    case SUCCESS_DEFINING_ATTRIBUTE::_APPEARANCE:
      return hero.Att_appearance;
    case SUCCESS_DEFINING_ATTRIBUTE::_KARMA:
      return hero.Att_karma;
    case SUCCESS_DEFINING_ATTRIBUTE::_HEALTH:
      return hero.Att_health;
    default:
      return hero.Att_discipline;
  }
}

}  // namespace

std::shared_ptr<PalimorDataCareer> PalimorDataHub::GetRandomCareerForEducation(
    const std::shared_ptr<PalimorSimOccupationStudent>& student) {
  if (!student) return nullptr;
  return GetRandomCareerForSchoolTypeAndMajor(student->SchoolType, student->SchoolMajor);
}

std::string PalimorDataHub::GetRandomCompanyNameForCompanyTypeInPlace(int type,
                                                                      const PalimorSimPlace& place) {
  return GetRandomCompanyNameForCompanyTypeInCity(type, place.City, place.Country);
}

std::shared_ptr<PalimorSimPlace> PalimorDataHub::GetRandomBirthPlaceForNewLife() {
  auto country = GetRandomBirthCountryForNewLife();
  if (!country) return nullptr;
  auto place = std::make_shared<PalimorSimPlace>(false);
  place->Country = std::move(country);
  place->PickRandomCity();
  return place;
}

bool PalimorDataCareer::HeroIsEligibleForPromotionToSeniorityTrackPosition(int positionZI) const {
  const auto hero = CurrentLife::Hero();
  if (!hero) return false;
  return SuccessAttribute(*hero, SuccessDefiningAttribute) >=
         static_cast<float>(RequiredAttributeForPromotionToSeniorityTrackPosition(positionZI));
}

bool PalimorDataCareer::HeroIsEligibleForRaise() const {
  const auto hero = CurrentLife::Hero();
  if (!hero) return false;
  const auto past = CurrentLife::Past();
  const int years = past ? past->WorkingExperienceYearsInCareer(*this) : 0;
  return SuccessAttribute(*hero, SuccessDefiningAttribute) >=
         static_cast<float>(RequiredAttributeForRaiseWithExperienceYears(years));
}
