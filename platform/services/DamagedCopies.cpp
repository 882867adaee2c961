#include "platform/services/DamagedCopies.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace kestrum {
namespace {

constexpr const char* kMarker = ".damaged-";
// More digits than this cannot have come from us; such a name is left alone.
constexpr size_t kMaxDigits = 18;

// The copy's number, when `file` is a damaged copy of `name`.
std::optional<uint64_t> CopyNumber(const std::string& file, const std::string& name) {
  const std::string prefix = name + kMarker;
  if (file.size() <= prefix.size() || file.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const size_t digits = file.size() - prefix.size();
  if (digits > kMaxDigits) return std::nullopt;
  uint64_t number = 0;
  for (size_t i = prefix.size(); i < file.size(); ++i) {
    if (file[i] < '0' || file[i] > '9') return std::nullopt;
    number = number * 10 + static_cast<uint64_t>(file[i] - '0');
  }
  return number;
}

std::vector<std::pair<uint64_t, std::string>> NumberedCopies(const DataFolder& folder, const std::string& name) {
  std::vector<std::pair<uint64_t, std::string>> copies;
  for (const std::string& file : folder.ListFiles()) {
    if (const auto number = CopyNumber(file, name)) copies.emplace_back(*number, file);
  }
  std::sort(copies.begin(), copies.end());
  return copies;
}

}  // namespace

std::optional<std::string> DamagedCopies::KeepAside(DataFolder& folder, const std::string& name, int keep) {
  std::vector<std::pair<uint64_t, std::string>> copies = NumberedCopies(folder, name);
  const uint64_t next = copies.empty() ? 1 : copies.back().first + 1;
  const std::string aside = name + kMarker + std::to_string(next);
  if (!folder.RenameFile(name, aside)) return std::nullopt;
  // The new copy is safe before any old one goes.
  const size_t oldKept = static_cast<size_t>(std::max(keep - 1, 0));
  for (size_t i = 0; i + oldKept < copies.size(); ++i) folder.RemoveFile(copies[i].second);
  return aside;
}

std::vector<std::string> DamagedCopies::CopiesOf(const DataFolder& folder, const std::string& name) {
  std::vector<std::string> names;
  for (auto& [number, file] : NumberedCopies(folder, name)) names.push_back(std::move(file));
  return names;
}

}  // namespace kestrum
