// The forced layout pass: sizes fitted labels to their text and lets vertical layout groups stack
// their rows, children before parents, so a group sees its rows' final heights. A virtual list
// arranges its own rows.
#pragma once

namespace kestrum {

class SceneObject;
class TextMeasurer;
struct ObjectFrame;

class LayoutPass {
public:
  // Lays out the active part of `root`'s subtree. Widths come from the rect transforms; only heights
  // (and the widths of labels that fit both) change.
  static void Run(SceneObject& root, const TextMeasurer& measurer);
  // The same, with the frame of root's parent already known.
  static void Run(SceneObject& root, const ObjectFrame& parentFrame, const TextMeasurer& measurer);
};

}  // namespace kestrum
