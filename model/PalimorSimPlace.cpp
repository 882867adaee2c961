// The place: its constructors, the city's economy (companies with unique names, doctors and plastic
// surgeons), the company lookups and the place generator.
#include "model/PalimorSimPlace.h"

#include <algorithm>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorReference.h"
#include "model/JobTypes.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimDoctor.h"
#include "platform/random/RandomGenerator.h"
#include "platform/services/PlatformLog.h"

namespace {

constexpr int kCompanyTypeCount = 42;
// Draws of a company name before the setup settles for what it has.
constexpr int kMaxCompanyNameDraws = 20000;

bool NameIsFree(const std::vector<std::shared_ptr<PalimorSimCompany>>& companies, const std::string& name) {
  return std::none_of(companies.begin(), companies.end(),
                      [&](const auto& company) { return company->CompanyName == name; });
}

// A high-quality and an ordinary doctor of the country, in random order.
std::vector<std::shared_ptr<PalimorSimDoctor>> TwoDoctors(
    const std::shared_ptr<PalimorDataCountry>& country) {
  std::vector<std::shared_ptr<PalimorSimDoctor>> doctors = {
      std::make_shared<PalimorSimDoctor>(country, true), std::make_shared<PalimorSimDoctor>(country, false)};
  return PalimorReference::RandomizeOrderOfMutableArray(doctors);
}

}  // namespace

PalimorSimPlace::PalimorSimPlace() = default;

PalimorSimPlace::PalimorSimPlace(bool /*initFromSaved*/) {}

PalimorSimPlace::PalimorSimPlace(const std::string& city, std::shared_ptr<PalimorDataCountry> country)
    : City(city), Country(std::move(country)) {
  SetupCompanies();
}

std::string PalimorSimPlace::Description() const {
  return City + ", " + (Country ? Country->Name : std::string());
}

bool PalimorSimPlace::IsTheSamePlaceAs(const std::shared_ptr<PalimorSimPlace>& other) const {
  if (!other) return false;
  if (other.get() == this) return true;
  const std::string code = Country ? Country->Code : std::string();
  const std::string otherCode = other->Country ? other->Country->Code : std::string();
  return code == otherCode && City == other->City;
}

void PalimorSimPlace::PickRandomCity() {
  if (Country && !Country->Cities.empty()) {
    City = Country->Cities[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(Country->Cities.size())))];
  }
  SetupCompanies();
}

void PalimorSimPlace::SetupCompanies() {
  std::vector<std::shared_ptr<PalimorSimCompany>> companies;
  for (int type = 1; type <= kCompanyTypeCount; ++type) {
    const int count = PalimorDataHub::PerPlaceNumberOfCompaniesOfType(type);
    for (int i = 0; i < count; ++i) {
      std::string name;
      bool found = false;
      for (int draw = 0; draw < kMaxCompanyNameDraws && !found; ++draw) {
        name = PalimorDataHub::GetRandomCompanyNameForCompanyTypeInPlace(type, *this);
        found = !name.empty() && NameIsFree(companies, name);
      }
      if (!found) {
        kestrum::PlatformLog::Info("Company Loop Exited!");
        if (!NameIsFree(companies, name)) name.clear();
      }
      auto company = std::make_shared<PalimorSimCompany>(false);
      company->CompanyType = type;
      company->CompanyName = std::move(name);
      companies.push_back(std::move(company));
    }
  }
  CompanyArray = std::move(companies);
  DoctorArray = TwoDoctors(Country);
  PlasticSurgeonArray = TwoDoctors(Country);
}

std::vector<std::shared_ptr<PalimorSimCompany>> PalimorSimPlace::GetCompanyArrayForCompanyType(
    int companyType) const {
  std::vector<std::shared_ptr<PalimorSimCompany>> companies;
  for (const auto& company : CompanyArray) {
    if (company && company->CompanyType == companyType) companies.push_back(company);
  }
  return companies;
}

std::shared_ptr<PalimorSimCompany> PalimorSimPlace::GetRandomCompanyForCompanyType(int companyType) const {
  // A uniform draw among the companies of the type: the same odds as drawing from the whole list
  // until the type matches, without the endless loop when the place has none of it.
  const auto companies = GetCompanyArrayForCompanyType(companyType);
  if (companies.empty()) return nullptr;
  return companies[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(companies.size())))];
}

std::vector<std::shared_ptr<PalimorSimCompany>> PalimorSimPlace::GetCarDealerArray() const {
  return GetCompanyArrayForCompanyType(COMPANY_TYPE::_CAR_DEALER);
}

kestrum::RandomGenerator& PalimorSimPlace::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorSimPlace::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}
