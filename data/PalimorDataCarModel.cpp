// How long a car model lasts and how prone it is to accidents.
#include "data/PalimorDataCarModel.h"

#include <algorithm>
#include <array>

int PalimorDataCarModel::LifespanYears() const {
  static constexpr std::array<int, 4> kYears = {7, 10, 14, 16};
  if (LongevityScore < 1 || LongevityScore > 4) return 25;
  return kYears[static_cast<size_t>(LongevityScore - 1)];
}

float PalimorDataCarModel::AccidentPronenessScore() const {
  // Convertibles and coupes crash most; minivans and trucks least.
  static constexpr std::array<float, 8> kBaseByType = {60, 70, 75, 40, 20, 10, 5, 5};
  static constexpr std::array<float, 5> kFactorByReliability = {2.0f, 1.6f, 1.25f, 1.0f, 0.75f};
  if (CarType < 1 || CarType > 8) return 0;
  float score = kBaseByType[static_cast<size_t>(CarType - 1)];
  if (ReliabilityScore >= 1 && ReliabilityScore <= 5) {
    score *= kFactorByReliability[static_cast<size_t>(ReliabilityScore - 1)];
  }
  return std::min(score, 100.0f);
}
