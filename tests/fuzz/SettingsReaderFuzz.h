// The settings readers' fuzz check, shared by the libFuzzer target and the corpus replay test.
#pragma once

#include <string>
#include <string_view>

namespace kestrum {

// Reads bytes as the preference file and as the configuration answer. What must hold: nothing
// crashes or hangs; a preference file the store refuses is kept aside as it was, never lost; what
// the store then saves it reads back without refusing it, and saves again to the same bytes; the
// values an answer stores come back from the saved file unchanged. Returns what went wrong, or nothing.
std::string CheckSettingsReaderOn(std::string_view bytes);

}  // namespace kestrum
