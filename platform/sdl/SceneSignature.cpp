// A multiply-xorshift hash, a word at a time, over the drawn state of every visible object: run for
// every object on every pass of the loop, so it must be cheap.
#include "platform/sdl/SceneSignature.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VisualTree.h"

namespace kestrum {
namespace {

// Reduces what each object draws to a 64-bit number, and those numbers to one for the whole frame.
// A Hasher mixes each value into a running state, so the order of the calls counts as much as the
// values. OfItem feeds the placement, then a block for each drawable component the object has;
// Combine runs over the items' results and adds the open list, and Of does both from a fresh
// collection of the scene. Drawn state that is not fed in here can change without the hash
// noticing.
class Hasher {
public:
  void Word(uint64_t v) {
    m_hash = (m_hash ^ v) * 0x9E3779B97F4A7C15ull;
    // The multiplication carries differences only towards the high bits; the shift brings them
    // back down before the next word comes in.
    m_hash ^= m_hash >> 29;
  }
  template <class T>
  void Value(const T& v) {
    static_assert(sizeof(T) <= sizeof(uint64_t) && std::is_trivially_copyable_v<T>);
    // Starting from zero fixes the bytes a smaller type leaves unwritten; otherwise equal values
    // could hash differently.
    uint64_t word = 0;
    std::memcpy(&word, &v, sizeof v);
    Word(word);
  }
  void Text(const std::string& s) {
    // The length goes first, so neighbouring texts cannot trade characters unnoticed: "ab" then
    // "c" feeds other words than "a" then "bc". Eleven bytes give the length, one full word and a
    // tail of three bytes padded with zeros.
    Word(s.size());
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
      uint64_t word = 0;
      std::memcpy(&word, s.data() + i, 8);
      Word(word);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, s.data() + i, s.size() - i);
    Word(tail);
  }
  void Rect(const ScreenRect& r) {
    Value(r.x);
    Value(r.y);
    Value(r.width);
    Value(r.height);
  }
  void Point(const Vec2& p) {
    Value(p.x);
    Value(p.y);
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

uint64_t SceneSignature::OfItem(const VisualItem& item) {
  Hasher h;
  const SceneObject& object = *item.object;
  h.Value(object.Id());
  h.Rect(item.rect);
  h.Point(item.frame.toCanvas.scale);
  h.Point(item.frame.size);
  h.Value(item.groupAlpha);
  h.Value(item.look);
  h.Value(item.clipped);
  if (item.clipped) h.Rect(item.clip);
  if (const auto* image = object.GetComponent<Image>()) {
    h.Value(image->IsEnabled());
    // The list counts by its address: another list changes the hash, new contents in the same list
    // do not.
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
    h.Paint(label->Backing().color);
    h.Point(label->Backing().padding);
    h.Value(label->Backing().cornerRadius);
    h.Paint(label->OverflowColor());
    // The overflow colour is drawn outside the parent's rectangle: the label changes when that moves.
    if (label->OverflowColor().a > 0 && object.Parent()) h.Rect(CanvasRect(*object.Parent()));
  }
  if (const auto* input = object.GetComponent<InputField>()) {
    h.Value(input->IsEnabled());
    h.Text(input->Text());
    h.Text(input->Placeholder());
    h.Value(input->Caret());
    h.Value(input->SelectionStart());
    h.Value(input->SelectionEnd());
    h.Value(input->IsFocused());
    h.Value(input->FontSize());
    h.Paint(input->TextColor());
    h.Paint(input->PlaceholderColor());
  }
  if (const auto* dropdown = object.GetComponent<Dropdown>()) {
    // Its arrow takes the caption's colour.
    h.Value(dropdown->IsEnabled());
    if (const TextLabel* caption = dropdown->CaptionLabel()) h.Paint(caption->GetColor());
  }
  return h.Result();
}

uint64_t SceneSignature::Combine(const std::vector<uint64_t>& itemHashes, const Dropdown* openDropdown) {
  Hasher h;
  for (uint64_t item : itemHashes) h.Value(item);
  // Hashed as an address, null included, so opening, closing or switching the list changes the
  // result even when no item does.
  h.Value(openDropdown);
  if (openDropdown) {
    h.Value(openDropdown->Value());
    h.Value(openDropdown->ListScroll());
    h.Value(openDropdown->Options().size());
    for (const auto& option : openDropdown->Options()) h.Text(option);
  }
  return h.Result();
}

uint64_t SceneSignature::Of(Scene& scene, const Dropdown* openDropdown) {
  std::vector<uint64_t> hashes;
  for (const VisualItem& item : VisualTree::Collect(scene)) hashes.push_back(OfItem(item));
  return Combine(hashes, openDropdown);
}

}  // namespace kestrum
