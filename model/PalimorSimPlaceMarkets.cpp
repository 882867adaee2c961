// The goods and people markets of a place: cars at three dealers, houses at two brokers, trips and
// cruises, wedding venues, this year's films, the lottery, the best friend, dating candidates, a
// child to adopt and escorts. Each is rebuilt on its first request in a new year of the hero's age.
#include <algorithm>
#include <numeric>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataCruise.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataMovie.h"
#include "data/PalimorDataWeddingVenue.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "platform/services/PlatformLog.h"

namespace {

constexpr int kMarketBatches = 100;
constexpr int kNewCarsPerBatch = 5;
constexpr int kUsedCarsPerBatch = 15;
constexpr int kHousesPerBatch = 10;
constexpr size_t kVacationCountries = 7;
constexpr size_t kCruisesOnOffer = 3;
constexpr size_t kWeddingVenuesOnOffer = 5;
constexpr int kMovieDraws = 10;
constexpr int kEscortsPerYear = 10;
// Catalogue draws of a collection of different entries before it settles for what it has; far
// more than enough for any catalogue that holds the entries the collection needs.
constexpr int kMaxDistinctDraws = 10000;

int HeroAge() {
  const auto hero = CurrentLife::Hero();
  return hero ? hero->Age : 0;
}

float BankBalance() {
  const auto life = CurrentLife::Life();
  return life && life->Finances ? life->Finances->BankBalance : 0.0f;
}

std::shared_ptr<PalimorDataCountry> HeroCountry() {
  const auto hero = CurrentLife::Hero();
  return hero && hero->PlaceOfResidence ? hero->PlaceOfResidence->Country : nullptr;
}

std::string CodeOf(const std::shared_ptr<PalimorDataCountry>& country) {
  return country ? country->Code : std::string();
}

// The `count` batches with the most goods the hero can buy, best first; of equal counts the earlier.
std::vector<size_t> BestBatches(const std::vector<int>& affordable, size_t count) {
  std::vector<size_t> order(affordable.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return affordable[a] > affordable[b]; });
  order.resize(std::min(count, order.size()));
  return order;
}

// A place that holds nothing but this place's country and city: the place of a house for sale, and
// the home of the people the place itself keeps, who must not hold the place that holds them.
std::shared_ptr<PalimorSimPlace> BareCopyOf(const PalimorSimPlace& place) {
  auto copy = std::make_shared<PalimorSimPlace>();
  copy->Country = place.Country;
  copy->City = place.City;
  return copy;
}

void MoveOutOf(const PalimorSimPlace& place, PalimorSimPerson& person, const std::shared_ptr<PalimorSimPlace>& home) {
  if (person.PlaceOfResidence.get() == &place) person.PlaceOfResidence = home;
  if (person.PlaceOfBirth.get() == &place) person.PlaceOfBirth = home;
}

// Up to `wanted` different entries (by `key`) of `draw`, in the order drawn. A catalogue too small
// for them is a data fault: it is reported and the collection keeps what it found. An empty set gives
// an empty collection without a word, as the catalogue has already reported the set it could not read.
template <typename T, typename Draw, typename Key>
std::vector<std::shared_ptr<T>> DistinctDraws(size_t wanted, Draw draw, Key key, const char* what) {
  std::vector<std::shared_ptr<T>> drawn;
  for (int attempt = 0; attempt < kMaxDistinctDraws && drawn.size() < wanted; ++attempt) {
    auto entry = draw();
    if (!entry) continue;
    const bool known =
        std::any_of(drawn.begin(), drawn.end(), [&](const auto& other) { return key(*other) == key(*entry); });
    if (!known) drawn.push_back(std::move(entry));
  }
  if (!drawn.empty() && drawn.size() < wanted) {
    kestrum::PlatformLog::Error(std::string("The catalogue offers too few different ") + what + ".");
  }
  return drawn;
}

}  // namespace

// --- cars and houses ---------------------------------------------------------------------------

