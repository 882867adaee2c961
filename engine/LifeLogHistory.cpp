// The log's lines in one buffer.
#include "engine/LifeLogHistory.h"

#include <stdexcept>

// Builds the log from a list of lines, adding up their bytes first so that both buffers are
// reserved once, and trims buffers that have grown too roomy.
LifeLogHistory::LifeLogHistory(std::initializer_list<std::string_view> lines) {
  size_t bytes = 0;
  for (std::string_view line : lines) bytes += line.size();
  reserve(lines.size(), bytes);
  for (std::string_view line : lines) push_back(line);
}

void LifeLogHistory::FailFull() { throw std::length_error("the life log is full"); }

void LifeLogHistory::shrink_to_fit() {
  // Only when over half the room is unused: 100 bytes in room for 250 shrink, in room for 200 they
  // stay.
  if (m_text.capacity() - m_text.size() > m_text.size()) m_text.shrink_to_fit();
  if (m_ends.capacity() - m_ends.size() > m_ends.size()) m_ends.shrink_to_fit();
}
