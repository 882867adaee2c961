// A city of a country: its companies, doctors and plastic surgeons, and the markets the hero meets
// there (jobs, cars, houses, trips, venues, films, the lottery, dates, adoption, escorts).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/TravelTypes.h"

namespace kestrum {
class RandomGenerator;
}

class PalimorDataCountry;
class PalimorDataCruise;
class PalimorDataMovie;
class PalimorDataWeddingVenue;
class PalimorSimCar;
class PalimorSimChild;
class PalimorSimCompany;
class PalimorSimDoctor;
class PalimorSimGenericPerson;
class PalimorSimHouse;
class PalimorSimJob;
class PalimorSimLover;

// Each market is rebuilt at most once per year of the hero's age, on its first request of that year,
// whichever place is asked. The job, car, house and vacation lists, the adoption candidate and the
// private counters are not saved and start empty after a load.
class PalimorSimPlace {
 public:
  static constexpr int kLoversPerYear = 10;  // dating candidates per hero year

  std::vector<std::shared_ptr<PalimorSimCompany>> CompanyArray;  // in setup order, type 1 first
  std::vector<std::shared_ptr<PalimorSimDoctor>> DoctorArray;    // one high-quality, one ordinary
  std::vector<std::shared_ptr<PalimorSimDoctor>> PlasticSurgeonArray;
  std::vector<std::shared_ptr<PalimorSimJob>> AvailableJobArray;  // by salary, lowest first
  // The stocks of the place's first three car dealers, by dealer price, highest first.
  std::vector<std::shared_ptr<PalimorSimCar>> AvailableCarsDealer1Array;
  std::vector<std::shared_ptr<PalimorSimCar>> AvailableCarsDealer2Array;
  std::vector<std::shared_ptr<PalimorSimCar>> AvailableCarsDealer3Array;
  // The two brokers' houses, by value, highest first.
  std::vector<std::shared_ptr<PalimorSimHouse>> AvailableHousesBroker1Array;
  std::vector<std::shared_ptr<PalimorSimHouse>> AvailableHousesBroker2Array;
  // Must never hold a person who lives in or was born in this very place: the save file writes the
  // list in full and would never finish, and the shared ownership would keep both alive for good.
  std::vector<std::shared_ptr<PalimorSimGenericPerson>> EscortArray;
  std::vector<std::shared_ptr<PalimorSimPlace>> VacationArray;  // full places, in random order
  std::vector<std::shared_ptr<PalimorDataCruise>> CruiseArray;
  std::vector<std::shared_ptr<PalimorDataWeddingVenue>> WeddingVenueArray;
  std::string City;
  std::shared_ptr<PalimorDataCountry> Country;
  // This year's child for adoption, null once adopted. A candidate living in this very place holds
  // the place that holds it: whoever drops the place must clear this first.
  std::shared_ptr<PalimorSimChild> AdopteeCandidate;
  // The answer to the last emigration request here, standing for the hero age it was given at.
  bool LastEmigrationPermission = false;
  int AgeAtLastEmigrationPermission = 0;
  int AgeAtLastVacationView = 0;  // hero ages of the last vacation, venue and film draws
  int AgeAtLastWeddingVenueView = 0;
  int AgeAtLastAvailableMovieView = 0;
  std::shared_ptr<PalimorDataMovie> AvailableMovie;  // null before the first draw
  std::optional<std::string> AvailableMovieTitle;    // as shown in this country
  std::shared_ptr<PalimorDataMovie> AvailableChildrensMovie;
  std::optional<std::string> AvailableChildrensMovieTitle;
  std::optional<std::string> BestFriendFirstName;  // null or empty until first asked for

  // An empty place: no city, country, companies or doctors (the save file's reader, and the places of
  // houses for sale, which get only a country and a city).
  PalimorSimPlace();
  // Also empty; the maker sets Country and calls PickRandomCity.
  explicit PalimorSimPlace(bool initFromSaved);
  // A place with a full economy: sets up the companies and doctors.
  PalimorSimPlace(const std::string& city, std::shared_ptr<PalimorDataCountry> country);

  std::string Description() const;  // "City, Country"
  // The same city of the same country (by country code): the test for "this very place", which must
  // also hold after a save and a load, when every holder has its own copy. False for null.
  bool IsTheSamePlaceAs(const std::shared_ptr<PalimorSimPlace>& other) const;
  // Picks a city of Country at random, then sets up the companies and doctors.
  void PickRandomCity();
  // 128 companies of the 42 types with unique names, two doctors and two plastic surgeons.
  void SetupCompanies();
  // A new list, in CompanyArray order; empty when there is none.
  std::vector<std::shared_ptr<PalimorSimCompany>> GetCompanyArrayForCompanyType(int companyType) const;
  // A uniformly random company of the type; null when the place has none of it.
  std::shared_ptr<PalimorSimCompany> GetRandomCompanyForCompanyType(int companyType) const;
  // The car dealers in CompanyArray order; the car market stocks the first three.
  std::vector<std::shared_ptr<PalimorSimCompany>> GetCarDealerArray() const;

  // Whether this place admits the hero; one answer per hero year.
  bool WillPermitHeroToEmigrate();
  float CostToEmigrate() const;

  void RefreshAvailableJobs();
  void RefreshAvailableCars();
  void RefreshAvailableHouses();
  void RefreshAvailableVacations();  // also redraws the cruises
  // A trip from the hero's country to here; the life's cost factor does not apply.
  float CostOfVacationForClassAndDays(int vacationClass, int days) const;  // VACATION_CLASS
  void RefreshAvailableWeddingVenues();
  void RefreshAvailableMovies();
  float GetLotteryJackpot();
  void HeroWonLottery();  // the next request draws a new jackpot
  // Draws and keeps a first name of the hero's gender, other than the hero's, when there is none yet.
  std::string GetBestFriendFirstName();
  // A new candidate, or null once kLoversPerYear were handed out this hero year.
  std::shared_ptr<PalimorSimLover> GetLoverCandidate();
  bool AreMoreLoverCandidatesAvailable();
  void RefreshLovers();
  std::shared_ptr<PalimorSimChild> GetAdopteeCandidate();
  std::shared_ptr<PalimorSimGenericPerson> GetEscort();  // null past the end of the list
  void RefreshEscorts();

  static kestrum::RandomGenerator& Rng();
  // A whole number n with min <= n < max from Rng(); min when max <= min.
  static int GetRandomNumber(int min, int max);

 private:
  int _ageAtLastJobsRefresh = 0;
  int _ageAtLastCarsRefresh = 0;
  int _ageAtLastHousesRefresh = 0;
  int _ageAtLastLotteryRefresh = 0;
  float _lotteryJackpot = 0.0f;
  int _ageAtLastLoversRefresh = 0;
  int _loverIndexZI = 0;  // candidates handed out since
  int _ageAtLastAdopteeCandidateRefresh = 0;
  int _ageAtLastEscortsRefresh = 0;
  int _escortIndexZI = 0;  // the next escort to hand out
};