void PalimorSimPlace::RefreshAvailableCars() {
  const int age = HeroAge();
  if (age == _ageAtLastCarsRefresh) return;
  _ageAtLastCarsRefresh = age;

  const float balance = BankBalance();
  std::vector<std::vector<std::shared_ptr<PalimorSimCar>>> batches(kMarketBatches);
  std::vector<int> affordable(kMarketBatches, 0);
  for (size_t b = 0; b < batches.size(); ++b) {
    for (int i = 0; i < kNewCarsPerBatch + kUsedCarsPerBatch; ++i) {
      auto car = std::make_shared<PalimorSimCar>(PalimorDataHub::GetRandomCarModel(), i >= kNewCarsPerBatch);
      if (balance >= car->CarValue() || car->CarLoanRejectionReason() == LOAN_REJECTION_REASON::_NONE)
        ++affordable[b];
      batches[b].push_back(std::move(car));
    }
  }

  const auto chosen = BestBatches(affordable, 3);
  const auto dealers = GetCarDealerArray();
  std::vector<std::shared_ptr<PalimorSimCar>>* stocks[] = {&AvailableCarsDealer1Array, &AvailableCarsDealer2Array,
                                                           &AvailableCarsDealer3Array};
  for (size_t k = 0; k < 3; ++k) {
    stocks[k]->clear();
    // A place with fewer dealers leaves the stock of a missing one empty.
    if (k >= chosen.size() || k >= dealers.size()) continue;
    auto& stock = batches[chosen[k]];
    for (const auto& car : stock) {
      car->Dealer = dealers[k];
      car->DealerPrice = car->CarValue() * dealers[k]->ProfitMarginCoef;
    }
    std::stable_sort(stock.begin(), stock.end(),
                     [](const auto& a, const auto& b) { return a->DealerPrice > b->DealerPrice; });
    *stocks[k] = std::move(stock);
  }
}

void PalimorSimPlace::RefreshAvailableHouses() {
  const int age = HeroAge();
  if (age == _ageAtLastHousesRefresh) return;
  _ageAtLastHousesRefresh = age;

  const float balance = BankBalance();
  std::vector<std::vector<std::shared_ptr<PalimorSimHouse>>> batches(kMarketBatches);
  std::vector<int> affordable(kMarketBatches, 0);
  for (size_t b = 0; b < batches.size(); ++b) {
    for (int i = 0; i < kHousesPerBatch; ++i) {
      auto house = std::make_shared<PalimorSimHouse>(PalimorDataHub::GetRandomHouseType());
      house->Place = BareCopyOf(*this);
      if (balance >= house->PropertyValue() || house->MortgageRejectionReason() == LOAN_REJECTION_REASON::_NONE)
        ++affordable[b];
      batches[b].push_back(std::move(house));
    }
  }

  const auto chosen = BestBatches(affordable, 2);
  std::vector<std::shared_ptr<PalimorSimHouse>>* stocks[] = {&AvailableHousesBroker1Array,
                                                             &AvailableHousesBroker2Array};
  for (size_t k = 0; k < 2; ++k) {
    auto& stock = batches[chosen[k]];
    // The value is computed afresh on every call; it is the same for the whole sort.
    std::vector<std::pair<float, std::shared_ptr<PalimorSimHouse>>> valued;
    for (auto& house : stock)
      valued.emplace_back(house->PropertyValue(), std::move(house));
    std::stable_sort(valued.begin(), valued.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    stocks[k]->clear();
    for (auto& entry : valued)
      stocks[k]->push_back(std::move(entry.second));
  }
}

// --- trips, cruises and venues -----------------------------------------------------------------

void PalimorSimPlace::RefreshAvailableVacations() {
  const int age = HeroAge();
  // A load keeps the age of the last rebuild but not the destinations: an empty list is made again
  // within the same year, while the cruises, which are saved, stay as they are.
  const bool sameYear = age == AgeAtLastVacationView;
  if (sameYear && !VacationArray.empty()) return;
  AgeAtLastVacationView = age;

  // Countries are told apart by code, which also holds for a country record read from a save file.
  // The home country offers a trip only when it has another city than this one.
  const std::string homeCode = CodeOf(Country);
  std::vector<std::string> otherCities;
  if (Country && Country->Cities.size() > 1) {
    for (const auto& city : Country->Cities)
      if (city != City) otherCities.push_back(city);
  }
  std::vector<std::shared_ptr<PalimorDataCountry>> countries;
  if (!otherCities.empty()) countries.push_back(Country);
  for (int attempt = 0; attempt < kMaxDistinctDraws && countries.size() < kVacationCountries; ++attempt) {
    auto country = PalimorDataHub::GetRandomCountry();
    if (!country || country->Code == homeCode) continue;
    const bool known = std::any_of(countries.begin(), countries.end(),
                                   [&](const auto& listed) { return listed->Code == country->Code; });
    if (!known) countries.push_back(std::move(country));
  }
  if (countries.size() < kVacationCountries) {
    kestrum::PlatformLog::Error("The catalogue offers too few countries to travel to.");
  }

  std::vector<std::shared_ptr<PalimorSimPlace>> destinations;
  for (const auto& country : countries) {
    auto destination = std::make_shared<PalimorSimPlace>(false);
    destination->Country = country;
    if (country == Country) {
      // Another city of the home country: a uniform pick among the other cities, then the economy.
      destination->City = otherCities[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(otherCities.size())))];
      destination->SetupCompanies();
    } else {
      destination->PickRandomCity();
    }
    destinations.push_back(std::move(destination));
  }
  VacationArray = PalimorReference::RandomizeOrderOfMutableArray(destinations);

  if (sameYear) return;
  CruiseArray = DistinctDraws<PalimorDataCruise>(
      kCruisesOnOffer, [] { return PalimorDataHub::GetRandomCruise(); },
      [](const PalimorDataCruise& cruise) { return cruise.Name; }, "cruises");
}

