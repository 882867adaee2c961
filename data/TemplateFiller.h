// Fills the angle-bracket placeholders of a text template in one pass over the template: every value
// is inserted as it stands and never scanned again, so a name the player typed cannot act as one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TemplateFiller {
 public:
  // `placeholders` in priority order: where two could begin at the same place in the text, the earlier
  // one wins ("<first name> <surname>" must stand before "<first name>"). With `collectOthers`, every
  // other "<...>" of the template is a placeholder too (see Others).
  TemplateFiller(std::string_view text, std::vector<std::string> placeholders, bool collectOthers = false);

  // Whether the placeholder occurs in the template as a placeholder of its own (not as part of a
  // longer one that won).
  bool Has(std::string_view placeholder) const;
  // The value for every occurrence of the placeholder; a placeholder never set stays as written.
  void Set(std::string_view placeholder, std::string value);
  // The "<...>" placeholders outside the given list, each once, in order of first appearance. A "<"
  // with another "<" before its ">", or with no ">" after it, is plain text.
  const std::vector<std::string>& Others() const { return m_others; }

  std::string Result() const;

 private:
  struct Piece {
    size_t start = 0;
    size_t length = 0;
    int token = -1;  // index into m_names; -1 for plain text
  };

  int IndexOf(std::string_view placeholder) const;

  std::string m_text;
  std::vector<std::string> m_names;  // the given placeholders, then the others
  std::vector<bool> m_present;
  std::vector<std::optional<std::string>> m_values;
  std::vector<std::string> m_others;
  std::vector<Piece> m_pieces;
};
