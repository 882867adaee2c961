// House types, cruises, wedding venues, movies and pastimes: their loaders and draws.
#include <algorithm>
#include <cstdint>

#include "data/AssetRow.h"
#include "data/CataloguePick.h"
#include "data/CsvLines.h"
#include "data/LeisureTypes.h"
#include "data/PalimorDataCruise.h"
#include "data/PalimorDataHouseType.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataMovie.h"
#include "data/PalimorDataWeddingVenue.h"

using kestrum::CsvLines;

namespace {

// Loads five catalogues into static lists of the hub and draws from them. Each Load method
// rebuilds its list from one asset, and each accessor runs it when the list is empty, so the draws
// and lookups can be called in any order. House types are drawn by weight and then fetched by
// name; cruises, venues, movies and pastimes go through CataloguePick at equal odds, with movies
// first filtered by the genre that was settled at load time.
int GenreForText(const std::string& text) {
  static const std::vector<std::pair<const char*, int>> kGenres = {
      {"Adventure", MOVIE_GENRE::_ADVENTURE},
      {"Children", MOVIE_GENRE::_CHILDREN},
      {"Drama", MOVIE_GENRE::_DRAMA},
      {"Fantasy", MOVIE_GENRE::_FANTASY},
      {"Horror", MOVIE_GENRE::_HORROR},
      {"Comedy", MOVIE_GENRE::_COMEDY},
      {"Thriller", MOVIE_GENRE::_THRILLER},
      {"Documentary", MOVIE_GENRE::_DOCUMENTARY},
      {"Romantic Comedy", MOVIE_GENRE::_ROMANTIC_COMEDY},
      {"Sci-Fi", MOVIE_GENRE::_SCIFI},
  };
  // An exact comparison, so the order of the table doesn't matter: "Romantic Comedy" is not caught
  // by "Comedy".
  for (const auto& [name, genre] : kGenres) {
    if (text == name) return genre;
  }
  // A genre outside the table becomes adventure, which leaves the movie among those for grown-ups
  // and out of the children's draw.
  return MOVIE_GENRE::_ADVENTURE;
}

}  // namespace

// Reads the cells by fixed position, so the column order of the asset is part of this code. The
// fields are not set in that order, which has no effect.
void PalimorDataHub::LoadHouseTypeSet() {
  _houseTypeSet.clear();
  ForEachRecordLine("ENC_house-types", [](AssetRow& row) {
    auto type = std::make_shared<PalimorDataHouseType>();
    type->AlternateNameArray = CsvLines::SplitList(row.SafeString(1), ',', true);
    type->DescriptorArray = CsvLines::SplitList(row.SafeString(3), ',', true);
    type->Name = row.SafeString(0);
    // A flag is a lone lowercase "x". An empty cell counts as no, and so does "X" or "yes".
    // AppreciatesInValue below and the venue's article flag follow the same rule.
    type->RequiresHomeAfterName = row.SafeString(2) == "x";
    type->MinBedrooms = row.Int(4);
    type->MaxBedrooms = row.Int(5);
    type->MinBathrooms = row.Int(6);
    type->MaxBathrooms = row.Int(7);
    type->MinAge = row.Int(8);
    type->MaxAge = row.Int(9);
    type->AppreciatesInValue = row.SafeString(10) == "x";
    type->PriceScore = row.Int(11);
    // The weight of this kind in GetRandomHouseType. Zero or less adds nothing to the total, yet
    // the kind can still be found by name.
    type->CommonnessScore = row.Int(12);
    _houseTypeSet.push_back(std::move(type));
  });
}

void PalimorDataHub::LoadCruiseSet() {
  _cruiseSet.clear();
  ForEachRecordLine("ENC_cruises", [](AssetRow& row) {
    auto cruise = std::make_shared<PalimorDataCruise>();
    cruise->Name = row.SafeString(0);
    cruise->Continent = row.SafeString(1);
    cruise->CostScore = row.Int(2);
    cruise->AppealScore = row.Int(3);
    _cruiseSet.push_back(std::move(cruise));
  });
}

void PalimorDataHub::LoadWeddingVenueSet() {
  _weddingVenueSet.clear();
  ForEachRecordLine("ENC_wedding-venues", [](AssetRow& row) {
    auto venue = std::make_shared<PalimorDataWeddingVenue>();
    venue->Name = row.SafeString(0);
    venue->UsesDefiniteArticle = row.SafeString(1) == "x";
    venue->CostScore = row.Int(2);
    venue->LoverHappinessScore = row.Int(3);
    _weddingVenueSet.push_back(std::move(venue));
  });
}

void PalimorDataHub::LoadMovieSet() {
  _movieSet.clear();
  ForEachRecordLine("ENC_movies", [](AssetRow& row) {
    auto movie = std::make_shared<PalimorDataMovie>();
    movie->Title = row.SafeString(0);
    // Settled once here, so the draws compare numbers and not text.
    movie->Genre = GenreForText(row.SafeString(1));
    _movieSet.push_back(std::move(movie));
  });
}

