// Draws a scene on an SDL renderer: pictures (shapes, colour emoji, PNG files), labels with their
// runs of text and emoji, inputs with their caret, the open drop-down list over everything, all
// with canvas-group opacity, scale and the clipping of scroll lists.
//
// [SECTION] caches: textures of rendered text, emoji and files, and text layouts, are kept while
// they are drawn and let go a few seconds after their last use.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/scene/SceneGeometry.h"
#include "platform/sdl/CanvasViewport.h"
#include "platform/sdl/TextLayout.h"
#include "platform/ui/Color.h"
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

  // Clears the output and draws the scene; `openDropdown` (may be null) is drawn last, over all.
  // The caller presents.
  void Draw(Scene& scene, const CanvasViewport& viewport, const Dropdown* openDropdown);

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
  };

  const CachedTexture* TextTexture(const std::string& text, FontWeight weight, int pixelSize, Color color);
  // The emoji scaled to `width` x `height` pixels, in colour or greyed out.
  const CachedTexture* EmojiTexture(const std::string& sequence, int width, int height, GreyOut grey);
  static void GreySurface(SDL_Surface& surface);
  const CachedTexture* PngTexture(const std::string& path);
  const CachedTexture* Store(std::string key, SDL_Surface* surface);
  const TextLayout& LayoutFor(std::string key, const std::vector<TextLine>& lines, float fontSize, TextWrap wrap,
                              float width);

  bool CoversCanvasOpaquely(const VisualItem& item) const;
  void DrawItem(const VisualItem& item);
  void DrawImage(const Image& image, const VisualItem& item);
  void DrawLabel(const TextLabel& label, const VisualItem& item);
  void DrawInput(const InputField& input, const VisualItem& item);
  void DrawOpenDropdown(const Dropdown& dropdown);
  // One laid-out line whose top-left corner is `localTopLeft` in the placement's local units.
  void DrawLine(const LaidOutLine& line, float lineHeight, Vec2 localTopLeft, const TextPlacement& placement);
  void DrawTexture(const CachedTexture& texture, const PixelRect& dst, Color tint, float alpha);
  void FillRoundedRect(const PixelRect& rect, float radius, Color color);
  void FillRect(const PixelRect& rect, const SDL_Color& color);
  bool FillLargeDirectly(const PixelRect& rect, const SDL_Color& color);
  void SetClip(const PixelRect& clip);
  bool Visible(const PixelRect& rect) const;
  void EvictUnused();

  SDL_Renderer* m_renderer;
  SdlFonts& m_fonts;
  SDL_Window* m_softwareWindow;
  CanvasViewport m_viewport;
  PixelRect m_clip;
  uint64_t m_frame = 0;
  std::unordered_map<std::string, CachedTexture> m_textures;
  std::unordered_map<std::string, CachedLayout> m_layouts;
  std::unordered_map<std::string, bool> m_failedFiles;
};

}  // namespace kestrum
