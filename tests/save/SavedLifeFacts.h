// A life's main facts as text, read from the model's members directly (never through the save
// codec), so that a life decoded from a kept file can be compared with what an earlier build read.
#pragma once

#include <string>

class PalimorLife;

namespace lifesave {

// One fact a line: the life's counters, the persons with their names, places, occupations and
// attributes, the belongings, the past's histories, the places' economies and a digest of the log.
std::string SavedLifeFacts(const PalimorLife& life);

}  // namespace lifesave
