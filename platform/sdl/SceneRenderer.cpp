// Drawing of the visual tree, item by item in drawing order.
#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/services/PlatformLog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VisualTree.h"

namespace kestrum {
namespace {

// Textures and layouts unused for this many frames are let go (checked every kEvictEvery frames).
constexpr uint64_t kKeepFrames = 300;
// EvictUnused runs when m_frame is a multiple of this, so an entry can outlive kKeepFrames by up
// to 119 further frames.
constexpr uint64_t kEvictEvery = 120;
constexpr float kInputPadding = 16;    // canvas units between an input's edge and its text
constexpr float kCaretWidth = 3;
constexpr Color kSelectionColor = Color::Rgba8(173, 204, 240);  // behind the selected text of an input
constexpr float kOptionPadding = 24;   // left inset of drop-down entries
constexpr float kInvisible = 0.004f;   // alpha below which nothing is drawn

// Clamps before scaling, so tints or shades beyond 0..1 cannot wrap around in the byte; 0.5 gives
// 127.5 and rounds to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

Color Greyed(Color c) {
  // Weighted brightness, squeezed into 0.25..0.85: black becomes 0.25, white 0.85, pure red 0.43.
  // Alpha passes through unchanged, which CoversCanvasOpaquely depends on.
  const float lum = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  const float grey = 0.25f + 0.6f * lum;  // flattened towards a mid grey, as disabled controls look
  return {grey, grey, grey, c.a};
}

// Text is rendered at the window's size times the object's scale rounded to tenths, so a panel that
// grows reuses a few textures instead of one per frame, and one at rest is drawn crisp.
float QuantizedScale(float scale) { return std::max(0.1f, std::round(scale * 10) / 10); }

// Hundredths as a whole number, so sizes that differ by less than rounding share a cache entry: 40
// gives "4000".
std::string NumberKey(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))); }

// Holds what the layout depends on, so equal keys may share one result: a regular 'L' label "Hi"
// at size 40, wrapped at 300, gives "Lrw4000/30000:Hi". The width is left out without wrapping,
// since it then changes nothing. The kind keeps labels, laid out from their own lines, apart from
// plain single-line text with the same characters.
std::string LayoutKey(char kind, const std::string& text, float fontSize, FontWeight weight, TextWrap wrap,
                      float width) {
  std::string key;
  key.reserve(text.size() + 32);
  key.push_back(kind);
  key.push_back(weight == FontWeight::Bold ? 'b' : 'r');
  key.push_back(wrap == TextWrap::Wrap ? 'w' : 'o');
  key.append(NumberKey(fontSize));
  key.push_back('/');
  key.append(wrap == TextWrap::Wrap ? NumberKey(width) : "");
  key.push_back(':');
  key.append(text);
  return key;
}

// Where a label's laid-out lines go in its own units: the top of the block, the left of each line.
float BlockTop(const TextLabel& label, const VisualItem& item, const TextLayout& layout) {
  // Local units have their origin at the pivot and y upwards. With height 100, pivot 0.5 and a
  // 40-unit block, top is 50, a middle block starts at 20 and a bottom one at -10. A block taller
  // than the box sticks out evenly at both ends when centred.
  const Vec2 size = item.frame.size;
  const Vec2 pivot = item.frame.pivot;
  const float top = (1 - pivot.y) * size.y;
  const float bottom = -pivot.y * size.y;
  if (label.GetVerticalAlign() == VerticalAlign::Middle) return top - (size.y - layout.extent.height) / 2;
  if (label.GetVerticalAlign() == VerticalAlign::Bottom) return bottom + layout.extent.height;
  return top;
}

float LineLeft(const TextLabel& label, const VisualItem& item, const LaidOutLine& line) {
  // With width 200 and pivot 0.5 the left edge is -100; an 80-unit line then starts at -40 when
  // centred and at 20 when aligned right.
  const float left = -item.frame.pivot.x * item.frame.size.x;
  if (label.GetHorizontalAlign() == HorizontalAlign::Center) return left + (item.frame.size.x - line.width) / 2;
  if (label.GetHorizontalAlign() == HorizontalAlign::Right) return left + item.frame.size.x - line.width;
  return left;
}

std::vector<TextLine> SingleLine(const std::string& text) {
  // Empty text still gives one line, just without runs.
  std::vector<TextLine> lines(1);
  if (!text.empty()) lines[0].runs.push_back({text, FontWeight::Regular});
  return lines;
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.w, b.x + b.w);
  const float bottom = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that miss each other give zero width or height rather than a negative one, which
  // Empty then recognises.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

bool Empty(const PixelRect& r) { return r.w <= 0 || r.h <= 0; }

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  // An empty rectangle adds nothing, so bounds can be gathered from a default PixelRect without
  // dragging the result towards 0, 0.
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

