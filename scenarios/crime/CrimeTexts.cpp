// The shared crime texts.
#include "scenarios/crime/CrimeTexts.h"

#include "data/PalimorDataCountry.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "engine/ScenarioTable.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"

// Turns crime lists, year counts and the current hero's residence into short texts for dialogs,
// keeping no state between calls.
void CrimeTexts::SetCrimesRow(ScenarioTable& table,
                              const std::vector<std::shared_ptr<PalimorSimCrime>>& crimes) {
  // An empty list takes the singular label as well.
  table.Set(crimes.size() < 2 ? "Crime" : "Crimes",
            PalimorReference::CapitalizeString(
                PalimorReference::GetAggregatedStringForCrimeArrayUseCommas(crimes, true)));
}

std::string CrimeTexts::YearWord(int years) {
  return years < 2 ? "year" : "years";
}

std::string CrimeTexts::ResidenceDemonym() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // The tests run left to right, so each pointer is checked before the next one is read through
  // it.
  if (!hero || !hero->PlaceOfResidence || !hero->PlaceOfResidence->Country) return "";
  return hero->PlaceOfResidence->Country->Demonym;
}
