// Font files are looked up where the Debian font packages install them.
#include "platform/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <string>
#include <sys/stat.h>

#include "platform/services/PlatformLog.h"
#include "platform/ui/Utf8.h"

namespace kestrum {
namespace {

// Opens the text and emoji fonts, measures text for layout and renders it to surfaces. The
// constructor picks the first file found for each font; TextFont then opens text fonts one pixel
// size at a time and keeps them in a map that measuring, rendering and glyph checks share.
// Measuring works at whole pixel sizes, caches the result and scales it to the size asked for.
// Without a font, measuring falls back to estimates and rendering returns null, so layout still
// gets usable numbers.
constexpr const char* kRegularCandidates[] = {
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/noto/NotoSans-Regular.ttf",
};
constexpr const char* kBoldCandidates[] = {
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/noto/NotoSans-Bold.ttf",
};
constexpr const char* kEmojiCandidates[] = {
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/noto/NotoColorEmoji.ttf",
};
// Fonts kept open at once; sizes change while panels scale, so old ones are let go.
constexpr size_t kMaxOpenFonts = 48;
// Text widths and emoji proportions share this limit; on reaching it the whole cache is emptied.
constexpr size_t kMaxCachedWidths = 40000;

template <size_t N>
std::string FirstExisting(const char* const (&candidates)[N]) {
  for (const char* path : candidates) {
    struct stat info {};
    if (::stat(path, &info) == 0 && S_ISREG(info.st_mode)) return path;
  }
  return "";
}

// Never below 1, so callers can divide by it: 17.4 gives 17 and 0.3 gives 1.
int PixelSizeFor(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

}  // namespace

SdlFonts::SdlFonts() {
  if (TTF_Init() != 0) {
    PlatformLog::Error(std::string("text rendering is unavailable: ") + TTF_GetError());
    // The paths stay empty and the emoji font null, which sends later calls to their fallbacks,
    // and the destructor skips TTF_Quit.
    return;
  }
  m_ttfReady = true;
  m_textPaths[0] = FirstExisting(kRegularCandidates);
  m_textPaths[1] = FirstExisting(kBoldCandidates);
  if (m_textPaths[1].empty()) m_textPaths[1] = m_textPaths[0];
  if (m_textPaths[0].empty()) PlatformLog::Error("no text font found (install fonts-noto-core)");

  const std::string emojiPath = FirstExisting(kEmojiCandidates);
  if (!emojiPath.empty()) m_emoji = TTF_OpenFont(emojiPath.c_str(), kEmojiPointSize);
  if (!m_emoji) PlatformLog::Error("no colour emoji font found (install fonts-noto-color-emoji)");
}

SdlFonts::~SdlFonts() {
  // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
  for (auto& [key, font] : m_textFonts) TTF_CloseFont(font);
  if (m_emoji) TTF_CloseFont(m_emoji);
  if (m_ttfReady) TTF_Quit();
}

TTF_Font* SdlFonts::TextFont(FontWeight weight, int pixelSize) {
  const int w = weight == FontWeight::Bold ? 1 : 0;
  if (m_textPaths[w].empty()) return nullptr;
  const auto key = std::make_pair(w, pixelSize);
  if (auto it = m_textFonts.find(key); it != m_textFonts.end()) return it->second;
  // All open fonts are closed together, whatever their weight, so a pointer returned earlier is
  // invalid after this.
  if (m_textFonts.size() >= kMaxOpenFonts) {
    for (auto& [k, font] : m_textFonts) TTF_CloseFont(font);
    m_textFonts.clear();
  }
  TTF_Font* font = TTF_OpenFont(m_textPaths[w].c_str(), pixelSize);
  if (!font) {
    PlatformLog::Error("cannot open " + m_textPaths[w] + ": " + TTF_GetError());
    // Forgetting the path makes later calls for this weight return null at once, at any size,
    // instead of trying and logging again.
    m_textPaths[w].clear();
    return nullptr;
  }
  m_textFonts[key] = font;
  return font;
}

float SdlFonts::TextWidth(std::string_view text, FontWeight weight, float fontSize) {
  if (text.empty()) return 0;
  const int size = PixelSizeFor(fontSize);
  // Brings the whole-pixel width back to the exact size: at 17.4 the text is measured at 17, and
  // 100 pixels become about 102.4.
  const float ratio = fontSize / static_cast<float>(size);
  std::string key;
  key.reserve(text.size() + 8);
  // A key looks like "b17:Hello". The colon keeps size and text apart, so "7" at size 1 is not
  // taken for text at size 17, and the first letter keeps text clear of the emoji keys, which
  // start with "e:".
  key.push_back(weight == FontWeight::Bold ? 'b' : 'r');
  key.append(std::to_string(size));
  key.push_back(':');
  key.append(text);
  if (auto it = m_widthCache.find(key); it != m_widthCache.end()) return it->second * ratio;

  float width = 0;
  TTF_Font* font = TextFont(weight, size);
  int w = 0;
  int h = 0;
  if (font && TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) == 0) {
    width = static_cast<float>(w);
  } else {
    // Half the pixel size for each code point: ten of them at size 20 measure 100.
    width = static_cast<float>(utf8::CodePointCount(text)) * static_cast<float>(size) * 0.5f;
  }
  if (m_widthCache.size() >= kMaxCachedWidths) m_widthCache.clear();
  m_widthCache.emplace(std::move(key), width);
  return width * ratio;
}

float SdlFonts::EmojiWidth(std::string_view sequence, float fontSize) {
  const float height = EmojiHeight(fontSize);
  if (!m_emoji) return height;
  std::string key = "e:";
  key.append(sequence);
  // Holds the bitmap's width divided by its height, which suits all font sizes, so the key carries
  // no size. A ratio of 1.2 at font size 40 gives a height of 46 and a width of 55.2.
  float width109 = 0;
  if (auto it = m_widthCache.find(key); it != m_widthCache.end()) {
    width109 = it->second;
  } else {
    int w = 0;
    int h = 0;
    // A failed measurement counts as a square, which also avoids dividing by zero.
    if (TTF_SizeUTF8(m_emoji, std::string(sequence).c_str(), &w, &h) != 0 || h <= 0) w = h = 1;
    width109 = static_cast<float>(w) / static_cast<float>(h);
    if (m_widthCache.size() >= kMaxCachedWidths) m_widthCache.clear();
    m_widthCache.emplace(std::move(key), width109);
  }
  return width109 * height;
}

float SdlFonts::LineHeight(float fontSize) {
  const int size = PixelSizeFor(fontSize);
  TTF_Font* font = TextFont(FontWeight::Regular, size);
  const float skip = font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(size) * 1.2f;
  return skip * fontSize / static_cast<float>(size);
}

EmojiGlyphCheck SdlFonts::GlyphCheck() const {
  TTF_Font* emoji = m_emoji;
  if (!emoji) return [](char32_t) { return false; };
  // The check holds the bare font pointer, so it must not be used after this object is destroyed.
  return [emoji](char32_t c) { return TTF_GlyphIsProvided32(emoji, static_cast<Uint32>(c)) != 0; };
}

std::vector<TextSegment> SdlFonts::Segments(std::string_view text) const {
  return EmojiSegmenter::Split(text, GlyphCheck());
}

std::vector<char32_t> SdlFonts::MissingGlyphs(std::string_view text) {
  constexpr int kAnySize = 40;
  TTF_Font* regular = TextFont(FontWeight::Regular, kAnySize);
  TTF_Font* bold = TextFont(FontWeight::Bold, kAnySize);
  auto drawnBy = [](TTF_Font* font, char32_t c) { return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0; };
  std::vector<char32_t> missing;
  for (const TextSegment& segment : Segments(text)) {
    for (const char32_t c : EmojiSegmenter::CodePoints(segment.text)) {
      if (c < 0x20 || c == 0x200D || c == 0xFE0E || c == 0xFE0F) continue;
      const bool drawn = segment.emoji ? drawnBy(m_emoji, c) : drawnBy(regular, c) && drawnBy(bold, c);
      if (!drawn) missing.push_back(c);
    }
  }
  return missing;
}

SDL_Surface* SdlFonts::RenderText(std::string_view text, FontWeight weight, int pixelSize, const SDL_Color& color) {
  if (text.empty() || pixelSize < 1) return nullptr;
  TTF_Font* font = TextFont(weight, pixelSize);
  if (!font) return nullptr;
  // The copy supplies the terminating zero that a string_view does not promise.
  return TTF_RenderUTF8_Blended(font, std::string(text).c_str(), SDL_Color{color.r, color.g, color.b, 255});
}

SDL_Surface* SdlFonts::RenderEmoji(std::string_view sequence) {
  if (!m_emoji || sequence.empty()) return nullptr;
  return TTF_RenderUTF8_Blended(m_emoji, std::string(sequence).c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace kestrum
