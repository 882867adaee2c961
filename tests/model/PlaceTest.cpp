// Places: the city's economy of 128 companies with unique names and its doctors (with the shipped
// catalogue), the bounded name draw (with a pinned catalogue too small for it), the company
// lookups and the test for "the same place".
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/PalimorDataHub.h"
#include "model/JobTypes.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimDoctor.h"
#include "model/PalimorSimPlace.h"
#include "platform/services/PlatformLog.h"
#include "tests/model/ModelTestSupport.h"

namespace {

using PlaceTest = ModelTest;

// Builds each place through the constructor that takes a city and a country, which leaves
// companies, doctors and surgeons ready at once. The catalogue isn't pinned here, so the counts
// and the uniqueness of the names are checked against the real data.
TEST_F(PlaceTest, ANewCitySetsUp128CompaniesWithUniqueNamesTwoDoctorsAndTwoSurgeons) {
  const auto country = PalimorDataHub::GetCountryForCountryCode("us");
  ASSERT_TRUE(country);
  ASSERT_FALSE(country->Cities.empty());
  for (const std::string& city : {country->Cities.front(), country->Cities.back()}) {
    SCOPED_TRACE(city);
    const PalimorSimPlace place(city, country);
    EXPECT_EQ(place.Description(), city + ", " + country->Name);
    ASSERT_EQ(place.CompanyArray.size(), 128u);
    std::set<std::string> names;
    std::map<int, int> perType;
    // Starting at 1 makes the first company prove that types begin no lower than 1. Equal
    // neighbours pass, and a step back to a lower type fails.
    int previousType = 1;
    for (const auto& company : place.CompanyArray) {
      SCOPED_TRACE(company->CompanyName);
      EXPECT_FALSE(company->CompanyName.empty());
      EXPECT_TRUE(names.insert(company->CompanyName).second) << "a name given twice";
      EXPECT_GE(company->CompanyType, previousType);  // in setup order, type 1 first
      previousType = company->CompanyType;
      EXPECT_GE(company->CompensationCoef, 0.805f);
      EXPECT_LE(company->CompensationCoef, 1.205f);
      ++perType[company->CompanyType];
    }
    for (int type = 1; type <= 42; ++type) {
      SCOPED_TRACE(type);
      // Reading a missing key from the map gives 0, so a type for which the city got no company is
      // still compared with the expected count.
      EXPECT_EQ(perType[type], PalimorDataHub::PerPlaceNumberOfCompaniesOfType(type));
    }
    EXPECT_EQ(place.GetCarDealerArray().size(), 3u);
    for (const auto* doctors : {&place.DoctorArray, &place.PlasticSurgeonArray}) {
      ASSERT_EQ(doctors->size(), 2u);
      // Taking the larger of the two leaves open which of the pair is the good one, so the order
      // of the array doesn't matter.
      const float best = std::max((*doctors)[0]->Att_competence, (*doctors)[1]->Att_competence);
      EXPECT_GE(best, 70.0f);  // one of the two is of high quality
      EXPECT_NE((*doctors)[0]->NameString(), (*doctors)[1]->NameString());
    }
  }
}

TEST_F(PlaceTest, TheNameDrawGivesUpAfterItsBoundAndLeavesTheRestUnnamed) {
  // Twenty fixed names for every company type, but only two for law firms, of which a city has six.
  std::string structures = "CompanyType,Formats,Prefixes,Suffixes,Predefined\n";
  for (int type = 1; type <= 42; ++type) {
    const std::string kind = PalimorDataHub::GetStringForCompanyType(type);
    std::string names;
    // A city needs six law firms and gets two names, so exactly four must stay unnamed. The number
    // in each name keeps the names within a type distinct.
    for (int n = 1; n <= (type == COMPANY_TYPE::_LAW_FIRM ? 2 : 20); ++n) {
      names += (n > 1 ? ", " : "") + kind + " " + std::to_string(n);
    }
    // Four commas leave the three middle columns empty and put the list in Predefined. The quotes
    // keep the commas between the names from splitting that column.
    structures += kind + ",,,,\"" + names + "\"\n";
  }
  // The catalogue has to be pinned before the place is built, because the companies are named
  // while the constructor runs.
  PinAsset("ENC_company-name-structure", structures);
  kestrum::PlatformLog::SetQuiet(true);  // one debug line for each company left unnamed
  const PalimorSimPlace place("Testville", Country("Testland", "tl"));
  kestrum::PlatformLog::SetQuiet(false);
  ASSERT_EQ(place.CompanyArray.size(), 128u);
  const auto lawFirms = place.GetCompanyArrayForCompanyType(COMPANY_TYPE::_LAW_FIRM);
  ASSERT_EQ(lawFirms.size(), 6u);
  std::multiset<std::string> names;
  for (const auto& firm : lawFirms)
    names.insert(firm->CompanyName);
  // A multiset keeps all four empty names, where a set would fold them into one and hide how many
  // firms went without.
  EXPECT_EQ(names, (std::multiset<std::string>{"", "", "", "", "Law Firm 1", "Law Firm 2"}));
  // Running out of names for one type must not cost the other types theirs, so every company that
  // isn't a law firm still needs a name.
  for (const auto& company : place.CompanyArray) {
    if (company->CompanyType != COMPANY_TYPE::_LAW_FIRM) {
      EXPECT_FALSE(company->CompanyName.empty());
    }
  }
}

TEST_F(PlaceTest, APlaceMadeByItsMakerPicksACityOfItsCountry) {
  const auto country = PalimorDataHub::GetCountryForCountryCode("gb");
  ASSERT_TRUE(country);
  for (int pick = 0; pick < static_cast<int>(country->Cities.size()); ++pick) {
    SCOPED_TRACE(pick);
    // Built with false, the place starts without companies. Its country must be set before the
    // city is picked, since the choice is made from that country's list.
    PalimorSimPlace place(false);
    EXPECT_TRUE(place.CompanyArray.empty());
    place.Country = country;
    {
      // The scripted answer is the index of the city, so pick 0 must give the first city of the
      // list. The same call also fills the 128 companies, and the inner block ends the script
      // before the checks.
      ScriptedDraws draws({pick});
      place.PickRandomCity();
    }
    EXPECT_EQ(place.City, country->Cities[static_cast<size_t>(pick)]);
    EXPECT_EQ(place.CompanyArray.size(), 128u);
  }
}

TEST_F(PlaceTest, CompanyLookupsByType) {
  PalimorSimPlace place;
  // The size is read before each push, so the names run from C0 to C4. The one company of type 7
  // sits at index 1, between the dealers, which are the companies of type 11.
  for (const int type : {11, 7, 11, 11, 11})
    place.CompanyArray.push_back(Company("C" + std::to_string(place.CompanyArray.size()), 1.0f, type));
  const auto dealers = place.GetCarDealerArray();
  ASSERT_EQ(dealers.size(), 4u);
  // The lookup hands back the place's own company objects in their original order, skipping index
  // 1.
  EXPECT_EQ(dealers[0], place.CompanyArray[0]);
  EXPECT_EQ(dealers[1], place.CompanyArray[2]);
  EXPECT_EQ(place.GetCompanyArrayForCompanyType(7).size(), 1u);
  EXPECT_TRUE(place.GetCompanyArrayForCompanyType(37).empty());
  // The draw counts within the matching companies and not within the whole array: draw 1 gives C2,
  // because C1 is of another type.
  for (int draw = 0; draw < 4; ++draw) {
    SCOPED_TRACE(draw);
    ScriptedDraws draws({draw});
    EXPECT_EQ(place.GetRandomCompanyForCompanyType(11), dealers[static_cast<size_t>(draw)]);
  }
  // A place without a company of the type answers none instead of drawing for ever.
  EXPECT_FALSE(place.GetRandomCompanyForCompanyType(37));
  EXPECT_FALSE(PalimorSimPlace().GetRandomCompanyForCompanyType(1));
  EXPECT_TRUE(PalimorSimPlace().GetCarDealerArray().empty());
}

TEST_F(PlaceTest, TheSamePlaceIsTheSameCityOfTheSameCountryCode) {
  const auto place = Place(Country("Testland", "tl"), "Testville");
  struct Case {
    std::shared_ptr<PalimorSimPlace> other;
    bool same;
  };
  // Each row changes one thing against the reference place. A new country name with the same code
  // still matches, while another code, another city, a missing country or a missing place doesn't.
  const Case cases[] = {
      {place, true},
      {Place(Country("Renamed", "tl"), "Testville"), true},  // a copy of the country record
      {Place(Country("Testland", "tt"), "Testville"), false},
      {Place(Country("Testland", "tl"), "Otherville"), false},
      {Place(nullptr, "Testville"), false},
      {nullptr, false},
  };
  for (const Case& c : cases) {
    // Description also runs for the row whose country is null, so it has to cope with a place that
    // has none.
    SCOPED_TRACE(c.other ? c.other->Description() : "null");
    EXPECT_EQ(place->IsTheSamePlaceAs(c.other), c.same);
  }
}

}  // namespace
