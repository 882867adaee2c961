// Drug names as the scenes say them.
#include "data/PalimorDataDrug.h"

// Picks what to call a drug, drawing from a generator shared by all drugs.
kestrum::RandomGenerator& PalimorDataDrug::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorDataDrug::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}

std::string PalimorDataDrug::GetNameOrNickname() const {
  // Name goes in first, so the draw has a candidate even without a nickname list.
  std::vector<const std::string*> candidates{&Name};
  if (NicknameArray) {
    for (const auto& nickname : *NicknameArray) {
      if (!nickname.empty()) candidates.push_back(&nickname);
    }
  }
  return *candidates[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(candidates.size())))];
}
