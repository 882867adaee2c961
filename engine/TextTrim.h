// Trimming of the white space around a text, as every shown dialog text and log line is trimmed.
#pragma once

#include <string>
#include <string_view>

inline bool IsTrimmedWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

inline std::string TrimWhiteSpace(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsTrimmedWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsTrimmedWhiteSpace(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}
