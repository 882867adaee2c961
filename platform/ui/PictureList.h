// A named list of pictures that images index into ("ToolbarImages", "Emojis", ...).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Picture.h"

namespace kestrum {

class PictureList {
public:
  explicit PictureList(std::string name) : m_name(std::move(name)) {}

  const std::string& Name() const { return m_name; }
  // Appends and returns the new entry's index.
  int Add(Picture picture) {
    m_entries.push_back(std::move(picture));
    return static_cast<int>(m_entries.size()) - 1;
  }
  int Size() const { return static_cast<int>(m_entries.size()); }
  bool Contains(int index) const { return index >= 0 && index < Size(); }
  // Null when out of range.
  const Picture* At(int index) const { return Contains(index) ? &m_entries[static_cast<size_t>(index)] : nullptr; }
  // The first entry of that name, or -1.
  int IndexOf(const std::string& name) const {
    for (size_t i = 0; i < m_entries.size(); ++i)
      if (m_entries[i].name == name) return static_cast<int>(i);
    return -1;
  }

private:
  std::string m_name;
  std::vector<Picture> m_entries;
};

}  // namespace kestrum
