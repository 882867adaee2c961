// FNV-1a over the drawn state of every visible object.
#include "platform/sdl/SceneSignature.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VisualTree.h"

namespace kestrum {
namespace {

class Hasher {
public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      m_hash ^= p[i];
      m_hash *= 1099511628211ull;
    }
  }
  template <class T>
  void Value(const T& v) {
    Bytes(&v, sizeof v);
  }
  void Text(const std::string& s) {
    Value(s.size());
    Bytes(s.data(), s.size());
  }
  void Rect(const ScreenRect& r) {
    Value(r.x);
    Value(r.y);
    Value(r.width);
    Value(r.height);
  }
  void Paint(const Color& c) {
    Value(c.r);
    Value(c.g);
    Value(c.b);
    Value(c.a);
  }
  uint64_t Result() const { return m_hash; }

private:
  uint64_t m_hash = 14695981039346656037ull;
};

}  // namespace

uint64_t SceneSignature::Of(Scene& scene, const Dropdown* openDropdown) {
  Hasher h;
  const std::vector<VisualItem> items = VisualTree::Collect(scene);
  for (const VisualItem& item : items) {
    const SceneObject& object = *item.object;
    h.Value(object.Id());
    h.Rect(item.rect);
    h.Value(item.frame.toCanvas.scale.x);
    h.Value(item.frame.toCanvas.scale.y);
    h.Value(item.groupAlpha);
    h.Value(item.clipped);
    if (item.clipped) h.Rect(item.clip);
    if (const auto* image = object.GetComponent<Image>()) {
      h.Value(image->IsEnabled());
      h.Value(image->List().get());
      h.Value(image->PictureIndex());
      h.Paint(image->GetColor());
      h.Value(image->GetGreyOut());
    }
    if (const auto* label = object.GetComponent<TextLabel>()) {
      h.Value(label->IsEnabled());
      h.Text(label->Text());
      h.Paint(label->GetColor());
      h.Value(label->FontSize());
      h.Value(label->Weight());
      h.Value(label->GetHorizontalAlign());
      h.Value(label->GetVerticalAlign());
      h.Value(label->Wrap());
    }
    if (const auto* input = object.GetComponent<InputField>()) {
      h.Value(input->IsEnabled());
      h.Text(input->Text());
      h.Text(input->Placeholder());
      h.Value(input->Caret());
      h.Value(input->IsFocused());
      h.Value(input->FontSize());
      h.Paint(input->TextColor());
      h.Paint(input->PlaceholderColor());
    }
    if (const auto* button = object.GetComponent<Button>()) {
      h.Value(button->IsEnabled());
      h.Value(button->IsInteractable());
    }
  }
  h.Value(openDropdown);
  if (openDropdown) {
    h.Value(openDropdown->Value());
    h.Value(openDropdown->Options().size());
    for (const auto& option : openDropdown->Options()) h.Text(option);
  }
  return h.Result();
}

}  // namespace kestrum
