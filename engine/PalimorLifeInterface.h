// The life's screen-refresh object: RefreshUI is the one place the hero panel is brought up to date
// from the current life. Saved with the life.
#pragma once

namespace T1_BUTTON_STATE {
enum : int { _INFANT = 0, _OCCUPATION = 1, _SCHOOL = 2, _JOB = 3, _PRISON = 4, _DEATH = 5 };
}  // namespace T1_BUTTON_STATE

class PalimorLifeInterface {
 public:
  int T1ButtonState = 0;  // T1_BUTTON_STATE: what the first toolbar button opens

  // Pushes the hero panel (occupation label and first-button state, pictures, bank balance, name,
  // the four bars) to the controller. Every dialog's closing and every scenario outcome call it.
  // Does nothing without a controller or a hero.
  void RefreshUI();
  // The picture of the hero's occupation in the controller's picture list.
  int GetOccupationEmojiIndex();
  void UserSelectsProfile() {}
};