bool Overlaps(const PixelRect& a, const PixelRect& b) {
  // Strict comparisons: rectangles that merely share an edge do not overlap, and empty ones
  // overlap nothing.
  return !Empty(a) && !Empty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Out to whole pixels and one more on each side: smoothed edges and scaled copies reach that far.
PixelRect Snapped(const PixelRect& r) {
  if (Empty(r)) return {};
  // For x 10.4 and width 5.2 the left edge becomes 9 and the right one ceil(15.6) + 1 = 17, so the
  // width is 8.
  const float left = std::floor(r.x) - 1;
  const float top = std::floor(r.y) - 1;
  return {left, top, std::ceil(r.x + r.w) + 1 - left, std::ceil(r.y + r.h) + 1 - top};
}

constexpr float kPressedShade = 200 / 255.0f;  // a held button and what it holds, darkened to this

// A colour as the look of the buttons holding it shows it.
Color InLook(Color c, ControlLook look) {
  switch (look) {
    // Shading leaves alpha alone, so a look never turns an opaque item translucent.
    case ControlLook::Pressed: return {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
    case ControlLook::Disabled: return Greyed(c);
    case ControlLook::Normal: break;
  }
  return c;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SdlFonts& fonts, SDL_Window* softwareWindow)
    : m_renderer(renderer), m_fonts(fonts), m_softwareWindow(softwareWindow) {}

SceneRenderer::~SceneRenderer() {
  for (auto& [key, entry] : m_textures)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// [SECTION] frame

void SceneRenderer::Draw(Scene& scene, const std::vector<VisualItem>& items, const std::vector<uint64_t>& itemHashes,
                         const CanvasViewport& viewport, const Dropdown* openDropdown) {
  // Advanced before anything else: the cache stamps and DrawnItem::seenInFrame below are compared
  // with this frame's number.
  ++m_frame;
  m_viewport = viewport;
  SDL_RenderSetClipRect(m_renderer, nullptr);
  // Compared before the stored values are overwritten. A new size or scale moves everything on the
  // output, so the remembered pixel bounds are useless and the frame is drawn whole.
  const bool viewportChanged = viewport.PixelWidth() != m_outputWidth || viewport.PixelHeight() != m_outputHeight ||
                               viewport.Scale() != m_viewportScale;
  m_outputWidth = viewport.PixelWidth();
  m_outputHeight = viewport.PixelHeight();
  m_viewportScale = viewport.Scale();
  // Must follow the update of m_outputWidth and m_outputHeight, which size the canvas texture.
  // False means the last frame's pixels cannot be built upon.
  const bool kept = BeginCanvasTarget();

  // Everything beneath the last opaque picture that covers the whole canvas is hidden: drawing starts
  // there (a full-screen background or panel), and the canvas need not be cleared first.
  const size_t first = FirstShownItem(items);
  // FirstShownItem also returns 0 when nothing covers the canvas, hence the second test; 0 stands
  // for no cover. If the cover changes, the set of hidden items changes with it, and the
  // remembered items no longer tell what is on screen.
  const uint64_t coverId = first < items.size() && CoversCanvasOpaquely(items[first]) ? items[first].object->Id() : 0;
  // An open list is drawn over everything: the frames with one, and the one after, are drawn whole.
  bool whole = m_drawWhole || !kept || viewportChanged || openDropdown || m_dropdownWasOpen || coverId != m_coverId;
  // Indexed like items; entries before first stay empty because those items are neither drawn nor
  // remembered.
  std::vector<Coverage> coverage(items.size());
  PixelRect region;
  // ChangedRegion runs just when a partial frame is still possible, and may itself ask for a whole
  // one. DrawWhole then overwrites whatever coverage it had filled in.
  if (!whole) whole = !ChangedRegion(items, itemHashes, first, coverage, region);
  {
    Scene::TraversalGuard guard(scene);
    if (whole) {
      DrawWhole(items, first, coverage);
    } else if (region.w > 0 && region.h > 0) {
      DrawRegion(items, first, coverage, region);
    } else {
      // Nothing changed: the kept pixels are already right, and m_lastDrawn reports an empty area.
      m_lastDrawn = {};
    }
    if (openDropdown) {
      // The clip still belongs to the last item drawn, so it is widened to the canvas before the
      // list goes on top.
      SetClip(viewport.CanvasArea());
      DrawOpenDropdown(*openDropdown);
    }
  }
  // Runs after every kind of frame, including one that drew nothing. By now coverage is filled
  // from first onwards, either by DrawWhole or by ChangedRegion, and it becomes the basis of the
  // next comparison.
  Remember(items, itemHashes, first, coverage);
  m_drawWhole = false;
  m_dropdownWasOpen = openDropdown != nullptr;
  m_coverId = coverId;
  // The clip must be off before EndCanvasTarget copies the canvas texture to the output.
  SDL_RenderSetClipRect(m_renderer, nullptr);
  EndCanvasTarget();
  // Comes last, when the texture pointers and layout references used for drawing are no longer
  // held.
  if (m_frame % kEvictEvery == 0) EvictUnused();
}

size_t SceneRenderer::FirstShownItem(const std::vector<VisualItem>& items) const {
  // Searches from the topmost item down, so the nearest cover wins and the most items are skipped.
  // The condition i-- > 0 tests before it decrements, which keeps the unsigned index from
  // wrapping, also for an empty list.
  for (size_t i = items.size(); i-- > 0;)
    if (CoversCanvasOpaquely(items[i])) return i;
  return 0;
}

PixelRect SceneRenderer::ItemClip(const VisualItem& item) const {
  const PixelRect area = m_viewport.CanvasArea();
  // Even unclipped items are held to the canvas area, so nothing spills into the letterbox bars.
  return item.clipped ? Intersect(area, m_viewport.ToPixels(item.clip)) : area;
}

// Compares the items with those remembered from the last frame. The region joins the old and new
// bounds of changed items, the bounds of new ones and those of items that are gone. It also fills
// coverage for the items from first on, reusing the remembered value where the hash is equal.
// False means the order changed and the frame must be drawn whole; coverage is then incomplete.
bool SceneRenderer::ChangedRegion(const std::vector<VisualItem>& items, const std::vector<uint64_t>& itemHashes,
                                  size_t first, std::vector<Coverage>& coverage, PixelRect& region) {
  region = {};
  size_t lastOrder = 0;
  bool anyBefore = false;
  for (size_t i = first; i < items.size(); ++i) {
    const auto found = m_drawn.find(items[i].object->Id());
    if (found != m_drawn.end()) {
      DrawnItem& before = found->second;
      // Objects that changed places in the drawing order change what covers what: drawn whole.
      if (anyBefore && before.order < lastOrder) return false;
      // Known items must keep rising in their old order. Old positions 0, 2, 5 pass, since
      // removals and insertions leave the others in sequence, while 0, 5, 2 fails.
      lastOrder = before.order;
      anyBefore = true;
      // Marks the object as still present; what keeps an older number is treated as removed
      // further down.
      before.seenInFrame = m_frame;
      if (before.hash == itemHashes[i]) {
        coverage[i] = before.coverage;
        continue;
      }
      // The old place has to be repainted too, or a moved or shrunken item would leave its former
      // picture behind.
      region = Union(region, before.coverage.bounds);
    }
    coverage[i] = CoverageOf(items[i]);
    region = Union(region, coverage[i].bounds);
  }
  for (const auto& [id, before] : m_drawn)
    if (before.seenInFrame != m_frame) region = Union(region, before.coverage.bounds);
  // Clipped to the canvas because Snapped may reach a pixel or more past it.
  region = Intersect(Snapped(region), m_viewport.CanvasArea());
  // A scaled copy the region cuts through is taken in whole, until none is cut.
  for (bool grew = !Empty(region); grew;) {
    grew = false;
    for (size_t i = first; i < items.size(); ++i) {
      const PixelRect& bounds = coverage[i].bounds;
      if (!coverage[i].scaledCopies || !Overlaps(bounds, region)) continue;
      // Clipping again keeps the comparison below honest: bounds that stick out of the canvas by
      // their snapped margin would otherwise count as growth. Once an item's bounds are taken in,
      // that item cannot enlarge the region again, so the outer loop comes to an end.
      const PixelRect grown = Intersect(Union(region, bounds), m_viewport.CanvasArea());
      if (grown.x < region.x || grown.y < region.y || grown.w > region.w || grown.h > region.h) {
        region = grown;
        grew = true;
      }
    }
  }
  return true;
}

void SceneRenderer::DrawWhole(const std::vector<VisualItem>& items, size_t first, std::vector<Coverage>& coverage) {
  const PixelRect area = m_viewport.CanvasArea();
  const auto width = static_cast<float>(m_viewport.PixelWidth());
  const auto height = static_cast<float>(m_viewport.PixelHeight());
  // A covering first item paints the canvas itself, so the clear is saved. The bars are still
  // filled below, since items are clipped to the canvas area.
  if (first >= items.size() || !CoversCanvasOpaquely(items[first])) {
    SDL_SetRenderDrawColor(m_renderer, ToByte(kCanvasColor.r), ToByte(kCanvasColor.g), ToByte(kCanvasColor.b), 255);
    SDL_RenderClear(m_renderer);
  }
  // The letterbox bars beside or above and below the canvas, if any.
  const SDL_Color bars{ToByte(kLetterboxColor.r), ToByte(kLetterboxColor.g), ToByte(kLetterboxColor.b), 255};
  // FillRect goes through Emit, which tests against m_clip; the bars lie outside the canvas, so
  // the clip has to span the whole output here. SDL's own clip is already off.
  m_clip = {0, 0, width, height};
  // Fit leaves bars on one axis at most, give or take rounding; the half-pixel threshold ignores a
  // sliver that comes from float arithmetic.
  if (area.x >= 0.5f) {
    FillRect({0, 0, area.x, height}, bars);
    FillRect({area.x + area.w, 0, width - area.x - area.w, height}, bars);
  }
  if (area.y >= 0.5f) {
    FillRect({0, 0, width, area.y}, bars);
    FillRect({0, area.y + area.h, width, height - area.y - area.h}, bars);
  }
  // No item has this clip, so the next SetClip cannot match it and is sure to reach SDL, whose
  // clip differs from m_clip at this point.
  m_clip = {-1, -1, -1, -1};
  // From here Emit gathers what each item touches while it draws, so a whole frame needs no
  // separate measuring pass. The bars above stay out of it.
  m_collecting = true;
  for (size_t i = first; i < items.size(); ++i) {
    SetClip(ItemClip(items[i]));
    // Reset per item, as m_covered would otherwise carry the bounds of the items before it.
    m_covered = {};
    DrawItem(items[i]);
    coverage[i] = m_covered;
  }
  m_collecting = false;
  m_lastDrawn = {0, 0, width, height};
}

// Repaints just the region, back to front. Each item that reaches into it is drawn again, changed
// or not, because the ground beneath it is painted over first. Needs the coverage that
// ChangedRegion filled in.
void SceneRenderer::DrawRegion(const std::vector<VisualItem>& items, size_t first,
                               const std::vector<Coverage>& coverage, const PixelRect& region) {
  m_clip = {-1, -1, -1, -1};
  // Without a covering item the canvas colour has to wipe the region; translucent items would
  // otherwise blend onto their own earlier picture.
  if (first >= items.size() || !CoversCanvasOpaquely(items[first])) {
    SetClip(region);
    FillRect(region, SDL_Color{ToByte(kCanvasColor.r), ToByte(kCanvasColor.g), ToByte(kCanvasColor.b), 255});
  }
  for (size_t i = first; i < items.size(); ++i) {
    if (!Overlaps(coverage[i].bounds, region)) continue;
    // The item's own clip still counts, so a scrolled item cannot show outside its frame merely
    // because the region is larger.
    SetClip(Intersect(ItemClip(items[i]), region));
    DrawItem(items[i]);
  }
  m_lastDrawn = region;
}

void SceneRenderer::Remember(const std::vector<VisualItem>& items, const std::vector<uint64_t>& itemHashes,
                             size_t first, const std::vector<Coverage>& coverage) {
  // Rebuilt from nothing, so removed objects drop out. The index i is kept as the order that the
  // next ChangedRegion checks.
  m_drawn.clear();
  for (size_t i = first; i < items.size(); ++i)
    m_drawn[items[i].object->Id()] = DrawnItem{itemHashes[i], coverage[i], i, m_frame};
}

// Runs the normal drawing code with output switched off, so the measured bounds come from the same
// arithmetic as the drawing. m_clip is put back at the end; SDL's clip was not touched, because
// SetClip stops early while measuring.
SceneRenderer::Coverage SceneRenderer::CoverageOf(const VisualItem& item) {
  const PixelRect clip = m_clip;
  m_measuring = true;
  m_collecting = true;
  SetClip(ItemClip(item));
  m_covered = {};
  DrawItem(item);
  m_measuring = false;
  m_collecting = false;
  m_clip = clip;
  return m_covered;
}

// Directs drawing into a texture that survives between frames and returns whether it still holds
// the last one. A new texture has undefined content, so the frame that creates it returns false
// and is drawn whole. After a failed creation no further attempt is made.
bool SceneRenderer::BeginCanvasTarget() {
  if (m_softwareWindow) return true;  // the window's surface keeps the last frame
  if (m_canvasTextureFailed) return false;
  int w = 0;
  int h = 0;
  // A texture of another size is dropped here and made anew below, which also marks it as fresh.
  if (m_canvasTexture && SDL_QueryTexture(m_canvasTexture, nullptr, nullptr, &w, &h) == 0 &&
      (w != m_outputWidth || h != m_outputHeight)) {
    SDL_DestroyTexture(m_canvasTexture);
    m_canvasTexture = nullptr;
  }
  bool fresh = false;
  if (!m_canvasTexture) {
    // At least 1 x 1, because a minimised window can report a size of zero and SDL refuses to
    // create such a texture.
    m_canvasTexture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        std::max(1, m_outputWidth), std::max(1, m_outputHeight));
    if (!m_canvasTexture) {
      m_canvasTextureFailed = true;  // every frame is then drawn whole, straight to the output
      PlatformLog::Info(std::string("no canvas texture, frames are drawn whole: ") + SDL_GetError());
      return false;
    }
    // The finished frame replaces the output's pixels; blending would mix in the texture's alpha.
    SDL_SetTextureBlendMode(m_canvasTexture, SDL_BLENDMODE_NONE);
    fresh = true;
  }
  if (SDL_SetRenderTarget(m_renderer, m_canvasTexture) != 0) return false;
  return !fresh;
}

void SceneRenderer::EndCanvasTarget() {
  // Nothing to copy when drawing went straight to the output, be it the window's surface or the
  // renderer after setting the target failed.
  if (m_softwareWindow || !m_canvasTexture || SDL_GetRenderTarget(m_renderer) != m_canvasTexture) return;
  SDL_SetRenderTarget(m_renderer, nullptr);
  // Copied even when nothing in the canvas changed, since the output itself is not relied on to
  // keep its last picture.
  SDL_RenderCopy(m_renderer, m_canvasTexture, nullptr, nullptr);
}

// True just for a plain, square-cornered, fully opaque shape over the whole canvas. Emoji and png
// pictures are refused because their pixels may be transparent. The item's look is not asked,
// since pressed and disabled shades keep alpha. A wrong yes would leave stale pixels showing, a
// wrong no merely costs time.
bool SceneRenderer::CoversCanvasOpaquely(const VisualItem& item) const {
  if (item.clipped || item.groupAlpha < 1) return false;
  const auto* image = item.object->GetComponent<Image>();
  if (!image || !image->IsEnabled() || image->GetColor().a < 1) return false;
  const Picture* picture = image->CurrentPicture();
  if (!picture || picture->kind != Picture::Kind::Shape || picture->fill.a < 1 || picture->cornerRadius > 0) return false;
  const ScreenRect& r = item.rect;
  return r.x <= 0 && r.y <= 0 && r.Right() >= kReferenceCanvasSize.x && r.Top() >= kReferenceCanvasSize.y;
}

void SceneRenderer::DrawItem(const VisualItem& item) {
  const SceneObject& object = *item.object;
  // The order of these four is the stacking order within one object: its picture lies behind its
  // text, and the drop-down arrow on top.
  if (const auto* image = object.GetComponent<Image>(); image && image->IsEnabled()) DrawImage(*image, item);
  if (const auto* label = object.GetComponent<TextLabel>(); label && label->IsEnabled()) DrawLabel(*label, item);
  if (const auto* input = object.GetComponent<InputField>(); input && input->IsEnabled()) DrawInput(*input, item);
  if (const auto* dropdown = object.GetComponent<Dropdown>(); dropdown && dropdown->IsEnabled())
    DrawDropdownArrow(*dropdown, item);
}

void SceneRenderer::SetClip(const PixelRect& clip) {
  // Neighbouring items often share a clip, and this saves the SDL call. It requires m_clip to
  // match SDL's state; where it may not, callers set it to -1 first.
  if (clip.x == m_clip.x && clip.y == m_clip.y && clip.w == m_clip.w && clip.h == m_clip.h) return;
  m_clip = clip;
  if (m_measuring) return;
  // Rounded outwards, so a fractional clip keeps its partly covered edge pixels: x 10.4 with width
  // 5.2 becomes pixels 10 to 16.
  const int left = static_cast<int>(std::floor(clip.x));
  const int top = static_cast<int>(std::floor(clip.y));
  const SDL_Rect rect{left, top, static_cast<int>(std::ceil(clip.x + clip.w)) - left,
                      static_cast<int>(std::ceil(clip.y + clip.h)) - top};
  SDL_RenderSetClipRect(m_renderer, &rect);
}

bool SceneRenderer::Visible(const PixelRect& rect) const {
  // An empty clip shows nothing. It has to be caught here, because SDL would not treat it as
  // hiding everything.
  return m_clip.w > 0 && m_clip.h > 0 && rect.x < m_clip.x + m_clip.w && rect.x + rect.w > m_clip.x &&
         rect.y < m_clip.y + m_clip.h && rect.y + rect.h > m_clip.y;
}

// Asked before output: it records the rectangle's visible part while collecting and returns
// whether to really draw. False therefore means either out of sight or just measuring, and callers
// stop in both cases. Recording the same area twice is harmless, as bounds are joined.
bool SceneRenderer::Emit(const PixelRect& rect) {
  if (!Visible(rect)) return false;
  if (m_collecting) m_covered.bounds = Union(m_covered.bounds, Snapped(Intersect(rect, m_clip)));
  return !m_measuring;
}

// [SECTION] pictures

void SceneRenderer::DrawImage(const Image& image, const VisualItem& item) {
  const Picture* picture = image.CurrentPicture();
  if (!picture) return;
  // The image's own alpha and its group's multiply, so 0.5 within a group at 0.5 gives 0.25.
  const float alpha = image.GetColor().a * item.groupAlpha;
  if (alpha < kInvisible) return;
  const PixelRect rect = m_viewport.ToPixels(item.rect);
  if (!Visible(rect)) return;
  const bool greyed = image.GetGreyOut() == GreyOut::On || item.look == ControlLook::Disabled;
  // Greyed pictures get their own grey; a pressed one is shaded like everything its button holds.
  const ControlLook shade = item.look == ControlLook::Pressed ? ControlLook::Pressed : ControlLook::Normal;
  const Color tint = image.GetColor();

  switch (picture->kind) {
    case Picture::Kind::Shape: {
      Color fill{picture->fill.r * tint.r, picture->fill.g * tint.g, picture->fill.b * tint.b, picture->fill.a * alpha};
      fill = InLook(greyed ? Greyed(fill) : fill, shade);
      // The smaller of the two scales, so corners stay round and do not outgrow the short side
      // when an object is stretched: at viewport scale 0.5 and object scale 2 x 1, a radius of 20
      // becomes 10 pixels.
      const float unitScale = m_viewport.Scale() * std::min(std::fabs(item.frame.toCanvas.scale.x),
                                                             std::fabs(item.frame.toCanvas.scale.y));
      FillRoundedRect(rect, picture->cornerRadius * unitScale, fill);
      break;
    }
    case Picture::Kind::Emoji: {
      // Fitted into the image's rectangle with the bitmap's aspect kept, centred.
      const float aspect = m_fonts.EmojiWidth(picture->emoji, 1) / SdlFonts::EmojiHeight(1);
      // The tighter side decides. In a 100 x 60 rectangle with aspect 1.2, h is min(60, 83.3) = 60
      // and w is 72, leaving 14 pixels on the left and right.
      const float h = std::min(rect.h, rect.w / aspect);
      const float w = h * aspect;
      const float scale = std::fabs(item.frame.toCanvas.scale.y);
      // The texture is made for the scale in tenths, not the exact one: at 1.04 a width of 72 asks
      // for 72 / 1.04, about 69 pixels, and DrawTexture stretches that to dst. An animated scale
      // thus shares textures between steps. A scale of zero must not be divided by.
      const float restScale = scale > 0 ? QuantizedScale(scale) / scale : 1;
      const PixelRect dst{rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
      if (!Emit(dst)) return;
      const CachedTexture* texture =
          EmojiTexture(picture->emoji, static_cast<int>(std::lround(w * restScale)),
                       static_cast<int>(std::lround(h * restScale)), greyed ? GreyOut::On : GreyOut::Off);
      if (!texture) return;
      // The grey lies in the bitmap already, so the tint gets no second greying, just the pressed
      // shade.
      DrawTexture(*texture, dst, InLook(tint, shade), alpha);
      break;
    }
    case Picture::Kind::Png: {
      if (!Emit(rect)) return;
      const CachedTexture* texture = PngTexture(picture->pngPath);
      if (!texture) return;
      DrawTexture(*texture, rect, InLook(greyed ? Greyed(tint) : tint, shade), alpha);
      break;
    }
  }
}

void SceneRenderer::DrawTexture(const CachedTexture& texture, const PixelRect& dst, Color tint, float alpha) {
  // Within a pixel of the texture's own size it is copied unscaled to whole pixels: crisper, and
  // on the software renderer many times cheaper than a scaled copy.
  const bool unscaled = std::fabs(dst.w - static_cast<float>(texture.width)) < 1 &&
                        std::fabs(dst.h - static_cast<float>(texture.height)) < 1;
  // Comes before Emit, which returns false while measuring and would skip it. ChangedRegion uses
  // the flag to repaint scaled copies whole.
  if (m_collecting && !unscaled && Visible(dst)) m_covered.scaledCopies = true;
  if (!Emit(dst)) return;
  // Colour and alpha mods stay on the cached texture, and several items can share one, so both are
  // set for each copy.
  SDL_SetTextureColorMod(texture.texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture.texture, ToByte(alpha));
  if (unscaled) {
    // The destination takes the texture's own size rather than dst's, as even one pixel of
    // difference would make SDL scale.
    const SDL_Rect rect{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), texture.width,
                        texture.height};
    SDL_RenderCopy(m_renderer, texture.texture, nullptr, &rect);
    return;
  }
  const SDL_FRect rect{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyF(m_renderer, texture.texture, nullptr, &rect);
}

void SceneRenderer::FillRect(const PixelRect& rect, const SDL_Color& c) {
  // SDL takes an empty clip rectangle for no clipping at all: what lies wholly outside is skipped here.
  if (!Emit(rect) || FillLargeDirectly(rect, c)) return;
  // Opaque fills skip blending: the software renderer fills those far faster.
  SDL_SetRenderDrawBlendMode(m_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
  const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(m_renderer, &r);
}

// The software renderer blends a translucent fill one pixel at a time through its generic path, and
// fills opaque ones with cache-bypassing stores that the next blend then pays for; a full-screen
// background and dimming backdrop cost more than the rest of the frame. Large fills are written
// here straight into the window's surface instead.
bool SceneRenderer::FillLargeDirectly(const PixelRect& rect, const SDL_Color& c) {
  // In square pixels, so 200 x 200 just qualifies. The unclipped size is tested, not the part that
  // shows.
  constexpr float kLargeArea = 40000;
  if (!m_softwareWindow || rect.w * rect.h < kLargeArea) return false;
  // Writing to the surface bypasses SDL's clip, so the clip is applied by hand here and the
  // surface's bounds below.
  const PixelRect area = Intersect(rect, m_clip);
  const int x0 = std::max(0, static_cast<int>(std::lround(area.x)));
  const int y0 = std::max(0, static_cast<int>(std::lround(area.y)));
  SDL_RenderFlush(m_renderer);  // what is queued must land first
  SDL_Surface* surface = SDL_GetWindowSurface(m_softwareWindow);
  if (!surface || surface->format->BytesPerPixel != 4) return false;
  const int x1 = std::min(surface->w, static_cast<int>(std::lround(area.x + area.w)));
  const int y1 = std::min(surface->h, static_cast<int>(std::lround(area.y + area.h)));
  if (x1 <= x0 || y1 <= y0) return true;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;

  const SDL_PixelFormat& f = *surface->format;
  // Both paths below need red, green and blue to fill the low three bytes, in whatever order, with
  // the top byte left over. Other layouts go back to the renderer, after unlocking.
  if ((f.Rmask | f.Gmask | f.Bmask) != 0x00FFFFFFu) {
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return false;
  }
  if (c.a == 255) {
    // Sets the top byte to 255 where it is no colour channel, so the written pixels are opaque
    // even in a format that has alpha there.
    const uint32_t colour = SDL_MapRGB(&f, c.r, c.g, c.b) | (0xFF000000u & ~(f.Rmask | f.Gmask | f.Bmask));
    for (int y = y0; y < y1; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
      std::fill(row + x0, row + x1, colour);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
  }
  // Two channels per multiply: the outer two bytes together, then the middle one. Alpha in 1/256.
  const uint32_t alpha = c.a + (c.a >> 7);
  // Widening 0..254 by its top bit makes half and above one larger, so 128 becomes 129 and the
  // inverse 127. The two weights add up to 256, which lets a shift by 8 replace the division.
  const uint32_t inverse = 256 - alpha;
  const uint32_t colour = SDL_MapRGB(&f, c.r, c.g, c.b);
  // The gaps between the two outer bytes give each product room for 16 bits. The colour's share is
  // the same for every pixel, so it is worked out once.
  const uint32_t addOuter = (colour & 0x00FF00FFu) * alpha;
  const uint32_t addMiddle = (colour & 0x0000FF00u) * alpha;
  // With alpha 129, a channel of 200 under a fill of 100 gives (200 * 127 + 100 * 129) >> 8 =
  // 38300 >> 8 = 149. The top byte of the pixel is kept.
  auto blendOne = [&](uint32_t p) {
    const uint32_t outer = (((p & 0x00FF00FFu) * inverse + addOuter) >> 8) & 0x00FF00FFu;
    const uint32_t middle = (((p & 0x0000FF00u) * inverse + addMiddle) >> 8) & 0x0000FF00u;
    return (p & 0xFF000000u) | outer | middle;
  };
#if defined(__SSE2__)
  // Four pixels at a time, each channel widened to 16 bits: p * (256 - a) + c * a stays below 2^16.
  const __m128i zero = _mm_setzero_si128();
  const __m128i inverse16 = _mm_set1_epi16(static_cast<short>(inverse));
  const __m128i add16 =
      _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero), _mm_set1_epi16(static_cast<short>(alpha)));
  const __m128i keep = _mm_set1_epi32(static_cast<int>(0xFF000000u));
#endif
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
    int x = x0;
#if defined(__SSE2__)
    // Unaligned loads and stores, as x0 can fall anywhere in a row. The last one to three pixels
    // go to blendOne, which uses the same arithmetic, so no seam shows between the two.
    for (; x + 4 <= x1; x += 4) {
      const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), inverse16), add16), 8);
      const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), inverse16), add16), 8);
      const __m128i blended = _mm_packus_epi16(lo, hi);
      // The top byte comes from the old pixel and the colour bytes from the blend, as in blendOne.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_or_si128(_mm_and_si128(p, keep), _mm_andnot_si128(keep, blended)));
    }
