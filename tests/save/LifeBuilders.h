// Lives built by hand, member by member, for the life save file's tests and benchmark: a rich life
// holding every saved record type with both their empty and their filled branches, a small life,
// and a long life the size of an eighty-year one.
#pragma once

#include <memory>
#include <string>

class PalimorDataCountry;
class PalimorLife;
class PalimorSimPlace;

namespace lifesave {

// A country with short lists, so that a place stays small.
std::shared_ptr<PalimorDataCountry> MakeCountry(const std::string& name, const std::string& code,
                                                int64_t population);
// A city of the country; with an economy it has two companies (one a car dealer), two doctors, two
// plastic surgeons, this year's two films, three cruises and two wedding venues.
std::shared_ptr<PalimorSimPlace> MakePlace(const std::string& city,
                                           std::shared_ptr<PalimorDataCountry> country, bool withEconomy);

// Every record type, and both branches of every member that may be empty: an employed partner, a
// student hero with a loan, a prison history with crimes, a house with a mortgage, a car with a loan
// and a repair, an alcohol addiction, deaths by disease, animal, overdose, remedy and surgery, a war,
// a social-media account, a witch remedy. The hero's birthplace is also the first emigration place.
std::shared_ptr<PalimorLife> MakeRichLife();

// A newborn's life: hero, parents, world at peace, two emigration places, places without economy.
std::shared_ptr<PalimorLife> MakeSmallLife();

// An eighty-year-like life: a long log and presentation log, ex-partners, children, houses, cars,
// histories, each person with both places in full.
std::shared_ptr<PalimorLife> MakeLongLife();

}  // namespace lifesave
