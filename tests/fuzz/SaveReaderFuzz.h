// The save reader's fuzz check, shared by the libFuzzer target and the corpus replay test.
#pragma once

#include <string>
#include <string_view>

namespace kestrum {

// Decodes bytes as a save file of the test records. Damage may make the decode fail; what must
// hold is that it never crashes or hangs, and that a life it does decode encodes to bytes that
// decode and encode again to the same bytes. Returns what went wrong, or nothing.
std::string CheckSaveReaderOn(std::string_view bytes);

// The same for the game's own life: the bytes decoded as the start decodes a save file (the value
// checks, the life's completion and the hero's registration included), then encoded as the year's
// save encodes it, must reach a fixed point whenever they decode.
std::string CheckLifeSaveFileOn(std::string_view bytes);

}  // namespace kestrum