#endif
    for (; x < x1; ++x) row[x] = blendOne(row[x]);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}

// The radius is in pixels, and 0 gives a plain rectangle. FillRect calls Emit again for its
// pieces, which adds nothing new to the coverage since they lie within the rectangle recorded
// here.
void SceneRenderer::FillRoundedRect(const PixelRect& area, float radius, Color color) {
  if (color.a < kInvisible || area.w <= 0 || area.h <= 0 || !Visible(area)) return;
  const SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  // Whole pixels: the cross and the corner fans then tile exactly. At fractional edges the
  // renderer rounds each piece on its own, which left 1-pixel seams (or, translucent, overlaps).
  const float left = std::round(area.x);
  const float top = std::round(area.y);
  const PixelRect snapped{left, top, std::round(area.x + area.w) - left, std::round(area.y + area.h) - top};
  if (snapped.w <= 0 || snapped.h <= 0 || !Emit(snapped)) return;
  // Limited to half the shorter side, so opposite corners do not run into each other: radius 50 on
  // a 200 x 60 bar becomes 30 and gives round ends.
  radius = std::round(std::min({radius, snapped.w / 2, snapped.h / 2}));
  if (radius < 1) {
    FillRect(snapped, c);
    return;
  }
  const PixelRect& rect = snapped;
  // Three plain rectangles (a cross) and a triangle fan for each corner's quarter circle, so the
  // slow triangle path only covers the corners.
  FillRect({rect.x + radius, rect.y, rect.w - 2 * radius, rect.h}, c);
  FillRect({rect.x, rect.y + radius, radius, rect.h - 2 * radius}, c);
  FillRect({rect.x + rect.w - radius, rect.y + radius, radius, rect.h - 2 * radius}, c);
  // Untextured geometry uses the renderer's draw blend mode, which FillRect leaves at NONE after
  // an opaque fill.
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  // Larger corners get more segments: radius 20 gives 10, which makes 4 * 12 = 48 vertices and 4 *
  // 10 * 3 = 120 indices.
  const int steps = std::clamp(static_cast<int>(radius / 2), 3, 16);
  // Corners run top right, top left, bottom left, bottom right, matching quarter turns from angle
  // 0. The order must agree with cy and with the angle below.
  const float cx[4] = {rect.x + rect.w - radius, rect.x + radius, rect.x + radius, rect.x + rect.w - radius};
  const float cy[4] = {rect.y + radius, rect.y + radius, rect.y + rect.h - radius, rect.y + rect.h - radius};
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(static_cast<size_t>(4 * (steps + 2)));
  indices.reserve(static_cast<size_t>(4 * steps * 3));
  for (int corner = 0; corner < 4; ++corner) {
    const int centre = static_cast<int>(vertices.size());
    vertices.push_back({{cx[corner], cy[corner]}, c, {0, 0}});
    for (int s = 0; s <= steps; ++s) {
      const float angle = static_cast<float>(M_PI) / 2 * (static_cast<float>(corner) + static_cast<float>(s) / steps);
      // The sine is subtracted because pixel y grows downwards while the angle turns
      // anticlockwise.
      vertices.push_back({{cx[corner] + radius * std::cos(angle), cy[corner] - radius * std::sin(angle)}, c, {0, 0}});
      // The first rim point has no predecessor; each later one closes a triangle with the centre
      // and the point before it, so the indices count from centre.
      if (s > 0) {
        indices.push_back(centre);
        indices.push_back(centre + s);
        indices.push_back(centre + s + 1);
      }
    }
  }
  SDL_RenderGeometry(m_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

// [SECTION] text

void SceneRenderer::DrawLabel(const TextLabel& label, const VisualItem& item) {
  const float alpha = label.GetColor().a * item.groupAlpha;
  if (alpha < kInvisible || label.Text().empty()) return;
  const Vec2 size = item.frame.size;
  // The reference points into m_layouts. The layout depends on unscaled sizes, so moving or
  // scaling a label does not lay it out again.
  const TextLayout& layout = LayoutFor(LayoutKey('L', label.Text(), label.FontSize(), label.Weight(), label.Wrap(), size.x),
                                       label.Lines(), label.FontSize(), label.Wrap(), size.x);
  if (layout.lines.empty()) return;
  // The backing goes first, as the text is drawn over it.
  DrawBacking(label, item, layout);

  const Color overflow = label.OverflowColor();
  const SceneObject* parent = label.Owner().Parent();
  // The fit is measured just when an overflow colour is set and there is a parent to overflow.
  const bool fits = overflow.a <= 0 || !parent || FitsInParent(label, item, layout, *parent);
  // The overflow colour replaces the hue, while the label's own alpha stays, so a fading label
  // fades the same in both colours.
  DrawLabelLines(label, item, layout, fits ? label.GetColor() : overflow.WithAlpha(label.GetColor().a));
}

// Font size 40 at viewport scale 0.5 and object scale 1.04 gives 40 * 0.5 * 1.0 = 20 pixels.
// DrawLine makes up the remaining 4 percent by stretching.
int SceneRenderer::RenderPixelSize(float fontSize, const Affine2& toCanvas) const {
  return static_cast<int>(std::lround(fontSize * m_viewport.Scale() * QuantizedScale(std::fabs(toCanvas.scale.y))));
}

// Compares the drawn extent of the widest reach of the lines with the parent, horizontally and in
// canvas units; height is not considered.
bool SceneRenderer::FitsInParent(const TextLabel& label, const VisualItem& item, const TextLayout& layout,
                                 const SceneObject& parent) {
  const ScreenRect inside = CanvasRect(parent);
  const int renderPx = RenderPixelSize(label.FontSize(), item.frame.toCanvas);
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  for (const LaidOutLine& line : layout.lines) {
    if (line.fragments.empty()) continue;
    // As drawn: hinting may make the text a little wider than laid out.
    const float start = LineLeft(label, item, line);
    const float end = start + TextLayout::DrawnRight(m_fonts, line, label.FontSize(), renderPx);
    left = std::min(left, item.frame.toCanvas.Apply({start + line.fragments.front().x, 0}).x);
    right = std::max(right, item.frame.toCanvas.Apply({end, 0}).x);
  }
  // No line had a fragment, so the extremes were never set and there is nothing that could
  // overflow.
  if (left > right) return true;
  // The gap on the left is demanded on the right too: in a parent from 0 to 400, text starting at
  // 20 has to end by 380. Text that starts left of the parent has margin 0 and is judged by its
  // right end alone.
  const float margin = std::max(0.0f, left - inside.x);
  return right + margin <= inside.Right();
}

void SceneRenderer::DrawLabelLines(const TextLabel& label, const VisualItem& item, const TextLayout& layout,
                                   Color color) {

  const float startTop = BlockTop(label, item, layout);
  // The colour goes in with the look applied and alpha apart, because DrawLine renders the colour
  // into the texture and applies alpha when copying. A fade therefore reuses one texture.
  const TextPlacement placement{item.frame.toCanvas, label.FontSize(), InLook(color, item.look),
                                color.a * item.groupAlpha, item.look};
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const LaidOutLine& line = layout.lines[i];
    // Later lines lie lower, hence the subtraction, as local y grows upwards.
    DrawLine(line, layout.lineHeight, {LineLeft(label, item, line), startTop - static_cast<float>(i) * layout.lineHeight},
             placement);
  }
}

void SceneRenderer::DrawBacking(const TextLabel& label, const VisualItem& item, const TextLayout& layout) {
  const TextBacking& backing = label.Backing();
  // The backing fades with the label's text colour as well as with its group.
  const float alpha = backing.color.a * label.GetColor().a * item.groupAlpha;
  if (alpha < kInvisible) return;
  // The block the lines take, in the label's own units.
  const float startTop = BlockTop(label, item, layout);
  // The backing spans from the leftmost line start to the rightmost line end, so it hugs the text
  // rather than the label's box.
  float blockLeft = std::numeric_limits<float>::max();
  float blockRight = std::numeric_limits<float>::lowest();
  for (const LaidOutLine& line : layout.lines) {
    const float x = LineLeft(label, item, line);
    blockLeft = std::min(blockLeft, x);
    blockRight = std::max(blockRight, x + line.width);
  }
  const float blockBottom = startTop - static_cast<float>(layout.lines.size()) * layout.lineHeight;
  const Vec2 a = m_viewport.ToPixels(
      item.frame.toCanvas.Apply({blockLeft - backing.padding.x, startTop + backing.padding.y}));
  const Vec2 b = m_viewport.ToPixels(
      item.frame.toCanvas.Apply({blockRight + backing.padding.x, blockBottom - backing.padding.y}));
  const float unit = m_viewport.Scale() * std::fabs(item.frame.toCanvas.scale.y);
  // Corner a may end up right of or below b when the object is mirrored by a negative scale, so
  // the rectangle is rebuilt from minima and distances.
  FillRoundedRect({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)},
                  backing.cornerRadius * unit, InLook(backing.color, item.look).WithAlpha(alpha));
}

