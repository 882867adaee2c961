// Movie genre names and titles filled for a place.
#include "data/PalimorDataMovie.h"

#include <array>

#include "data/PalimorDataCountry.h"
#include "data/TemplateFiller.h"
#include "engine/PalimorReference.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"

// Turns a movie's genre number into its name and its title into one that names local people.
// GetTitleForPlace hands the title to a TemplateFiller, asks it which placeholders occur, draws a
// name from the place's country for just those, and joins the pieces again. The draws are
// independent, so two different placeholders in one title name two unrelated people.
std::string PalimorDataMovie::GenreString() const {
  static constexpr std::array<const char*, 10> kNames = {
      "Adventure", "Childrens", "Drama",       "Fantasy",         "Horror",
      "Comedy",    "Thriller",  "Documentary", "Romantic Comedy", "Science Fiction"};
  // The range is checked before the cast, since a negative genre would become a huge index.
  if (Genre < 0 || Genre > 9) return "";
  return kNames[static_cast<size_t>(Genre)];
}

std::string PalimorDataMovie::GetTitleForPlace(const PalimorSimPlace& place) const {
  const auto& country = place.Country;
  if (!country) return Title;
  // The two-word placeholders come first, so that they are not read as their parts.
  TemplateFiller filler(Title, {"<first name> <surname>", "<first name> <surname possessive>", "<surname>",
                                "<first name>", "<surname possessive>", "<first name possessive>"});
  // Called only under a Has check, so a title without a person's name draws none.
  auto newName = [&] {
    return country->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(2, true, false);
  };
  // A custom name goes in whole even where the title asks for a first name only; other names give
  // just their first part.
  auto firstNameOf = [](const PalimorSimPersonName& name) {
    return name.IsCustom ? name.FullName() : name.FirstName;
  };
  if (filler.Has("<first name> <surname>")) filler.Set("<first name> <surname>", newName()->FullName());
  if (filler.Has("<first name> <surname possessive>")) {
    filler.Set("<first name> <surname possessive>",
               PalimorReference::AddPossessionToNameString(newName()->FullName()));
  }
  if (filler.Has("<surname>")) filler.Set("<surname>", country->GetRandomLastNameAndCanBeCustom(true));
  if (filler.Has("<first name>")) filler.Set("<first name>", firstNameOf(*newName()));
  if (filler.Has("<surname possessive>")) {
    filler.Set("<surname possessive>",
               PalimorReference::AddPossessionToNameString(country->GetRandomLastNameAndCanBeCustom(true)));
  }
  if (filler.Has("<first name possessive>")) {
    filler.Set("<first name possessive>",
               PalimorReference::AddPossessionToNameString(firstNameOf(*newName())));
  }
  return filler.Result();
}
