// Draws a scene on an SDL renderer: pictures (shapes, colour emoji, PNG files), labels with their
// runs of text and emoji, inputs with their caret, the open drop-down list over everything, all
// with canvas-group opacity, scale, the clipping of scroll lists and the pressed or disabled look of
// the buttons that hold them.
//
// A frame redraws only the region where objects changed since the last one: the picture drawn
// before stays in the window's surface (software renderer) or in a canvas texture (otherwise), and
// every object is drawn again, clipped to that region, when it reaches into it.
//
// [SECTION] caches: textures of rendered text, emoji and files, and text layouts, are kept while
// they are drawn and let go a few seconds after their last use.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/SceneGeometry.h"
#include "platform/sdl/CanvasViewport.h"
#include "platform/sdl/TextLayout.h"
#include "platform/ui/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Color;

namespace kestrum {

class Dropdown;
class InputField;
class Scene;
class SdlFonts;
class TextLabel;
struct VisualItem;

class SceneRenderer {
public:
  // All must outlive the renderer. `softwareWindow` is the window when `renderer` is SDL's software
  // renderer drawing into it (null otherwise): large translucent fills then go straight to its surface.
  SceneRenderer(SDL_Renderer* renderer, SdlFonts& fonts, SDL_Window* softwareWindow = nullptr);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws the scene's items (in drawing order, with their hashes from SceneSignature::OfItem);
  // `openDropdown` (may be null) is drawn last, over all. Only what changed since the last frame is
  // drawn again. The caller presents.
  void Draw(Scene& scene, const std::vector<VisualItem>& items, const std::vector<uint64_t>& itemHashes,
            const CanvasViewport& viewport, const Dropdown* openDropdown);
  // The next frame is drawn whole (after the window's contents were lost, or to measure).
  void InvalidateAll() { m_drawWhole = true; }

  // The pixels the last frame drew again (the whole output for a whole frame; empty for none).
  const PixelRect& LastDrawnRegion() const { return m_lastDrawn; }
  double LastDrawnArea() const { return static_cast<double>(m_lastDrawn.w) * m_lastDrawn.h; }

  size_t CachedTextureCount() const { return m_textures.size(); }

  // What the canvas shows where the scene draws nothing, and what the letterbox shows.
  static constexpr Color kCanvasColor = Color::Rgba8(255, 255, 255);
  static constexpr Color kLetterboxColor = Color::Rgba8(0, 0, 0);

private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t lastUsed = 0;
  };
  struct CachedLayout {
    TextLayout layout;
    uint64_t lastUsed = 0;
  };
  // How one laid-out text block is placed: its local frame and style.
  struct TextPlacement {
    Affine2 toCanvas;
    float fontSize = 40;
    Color color;
    float alpha = 1;
    ControlLook look = ControlLook::Normal;
  };
  // The pixels an object covers, and whether it copies pictures scaled (which a clip must not cut:
  // the software renderer samples a clipped scaled copy differently).
  struct Coverage {
    PixelRect bounds;
    bool scaledCopies = false;
  };
  // What an object drew last time.
  struct DrawnItem {
    uint64_t hash = 0;
    Coverage coverage;
    size_t order = 0;
    uint64_t seenInFrame = 0;
  };

  const CachedTexture* TextTexture(const std::string& text, FontWeight weight, int pixelSize, Color color);
  // The emoji scaled to `width` x `height` pixels, in colour or greyed out.
  const CachedTexture* EmojiTexture(const std::string& sequence, int width, int height, GreyOut grey);
  static void GreySurface(SDL_Surface& surface);
  const CachedTexture* PngTexture(const std::string& path);
  // A triangle pointing down, `width` x `height` pixels, smoothed at its edges, in `color`.
  const CachedTexture* ArrowTexture(int width, int height, Color color);
  const CachedTexture* Store(std::string key, SDL_Surface* surface);
  const TextLayout& LayoutFor(std::string key, const std::vector<TextLine>& lines, float fontSize, TextWrap wrap,
                              float width);

