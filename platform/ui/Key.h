// The keys the scene reacts to. The editing keys act on the focused input; the Extend ones move its
// caret as a held Shift does, growing or shrinking the selection.
#pragma once

namespace kestrum {

enum class Key {
  Enter,
  Escape,
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  ExtendLeft,
  ExtendRight,
  ExtendHome,
  ExtendEnd,
  SelectAll,
};

}  // namespace kestrum
