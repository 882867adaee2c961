// One entry of a picture list: what an image shows. The back end decides how to draw each kind.
#pragma once

#include <string>

#include "platform/ui/Color.h"

namespace kestrum {

struct Picture {
  enum class Kind {
    Emoji,  // `emoji`: a Unicode sequence (flags and joined sequences included), drawn in colour
    Shape,  // a filled rectangle of `fill`, corners rounded by `cornerRadius` reference units
    Png,    // `pngPath`: an image file
  };

  std::string name;
  Kind kind = Kind::Shape;
  std::string emoji;
  Color fill = Color::White();
  float cornerRadius = 0;
  std::string pngPath;

  static Picture EmojiText(std::string name, std::string sequence) {
    Picture p;
    p.name = std::move(name);
    p.kind = Kind::Emoji;
    p.emoji = std::move(sequence);
    return p;
  }
  static Picture SolidShape(std::string name, Color fill, float cornerRadius = 0) {
    Picture p;
    p.name = std::move(name);
    p.kind = Kind::Shape;
    p.fill = fill;
    p.cornerRadius = cornerRadius;
    return p;
  }
  static Picture PngFile(std::string name, std::string path) {
    Picture p;
    p.name = std::move(name);
    p.kind = Kind::Png;
    p.pngPath = std::move(path);
    return p;
  }
};

}  // namespace kestrum
