// The authored picture list: one emoji sequence per picture index of the engine's picture tables.
// The controller loads it into its picture list at start-up.
#pragma once

#include <string>
#include <vector>

namespace kestrum {

// Indexes 0 to 329: 0 to 20 the car colours in colour-code order, 21 to 58 the flags of the
// country-code table in its order, 94 any other country; every other index the picture of what
// the tables map to it.
const std::vector<std::string>& EmojiPictures();

}  // namespace kestrum
