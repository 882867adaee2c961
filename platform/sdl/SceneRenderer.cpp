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
constexpr uint64_t kEvictEvery = 120;
constexpr float kInputPadding = 16;    // canvas units between an input's edge and its text
constexpr float kCaretWidth = 3;
constexpr float kOptionPadding = 24;   // left inset of drop-down entries
constexpr float kInvisible = 0.004f;   // alpha below which nothing is drawn

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

Color Greyed(Color c) {
  const float lum = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  const float grey = 0.25f + 0.6f * lum;  // flattened towards a mid grey, as disabled controls look
  return {grey, grey, grey, c.a};
}

// Text is rendered at the window's size times the object's scale rounded to tenths, so a panel that
// grows reuses a few textures instead of one per frame, and one at rest is drawn crisp.
float QuantizedScale(float scale) { return std::max(0.1f, std::round(scale * 10) / 10); }

std::string NumberKey(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))); }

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

std::vector<TextLine> SingleLine(const std::string& text) {
  std::vector<TextLine> lines(1);
  if (!text.empty()) lines[0].runs.push_back({text, FontWeight::Regular});
  return lines;
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.w, b.x + b.w);
  const float bottom = std::min(a.y + a.h, b.y + b.h);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SdlFonts& fonts, SDL_Window* softwareWindow)
    : m_renderer(renderer), m_fonts(fonts), m_softwareWindow(softwareWindow) {}

SceneRenderer::~SceneRenderer() {
  for (auto& [key, entry] : m_textures)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// [SECTION] frame

void SceneRenderer::Draw(Scene& scene, const CanvasViewport& viewport, const Dropdown* openDropdown) {
  ++m_frame;
  m_viewport = viewport;
  SDL_RenderSetClipRect(m_renderer, nullptr);
  const PixelRect area = viewport.CanvasArea();
  const std::vector<VisualItem> items = VisualTree::Collect(scene);
  // Everything beneath the last opaque picture that covers the whole canvas is hidden: drawing starts
  // there (a full-screen background or panel), and the canvas need not be cleared first.
  size_t first = 0;
  for (size_t i = items.size(); i-- > 0;) {
    if (CoversCanvasOpaquely(items[i])) {
      first = i;
      break;
    }
  }
  if (first == 0 && !(items.size() > 0 && CoversCanvasOpaquely(items[0]))) {
    SDL_SetRenderDrawColor(m_renderer, ToByte(kCanvasColor.r), ToByte(kCanvasColor.g), ToByte(kCanvasColor.b), 255);
    SDL_RenderClear(m_renderer);
  }
  // The letterbox bars beside or above and below the canvas, if any.
  const SDL_Color bars{ToByte(kLetterboxColor.r), ToByte(kLetterboxColor.g), ToByte(kLetterboxColor.b), 255};
  const auto width = static_cast<float>(viewport.PixelWidth());
  const auto height = static_cast<float>(viewport.PixelHeight());
  m_clip = {0, 0, width, height};
  if (area.x >= 0.5f) {
    FillRect({0, 0, area.x, height}, bars);
    FillRect({area.x + area.w, 0, width - area.x - area.w, height}, bars);
  }
  if (area.y >= 0.5f) {
    FillRect({0, 0, width, area.y}, bars);
    FillRect({0, area.y + area.h, width, height - area.y - area.h}, bars);
  }

  m_clip = {-1, -1, -1, -1};
  {
    Scene::TraversalGuard guard(scene);
    for (size_t i = first; i < items.size(); ++i) {
      const VisualItem& item = items[i];
      const PixelRect clip = item.clipped ? Intersect(area, viewport.ToPixels(item.clip)) : area;
      SetClip(clip);
      DrawItem(item);
    }
    if (openDropdown) {
      SetClip(area);
      DrawOpenDropdown(*openDropdown);
    }
  }
  SDL_RenderSetClipRect(m_renderer, nullptr);
  if (m_frame % kEvictEvery == 0) EvictUnused();
}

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
  if (const auto* image = object.GetComponent<Image>(); image && image->IsEnabled()) DrawImage(*image, item);
  if (const auto* label = object.GetComponent<TextLabel>(); label && label->IsEnabled()) DrawLabel(*label, item);
  if (const auto* input = object.GetComponent<InputField>(); input && input->IsEnabled()) DrawInput(*input, item);
}