// Draws one laid-out line fragment by fragment from its top left corner in local units. Labels,
// inputs and drop-down rows all end up here. Textures are made at RenderPixelSize and stretched to
// the exact scale.
void SceneRenderer::DrawLine(const LaidOutLine& line, float lineHeight, Vec2 localTopLeft,
                             const TextPlacement& placement) {
  const float unitX = m_viewport.Scale() * std::fabs(placement.toCanvas.scale.x);
  const float unitY = m_viewport.Scale() * std::fabs(placement.toCanvas.scale.y);
  if (unitX <= 0 || unitY <= 0) return;
  const Vec2 lineTopLeft = m_viewport.ToPixels(placement.toCanvas.Apply(localTopLeft));
  const PixelRect lineRect{lineTopLeft.x, lineTopLeft.y, line.width * unitX, lineHeight * unitY};
  // Tested before any texture is rendered, so lines scrolled out of sight cost no font work.
  if (!Visible(lineRect)) return;

  const int renderPx = RenderPixelSize(placement.fontSize, placement.toCanvas);
  if (renderPx < 3) return;  // too small to read; also what a panel growing from nothing starts as
  // Exact pixel size over rendered size: font size 40 at unitY 0.52 is 20.8 pixels, rendered at
  // 20, so stretch is 1.04. At rest it is close to 1 and DrawTexture can copy unscaled. renderPx
  // is at least 3 here.
  const float stretch = placement.fontSize * unitY / static_cast<float>(renderPx);

  const std::vector<float> starts = TextLayout::DrawnStarts(m_fonts, line, placement.fontSize, renderPx);
  for (size_t i = 0; i < line.fragments.size(); ++i) {
    const TextFragment& fragment = line.fragments[i];
    const float x = lineTopLeft.x + starts[i] * unitX;
    if (fragment.emoji) {
      const float h = SdlFonts::EmojiHeight(placement.fontSize) * unitY;
      const float w = fragment.width * unitX;
      const float y = lineTopLeft.y + (lineHeight * unitY - h) / 2;
      if (!Emit({x, y, w, h})) continue;
      const bool greyed = placement.look == ControlLook::Disabled;
      // Dividing by stretch asks for the emoji at the rendered text size, so it is reused across
      // small scale changes like the text beside it.
      const CachedTexture* texture = EmojiTexture(fragment.text, static_cast<int>(std::lround(w / stretch)),
                                                  static_cast<int>(std::lround(h / stretch)),
                                                  greyed ? GreyOut::On : GreyOut::Off);
      if (!texture) continue;
      // A disabled emoji is grey in its bitmap already, and InLook would grey its white tint a
      // second time and darken it.
      const ControlLook shade = greyed ? ControlLook::Normal : placement.look;
      DrawTexture(*texture, {x, y, w, h}, InLook(Color::White(), shade), placement.alpha);
      continue;
    }
    // Rendered in the label's colour rather than tinted when drawn: untinted copies take the
    // software renderer's fast path.
    const CachedTexture* texture = TextTexture(fragment.text, fragment.weight, renderPx, placement.color);
    if (!texture) continue;
    // The texture's own height is used and centred on the line, so glyph images taller or shorter
    // than the line height still sit in its middle.
    const float h = static_cast<float>(texture->height) * stretch;
    const float y = lineTopLeft.y + (lineHeight * unitY - h) / 2;
    // stretch follows the vertical scale; the factor unitX / unitY corrects the width when an
    // object is scaled unevenly.
    DrawTexture(*texture, {x, y, static_cast<float>(texture->width) * stretch * unitX / unitY, h}, Color::White(),
                placement.alpha);
  }
}

