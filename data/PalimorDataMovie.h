// A movie that may be showing in a place; its title may name local people by placeholders.
#pragma once

#include <string>

class PalimorSimPlace;

class PalimorDataMovie {
 public:
  std::string Title;
  int Genre = 0;  // MOVIE_GENRE; 1 is a children's movie

  // "Adventure", "Childrens", ..., "Science Fiction" for genres 0 to 9; empty otherwise.
  std::string GenreString() const;
  // The title with its name placeholders filled from the place's country, each placeholder with one
  // name for all its occurrences. Without a country the title stays as written.
  std::string GetTitleForPlace(const PalimorSimPlace& place) const;
};
