// A search of the screen tree by name, as the hero bars use it to find their percentage labels.
#pragma once

#include <string_view>

namespace kestrum {
class SceneObject;
}

class Extensions {
public:
  Extensions() = delete;

  // `target` itself when its name matches (exact, case-sensitive), else the first match of its
  // children's subtrees in child order, depth first; null when none.
  static kestrum::SceneObject* Search(kestrum::SceneObject* target, std::string_view name);
};
