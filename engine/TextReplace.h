// Replacing every occurrence of a word in a text, left to right: what is put in is never searched
// again, so a name that happens to hold the word is left as it is.
#pragma once

#include <string>
#include <string_view>

inline std::string ReplaceEvery(std::string_view text, std::string_view token, std::string_view value) {
  if (token.empty()) return std::string(text);
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(token); at != std::string_view::npos; at = text.find(token, from)) {
    out.append(text.substr(from, at - from));
    out.append(value);
    from = at + token.size();
  }
  out.append(text.substr(from));
  return out;
}
