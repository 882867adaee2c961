// Running totals of a growing list of non-negative numbers (a Fenwick tree): append, change one
// entry, the total of the first n and the entry where a total is passed, each in O(log n).
#pragma once

#include <cstddef>
#include <vector>

namespace kestrum {

class PrefixSums {
public:
  size_t Size() const { return m_values.size(); }
  double At(size_t index) const { return m_values[index]; }
  void Clear() {
    m_values.clear();
    m_tree.assign(1, 0.0);
  }

  void Append(double value) {
    m_values.push_back(value);
    const size_t i = m_values.size();
    // The new node covers (i - lowbit(i), i]: the entries before i in that range, then this one.
    m_tree.push_back(Total(i - 1) - Total(i - LowBit(i)) + value);
  }

  void Set(size_t index, double value) {
    const double delta = value - m_values[index];
    m_values[index] = value;
    for (size_t i = index + 1; i < m_tree.size(); i += LowBit(i)) m_tree[i] += delta;
  }

  // The sum of the first `count` entries.
  double Total(size_t count) const {
    double sum = 0;
    for (size_t i = count; i > 0; i -= LowBit(i)) sum += m_tree[i];
    return sum;
  }

  // The first entry at which the running total passes `target` (Size() when it never does).
  size_t FirstPassing(double target) const {
    size_t position = 0;
    size_t step = 1;
    while (step * 2 <= m_values.size()) step *= 2;
    for (; step > 0; step /= 2) {
      if (position + step < m_tree.size() && m_tree[position + step] <= target) {
        position += step;
        target -= m_tree[position];
      }
    }
    return position;
  }

private:
  static size_t LowBit(size_t i) { return i & (~i + 1); }

  std::vector<double> m_values;
  std::vector<double> m_tree{0.0};  // 1-based; m_tree[0] unused
};

}  // namespace kestrum