float PalimorSimPlace::CostOfVacationForClassAndDays(int vacationClass, int days) const {
  if (vacationClass < VACATION_CLASS::_BUDGET || vacationClass > VACATION_CLASS::_FIRST) return 0.0f;
  static constexpr float kPerDay[] = {75, 150, 250, 400};
  static constexpr float kSameCountry[] = {100, 150, 300, 500};
  static constexpr float kSameContinent[] = {250, 350, 700, 1000};
  static constexpr float kOtherContinent[] = {500, 750, 2500, 5000};

  const auto home = HeroCountry();
  const auto index = static_cast<size_t>(vacationClass);
  float fixed = kOtherContinent[index];
  if (home && Country && home->Name == Country->Name)
    fixed = kSameCountry[index];
  else if (home && Country && home->Continent == Country->Continent)
    fixed = kSameContinent[index];

  // Prices are relative to the "us" country's; without a usable one the daily part is not scaled.
  const auto us = PalimorDataHub::GetCountryForCountryCode("us");
  const float price = Country ? Country->PriceOfCoke : 0.0f;
  const float scale = us && us->PriceOfCoke > 0.0f ? price / us->PriceOfCoke : 1.0f;
  return fixed + 1.5f * static_cast<float>(days) * kPerDay[index] * scale;
}

void PalimorSimPlace::RefreshAvailableWeddingVenues() {
  const int age = HeroAge();
  if (age == AgeAtLastWeddingVenueView) return;
  AgeAtLastWeddingVenueView = age;
  WeddingVenueArray = DistinctDraws<PalimorDataWeddingVenue>(
      kWeddingVenuesOnOffer, [] { return PalimorDataHub::GetRandomWeddingVenue(); },
      [](const PalimorDataWeddingVenue& venue) { return venue.Name; }, "wedding venues");
}

// --- films and the lottery ---------------------------------------------------------------------

void PalimorSimPlace::RefreshAvailableMovies() {
  const int age = HeroAge();
  if (age == AgeAtLastAvailableMovieView) return;
  AgeAtLastAvailableMovieView = age;

  const auto life = CurrentLife::Life();
  const auto unseen = [&life](const std::shared_ptr<PalimorDataMovie>& movie) {
    if (!movie) return false;
    if (!life) return true;
    const auto& watched = life->WatchedMoviesArray;
    return std::find(watched.begin(), watched.end(), movie->Title) == watched.end();
  };
  // When every draw was seen already, last year's film stays.
  for (int draw = 0; draw < kMovieDraws; ++draw) {
    auto movie = PalimorDataHub::GetRandomNonChildrenMovie();
    if (!unseen(movie)) continue;
    AvailableMovieTitle = movie->GetTitleForPlace(*this);
    AvailableMovie = std::move(movie);
    break;
  }
  for (int draw = 0; draw < kMovieDraws; ++draw) {
    auto movie = PalimorDataHub::GetRandomMovieForChildren();
    if (!unseen(movie)) continue;
    AvailableChildrensMovieTitle = movie->GetTitleForPlace(*this);
    AvailableChildrensMovie = std::move(movie);
    break;
  }
}

