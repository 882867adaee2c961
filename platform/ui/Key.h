// The keys the scene reacts to.
#pragma once

namespace kestrum {

enum class Key { Enter, Escape, Backspace };

}  // namespace kestrum
