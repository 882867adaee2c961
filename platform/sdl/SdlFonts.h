// The fonts of the window: Noto Sans (regular and bold) for text at any pixel size, and the colour
// emoji font, whose bitmaps exist at one size only (109 pt) and are scaled when drawn.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/sdl/EmojiSegmenter.h"
#include "platform/ui/RichText.h"

struct _TTF_Font;
struct SDL_Surface;
struct SDL_Color;

namespace kestrum {

class SdlFonts {
public:
  // An emoji is drawn this many times the font size tall (and as wide as its bitmap's aspect says).
  static constexpr float kEmojiHeightFactor = 1.15f;
  static constexpr int kEmojiPointSize = 109;

  // Missing font files are logged once; text then measures with fixed advances and draws nothing.
  SdlFonts();
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  bool HasTextFont() const { return !m_textPaths[0].empty(); }
  bool HasEmojiFont() const { return m_emoji != nullptr; }

  // --- measuring, in the units of `fontSize` (reference units for layout) ---------------------
  float TextWidth(std::string_view text, FontWeight weight, float fontSize);
  float EmojiWidth(std::string_view sequence, float fontSize);
  float LineHeight(float fontSize);
  static float EmojiHeight(float fontSize) { return fontSize * kEmojiHeightFactor; }

  // Text and emoji segments of `text`, with only pictographs the emoji font has counted as emoji.
  std::vector<TextSegment> Segments(std::string_view text) const;
  EmojiGlyphCheck GlyphCheck() const;
  // The code points of `text` that would draw as the missing-glyph box: in a text segment, those the
  // regular or the bold text font lacks; in an emoji segment, those the emoji font lacks. Joiners and
  // presentation selectors draw nothing of their own and are never missing.
  std::vector<char32_t> MissingGlyphs(std::string_view text);

  // --- rendering: new surfaces the caller frees; null on failure or for empty text -------------
  // Glyphs of `color` (its alpha ignored) on transparency.
  SDL_Surface* RenderText(std::string_view text, FontWeight weight, int pixelSize, const SDL_Color& color);
  // The emoji in colour at the font's one bitmap size.
  SDL_Surface* RenderEmoji(std::string_view sequence);

private:
  _TTF_Font* TextFont(FontWeight weight, int pixelSize);

  std::string m_textPaths[2];  // regular, bold
  std::map<std::pair<int, int>, _TTF_Font*> m_textFonts;
  _TTF_Font* m_emoji = nullptr;
  std::unordered_map<std::string, float> m_widthCache;
  bool m_ttfReady = false;
};

}  // namespace kestrum
