// The asset reader's fuzz check, shared by the libFuzzer target and the corpus replay test.
#pragma once

#include <string>
#include <string_view>

namespace kestrum {

// Reads bytes the ways the catalogue reads an asset: cut into lines and cells by both line rules,
// every cell through the cell readers, as the plain car-parts asset and as an enciphered death-type
// asset through their loaders and draws, as cipher text, and as a news template. What must hold:
// nothing crashes or hangs, the cuts give back the bytes they were cut from, and a loader makes at
// most one record per line. Returns what went wrong, or nothing.
std::string CheckAssetReaderOn(std::string_view bytes);

}  // namespace kestrum
