// The crime record and the sentence it earns.
#include "model/PalimorSimCrime.h"

#include "data/PalimorDataCountry.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"

PalimorSimCrime::PalimorSimCrime() = default;

PalimorSimCrime::PalimorSimCrime(bool /*initFromSaved*/) {}

PalimorSimCrime::PalimorSimCrime(int type, int age, std::shared_ptr<PalimorSimPlace> place)
    : CrimeType(type), AgeAtTimeOfCrime(age), PlaceOfCrime(std::move(place)) {}

int PalimorSimCrime::SentenceYears() const {
  static constexpr int kBaseYears[] = {0, 1, 7, 5, 5, 2, 2, 1, 1, 1, 1, 1, 1};
  int years = CrimeType >= 1 && CrimeType <= 12 ? kBaseYears[CrimeType] : 0;
  if (PlaceOfCrime && PlaceOfCrime->Country) {
    const int strictness = PlaceOfCrime->Country->Strictness;
    if (strictness >= 3 && strictness <= 5) years *= strictness - 1;
  }
  // Earlier terms for crimes at the same place make it worse. Places are matched by country code and
  // city, so terms served before the life was saved and loaded still count.
  int earlierTerms = 0;
  if (const auto past = CurrentLife::Past(); past && PlaceOfCrime) {
    for (const auto& term : past->PrisonerHistoryArray) {
      if (!term || term->CrimeArray.empty() || !term->CrimeArray[0]) continue;
      if (term->PrisonerDischargeType == PRISONER_DISCHARGE_TYPE::_SENTENCE_OVERTURNED) continue;
      if (PlaceOfCrime->IsTheSamePlaceAs(term->CrimeArray[0]->PlaceOfCrime)) earlierTerms += 1;
    }
  }
  return years + years * earlierTerms;
}
