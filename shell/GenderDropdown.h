// The gender drop-downs of the custom-life and custom-person panels: "Male" and "Female", in that
// order, read back as gender 0 or 1.
#pragma once

namespace kestrum {
class Dropdown;
}

class GenderDropdown {
public:
  GenderDropdown() = delete;

  // Replaces the entries by "Male" and "Female" and selects the entry of `gender` (a gender
  // outside 0 and 1 selects the nearest entry), without notifying.
  static void Reset(kestrum::Dropdown& dropdown, int gender);
  // 0 when the selected entry, trimmed and in lower case, is "male"; otherwise 1.
  static int SelectedGender(const kestrum::Dropdown* dropdown);
};
