// Stacks its active children top to bottom with padding and spacing and makes itself exactly as tall
// as the stack. Runs in the layout pass, after the children have been sized.
#pragma once

#include "platform/scene/Component.h"

namespace kestrum {

struct Padding {
  float top = 0;
  float bottom = 0;
  float left = 0;
  float right = 0;
};

class VerticalLayoutGroup final : public ClonableComponent<VerticalLayoutGroup> {
public:
  bool TakesPartInLayout() const override { return true; }
  const Padding& GetPadding() const { return m_padding; }
  void SetPadding(const Padding& padding) { m_padding = padding; }
  float Spacing() const { return m_spacing; }
  void SetSpacing(float spacing) { m_spacing = spacing; }

  // Places the children (vertically only: their x stays) and sizes this object. Children must not
  // stretch vertically with their parent.
  void Arrange();

private:
  Padding m_padding;
  float m_spacing = 0;
};

}  // namespace kestrum