void PalimorDataHub::LoadPastimeSet() {
  _pastimeSet.clear();
  // The first cell only trimmed: quotes stay, and a blank line is an empty pastime.
  ForEachRecordLine("ENC_pastimes", [](AssetRow& row) { _pastimeSet.push_back(row.Trimmed(0)); });
}

// Returns the shared list, loading it if it is empty. While it holds entries, further calls leave
// it untouched, and GetRandomHouseType depends on that when it looks up a name in the middle of
// its loop.
const std::vector<std::shared_ptr<PalimorDataHouseType>>& PalimorDataHub::HouseTypes() {
  if (_houseTypeSet.empty()) LoadHouseTypeSet();
  return _houseTypeSet;
}
const std::vector<std::shared_ptr<PalimorDataCruise>>& PalimorDataHub::Cruises() {
  if (_cruiseSet.empty()) LoadCruiseSet();
  return _cruiseSet;
}
const std::vector<std::shared_ptr<PalimorDataWeddingVenue>>& PalimorDataHub::WeddingVenues() {
  if (_weddingVenueSet.empty()) LoadWeddingVenueSet();
  return _weddingVenueSet;
}
const std::vector<std::shared_ptr<PalimorDataMovie>>& PalimorDataHub::Movies() {
  if (_movieSet.empty()) LoadMovieSet();
  return _movieSet;
}
const std::vector<std::string>& PalimorDataHub::Pastimes() {
  if (_pastimeSet.empty()) LoadPastimeSet();
  return _pastimeSet;
}

const std::vector<std::shared_ptr<PalimorDataHouseType>>& PalimorDataHub::GetAllHouseTypes() {
  return HouseTypes();
}
const std::vector<std::shared_ptr<PalimorDataCruise>>& PalimorDataHub::GetAllCruises() {
  return Cruises();
}
const std::vector<std::shared_ptr<PalimorDataWeddingVenue>>& PalimorDataHub::GetAllWeddingVenues() {
  return WeddingVenues();
}
const std::vector<std::shared_ptr<PalimorDataMovie>>& PalimorDataHub::GetAllMovies() {
  return Movies();
}
const std::vector<std::string>& PalimorDataHub::GetAllPastimes() {
  return Pastimes();
}

// A draw by weight in two passes: the first adds up the scores, the second walks the list, taking
// each score off a random ticket until it falls below zero. Scores 5, -2 and 3 total 8, so tickets
// 0 to 4 mean the first kind and 5 to 7 the third.
std::shared_ptr<PalimorDataHouseType> PalimorDataHub::GetRandomHouseType() {
  const auto& types = HouseTypes();
  // Wider than int, so that adding many large scores can't overflow before the range is tested.
  int64_t total = 0;
  for (const auto& type : types)
    total += std::max(type->CommonnessScore, 0);
  // Nothing can be drawn from a total of zero, as with an empty list, and a total above the int
  // range would not survive the cast in the next step. Both give null, which callers have to
  // expect.
  if (total <= 0 || total > INT32_MAX) return nullptr;
  int64_t ticket = GetRandomNumber(0, static_cast<int>(total));
  for (const auto& type : types) {
    // Must clamp exactly as the sum did. If a negative score were subtracted as it is, the ticket
    // would grow and the shares would no longer match the total.
    ticket -= std::max(type->CommonnessScore, 0);
    // The ticket names a kind; two kinds of one name are one kind with both weights.
    if (ticket < 0) return GetHouseTypeForName(type->Name);
  }
  // Reached only if the ticket was not below the sum of the weights.
  return nullptr;
}

// The first entry of that exact name, or null. With two entries of one name the later one is never
// returned, even when its weight won the draw.
std::shared_ptr<PalimorDataHouseType> PalimorDataHub::GetHouseTypeForName(const std::string& name) {
  for (const auto& type : HouseTypes()) {
    if (type->Name == name) return type;
  }
  return nullptr;
}

// Equal odds for each cruise, with its cost and appeal scores playing no part in this call; the
// wedding venue draw works likewise.
std::shared_ptr<PalimorDataCruise> PalimorDataHub::GetRandomCruise() {
  return CataloguePick::Uniform(Cruises());
}

std::shared_ptr<PalimorDataWeddingVenue> PalimorDataHub::GetRandomWeddingVenue() {
  return CataloguePick::Uniform(WeddingVenues());
}

// The exact opposite of the filter in GetRandomMovieForChildren, so each movie belongs to one of
// the two draws and to no other.
std::shared_ptr<PalimorDataMovie> PalimorDataHub::GetRandomNonChildrenMovie() {
  return CataloguePick::UniformWhere(
      Movies(), [](const PalimorDataMovie& m) { return m.Genre != MOVIE_GENRE::_CHILDREN; });
}

std::shared_ptr<PalimorDataMovie> PalimorDataHub::GetRandomMovieForChildren() {
  return CataloguePick::UniformWhere(
      Movies(), [](const PalimorDataMovie& m) { return m.Genre == MOVIE_GENRE::_CHILDREN; });
}

// Can give empty text, because a blank line of the asset is kept as an entry.
std::string PalimorDataHub::GetRandomPastime() {
  return CataloguePick::Uniform(Pastimes());
}
