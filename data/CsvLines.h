// Splitting of the data assets into lines and cells, and the primitive cell parsers. A comma (or a
// line feed) cuts exactly when an even number of double quotes follows it up to the end of the line
// (or text): that is what keeps commas inside quoted cells. Computed by counting quotes, one pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrum {

class CsvLines {
 public:
  // Every line feed cuts (quotes do not matter here). A final line feed ends the last line and does
  // not start an empty one. A carriage return before a line feed stays at the end of its line.
  static std::vector<std::string_view> SplitLines(std::string_view text);
  // Cuts only at line feeds outside double quotes, so a quoted cell may span lines. Like SplitLines,
  // a final line feed does not add an empty element.
  static std::vector<std::string_view> SplitLinesOutsideQuotes(std::string_view text);
  // Cuts a line at every comma outside double quotes. The cells keep their quote characters. An empty
  // line is one empty cell.
  static std::vector<std::string_view> SplitCells(std::string_view line);
  // The same into `cells`, emptied first, so that one vector serves every line of an asset.
  static void SplitCells(std::string_view line, std::vector<std::string_view>& cells);

  // Splits a cell's text at a separator; the entries optionally trimmed. An empty text gives one
  // empty entry, as a split does.
  static std::vector<std::string> SplitList(std::string_view text, char separator, bool trimEntries);

  // White space (blank, tab, CR, LF, VT, FF) removed at both ends.
  static std::string_view Trim(std::string_view text);
  // The text without any of the given characters.
  static std::string RemoveChars(std::string_view text, std::string_view chars);
  // The same as a view: `text` itself when it holds none of them, else `buffer` filled with the
  // rest. The view lives as long as both do.
  static std::string_view WithoutChars(std::string_view text, std::string_view chars, std::string& buffer);

  // A cell as text: every double quote removed, then trimmed.
  static std::string SafeString(std::string_view cell);
  // A cell as a whole number: trimmed; empty is 0; no value when it is not a number that fits.
  static std::optional<int> ParseIntCell(std::string_view cell);

  // A decimal whole number: optional sign, then digits, nothing else; no value when malformed or out
  // of range. The text is not trimmed here.
  static std::optional<int64_t> ParseWholeNumber(std::string_view text);
  // A decimal number with a point as separator (optional sign, digits, fraction, exponent); no value
  // when malformed.
  static std::optional<double> ParseDecimal(std::string_view text);
};

}  // namespace kestrum
