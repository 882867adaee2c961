// The cells of one record line of a data asset, with readers that name the asset, line and column
// of anything they cannot read. A missing cell reads as empty text and a bad number as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/AssetProblem.h"

class AssetRow {
 public:
  // The line is split into `cells`, which the row then reads: one vector serves a whole asset.
  AssetRow(std::string_view asset, int lineNumber, std::string_view line, std::vector<AssetProblem>* problems,
           std::vector<std::string_view>& cells);

  // The raw cell, quotes kept; empty when the line is short.
  std::string_view Cell(size_t column);
  // Quotes removed, then trimmed.
  std::string SafeString(size_t column);
  // Trimmed only; quotes kept.
  std::string Trimmed(size_t column);
  // The trimmed cell equals `word` exactly.
  bool Flag(size_t column, std::string_view word);

  // Parsers of an already prepared cell text; an empty text is 0, a malformed one 0 and a problem.
  int ParseInt(std::string_view text, size_t column);
  int64_t ParseInt64(std::string_view text, size_t column);
  float ParseFloat(std::string_view text, size_t column);
  // GetSafeInt of the cell.
  int Int(size_t column) { return ParseInt(Cell(column), column); }

  size_t CellCount() const { return m_cells->size(); }
  int Line() const { return m_line; }

 private:
  void Report(int column, std::string problem);

  std::string_view m_asset;
  int m_line;
  const std::vector<std::string_view>* m_cells;
  std::vector<AssetProblem>* m_problems;
  bool m_reportedShort = false;
};
