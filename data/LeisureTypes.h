// Codes of cruise cabins and movie genres, stored in plain ints.
#pragma once

namespace CRUISE_CABIN {
enum : int { _INTERIOR = 0, _OCEAN_VIEW = 1, _BALCONY = 2, _SUITE = 3 };
}  // namespace CRUISE_CABIN

namespace MOVIE_GENRE {
enum : int {
  _ADVENTURE = 0,
  _CHILDREN = 1,
  _DRAMA = 2,
  _FANTASY = 3,
  _HORROR = 4,
  _COMEDY = 5,
  _THRILLER = 6,
  _DOCUMENTARY = 7,
  _ROMANTIC_COMEDY = 8,
  _SCIFI = 9,
};
}  // namespace MOVIE_GENRE
