// Reading and writing the stored custom persons.
#include "shell/CustomPersonRecords.h"

#include <charconv>
#include <optional>

#include "engine/TextTrim.h"

namespace {

// Empty parts are kept, so n separators give n + 1 parts: "Ann||1" split at "|" gives "Ann", ""
// and "1". The parts are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// A decimal integer with an optional sign and white space around it; nothing for anything else.
std::optional<int> ParseGender(std::string_view text) {
  std::string trimmed = TrimWhiteSpace(text);
  // std::from_chars accepts a leading minus but no plus, so the plus is removed first.
  if (!trimmed.empty() && trimmed.front() == '+') trimmed.erase(0, 1);
  int value = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
  // The whole text must be used up: "1x" stops before the end and is refused, as is a number too
  // large for int.
  if (trimmed.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::shared_ptr<CustomPerson>> CustomPersonRecords::Parse(std::string_view stored) {
  std::vector<std::shared_ptr<CustomPerson>> persons;
  if (TrimWhiteSpace(stored).empty()) return persons;
  for (std::string_view record : Split(stored, ',')) {
    const std::vector<std::string_view> parts = Split(record, '|');
    // Only the count matters here, so a record with an empty name is kept.
    if (parts.size() != 3) continue;
    const std::optional<int> gender = ParseGender(parts[2]);
    if (!gender) continue;
    auto person = std::make_shared<CustomPerson>();
    person->FirstName = std::string(parts[0]);
    person->LastName = std::string(parts[1]);
    person->Gender = *gender;
    persons.push_back(std::move(person));
  }
  return persons;
}

// Names must already be free of separators: a "|" in one would make four parts, and Parse would
// skip the record.
std::string CustomPersonRecords::Record(const std::string& firstName, const std::string& lastName, int gender) {
  return firstName + "|" + lastName + "|" + std::to_string(gender);
}

// An empty list gives an empty text, which Parse reads back as no persons.
std::string CustomPersonRecords::Join(const std::vector<std::string>& records) {
  std::string joined;
  for (size_t i = 0; i < records.size(); ++i) {
    if (i > 0) joined += ',';
    joined += records[i];
  }
  return joined;
}

std::string CustomPersonRecords::WithoutSeparators(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != ',' && c != '|') kept += c;
  return kept;
}
