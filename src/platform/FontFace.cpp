/*
 * FreeType behind the FontFace interface. The file's bytes are shared through weak pointers keyed
 * by resolved path, so faces of one file at several sizes use one buffer while any of them lives.
 * Open reads the bytes, makes the face, sets its pixel size and keeps ascent and line height in
 * whole pixels. Advance caches widths per code point for TextWidth. Render rasterises with the
 * same hinting and returns 0 to 255 coverage.
 */
#include "platform/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

#include "platform/Files.h"

namespace plat {

namespace {
// The file's bytes, read once while any face of it is open: a game opens the same file
// at many sizes.
std::shared_ptr<const std::string> FontBytes(const std::string& path) {
  static std::mutex lock;
  static std::unordered_map<std::string, std::weak_ptr<const std::string>> files;
  // The lock is held across the read, so two calls for the same file read it only once.
  std::lock_guard<std::mutex> hold(lock);
  const std::string key = ResolvePath(path);
  // operator[] adds an empty entry for a new path. An expired entry also fails lock() and is
  // filled again below.
  if (auto bytes = files[key].lock()) return bytes;
  auto bytes = std::make_shared<std::string>();
  if (!ReadBytes(key, bytes.get())) return nullptr;
  files[key] = bytes;
  return bytes;
}

FT_Library Library() {
  // Made once on first use. A failed start stays null and is never retried.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}
}  // namespace

struct FontFace::Impl {
  FT_Face face = nullptr;
  // FreeType reads the face from memory for its whole life.
  std::shared_ptr<const std::string> bytes;
  // The destructor body runs before the members are destroyed, so the face is freed while its
  // bytes are still held.
  ~Impl() {
    if (face) FT_Done_Face(face);
  }
};

FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, int pixelSize, bool smooth,
                                         std::string* error) {
  // error is written without a check, so callers must pass one.
  if (!Library()) {
    *error = "the font library could not start";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->bytes = FontBytes(path);
  if (!impl->bytes) {
    *error = FileExists(path) ? "cannot be read" : "not found";
    return nullptr;
  }
  if (FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(impl->bytes->data()),
                         static_cast<FT_Long>(impl->bytes->size()), 0, &impl->face) != 0) {
    // Cleared so that ~Impl does not free a face that was never made.
    impl->face = nullptr;
    *error = "not a font file";
    return nullptr;
  }
  if (pixelSize < 1) pixelSize = 1;
  if (FT_Set_Pixel_Sizes(impl->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    *error = "the font has no size " + std::to_string(pixelSize);
    return nullptr;
  }
  std::unique_ptr<FontFace> f(new FontFace);
  const FT_Size_Metrics& m = impl->face->size->metrics;
  // Metrics are 26.6 fixed point, and +63 >> 6 rounds up; for example an ascender of 1000/64 =
  // 15.6 pixels gives 16.
  f->ascent_ = static_cast<int>((m.ascender + 63) >> 6);
  // The descender is negative below the baseline, so it is negated before rounding up.
  f->height_ = f->ascent_ + static_cast<int>((-m.descender + 63) >> 6);
  f->smooth_ = smooth;
  f->impl_ = std::move(impl);
  return f;
}

int FontFace::Advance(uint32_t cp) {
  auto it = advances_.find(cp);
  if (it != advances_.end()) return it->second;
  int adv = 0;
  FT_Face face = impl_->face;
  // Loading with the same mono target as Render keeps measured widths equal to drawn ones. A glyph
  // that fails to load is cached with advance 0.
  if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT | (smooth_ ? 0 : FT_LOAD_TARGET_MONO)) == 0) {
    // +32 >> 6 rounds to the nearest pixel; for example 600/64 = 9.4 gives 9.
    adv = static_cast<int>((face->glyph->advance.x + 32) >> 6);
  }
  advances_[cp] = adv;
  return adv;
}

int FontFace::TextWidth(const std::string& utf8) {
  int w = 0;
  // The width is the plain sum of advances, with no kerning.
  for (size_t i = 0; i < utf8.size();) w += Advance(NextCodePoint(utf8, &i));
  return w;
}

bool FontFace::Render(uint32_t cp, Glyph* out) {
  FT_Face face = impl_->face;
  FT_Int32 flags = FT_LOAD_RENDER | (smooth_ ? 0 : FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME);
  if (FT_Load_Char(face, cp, flags) != 0) return false;
  FT_GlyphSlot g = face->glyph;
  const FT_Bitmap& bm = g->bitmap;
  out->width = static_cast<int>(bm.width);
  out->height = static_cast<int>(bm.rows);
  out->left = g->bitmap_left;
  out->top = g->bitmap_top;
  out->advance = static_cast<int>((g->advance.x + 32) >> 6);
  out->coverage.assign(static_cast<size_t>(out->width) * out->height, 0);
  for (int y = 0; y < out->height; ++y) {
    // Rows are pitch bytes apart, and the pitch can differ from the width.
    const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    for (int x = 0; x < out->width; ++x) {
      uint8_t v =
          bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
      out->coverage[static_cast<size_t>(y) * out->width + x] = v;
    }
  }
  return true;
}

}  // namespace plat
