// Depth-first search by name.
#include "shell/Extensions.h"

#include "platform/scene/SceneObject.h"

// Hands the search to FindByName, after answering a null target with null.
kestrum::SceneObject* Extensions::Search(kestrum::SceneObject* target, std::string_view name) {
  return target ? target->FindByName(name) : nullptr;
}
