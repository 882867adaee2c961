// Every character the game's own code writes (arrows, ticks, bullets, symbols and the emoji of its
// pictures and scene templates) has a glyph in the bundled fonts, so none shows as the missing-glyph
// box. The texts are the string literals of the game's sources, read from the source tree, and the
// plain sources of the game data.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/SdlFonts.h"
#include "platform/text/Utf8.h"
#include "tests/sdl/SdlTestKit.h"

namespace kestrum::sdltest {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Two bytes carry 5 and 6 bits: U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, that is C3 A9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The string literals of a C++ source with their escapes resolved; neighbouring literals are joined,
// as the compiler joins them. Comments and character literals are skipped.
std::vector<std::string> StringLiterals(const std::string& source) {
  std::vector<std::string> literals;
  const size_t n = source.size();
  auto isWordChar = [&](size_t at) { return std::isalnum(static_cast<unsigned char>(source[at])) || source[at] == '_'; };
  // True while only blanks and comments have passed since the last literal; the next one is then
  // appended to it.
  bool joining = false;
  size_t i = 0;
  while (i < n) {
    if (source.compare(i, 2, "//") == 0) {
      // Stops at the line break, not after it; the break then counts as a blank, so joining
      // survives a comment.
      i = source.find('\n', i);
      if (i == std::string::npos) break;
      continue;
    }
    if (source.compare(i, 2, "/*") == 0) {
      i = source.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
      continue;
    }
    const char c = source[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    // Must come before the character literal case: the quote in 1'000 would otherwise swallow
    // everything up to the next single quote.
    if (c == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(source[i - 1]))) {
      ++i;  // a digit separator
      joining = false;
      continue;
    }
    if (c == '\'') {
      // Skipped whole, so that the double quote in '"' opens no string; a backslash takes the next
      // character with it, as in '\''.
      for (++i; i < n && source[i] != '\''; ++i)
        if (source[i] == '\\') ++i;
      ++i;
      joining = false;
      continue;
    }
    std::string text;
    if (c == 'R' && source.compare(i, 2, "R\"") == 0 && (i == 0 || !isWordChar(i - 1))) {
      const size_t open = source.find('(', i);
      // The end mark repeats the delimiter between the quote and the bracket. For R"(a"b)" it is
      // )" and the inner quote stays part of the text.
      const std::string end = ")" + source.substr(i + 2, open - i - 2) + "\"";
      const size_t close = source.find(end, open);
      if (open == std::string::npos || close == std::string::npos) break;
      text = source.substr(open + 1, close - open - 1);
      i = close + end.size();
    } else if (c == '"') {
      for (++i; i < n && source[i] != '"'; ++i) {
        if (source[i] != '\\') {
          text += source[i];
          continue;
        }
        const char e = source[++i];
        if (e == 'x' || e == 'u' || e == 'U') {
          size_t digits = 0;
          char32_t value = 0;
          const size_t most = e == 'x' ? std::string::npos : (e == 'u' ? 4 : 8);
          while (i + 1 < n && digits < most && std::isxdigit(static_cast<unsigned char>(source[i + 1]))) {
            value = value * 16 + static_cast<char32_t>(std::stoi(std::string(1, source[++i]), nullptr, 16));
            ++digits;
          }
          if (e == 'x')
            text += static_cast<char>(value & 0xFF);
          else
            AppendUtf8(text, value);
        } else if (e >= '0' && e <= '7') {
          int value = e - '0';
          // An octal escape has at most three digits, the first already read: \101 goes 1, 8, 65.
          for (int k = 0; k < 2 && i + 1 < n && source[i + 1] >= '0' && source[i + 1] <= '7'; ++k)
            value = value * 8 + (source[++i] - '0');
          text += static_cast<char>(value);
        } else {
          // Pairs of a letter and the character it stands for, letters at even indexes: t at 2
          // gives the tab at 3. Escapes not listed, such as \" and \\, give the character itself.
          const std::string simple = "n\nt\tr\ra\ab\bf\fv\v";
          const size_t at = simple.find(e);
          text += at != std::string::npos && at % 2 == 0 ? simple[at + 1] : e;
        }
      }
      ++i;
    } else {
      // Other code ends a run of neighbours. A prefix such as u8 passes here letter by letter, and
      // its quote then opens the literal.
      ++i;
      joining = false;
      continue;
    }
    if (joining)
      literals.back() += text;
    else
      literals.push_back(text);
    joining = true;
  }
  return literals;
}

TEST(StringLiteralsTest, ResolvesEscapesAndJoinsNeighbours) {
  // Quotes in both kinds of comment and in a character literal, and a digit separator, stand
  // between the literals to mislead the scan.
  const std::string source =
      "// \"not this\"\nauto a = \"\\xE2\\x96\\xBE\" \"x\"; /* \"nor this\" */ char q = '\"'; int n = 1'000;\n"
      "auto b = u8\"caf\\u00e9\\n\"; auto c = R\"(a\"b)\";";
  EXPECT_EQ(StringLiterals(source), (std::vector<std::string>{"\xE2\x96\xBE" "x", "caf\xC3\xA9\n", "a\"b"}));
}

std::string FileText(const std::filesystem::path& path) {
  // A file that cannot be opened reads as empty text and so yields no literals.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Hex(const std::vector<char32_t>& codePoints) {
  std::ostringstream out;
  for (char32_t c : codePoints) out << " U+" << std::hex << std::uppercase << static_cast<uint32_t>(c);
  return out.str();
}

TEST(GlyphCoverageTest, EveryCharacterTheGameWritesHasAGlyph) {
  UseDummyDrivers();
  SdlFonts fonts;
  ASSERT_TRUE(fonts.HasTextFont() && fonts.HasEmojiFont());
  const std::filesystem::path root = std::filesystem::path(KESTRUM_TEST_SOURCE_DIR).parent_path();
  int checked = 0;
  for (const char* folder : {"app", "data", "engine", "model", "platform", "save", "scenarios", "shell"}) {
    // Throws if the folder does not exist, so a renamed one fails the test.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::filesystem::path& path = entry.path();
      if (path.extension() != ".cpp" && path.extension() != ".h") continue;
      for (const std::string& literal : StringLiterals(FileText(path))) {
        // Only texts beyond ASCII, which the text font covers whole; byte strings are no text.
        bool plain = true;
        for (char c : literal) plain = plain && static_cast<unsigned char>(c) < 0x80;
        if (plain || !IsValidUtf8(literal)) continue;
        // Counted after the filter, so the minimum below is about literals that reached the fonts.
        ++checked;
        const std::vector<char32_t> missing = fonts.MissingGlyphs(literal);
        EXPECT_TRUE(missing.empty()) << std::filesystem::relative(path, root).string() << ": \"" << literal
                                     << "\" lacks" << Hex(missing);
      }
    }
  }
  EXPECT_GT(checked, 300);  // the emoji tables, the scene's pictures and symbols

  // And the names and texts of the game data, line by line.
  int lines = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root / "assets" / "data")) {
    if (entry.path().extension() != ".csv") continue;
    std::istringstream text(FileText(entry.path()));
    // Here plain ASCII lines are checked and counted too.
    for (std::string line; std::getline(text, line); ++lines) {
      const std::vector<char32_t> missing = fonts.MissingGlyphs(line);
      EXPECT_TRUE(missing.empty()) << entry.path().filename().string() << ": \"" << line << "\" lacks" << Hex(missing);
    }
  }
  EXPECT_GT(lines, 1000);
}

}  // namespace
}  // namespace kestrum::sdltest
