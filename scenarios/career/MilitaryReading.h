// What the military dialogs read of a service and the hero's record: the branch, the status, and
// the years and promotions over every service of the life.
#pragma once

#include <memory>
#include <string>

class PalimorSimOccupationMilitary;

class MilitaryReading {
 public:
  MilitaryReading() = delete;

  // The branch's name; empty without a service or for a branch the catalogue does not know.
  static std::string BranchName(const std::shared_ptr<PalimorSimOccupationMilitary>& service);
  // "Enlisted" for an enlisted grade, "Officer" for any other.
  static std::string StatusText(int militaryStatus);
  // The years of `service` and of every ended service; a service already filed counts once.
  static int TotalYearsServed(const std::shared_ptr<PalimorSimOccupationMilitary>& service);
  // The promotions counted the same way.
  static int TotalPromotions(const std::shared_ptr<PalimorSimOccupationMilitary>& service);
  // The name of the current hero's country of residence; empty when it is not known.
  static std::string ResidenceCountryName();
  // The current hero's service; null when the hero is not serving.
  static std::shared_ptr<PalimorSimOccupationMilitary> HeroService();
};
