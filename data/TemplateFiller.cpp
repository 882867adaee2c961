// One-pass template filling: the template is cut once into plain text and placeholders, and the
// result joins the plain text with the values.
#include "data/TemplateFiller.h"

// Cuts a template into pieces and joins them again with values in place of placeholders. The
// constructor does the only scan, recording each piece as a stretch of the text plus an index into
// the names; Set stores a value under that index and Result walks the pieces in order. The names,
// the presence flags and the values run in parallel, so an index means the same placeholder in all
// three.
TemplateFiller::TemplateFiller(std::string_view text, std::vector<std::string> placeholders,
                               bool collectOthers)
    : m_text(text), m_names(std::move(placeholders)) {
  const size_t known = m_names.size();
  m_present.assign(known, false);
  size_t plainStart = 0;
  auto addToken = [&](size_t at, size_t length, int token) {
    // Two placeholders side by side have no plain text between them, so no empty piece is added.
    if (at > plainStart) m_pieces.push_back({plainStart, at - plainStart, -1});
    m_pieces.push_back({at, length, token});
    m_present[static_cast<size_t>(token)] = true;
    plainStart = at + length;
  };
  size_t at = m_text.find('<');
  while (at != std::string::npos) {
    int match = -1;
    for (size_t t = 0; t < known; ++t) {
      // An empty name would match at every "<" with length 0, and the scan would then find the
      // same "<" forever.
      if (!m_names[t].empty() && m_text.compare(at, m_names[t].size(), m_names[t]) == 0) {
        match = static_cast<int>(t);
        break;
      }
    }
    size_t length = match >= 0 ? m_names[static_cast<size_t>(match)].size() : 0;
    if (match < 0 && collectOthers) {
      const size_t close = m_text.find('>', at + 1);
      const size_t nextOpen = m_text.find('<', at + 1);
      // In "a < b <num1-2>" the first "<" meets another before any ">", so it stays plain text and
      // the scan goes on to the second.
      if (close != std::string::npos && (nextOpen == std::string::npos || close < nextOpen)) {
        length = close - at + 1;
        const std::string_view name = std::string_view(m_text).substr(at, length);
        // A repeated placeholder takes its earlier index, so one value fills all its occurrences.
        match = IndexOf(name);
        if (match < 0) {
          match = static_cast<int>(m_names.size());
          m_names.emplace_back(name);
          m_others.emplace_back(name);
          m_present.push_back(false);
        }
      }
    }
    if (match >= 0) {
      addToken(at, length, match);
      at = m_text.find('<', at + length);
    } else {
      at = m_text.find('<', at + 1);
    }
  }
  if (plainStart < m_text.size()) m_pieces.push_back({plainStart, m_text.size() - plainStart, -1});
  // Sized only now, once the collected names have joined the given ones, so that each index has a
  // slot.
  m_values.resize(m_names.size());
}

int TemplateFiller::IndexOf(std::string_view placeholder) const {
  for (size_t t = 0; t < m_names.size(); ++t) {
    if (m_names[t] == placeholder) return static_cast<int>(t);
  }
  return -1;
}

bool TemplateFiller::Has(std::string_view placeholder) const {
  const int index = IndexOf(placeholder);
  return index >= 0 && m_present[static_cast<size_t>(index)];
}

void TemplateFiller::Set(std::string_view placeholder, std::string value) {
  const int index = IndexOf(placeholder);
  if (index >= 0) m_values[static_cast<size_t>(index)] = std::move(value);
}

std::string TemplateFiller::Result() const {
  std::string out;
  out.reserve(m_text.size() + 32);
  for (const Piece& piece : m_pieces) {
    // A value set to an empty text removes the placeholder; one never set leaves the written text.
    if (piece.token >= 0 && m_values[static_cast<size_t>(piece.token)]) {
      out += *m_values[static_cast<size_t>(piece.token)];
    } else {
      out.append(m_text, piece.start, piece.length);
    }
  }
  return out;
}