// Draws selection, text and caret in that order, clipped to the input's rectangle. All three share
// textLeft, so they scroll together.
void SceneRenderer::DrawInput(const InputField& input, const VisualItem& item) {
  const bool placeholder = input.ShowsPlaceholder();
  const std::string& text = placeholder ? input.Placeholder() : input.Text();
  const Color color = placeholder ? input.PlaceholderColor() : input.TextColor();
  const float alpha = color.a * item.groupAlpha;
  const float fontSize = input.FontSize();
  const Vec2 size = item.frame.size;
  const Vec2 pivot = item.frame.pivot;
  const float left = -pivot.x * size.x;
  const float centreY = (0.5f - pivot.y) * size.y;

  // This reference is used after drawnX has called LayoutFor again, so m_layouts has to be a
  // container whose elements stay put when others are inserted.
  const TextLayout& layout =
      LayoutFor(LayoutKey('I', text, fontSize, FontWeight::Regular, TextWrap::Overflow, 0), SingleLine(text), fontSize,
                TextWrap::Overflow, std::numeric_limits<float>::max());
  // Where a byte offset into the text lies, as the text is drawn.
  const int renderPx = RenderPixelSize(fontSize, item.frame.toCanvas);
  // Lays out the text before the offset on its own and takes its drawn right end, so the caret
  // sits where the glyphs really stop. Each distinct prefix becomes its own entry in m_layouts. A
  // placeholder is not editable text, so its offset is 0.
  auto drawnX = [&](size_t offset) {
    if (placeholder || offset == 0) return 0.0f;
    const std::string before = input.Text().substr(0, offset);
    const TextLayout& prefix =
        LayoutFor(LayoutKey('I', before, fontSize, FontWeight::Regular, TextWrap::Overflow, 0), SingleLine(before),
                  fontSize, TextWrap::Overflow, std::numeric_limits<float>::max());
    return prefix.lines.empty() ? 0.0f : TextLayout::DrawnRight(m_fonts, prefix.lines[0], fontSize, renderPx);
  };
  const float caretX = drawnX(input.Caret());
  // Keep the caret in view: a long text scrolls left.
  const float room = size.x - 2 * kInputPadding;
  // With width 400 the room is 368; a caret at 500 shifts the text left by 132, which puts the
  // caret 16 units from the right edge. Short texts are not shifted.
  const float shift = std::max(0.0f, caretX - room);
  const float textLeft = left + kInputPadding - shift;
  const float lineHeight = layout.lineHeight;
  const float caretHeight = fontSize * 1.2f;
  // A band of the input's own units from x0 to x1, the caret's height, centred on the line.
  auto band = [&](float x0, float x1) {
    const Vec2 a = m_viewport.ToPixels(item.frame.toCanvas.Apply({textLeft + x0, centreY + caretHeight / 2}));
    const Vec2 b = m_viewport.ToPixels(item.frame.toCanvas.Apply({textLeft + x1, centreY - caretHeight / 2}));
    // At least one pixel wide, or the caret would vanish in a small window.
    return PixelRect{a.x, a.y, std::max(1.0f, b.x - a.x), b.y - a.y};
  };

  // Kept and restored at the end, since the caller goes on to draw the object's remaining parts
  // under the item's clip.
  const PixelRect outer = m_clip;
  SetClip(Intersect(outer, m_viewport.ToPixels(item.rect)));
  if (input.IsFocused() && input.HasSelection() && !placeholder)
    FillRoundedRect(band(drawnX(input.SelectionStart()), drawnX(input.SelectionEnd())), 0,
                    kSelectionColor.WithAlpha(kSelectionColor.a * item.groupAlpha));
  const TextPlacement placement{item.frame.toCanvas, fontSize, color, alpha};
  if (!layout.lines.empty() && alpha >= kInvisible)
    DrawLine(layout.lines[0], lineHeight, {textLeft, centreY + lineHeight / 2}, placement);
  // The caret uses the text colour even while a placeholder shows, whose own colour may be
  // fainter.
  if (input.IsFocused() && input.TextColor().a * item.groupAlpha >= kInvisible)
    FillRoundedRect(band(caretX, caretX + kCaretWidth), 0,
                    input.TextColor().WithAlpha(input.TextColor().a * item.groupAlpha));
  SetClip(outer);
}

