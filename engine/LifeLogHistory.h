// The lines of a life's log, kept back to back in one text with where each line ends. A long life
// writes a hundred thousand lines; a text of its own for each was most of the cost of loading one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

class LifeLogHistory {
public:
  // Lines are handed out as views into the history: valid until it next changes.
  class const_iterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using iterator_concept = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    std::string_view operator*() const { return (*m_history)[m_index]; }
    const_iterator& operator++() {
      ++m_index;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++m_index;
      return before;
    }
    bool operator==(const const_iterator& other) const { return m_index == other.m_index; }

  private:
    friend class LifeLogHistory;
    const_iterator(const LifeLogHistory* history, size_t index) : m_history(history), m_index(index) {}
    const LifeLogHistory* m_history = nullptr;
    size_t m_index = 0;
  };
  using iterator = const_iterator;
  using value_type = std::string_view;
  using size_type = size_t;

  LifeLogHistory() = default;
  LifeLogHistory(std::initializer_list<std::string_view> lines);

  size_t size() const { return m_ends.size(); }
  bool empty() const { return m_ends.empty(); }
  std::string_view operator[](size_t index) const {
    const size_t begin = index == 0 ? 0 : m_ends[index - 1];
    return std::string_view(m_text.data() + begin, m_ends[index] - begin);
  }
  std::string_view back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size()); }

  // The line may be a view into this very history: appending copies it before any old room is
  // given back.
  void push_back(std::string_view line) {
    // Ends are 32-bit: four gigabytes of log is far beyond any life.
    if (line.size() > kMaxBytes - m_text.size()) FailFull();
    m_text.append(line.data(), line.size());
    m_ends.push_back(static_cast<uint32_t>(m_text.size()));
  }
  // Drops every line; the room stays.
  void clear() {
    m_text.clear();
    m_ends.clear();
  }
  // Room for this many lines of this many bytes in all, made at once.
  void reserve(size_t lines, size_t bytes) {
    m_ends.reserve(lines);
    m_text.reserve(bytes);
  }
  // Gives back room made for far more than the lines hold.
  void shrink_to_fit();

  // The same lines in the same order.
  bool operator==(const LifeLogHistory& other) const { return m_ends == other.m_ends && m_text == other.m_text; }

private:
  static constexpr size_t kMaxBytes = UINT32_MAX;
  [[noreturn]] static void FailFull();

  std::string m_text;             // every line's bytes, back to back
  std::vector<uint32_t> m_ends;   // where each line ends in m_text
};
