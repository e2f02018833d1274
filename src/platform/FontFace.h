#pragma once
// A TrueType face opened at one pixel size, with the glyph metrics both drawing
// backends measure text by and the coverage bitmaps the OpenGL one puts into its
// glyph atlases.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Utf8.h"

namespace plat {

class FontFace {
 public:
  struct Glyph {
    int width = 0, height = 0;      // bitmap size
    int left = 0, top = 0;          // bitmap offset from the pen (top is up from the baseline)
    int advance = 0;                // pen movement in whole pixels
    std::vector<uint8_t> coverage;  // width * height, 0..255
  };

  ~FontFace();
  // Null with a reason when the file is missing or not a font.
  static std::unique_ptr<FontFace> Open(const std::string& path, int pixelSize, bool smooth,
                                        std::string* error);

  int Ascent() const { return ascent_; }
  // Line height: ascent plus descent.
  int Height() const { return height_; }
  int Advance(uint32_t cp);
  int TextWidth(const std::string& utf8);
  // Rasterises one glyph (a missing glyph gives the face's own notdef box).
  bool Render(uint32_t cp, Glyph* out);

 private:
  FontFace() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int ascent_ = 0, height_ = 0;
  bool smooth_ = true;
  std::unordered_map<uint32_t, int> advances_;
};

}  // namespace plat