void SceneRenderer::DrawDropdownArrow(const Dropdown& dropdown, const VisualItem& item) {
  // Drawn rather than a glyph: the text font has no triangles, and an emoji arrow looks like a button.
  constexpr float kWidthOfHeight = 0.26f;
  constexpr float kCentreFromRight = 0.45f;  // of the box's height
  constexpr float kOpacity = 0.65f;
  const TextLabel* caption = dropdown.CaptionLabel();
  const Color ink = caption ? caption->GetColor() : Color::Black();
  const float alpha = ink.a * kOpacity * item.groupAlpha;
  if (alpha < kInvisible) return;
  const PixelRect box = m_viewport.ToPixels(item.rect);
  // For a box 80 pixels high the arrow is 21 wide and 12 high, with its centre 36 pixels from the
  // right edge. Rounding to whole pixels lets DrawTexture copy it unscaled.
  const float width = std::round(box.h * kWidthOfHeight);
  const float height = std::round(width * 0.55f);
  if (width < 3 || height < 2) return;
  const PixelRect dst{std::round(box.x + box.w - box.h * kCentreFromRight - width / 2),
                      std::round(box.y + (box.h - height) / 2), width, height};
  if (!Visible(dst)) return;
  // The colour is made opaque and alpha passed apart, so a fading drop-down does not need a new
  // arrow texture per step.
  const CachedTexture* texture =
      ArrowTexture(static_cast<int>(width), static_cast<int>(height), InLook(ink.WithAlpha(1), item.look));
  if (texture) DrawTexture(*texture, dst, Color::White(), alpha);
}

