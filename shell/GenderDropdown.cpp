/*
 * Fills a gender drop-down and reads it back by its visible text, not its index, so both methods
 * must agree on the wording; a null drop-down reads as 1.
 */
#include "shell/GenderDropdown.h"

#include <algorithm>

#include "engine/TextTrim.h"
#include "platform/text/LetterCase.h"
#include "platform/ui/Dropdown.h"

void GenderDropdown::Reset(kestrum::Dropdown& dropdown, int gender) {
  dropdown.SetOptions({"Male", "Female"});
  dropdown.SetValue(std::clamp(gender, 0, 1), kestrum::Notify::No);
}

int GenderDropdown::SelectedGender(const kestrum::Dropdown* dropdown) {
  const std::string selected = dropdown ? dropdown->SelectedText() : "";
  return kestrum::AsciiLower(TrimWhiteSpace(selected)) == "male" ? 0 : 1;
}
