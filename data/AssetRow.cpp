// Cell readers of one asset line.
#include "data/AssetRow.h"

#include <limits>

#include "data/CsvLines.h"

using kestrum::CsvLines;

// Splits one line into cells once, then serves typed reads of them by column, turning whatever
// cannot be read into an empty or zero value plus an entry in the problem list. The cells live in
// the caller's vector, so building the next row on that vector replaces what this row reads.
AssetRow::AssetRow(std::string_view asset, int lineNumber, std::string_view line,
                   std::vector<AssetProblem>* problems, std::vector<std::string_view>& cells)
    : m_asset(asset), m_line(lineNumber), m_cells(&cells), m_problems(problems) {
  CsvLines::SplitCells(line, cells);
}

// A null problem list drops the report, while the readers still return their fallback values.
void AssetRow::Report(int column, std::string problem) {
  if (m_problems) m_problems->push_back({std::string(m_asset), m_line, column, std::move(problem)});
}

std::string_view AssetRow::Cell(size_t column) {
  if (column < m_cells->size()) return (*m_cells)[column];
  // A short line is reported once, for the first missing column asked for: with 3 cells, reading
  // columns 5 and 6 names only column 5.
  if (!m_reportedShort) {
    m_reportedShort = true;
    Report(-1, "only " + std::to_string(m_cells->size()) + " cells, column " + std::to_string(column) +
                   " read as empty");
  }
  return {};
}

std::string AssetRow::SafeString(size_t column) {
  return CsvLines::SafeString(Cell(column));
}

std::string AssetRow::Trimmed(size_t column) {
  return std::string(CsvLines::Trim(Cell(column)));
}

bool AssetRow::Flag(size_t column, std::string_view word) {
  return CsvLines::Trim(Cell(column)) == word;
}

int AssetRow::ParseInt(std::string_view text, size_t column) {
  const auto value = CsvLines::ParseIntCell(text);
  if (!value) {
    Report(static_cast<int>(column),
           "\"" + std::string(CsvLines::Trim(text)) + "\" is not a whole number, read as 0");
    return 0;
  }
  return *value;
}

int64_t AssetRow::ParseInt64(std::string_view text, size_t column) {
  // Trimming comes before the empty test, so a cell of blanks gives 0 without a problem.
  text = CsvLines::Trim(text);
  if (text.empty()) return 0;
  const auto value = CsvLines::ParseWholeNumber(text);
  if (!value) {
    Report(static_cast<int>(column), "\"" + std::string(text) + "\" is not a whole number, read as 0");
    return 0;
  }
  return *value;
}

float AssetRow::ParseFloat(std::string_view text, size_t column) {
  text = CsvLines::Trim(text);
  if (text.empty()) return 0;
  const auto value = CsvLines::ParseDecimal(text);
  // The range is tested before the cast, because narrowing a value beyond the float range is
  // undefined.
  if (!value || *value > std::numeric_limits<float>::max() || *value < -std::numeric_limits<float>::max()) {
    Report(static_cast<int>(column), "\"" + std::string(text) + "\" is not a number, read as 0");
    return 0;
  }
  return static_cast<float>(*value);
}
