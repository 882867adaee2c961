// A list of texts whose copies share one list until one of them is changed: copying it counts a
// holder instead of copying every text. It reads like a const std::vector<std::string> (and
// converts to one); changing it (assigning a list, clear) gives the changed one a list of its own,
// so no other copy sees the change.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace kestrum {

class SharedTextList {
public:
  using value_type = std::string;
  using const_iterator = std::vector<std::string>::const_iterator;
  using iterator = const_iterator;
  using size_type = size_t;

  SharedTextList() = default;
  explicit SharedTextList(std::vector<std::string> texts)
      : m_list(texts.empty() ? nullptr : std::make_shared<const std::vector<std::string>>(std::move(texts))) {}

  SharedTextList& operator=(std::vector<std::string> texts) { return *this = SharedTextList(std::move(texts)); }

  const std::vector<std::string>& Vector() const { return m_list ? *m_list : Empty(); }
  operator const std::vector<std::string>&() const { return Vector(); }

  const_iterator begin() const { return Vector().begin(); }
  const_iterator end() const { return Vector().end(); }
  size_t size() const { return m_list ? m_list->size() : 0; }
  bool empty() const { return size() == 0; }
  const std::string& operator[](size_t index) const { return (*m_list)[index]; }
  const std::string& at(size_t index) const { return Vector().at(index); }
  const std::string& front() const { return m_list->front(); }
  const std::string& back() const { return m_list->back(); }

  void clear() { m_list.reset(); }

  friend bool operator==(const SharedTextList& a, const SharedTextList& b) { return a.Vector() == b.Vector(); }
  friend bool operator==(const SharedTextList& a, const std::vector<std::string>& b) { return a.Vector() == b; }

  // Whether two lists are one shared list (a copy not changed since): for tests.
  bool SharesListWith(const SharedTextList& other) const { return m_list != nullptr && m_list == other.m_list; }

private:
  static const std::vector<std::string>& Empty() {
    static const std::vector<std::string> empty;
    return empty;
  }

  std::shared_ptr<const std::vector<std::string>> m_list;  // null for the empty list
};

}  // namespace kestrum
