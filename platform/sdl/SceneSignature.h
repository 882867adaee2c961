// Hashes of what the renderer draws, so the frame loop can skip drawing (and sleep) while the scene
// stands still, whatever changed it (input, timers, tweens, per-frame hooks or posted work), and the
// renderer can redraw only the objects that changed.
#pragma once

#include <cstdint>
#include <vector>

namespace kestrum {

class Dropdown;
class Scene;
struct VisualItem;

class SceneSignature {
public:
  // One object's drawn state: equal results mean it draws the same (barring hash collisions).
  static uint64_t OfItem(const VisualItem& item);
  // The whole drawing from the items' own hashes (in drawing order) and the open drop-down's list.
  static uint64_t Combine(const std::vector<uint64_t>& itemHashes, const Dropdown* openDropdown);
  // Both steps over the scene as it is now.
  static uint64_t Of(Scene& scene, const Dropdown* openDropdown);
};

}  // namespace kestrum
