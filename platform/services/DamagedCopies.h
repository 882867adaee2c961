// Damaged files of the data folder kept aside for recovery by hand, as "<name>.damaged-N" where a
// later copy has a larger N; only the newest few copies stay.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/DataFolder.h"

namespace kestrum {

class DamagedCopies {
public:
  static constexpr int kKeptCopies = 3;

  // Renames the file to the next copy's name, then removes the older copies beyond `keep`. The
  // copy's name, or nothing when the rename failed (the file is then still where it was).
  static std::optional<std::string> KeepAside(DataFolder& folder, const std::string& name,
                                              int keep = kKeptCopies);
  // The names of the file's damaged copies, oldest first.
  static std::vector<std::string> CopiesOf(const DataFolder& folder, const std::string& name);
};

}  // namespace kestrum
