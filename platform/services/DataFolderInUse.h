// What a tool meets on a data folder another running game holds: it stops without touching it.
#pragma once

#include <stdexcept>
#include <string>

namespace kestrum {

class DataFolderInUse : public std::runtime_error {
public:
  explicit DataFolderInUse(const std::string& folder)
      : std::runtime_error(folder + " is in use: another game is already playing in this data folder") {}
};

}  // namespace kestrum