float PalimorSimPlace::GetLotteryJackpot() {
  const int age = HeroAge();
  if (age == _ageAtLastLotteryRefresh) return _lotteryJackpot;
  _ageAtLastLotteryRefresh = age;
  switch (GetRandomNumber(0, 3)) {
    case 0:
      _lotteryJackpot = static_cast<float>(10000 + GetRandomNumber(0, 990000));
      break;
    case 1:
      _lotteryJackpot = static_cast<float>(1000000 + GetRandomNumber(0, 9000000));
      break;
    default:
      _lotteryJackpot = static_cast<float>(10000000 + GetRandomNumber(0, 90000000));
      break;
  }
  return _lotteryJackpot;
}

void PalimorSimPlace::HeroWonLottery() {
  _ageAtLastLotteryRefresh = 0;
}

// --- people --------------------------------------------------------------------------------------

std::string PalimorSimPlace::GetBestFriendFirstName() {
  if (BestFriendFirstName && !BestFriendFirstName->empty()) return *BestFriendFirstName;
  const auto hero = CurrentLife::Hero();
  const int gender = hero ? hero->Gender : 0;
  const std::string heroFirstName = hero && hero->Name ? hero->Name->FirstName : std::string();
  std::string name;
  bool anyName = false;
  for (int draw = 0; draw < kMaxDistinctDraws; ++draw) {
    name = Country ? Country->GetRandomFirstNameForGender(gender) : std::string();
    anyName = anyName || !name.empty();
    if (!name.empty() && name != heroFirstName) break;
  }
  // Without any name the catalogue has already told of the set it could not read; a set holding only
  // the hero's own name is a data fault of its own, told once a run.
  static bool toldOnlyTheHerosName = false;
  if (anyName && name == heroFirstName && !toldOnlyTheHerosName) {
    toldOnlyTheHerosName = true;
    kestrum::PlatformLog::Error("The country offers no first name for a friend other than the hero's own.");
  }
  BestFriendFirstName = name;
  return name;
}

void PalimorSimPlace::RefreshLovers() {
  const int age = HeroAge();
  if (age == _ageAtLastLoversRefresh) return;
  _ageAtLastLoversRefresh = age;
  _loverIndexZI = 0;
}

bool PalimorSimPlace::AreMoreLoverCandidatesAvailable() {
  RefreshLovers();
  return _loverIndexZI < kLoversPerYear;
}

std::shared_ptr<PalimorSimLover> PalimorSimPlace::GetLoverCandidate() {
  if (!AreMoreLoverCandidatesAvailable()) return nullptr;
  ++_loverIndexZI;
  return PalimorLife::GenerateLoverCandidate();
}

std::shared_ptr<PalimorSimChild> PalimorSimPlace::GetAdopteeCandidate() {
  const int age = HeroAge();
  if (age != _ageAtLastAdopteeCandidateRefresh) {
    _ageAtLastAdopteeCandidateRefresh = age;
    AdopteeCandidate = PalimorLife::GenerateAdoptionChild();
    MoveOutOf(*this, *AdopteeCandidate, BareCopyOf(*this));
  }
  return AdopteeCandidate;
}

void PalimorSimPlace::RefreshEscorts() {
  const int age = HeroAge();
  if (age == _ageAtLastEscortsRefresh) return;
  _ageAtLastEscortsRefresh = age;
  const auto home = BareCopyOf(*this);
  EscortArray.clear();
  for (int i = 0; i < kEscortsPerYear; ++i) {
    auto escort = PalimorLife::GenerateRandomPersonOfGenderAndCanBeCustom(GENDER::_FEMALE, false);
    MoveOutOf(*this, *escort, home);
    EscortArray.push_back(std::move(escort));
  }
  _escortIndexZI = 0;
}

std::shared_ptr<PalimorSimGenericPerson> PalimorSimPlace::GetEscort() {
  RefreshEscorts();
  if (_escortIndexZI < 0 || static_cast<size_t>(_escortIndexZI) >= EscortArray.size()) return nullptr;
  return EscortArray[static_cast<size_t>(_escortIndexZI++)];
}