void SceneRenderer::SetClip(const PixelRect& clip) {
  if (clip.x == m_clip.x && clip.y == m_clip.y && clip.w == m_clip.w && clip.h == m_clip.h) return;
  m_clip = clip;
  const int left = static_cast<int>(std::floor(clip.x));
  const int top = static_cast<int>(std::floor(clip.y));
  const SDL_Rect rect{left, top, static_cast<int>(std::ceil(clip.x + clip.w)) - left,
                      static_cast<int>(std::ceil(clip.y + clip.h)) - top};
  SDL_RenderSetClipRect(m_renderer, &rect);
}

bool SceneRenderer::Visible(const PixelRect& rect) const {
  return m_clip.w > 0 && m_clip.h > 0 && rect.x < m_clip.x + m_clip.w && rect.x + rect.w > m_clip.x &&
         rect.y < m_clip.y + m_clip.h && rect.y + rect.h > m_clip.y;
}

// [SECTION] pictures

void SceneRenderer::DrawImage(const Image& image, const VisualItem& item) {
  const Picture* picture = image.CurrentPicture();
  if (!picture) return;
  const float alpha = image.GetColor().a * item.groupAlpha;
  if (alpha < kInvisible) return;
  const PixelRect rect = m_viewport.ToPixels(item.rect);
  if (!Visible(rect)) return;
  const auto* button = image.Owner().GetComponent<Button>();
  const bool greyed = image.GetGreyOut() == GreyOut::On || (button && button->IsEnabled() && !button->IsInteractable());
  Color tint = image.GetColor();

  switch (picture->kind) {
    case Picture::Kind::Shape: {
      Color fill{picture->fill.r * tint.r, picture->fill.g * tint.g, picture->fill.b * tint.b, picture->fill.a * alpha};
      if (greyed) fill = Greyed(fill);
      const float unitScale = m_viewport.Scale() * std::min(std::fabs(item.frame.toCanvas.scale.x),
                                                             std::fabs(item.frame.toCanvas.scale.y));
      FillRoundedRect(rect, picture->cornerRadius * unitScale, fill);
      break;
    }
    case Picture::Kind::Emoji: {
      // Fitted into the image's rectangle with the bitmap's aspect kept, centred.
      const float aspect = m_fonts.EmojiWidth(picture->emoji, 1) / SdlFonts::EmojiHeight(1);
      const float h = std::min(rect.h, rect.w / aspect);
      const float w = h * aspect;
      const float scale = std::fabs(item.frame.toCanvas.scale.y);
      const float restScale = scale > 0 ? QuantizedScale(scale) / scale : 1;
      const CachedTexture* texture =
          EmojiTexture(picture->emoji, static_cast<int>(std::lround(w * restScale)),
                       static_cast<int>(std::lround(h * restScale)), greyed ? GreyOut::On : GreyOut::Off);
      if (!texture) return;
      DrawTexture(*texture, {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h}, tint, alpha);
      break;
    }
    case Picture::Kind::Png: {
      const CachedTexture* texture = PngTexture(picture->pngPath);
      if (!texture) return;
      DrawTexture(*texture, rect, greyed ? Greyed(tint) : tint, alpha);
      break;
    }
  }
}

void SceneRenderer::DrawTexture(const CachedTexture& texture, const PixelRect& dst, Color tint, float alpha) {
  if (!Visible(dst)) return;
  SDL_SetTextureColorMod(texture.texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture.texture, ToByte(alpha));
  // Within a pixel of the texture's own size it is copied unscaled to whole pixels: crisper, and
  // on the software renderer many times cheaper than a scaled copy.
  if (std::fabs(dst.w - static_cast<float>(texture.width)) < 1 && std::fabs(dst.h - static_cast<float>(texture.height)) < 1) {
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
  if (!Visible(rect) || FillLargeDirectly(rect, c)) return;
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
  constexpr float kLargeArea = 40000;
  if (!m_softwareWindow || rect.w * rect.h < kLargeArea) return false;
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
  if ((f.Rmask | f.Gmask | f.Bmask) != 0x00FFFFFFu) {
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return false;
  }
  if (c.a == 255) {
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
  const uint32_t inverse = 256 - alpha;
  const uint32_t colour = SDL_MapRGB(&f, c.r, c.g, c.b);
  const uint32_t addOuter = (colour & 0x00FF00FFu) * alpha;
  const uint32_t addMiddle = (colour & 0x0000FF00u) * alpha;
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
    for (; x + 4 <= x1; x += 4) {
      const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), inverse16), add16), 8);
      const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), inverse16), add16), 8);
      const __m128i blended = _mm_packus_epi16(lo, hi);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_or_si128(_mm_and_si128(p, keep), _mm_andnot_si128(keep, blended)));
    }
