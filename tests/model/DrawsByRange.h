// Scripted draws picked out by their range rather than by their place in the whole sequence: a test
// names "the first draw of 0..30" and answers it, and every other draw takes its minimum (or, with
// AtTop, its highest value), whichever generator makes it.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/random/RandomGenerator.h"

class DrawsByRange {
 public:
  enum class Others { AtMinimum, AtTop };

  explicit DrawsByRange(Others others = Others::AtMinimum) : m_state(std::make_shared<State>()) {
    m_state->others = others;
    auto state = m_state;
    kestrum::RandomGenerator::SetScript([state](int min, int max) {
      const Range range{min, max};
      const int occurrence = state->seen[range]++;
      const auto once = state->once.find({range, occurrence});
      if (once != state->once.end()) return once->second;
      const auto always = state->always.find(range);
      if (always != state->always.end()) return always->second;
      if (max <= min) return min;
      return state->others == Others::AtTop ? max - 1 : min;
    });
  }
  ~DrawsByRange() { kestrum::RandomGenerator::SetScript(nullptr); }
  DrawsByRange(const DrawsByRange&) = delete;
  DrawsByRange& operator=(const DrawsByRange&) = delete;

  // The `occurrence`-th draw (0 the first) with min <= n < max is answered by `answer`.
  DrawsByRange& Answer(int min, int max, int answer, int occurrence = 0) {
    m_state->once[{{min, max}, occurrence}] = answer;
    return *this;
  }
  // Every draw of that range is answered by `answer`, unless Answer names it.
  DrawsByRange& Always(int min, int max, int answer) {
    m_state->always[{min, max}] = answer;
    return *this;
  }
  // How many draws of that range were made so far.
  int Count(int min, int max) const {
    const auto it = m_state->seen.find({min, max});
    return it == m_state->seen.end() ? 0 : it->second;
  }

 private:
  using Range = std::pair<int, int>;
  struct State {
    Others others = Others::AtMinimum;
    std::map<Range, int> seen;
    std::map<std::pair<Range, int>, int> once;
    std::map<Range, int> always;
  };
  std::shared_ptr<State> m_state;
};
