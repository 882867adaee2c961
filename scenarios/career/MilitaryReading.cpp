// What the military dialogs read of a service and the hero's record.
#include "scenarios/career/MilitaryReading.h"

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"

namespace {

// `count` of the service plus that of every other service of the past.
template <class Count>
int OverEveryService(const std::shared_ptr<PalimorSimOccupationMilitary>& service, Count count) {
  // A null service starts the sum at 0, and the past is still counted.
  int total = service ? count(*service) : 0;
  // The comparison is by pointer: a service of 3 years already filed beside one of 4 gives 3 + 4 =
  // 7, not 10. Null entries are skipped, and without a past the service's own count stands.
  if (const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast())
    for (const auto& ended : past->MilitaryHistoryArray)
      if (ended && ended != service) total += count(*ended);
  return total;
}

}  // namespace

std::string MilitaryReading::BranchName(const std::shared_ptr<PalimorSimOccupationMilitary>& service) {
  return service ? PalimorDataHub::GetStringForMilitaryBranch(service->MilitaryBranch) : std::string();
}

// Any value other than _ENLISTED reads as an officer, so callers should pass a real status.
std::string MilitaryReading::StatusText(int militaryStatus) {
  return militaryStatus == MILITARY_STATUS::_ENLISTED ? "Enlisted" : "Officer";
}

int MilitaryReading::TotalYearsServed(const std::shared_ptr<PalimorSimOccupationMilitary>& service) {
  // Both totals share the one walk and differ in the field they read, so they cover the same
  // services.
  return OverEveryService(service, [](const PalimorSimOccupationMilitary& s) { return s.YearsCompleted; });
}

int MilitaryReading::TotalPromotions(const std::shared_ptr<PalimorSimOccupationMilitary>& service) {
  return OverEveryService(service, [](const PalimorSimOccupationMilitary& s) { return s.Promotions; });
}

std::string MilitaryReading::ResidenceCountryName() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Hero, place and country are tested in order, as each is reached through the one before.
  if (!hero || !hero->PlaceOfResidence || !hero->PlaceOfResidence->Country) return "";
  return hero->PlaceOfResidence->Country->Name;
}

std::shared_ptr<PalimorSimOccupationMilitary> MilitaryReading::HeroService() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // A hero in a civilian occupation gives null here, not an empty service.
  return hero ? PalimorSimOccupation::As<PalimorSimOccupationMilitary>(hero->Occupation) : nullptr;
}
