// Filling a text: every occurrence of a word replaced, or the numbered places "{0}", "{1}", ...
// filled, each in one pass left to right: what is put in is never searched again, so a name that
// happens to hold the word or a "{0}" is left as it is.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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

// "{n}" (one or two digits) takes values[n]; a number without a value stays as written.
inline std::string FillNumbered(std::string_view pattern, const std::vector<std::string>& values) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      const size_t close = pattern.find('}', i + 1);
      if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
        const std::string_view digits = pattern.substr(i + 1, close - i - 1);
        if (std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; })) {
          size_t index = 0;
          for (const char d : digits) index = index * 10 + static_cast<size_t>(d - '0');
          if (index < values.size()) {
            out += values[index];
            i = close + 1;
            continue;
          }
        }
      }
    }
    out.push_back(pattern[i]);
    ++i;
  }
  return out;
}
