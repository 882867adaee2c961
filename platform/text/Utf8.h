// UTF-8 checks shared by every reader of outside text (assets, the save file, preferences).
#pragma once

#include <string>
#include <string_view>

namespace kestrum {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(std::string_view text);
// The text with every ill-formed sequence replaced by U+FFFD, one per maximal invalid subpart.
std::string WithValidUtf8(std::string_view text);

}  // namespace kestrum