  bool CoversCanvasOpaquely(const VisualItem& item) const;
  size_t FirstShownItem(const std::vector<VisualItem>& items) const;
  // The region to draw again, or nothing; false when the whole frame must be drawn.
  bool ChangedRegion(const std::vector<VisualItem>& items, const std::vector<uint64_t>& itemHashes, size_t first,
                     std::vector<Coverage>& coverage, PixelRect& region);
  void DrawWhole(const std::vector<VisualItem>& items, size_t first, std::vector<Coverage>& coverage);
  void DrawRegion(const std::vector<VisualItem>& items, size_t first, const std::vector<Coverage>& coverage,
                  const PixelRect& region);
  void Remember(const std::vector<VisualItem>& items, const std::vector<uint64_t>& itemHashes, size_t first,
                const std::vector<Coverage>& coverage);
  // The pixels the item covers, worked out without drawing.
  Coverage CoverageOf(const VisualItem& item);
  PixelRect ItemClip(const VisualItem& item) const;
  bool BeginCanvasTarget();
  void EndCanvasTarget();
  void DrawItem(const VisualItem& item);
  void DrawImage(const Image& image, const VisualItem& item);
  void DrawLabel(const TextLabel& label, const VisualItem& item);
  void DrawLabelLines(const TextLabel& label, const VisualItem& item, const TextLayout& layout, Color color);
  // The pixel size text of `fontSize` units is rendered at under that transform.
  int RenderPixelSize(float fontSize, const Affine2& toCanvas) const;
  // Whether the text, as drawn, keeps inside `parent`'s right edge the margin it has from its left.
  bool FitsInParent(const TextLabel& label, const VisualItem& item, const TextLayout& layout,
                    const SceneObject& parent);
  void DrawBacking(const TextLabel& label, const VisualItem& item, const TextLayout& layout);
  void DrawInput(const InputField& input, const VisualItem& item);
  void DrawOpenDropdown(const Dropdown& dropdown);
  // The arrow that marks a closed drop-down, at the right of its box in its caption's colour.
  void DrawDropdownArrow(const Dropdown& dropdown, const VisualItem& item);
  // One laid-out line whose top-left corner is `localTopLeft` in the placement's local units.
  void DrawLine(const LaidOutLine& line, float lineHeight, Vec2 localTopLeft, const TextPlacement& placement);
  void DrawTexture(const CachedTexture& texture, const PixelRect& dst, Color tint, float alpha);
  void FillRoundedRect(const PixelRect& rect, float radius, Color color);
  void FillRect(const PixelRect& rect, const SDL_Color& color);
  bool FillLargeDirectly(const PixelRect& rect, const SDL_Color& color);
  void SetClip(const PixelRect& clip);
  bool Visible(const PixelRect& rect) const;
  // Notes the pixels a piece covers; true when it is to be drawn (visible, and not only measured).
  bool Emit(const PixelRect& rect);
  void EvictUnused();

  SDL_Renderer* m_renderer;
  SdlFonts& m_fonts;
  SDL_Window* m_softwareWindow;
  CanvasViewport m_viewport;
  PixelRect m_clip;
  uint64_t m_frame = 0;

  // Measuring instead of drawing, and the pixels covered so far.
  bool m_measuring = false;
  bool m_collecting = false;
  Coverage m_covered;
  // The last frame, for redrawing only what changed.
  std::unordered_map<uint64_t, DrawnItem> m_drawn;
  bool m_drawWhole = true;
  bool m_dropdownWasOpen = false;
  uint64_t m_coverId = 0;
  int m_outputWidth = 0;
  int m_outputHeight = 0;
  float m_viewportScale = 0;
  PixelRect m_lastDrawn;
  // Other renderers keep no picture between frames: they draw into this texture and copy it out.
  SDL_Texture* m_canvasTexture = nullptr;
  bool m_canvasTextureFailed = false;
  std::unordered_map<std::string, CachedTexture> m_textures;
  std::unordered_map<std::string, CachedLayout> m_layouts;
  std::unordered_map<std::string, bool> m_failedFiles;
};

}  // namespace kestrum
