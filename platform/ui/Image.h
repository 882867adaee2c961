// A picture from a picture list, tinted by a colour, optionally greyed out.
#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/PictureList.h"

namespace kestrum {

enum class GreyOut { Off, On };
// Whether pointer events stop at this image (and then go to the nearest handler above it).
enum class RaycastTarget { Yes, No };

class Image final : public ClonableComponent<Image> {
public:
  // Shows entry `index` of `list`. An index outside the list is a fault of the caller: it is logged
  // and the image shows nothing.
  void SetPicture(std::shared_ptr<const PictureList> list, int index);
  void ClearPicture();
  // Null when no picture is set.
  const Picture* CurrentPicture() const { return m_list ? m_list->At(m_index) : nullptr; }
  const std::shared_ptr<const PictureList>& List() const { return m_list; }
  // "" when no list is set.
  const std::string& ListName() const;
  // -1 when no picture is set.
  int PictureIndex() const { return m_list ? m_index : -1; }

  const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color) { m_color = color; }
  void SetAlpha(float alpha) { m_color.a = alpha; }

  GreyOut GetGreyOut() const { return m_greyOut; }
  void SetGreyOut(GreyOut greyOut) { m_greyOut = greyOut; }

  RaycastTarget GetRaycastTarget() const { return m_raycast; }
  void SetRaycastTarget(RaycastTarget target) { m_raycast = target; }

private:
  std::shared_ptr<const PictureList> m_list;
  int m_index = -1;
  Color m_color = Color::White();
  GreyOut m_greyOut = GreyOut::Off;
  RaycastTarget m_raycast = RaycastTarget::Yes;
};

}  // namespace kestrum
