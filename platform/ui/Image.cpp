/*
 * Holds a picture list and an index into it, checked together when set and cleared together.
 */
#include "platform/ui/Image.h"

#include "platform/scene/SceneObject.h"
#include "platform/services/PlatformLog.h"

namespace kestrum {

void Image::SetPicture(std::shared_ptr<const PictureList> list, int index) {
  if (!list || !list->Contains(index)) {
    PlatformLog::Error("picture " + std::to_string(index) + " is not in list \"" + (list ? list->Name() : "") +
                       "\" (image " + Owner().Name() + ")");
    // A failed call drops the earlier picture too.
    ClearPicture();
    return;
  }
  m_list = std::move(list);
  m_index = index;
}

void Image::ClearPicture() {
  m_list.reset();
  m_index = -1;
}

const std::string& Image::ListName() const {
  // Returned by reference, so the empty name must outlive the call.
  static const std::string none;
  return m_list ? m_list->Name() : none;
}

}  // namespace kestrum
