// The price level of a country against the "us" reference, the ratio that scales living costs.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"

class PriceIndex {
 public:
  PriceIndex() = delete;

  // The country's PriceOfCoke over the "us" one, at most `cap`. Without a country, a "us" price
  // above 0 or a usable ratio the level counts as the reference's, 1: a missing record must not
  // turn a cost into NaN.
  static float AgainstUSCapped(const std::shared_ptr<PalimorDataCountry>& country, float cap) {
    const auto us = PalimorDataHub::GetCountryForCountryCode("us");
    if (!country || !us || !(us->PriceOfCoke > 0.0f)) return std::min(1.0f, cap);
    const float ratio = country->PriceOfCoke / us->PriceOfCoke;
    if (!std::isfinite(ratio) || ratio < 0.0f) return std::min(1.0f, cap);
    return std::min(ratio, cap);
  }
};
