// Uniform picks over catalogue lists with the hub's generator. A pick "until a record fits" is made
// among the fitting records instead: the same odds, and it ends when nothing fits (none, or empty
// text).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataHub.h"

class CataloguePick {
 public:
  CataloguePick() = delete;

  template <typename T>
  static T Uniform(const std::vector<T>& list) {
    if (list.empty()) return T();
    return list[static_cast<size_t>(PalimorDataHub::GetRandomNumber(0, static_cast<int>(list.size())))];
  }

  template <typename T, typename Fits>
  static std::shared_ptr<T> UniformWhere(const std::vector<std::shared_ptr<T>>& list, Fits fits) {
    std::vector<std::shared_ptr<T>> fitting;
    for (const auto& record : list) {
      if (fits(*record)) fitting.push_back(record);
    }
    return Uniform(fitting);
  }
};