#endif
    for (; x < x1; ++x) row[x] = blendOne(row[x]);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}

void SceneRenderer::FillRoundedRect(const PixelRect& area, float radius, Color color) {
  if (color.a < kInvisible || area.w <= 0 || area.h <= 0 || !Visible(area)) return;
  const SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  // Whole pixels: the cross and the corner fans then tile exactly. At fractional edges the
  // renderer rounds each piece on its own, which left 1-pixel seams (or, translucent, overlaps).
  const float left = std::round(area.x);
  const float top = std::round(area.y);
  const PixelRect snapped{left, top, std::round(area.x + area.w) - left, std::round(area.y + area.h) - top};
  if (snapped.w <= 0 || snapped.h <= 0) return;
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
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  const int steps = std::clamp(static_cast<int>(radius / 2), 3, 16);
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
      vertices.push_back({{cx[corner] + radius * std::cos(angle), cy[corner] - radius * std::sin(angle)}, c, {0, 0}});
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
  const TextLayout& layout = LayoutFor(LayoutKey('L', label.Text(), label.FontSize(), label.Weight(), label.Wrap(), size.x),
                                       label.Lines(), label.FontSize(), label.Wrap(), size.x);
  if (layout.lines.empty()) return;

  const Vec2 pivot = item.frame.pivot;
  const float left = -pivot.x * size.x;
  const float top = (1 - pivot.y) * size.y;
  const float bottom = -pivot.y * size.y;
  const float blockHeight = layout.extent.height;
  float startTop = top;
  if (label.GetVerticalAlign() == VerticalAlign::Middle) startTop = top - (size.y - blockHeight) / 2;
  if (label.GetVerticalAlign() == VerticalAlign::Bottom) startTop = bottom + blockHeight;

  const TextPlacement placement{item.frame.toCanvas, label.FontSize(), label.GetColor(), alpha};
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const LaidOutLine& line = layout.lines[i];
    float x = left;
    if (label.GetHorizontalAlign() == HorizontalAlign::Center) x = left + (size.x - line.width) / 2;
    if (label.GetHorizontalAlign() == HorizontalAlign::Right) x = left + size.x - line.width;
    DrawLine(line, layout.lineHeight, {x, startTop - static_cast<float>(i) * layout.lineHeight}, placement);
  }
}

void SceneRenderer::DrawLine(const LaidOutLine& line, float lineHeight, Vec2 localTopLeft,
                             const TextPlacement& placement) {
  const float unitX = m_viewport.Scale() * std::fabs(placement.toCanvas.scale.x);
  const float unitY = m_viewport.Scale() * std::fabs(placement.toCanvas.scale.y);
  if (unitX <= 0 || unitY <= 0) return;
  const Vec2 lineTopLeft = m_viewport.ToPixels(placement.toCanvas.Apply(localTopLeft));
  const PixelRect lineRect{lineTopLeft.x, lineTopLeft.y, line.width * unitX, lineHeight * unitY};
  if (!Visible(lineRect)) return;

  const int renderPx = static_cast<int>(
      std::lround(placement.fontSize * m_viewport.Scale() * QuantizedScale(std::fabs(placement.toCanvas.scale.y))));
  if (renderPx < 3) return;  // too small to read; also what a panel growing from nothing starts as
  const float stretch = placement.fontSize * unitY / static_cast<float>(renderPx);

  for (const TextFragment& fragment : line.fragments) {
    const float x = lineTopLeft.x + fragment.x * unitX;
    if (fragment.emoji) {
      const float h = SdlFonts::EmojiHeight(placement.fontSize) * unitY;
      const float w = fragment.width * unitX;
      const CachedTexture* texture = EmojiTexture(fragment.text, static_cast<int>(std::lround(w / stretch)),
                                                  static_cast<int>(std::lround(h / stretch)), GreyOut::Off);
      if (!texture) continue;
      const float y = lineTopLeft.y + (lineHeight * unitY - h) / 2;
      DrawTexture(*texture, {x, y, w, h}, Color::White(), placement.alpha);
      continue;
    }
    // Rendered in the label's colour rather than tinted when drawn: untinted copies take the
    // software renderer's fast path.
    const CachedTexture* texture = TextTexture(fragment.text, fragment.weight, renderPx, placement.color);
    if (!texture) continue;
    const float h = static_cast<float>(texture->height) * stretch;
    const float y = lineTopLeft.y + (lineHeight * unitY - h) / 2;
    DrawTexture(*texture, {x, y, static_cast<float>(texture->width) * stretch * unitX / unitY, h}, Color::White(),
                placement.alpha);
  }
}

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

  const TextLayout& layout =
      LayoutFor(LayoutKey('I', text, fontSize, FontWeight::Regular, TextWrap::Overflow, 0), SingleLine(text), fontSize,
                TextWrap::Overflow, std::numeric_limits<float>::max());
  float caretX = 0;
  if (!placeholder && input.Caret() > 0) {
    const std::string before = input.Text().substr(0, input.Caret());
    caretX = LayoutFor(LayoutKey('I', before, fontSize, FontWeight::Regular, TextWrap::Overflow, 0), SingleLine(before),
                       fontSize, TextWrap::Overflow, std::numeric_limits<float>::max())
                 .extent.width;
  }
  // Keep the caret in view: a long text scrolls left.
  const float room = size.x - 2 * kInputPadding;
  const float shift = std::max(0.0f, caretX - room);
  const float lineHeight = layout.lineHeight;

  const PixelRect outer = m_clip;
  SetClip(Intersect(outer, m_viewport.ToPixels(item.rect)));
  const TextPlacement placement{item.frame.toCanvas, fontSize, color, alpha};
  if (!layout.lines.empty() && alpha >= kInvisible)
    DrawLine(layout.lines[0], lineHeight, {left + kInputPadding - shift, centreY + lineHeight / 2}, placement);
  if (input.IsFocused() && input.TextColor().a * item.groupAlpha >= kInvisible) {
    const float caretHeight = fontSize * 1.2f;
    const Vec2 a = item.frame.toCanvas.Apply({left + kInputPadding - shift + caretX, centreY + caretHeight / 2});
    const Vec2 b = item.frame.toCanvas.Apply({left + kInputPadding - shift + caretX + kCaretWidth, centreY - caretHeight / 2});
    const Vec2 pa = m_viewport.ToPixels(a);
    const Vec2 pb = m_viewport.ToPixels(b);
    FillRoundedRect({pa.x, pa.y, std::max(1.0f, pb.x - pa.x), pb.y - pa.y}, 0,
                    input.TextColor().WithAlpha(input.TextColor().a * item.groupAlpha));
  }
  SetClip(outer);
}

