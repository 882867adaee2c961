// Small builders for test scenes: objects placed by their canvas rectangle, with the usual widgets.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Color.h"
#include "platform/ui/PictureList.h"

namespace kestrum::sdltest {

// An object whose rectangle is (x, y) bottom-left, w x h, in canvas units (y up), under `parent`
// (which must span the whole canvas or be placed the same way).
SceneObject& PlaceAt(SceneObject& parent, const std::string& name, float x, float y, float w, float h);

// A picture list with one white rectangle (0), one rounded white rectangle (1) and the emoji given.
std::shared_ptr<PictureList> TestPictures(const std::string& emoji = "\xF0\x9F\x98\x80");
constexpr int kWhiteRect = 0;
constexpr int kRoundedRect = 1;
constexpr int kEmoji = 2;

// A scroll list placed like PlaceAt; returns its content, hung from the list's top edge, full width,
// `contentHeight` tall.
SceneObject& ScrollList(SceneObject& parent, const std::string& name, float x, float y, float w, float h,
                        float contentHeight);

// A rectangle of `color` (the white picture tinted).
SceneObject& ColorRect(SceneObject& parent, const std::string& name, float x, float y, float w, float h, Color color,
                       const std::shared_ptr<PictureList>& pictures);

}  // namespace kestrum::sdltest
