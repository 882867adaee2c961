// Quote-counting splitters and strict number parsers for the data assets.
#include "data/CsvLines.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kestrum {
namespace {

constexpr size_t kNone = std::string_view::npos;

size_t CountByte(std::string_view text, char c) {
  size_t count = 0;
  for (size_t at = text.find(c); at != kNone; at = text.find(c, at + 1))
    ++count;
  return count;
}

// Cuts `text` at each `separator` that has an even number of quotes after it (to the end of `text`).
// With `total` quotes in the text and `seen` before a position, the count after it is total - seen.
// memchr finds both: quotes are rare, and it beats a byte loop's branches even on short cells.
void SplitOutsideQuotes(std::string_view text, char separator, std::vector<std::string_view>& parts) {
  const size_t total = CountByte(text, '"');
  size_t seen = 0;
  size_t start = 0;
  size_t quote = total > 0 ? text.find('"') : kNone;
  for (size_t cut = text.find(separator); cut != kNone; cut = text.find(separator, cut + 1)) {
    for (; quote < cut; quote = text.find('"', quote + 1))
      ++seen;
    if ((total - seen) % 2 == 0) {
      parts.push_back(text.substr(start, cut - start));
      start = cut + 1;
    }
  }
  parts.push_back(text.substr(start));
}

std::vector<std::string_view> SplitOutsideQuotes(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  SplitOutsideQuotes(text, separator, parts);
  return parts;
}

// The first of `chars` in `text` at or after `from`. string_view::find_first_of calls memchr on
// `chars` once for every byte of the text; the usual set is a single character, and the others
// are a few characters long.
size_t FindAnyOf(std::string_view text, std::string_view chars, size_t from) {
  if (chars.size() == 1) return text.find(chars.front(), from);
  for (size_t i = from; i < text.size(); ++i) {
    for (char c : chars) {
      if (text[i] == c) return i;
    }
  }
  return kNone;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::vector<std::string_view> CsvLines::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string_view> CsvLines::SplitLinesOutsideQuotes(std::string_view text) {
  if (text.empty()) return {};
  std::vector<std::string_view> lines = SplitOutsideQuotes(text, '\n');
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string_view> CsvLines::SplitCells(std::string_view line) {
  return SplitOutsideQuotes(line, ',');
}

void CsvLines::SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  SplitOutsideQuotes(line, ',', cells);
}

std::vector<std::string> CsvLines::SplitList(std::string_view text, char separator, bool trimEntries) {
  std::vector<std::string> entries;
  entries.reserve(CountByte(text, separator) + 1);
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    const std::string_view piece = text.substr(start, end == kNone ? kNone : end - start);
    entries.emplace_back(trimEntries ? Trim(piece) : piece);
    if (end == kNone) break;
    start = end + 1;
  }
  return entries;
}

std::string_view CsvLines::Trim(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsSpace(text[begin]))
    ++begin;
  while (end > begin && IsSpace(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

std::string_view CsvLines::WithoutChars(std::string_view text, std::string_view chars, std::string& buffer) {
  size_t hit = FindAnyOf(text, chars, 0);
  if (hit == kNone) return text;
  // One pass that copies the runs between the removed characters.
  buffer.clear();
  buffer.reserve(text.size());
  size_t start = 0;
  for (; hit != kNone; hit = FindAnyOf(text, chars, start)) {
    buffer.append(text.data() + start, hit - start);
    start = hit + 1;
  }
  buffer.append(text.data() + start, text.size() - start);
  return buffer;
}

std::string CsvLines::RemoveChars(std::string_view text, std::string_view chars) {
  std::string buffer;
  const std::string_view kept = WithoutChars(text, chars, buffer);
  if (kept.data() == buffer.data()) return buffer;
  return std::string(kept);
}

std::string CsvLines::SafeString(std::string_view cell) {
  std::string buffer;
  const std::string_view kept = Trim(WithoutChars(cell, "\"", buffer));
  if (kept.data() == buffer.data() && kept.size() == buffer.size()) return buffer;
  return std::string(kept);
}

std::optional<int> CsvLines::ParseIntCell(std::string_view cell) {
  cell = Trim(cell);
  if (cell.empty()) return 0;
  const auto value = ParseWholeNumber(cell);
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::optional<int64_t> CsvLines::ParseWholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> CsvLines::ParseDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;  // "inf" and "nan" are no prices
  return value;
}

}  // namespace kestrum
