// Quote-counting splitters and strict number parsers for the data assets.
#include "data/CsvLines.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kestrum {
namespace {

// Cuts `text` at each `separator` that has an even number of quotes after it (to the end of `text`).
// With `total` quotes in the text and `seen` before a position, the count after it is total - seen.
std::vector<std::string_view> SplitOutsideQuotes(std::string_view text, char separator) {
  size_t total = 0;
  for (char c : text)
    total += (c == '"');
  std::vector<std::string_view> parts;
  size_t seen = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      ++seen;
    } else if (c == separator && (total - seen) % 2 == 0) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(text.substr(start));
  return parts;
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

std::vector<std::string> CsvLines::SplitList(std::string_view text, char separator, bool trimEntries) {
  std::vector<std::string> entries;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    const std::string_view piece =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    entries.emplace_back(trimEntries ? Trim(piece) : piece);
    if (end == std::string_view::npos) break;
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

std::string CsvLines::RemoveChars(std::string_view text, std::string_view chars) {
  // One pass that copies the runs between the removed characters; the name lists of the countries
  // asset are long and hold few quotes.
  std::string out;
  size_t start = 0;
  for (size_t hit = text.find_first_of(chars); hit != std::string_view::npos; hit = text.find_first_of(chars, start)) {
    if (out.capacity() == 0) out.reserve(text.size());
    out.append(text.data() + start, hit - start);
    start = hit + 1;
  }
  if (start == 0) return std::string(text);
  out.append(text.data() + start, text.size() - start);
  return out;
}

std::string CsvLines::SafeString(std::string_view cell) {
  std::string cleaned = RemoveChars(cell, "\"");
  const std::string_view kept = Trim(cleaned);
  if (kept.size() == cleaned.size()) return cleaned;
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
