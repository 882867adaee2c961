// Custom-person odds and draws over GameManager::CustomPersonArray.
#include "shell/PalimorCustomPersonInterface.h"

#include <vector>

#include "shell/GameManager.h"

namespace {

// Decides by chance whether a stored custom person is used, and draws one at random. Both odds
// questions turn the number of stored entries into an upper bound that shrinks as the list grows,
// and a draw of 0 means yes; a missing GameManager counts as an empty list. The person draw
// filters out incomplete names first, so it can return null even after the odds said yes.
size_t StoredCount() {
  return GameManager::Inst ? GameManager::Inst->CustomPersonArray.size() : 0;
}

// Persons with an empty name count towards the odds too.
int FullNameOdds(size_t n) {
  if (n <= 7) return 6;
  if (n <= 11) return 5;
  if (n <= 24) return 4;
  return 3;
}

int LastNameOdds(size_t n) {
  if (n <= 4) return 8;
  if (n <= 14) return 7;
  if (n <= 19) return 5;
  return 4;
}

}  // namespace

kestrum::RandomGenerator& PalimorCustomPersonInterface::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorCustomPersonInterface::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}

bool PalimorCustomPersonInterface::ShouldTryToUseFullCustomPerson() {
  const size_t n = StoredCount();
  if (n == 0) return false;
  return GetRandomNumber(0, FullNameOdds(n)) == 0;
}

bool PalimorCustomPersonInterface::ShouldTryToUsePartialCustomPerson() {
  const size_t n = StoredCount();
  if (n == 0) return false;
  return GetRandomNumber(0, LastNameOdds(n)) == 0;
}

std::shared_ptr<CustomPerson> PalimorCustomPersonInterface::GetRandomCustomPerson() {
  if (!GameManager::Inst) return nullptr;
  std::vector<std::shared_ptr<CustomPerson>> named;
  for (const auto& person : GameManager::Inst->CustomPersonArray) {
    if (person && !person->FirstName.empty() && !person->LastName.empty()) named.push_back(person);
  }
  if (named.empty()) return nullptr;
  // The upper bound is exclusive: three named persons give an index of 0, 1 or 2.
  return named[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(named.size())))];
}