// Draws the list from the rectangles the drop-down reports, with the caption's font size and
// colour, or 40 and black without a caption. Its text is at full alpha, so the list does not fade
// with its group.
void SceneRenderer::DrawOpenDropdown(const Dropdown& dropdown) {
  const ObjectFrame frame = FrameOf(dropdown.Owner());
  const TextLabel* caption = dropdown.CaptionLabel();
  const float fontSize = caption ? caption->FontSize() : 40;
  const Color textColor = caption ? caption->GetColor().WithAlpha(1) : Color::Black();
  const Color border = Color::Rgba8(150, 150, 150);
  const Color selected = Color::Rgba8(214, 231, 247);
  const float unit = m_viewport.Scale();

  // A long list scrolls its rows through its viewport: rows outside it are not drawn, and the cut
  // edges get a border line of their own.
  const ScreenRect shown = dropdown.ListViewport();
  const PixelRect listArea = m_viewport.ToPixels(shown);
  const PixelRect outer = m_clip;
  SetClip(Intersect(outer, listArea));
  const int count = static_cast<int>(dropdown.Options().size());
  for (int i = 0; i < count; ++i) {
    const ScreenRect rowRect = dropdown.OptionRect(i);
    // Rows that are partly in view pass and are cut by the clip; those wholly above or below are
    // skipped.
    if (rowRect.y >= shown.Top() || rowRect.Top() <= shown.y) continue;
    const PixelRect row = m_viewport.ToPixels(rowRect);
    // The row is filled with the border colour and then covered by a smaller rectangle, which
    // leaves the frame showing. Just the first row gets a line at its top; the others use the
    // bottom line of the row above, so lines between rows are not doubled.
    FillRoundedRect(row, 0, border);
    const float inset = std::max(1.0f, unit * 2);
    FillRoundedRect({row.x + inset, row.y + (i == 0 ? inset : 0), row.w - 2 * inset,
                     row.h - inset - (i == 0 ? inset : 0)},
                    0, i == dropdown.Value() ? selected : Color::White());

    const std::string& text = dropdown.Options()[static_cast<size_t>(i)];
    const TextLayout& layout = LayoutFor(LayoutKey('I', text, fontSize, FontWeight::Regular, TextWrap::Overflow, 0),
                                         SingleLine(text), fontSize, TextWrap::Overflow,
                                         std::numeric_limits<float>::max());
    if (layout.lines.empty()) continue;
    // The row's centre in the drop-down's own units (the list may lie below, above or over it).
    const float left = -frame.pivot.x * frame.size.x;
    const float scaleY = frame.toCanvas.scale.y != 0 ? frame.toCanvas.scale.y : 1;
    // Turns the canvas height back into local units, undoing scale and offset, because DrawLine
    // applies the drop-down's transform again.
    const float rowCentre = (rowRect.Center().y - frame.toCanvas.offset.y) / scaleY;
    DrawLine(layout.lines[0], layout.lineHeight, {left + kOptionPadding, rowCentre + layout.lineHeight / 2},
             TextPlacement{frame.toCanvas, fontSize, textColor, 1});
  }
  const float inset = std::max(1.0f, unit * 2);
  // Drawn after the rows, so a scrolled list keeps its outer edge where a row is cut.
  FillRoundedRect({listArea.x, listArea.y, listArea.w, inset}, 0, border);
  FillRoundedRect({listArea.x, listArea.y + listArea.h - inset, listArea.w, inset}, 0, border);
  SetClip(outer);
}

// [SECTION] caches

