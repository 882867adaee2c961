// The table rows of a scenario dialog: label to value, kept in the order the labels were first added.
#pragma once

#include <string>
#include <utility>
#include <vector>

class ScenarioTable {
public:
  using Row = std::pair<std::string, std::string>;

  // Labels are unique: setting a label again replaces its value and keeps its place.
  void Set(const std::string& label, std::string value) {
    for (auto& row : m_rows)
      if (row.first == label) {
        row.second = std::move(value);
        return;
      }
    m_rows.emplace_back(label, std::move(value));
  }
  // "" when the label is not in the table.
  const std::string& Get(const std::string& label) const {
    static const std::string kNone;
    for (const auto& row : m_rows)
      if (row.first == label) return row.second;
    return kNone;
  }
  bool Contains(const std::string& label) const {
    for (const auto& row : m_rows)
      if (row.first == label) return true;
    return false;
  }
  const std::vector<Row>& Rows() const { return m_rows; }
  size_t Count() const { return m_rows.size(); }
  bool Empty() const { return m_rows.empty(); }
  void Clear() { m_rows.clear(); }

private:
  std::vector<Row> m_rows;
};
