// The error every failure of encoding or decoding the life save file raises.
#pragma once

#include <stdexcept>
#include <string>

namespace kestrum {

class SaveFormatError : public std::runtime_error {
public:
  explicit SaveFormatError(const std::string& what) : std::runtime_error(what) {}
};

// How deep records, lists, union bodies and loan terms may nest. The writer refuses to go deeper
// (a reference cycle would otherwise never end) and the reader fails a file that does, so anything
// written can be read back and a crafted file cannot exhaust the stack.
inline constexpr int kMaxSaveDepth = 256;

}  // namespace kestrum