// The grey-out effect on a colour picture: each pixel to a lightened grey of its luminance.
void SceneRenderer::GreySurface(SDL_Surface& surface) {
  // Surfaces that do not have four bytes per pixel, or cannot be locked, are left in colour.
  if (surface.format->BytesPerPixel != 4 || (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0)) return;
  for (int y = 0; y < surface.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      Uint8 r = 0;
      Uint8 g = 0;
      Uint8 b = 0;
      Uint8 a = 0;
      SDL_GetRGBA(row[x], surface.format, &r, &g, &b, &a);
      const Color grey = Greyed(Color::Rgba8(r, g, b));
      // The pixel's own alpha is written back, so the soft outline of the picture survives.
      row[x] = SDL_MapRGBA(surface.format, ToByte(grey.r), ToByte(grey.g), ToByte(grey.b), a);
    }
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
}

// Takes over the surface and frees it. A null surface, or a failed texture, is stored as an entry
// without texture, so the same key is not tried again until it is evicted. Callers look the key up
// first: replacing an entry would drop its texture pointer without destroying it.
const SceneRenderer::CachedTexture* SceneRenderer::Store(std::string key, SDL_Surface* surface) {
  CachedTexture entry;
  if (surface) {
    entry.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  }
  entry.lastUsed = m_frame;
  auto [it, inserted] = m_textures.insert_or_assign(std::move(key), entry);
  return it->second.texture ? &it->second : nullptr;
}

const SceneRenderer::CachedTexture* SceneRenderer::TextTexture(const std::string& text, FontWeight weight,
                                                               int pixelSize, Color color) {
  // Alpha is fixed at 255 and not part of the key; transparency is applied when the texture is
  // copied.
  const SDL_Color rgb{ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
  char style[40];
  // Bold red "Go" at 24 pixels gets the key "tb24/ff0000:Go". The leading letter keeps text apart
  // from the emoji, png and arrow entries in the same map.
  std::snprintf(style, sizeof style, "t%c%d/%02x%02x%02x:", weight == FontWeight::Bold ? 'b' : 'r', pixelSize, rgb.r,
                rgb.g, rgb.b);
  std::string key = style + text;
  if (auto it = m_textures.find(key); it != m_textures.end()) {
    it->second.lastUsed = m_frame;
    return it->second.texture ? &it->second : nullptr;
  }
  return Store(std::move(key), m_fonts.RenderText(text, weight, pixelSize, rgb));
}

const SceneRenderer::CachedTexture* SceneRenderer::EmojiTexture(const std::string& sequence, int width, int height,
                                                                GreyOut grey) {
  // Zero sizes from a shrinking object become 1, and very large ones stop at 1024 and are
  // stretched by DrawTexture instead. Clamping before the key is built lets all oversized requests
  // share an entry.
  width = std::clamp(width, 1, 1024);
  height = std::clamp(height, 1, 1024);
  std::string key = std::string(grey == GreyOut::On ? "g" : "e") + std::to_string(width) + "x" + std::to_string(height) +
                    ":" + sequence;
  if (auto it = m_textures.find(key); it != m_textures.end()) {
    it->second.lastUsed = m_frame;
    return it->second.texture ? &it->second : nullptr;
  }
  // The font has one bitmap size; scaling it once here, smoothly, beats scaling it every frame.
  SDL_Surface* bitmap = m_fonts.RenderEmoji(sequence);
  SDL_Surface* scaled = nullptr;
  if (bitmap) {
    // Same pixel format as the bitmap, as SDL's stretch does not convert between formats.
    scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, bitmap->format->format);
    if (scaled && SDL_SoftStretchLinear(bitmap, nullptr, scaled, nullptr) != 0) {
      SDL_FreeSurface(scaled);
      scaled = nullptr;
    }
    SDL_FreeSurface(bitmap);
  }
  // Greyed after scaling, so just the pixels that are kept are converted. Both variants have their
  // own key prefix and can be cached side by side.
  if (scaled && grey == GreyOut::On) GreySurface(*scaled);
  return Store(std::move(key), scaled);
}

const SceneRenderer::CachedTexture* SceneRenderer::PngTexture(const std::string& path) {
  std::string key = "p:" + path;
  if (auto it = m_textures.find(key); it != m_textures.end()) {
    it->second.lastUsed = m_frame;
    return it->second.texture ? &it->second : nullptr;
  }
  SDL_Surface* surface = IMG_Load(path.c_str());
  // m_failedFiles is not cleared by EvictUnused, so a missing picture is logged once even though
  // loading is tried again after its entry was evicted.
  if (!surface && !m_failedFiles[path]) {
    m_failedFiles[path] = true;
    PlatformLog::Error("cannot load picture " + path + ": " + IMG_GetError());
  }
  return Store(std::move(key), surface);
}

const SceneRenderer::CachedTexture* SceneRenderer::ArrowTexture(int width, int height, Color color) {
  const SDL_Color rgb{ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
  char key[48];
  // Size and colour are the whole identity of an arrow, so drop-downs of the same height and ink
  // share one texture.
  std::snprintf(key, sizeof key, "a%dx%d/%02x%02x%02x", width, height, rgb.r, rgb.g, rgb.b);
  if (auto it = m_textures.find(key); it != m_textures.end()) {
    it->second.lastUsed = m_frame;
    return it->second.texture ? &it->second : nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface && (!SDL_MUSTLOCK(surface) || SDL_LockSurface(surface) == 0)) {
    // Each pixel's opacity is the share of 4 x 4 samples inside the triangle whose top edge spans the
    // width and whose tip is at the bottom centre.
    constexpr int kSamples = 4;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
      for (int x = 0; x < width; ++x) {
        int inside = 0;
        for (int sy = 0; sy < kSamples; ++sy) {
          for (int sx = 0; sx < kSamples; ++sx) {
            const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples;
            const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples;
            // Half the width at the top edge, shrinking to 0 at the tip: for 20 x 10 it is 10 at
            // the top and 5 halfway down.
            const float halfWidthHere = (1 - py / h) * w / 2;  // the sides meet at the tip
            if (std::fabs(px - w / 2) <= halfWidthHere) ++inside;
          }
        }
        // All 16 samples inside give 255, 8 give 127 and none give 0, which smooths the slanted
        // sides.
        const auto a = static_cast<Uint8>(inside * 255 / (kSamples * kSamples));
        row[x] = SDL_MapRGBA(surface->format, rgb.r, rgb.g, rgb.b, a);
      }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  }
  return Store(key, surface);
}

// The key alone decides a hit, so whatever influences the result has to be in it; lines is read
// just when the layout is built. The returned reference is good until EvictUnused removes the
// entry at the end of a frame.
const TextLayout& SceneRenderer::LayoutFor(std::string key, const std::vector<TextLine>& lines, float fontSize,
                                           TextWrap wrap, float width) {
  if (auto it = m_layouts.find(key); it != m_layouts.end()) {
    it->second.lastUsed = m_frame;
    return it->second.layout;
  }
  CachedLayout entry{TextLayout::Build(m_fonts, lines, fontSize, wrap, width), m_frame};
  return m_layouts.insert_or_assign(std::move(key), std::move(entry)).first->second.layout;
}

void SceneRenderer::EvictUnused() {
  // The test keeps the unsigned subtraction from wrapping in the first 300 frames. At frame 360
  // the limit is 60, so entries last used in frame 59 or earlier go. Items that stay on screen
  // without being redrawn do not refresh their entries; these can be dropped too and are made
  // again when next drawn.
  const uint64_t oldest = m_frame > kKeepFrames ? m_frame - kKeepFrames : 0;
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    if (it->second.lastUsed < oldest) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      // erase returns the next element, so the iterator advances in just one of the two branches.
      // The texture is destroyed first, as the entry holds the pointer to it.
      it = m_textures.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = m_layouts.begin(); it != m_layouts.end();) {
    it = it->second.lastUsed < oldest ? m_layouts.erase(it) : std::next(it);
  }
}

}  // namespace kestrum