void SceneRenderer::DrawOpenDropdown(const Dropdown& dropdown) {
  const ObjectFrame frame = FrameOf(dropdown.Owner());
  const TextLabel* caption = dropdown.CaptionLabel();
  const float fontSize = caption ? caption->FontSize() : 40;
  const Color textColor = caption ? caption->GetColor().WithAlpha(1) : Color::Black();
  const Color border = Color::Rgba8(150, 150, 150);
  const Color selected = Color::Rgba8(214, 231, 247);
  const float unit = m_viewport.Scale();

  const int count = static_cast<int>(dropdown.Options().size());
  for (int i = 0; i < count; ++i) {
    const ScreenRect rowRect = dropdown.OptionRect(i);
    // A long list hangs from the canvas top and scrolls: rows off the canvas are not drawn.
    if (rowRect.y >= kReferenceCanvasSize.y || rowRect.Top() <= 0) continue;
    const PixelRect row = m_viewport.ToPixels(rowRect);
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
    const float rowCentre = (rowRect.Center().y - frame.toCanvas.offset.y) / scaleY;
    DrawLine(layout.lines[0], layout.lineHeight, {left + kOptionPadding, rowCentre + layout.lineHeight / 2},
             TextPlacement{frame.toCanvas, fontSize, textColor, 1});
  }
}

// [SECTION] caches

// The grey-out effect on a colour picture: each pixel to a lightened grey of its luminance.
void SceneRenderer::GreySurface(SDL_Surface& surface) {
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
      row[x] = SDL_MapRGBA(surface.format, ToByte(grey.r), ToByte(grey.g), ToByte(grey.b), a);
    }
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
}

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
  const SDL_Color rgb{ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
  char style[40];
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
    scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, bitmap->format->format);
    if (scaled && SDL_SoftStretchLinear(bitmap, nullptr, scaled, nullptr) != 0) {
      SDL_FreeSurface(scaled);
      scaled = nullptr;
    }
    SDL_FreeSurface(bitmap);
  }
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
  if (!surface && !m_failedFiles[path]) {
    m_failedFiles[path] = true;
    PlatformLog::Error("cannot load picture " + path + ": " + IMG_GetError());
  }
  return Store(std::move(key), surface);
}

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
  const uint64_t oldest = m_frame > kKeepFrames ? m_frame - kKeepFrames : 0;
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    if (it->second.lastUsed < oldest) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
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
