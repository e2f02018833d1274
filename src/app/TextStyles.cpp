/*
 * Builds the shared text styles as globals, each from a font file, a size, a colour, an optional
 * outline and an optional drop shadow. Fonts go through a cache keyed by file and size, so every
 * style using font2 at size 24 shares one loaded font. CreateTextStyles needs a graphics layer
 * that can load fonts. ReleaseTextStyles resets every style and empties the cache, so no font is
 * held past it.
 */
#include "app/TextStyles.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "data/DataPaths.h"
#include "platform/Files.h"
#include "platform/Platform.h"

TTextClassRef TxtWhite20, TxtWhite28, TxtYellow24S, TxtRed24S, TxtWhite20b, TxtWhite26, TxtStory32,
    TxtWhite20S, TxtWhite32S, TxtWhite32, TxtGold32;
std::array<TTextClassRef, 4> TxtButton32S;
TTextClassRef TxtCyan24OS, TxtCyan34OS, TxtCyan42OS, TxtBlack18, TxtWhite24S25, TxtYellow30S25,
    TxtTip32S, TxtWhite24;
std::array<TTextClassRef, 4> TxtButton24S;
TTextClassRef TxtWhite16S, TxtWhite24S;

namespace {
std::map<std::pair<std::string, int>, plat::FontRef>& Cache() {
  static std::map<std::pair<std::string, int>, plat::FontRef> cache;
  return cache;
}

// Each font file and size is rasterised once, however many styles use it.
plat::FontRef CachedFont(const std::string& file, int size) {
  auto& cache = Cache();
  auto key = std::make_pair(file, size);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // Whatever LoadFont returns is stored under the key, so later calls for the same file and size
  // return it without loading again.
  plat::FontRef f = plat::Gfx().LoadFont(plat::ResolvePath(BaseDir + file), size, true);
  cache[key] = f;
  return f;
}

struct Rgb {
  int r, g, b;
};

TTextClassRef Style(int size, Rgb c, bool outline, float shadow,
                    const char* file = "gfx/font2.ttf") {
  TRGB col;
  col.r = c.r;
  col.g = c.g;
  col.b = c.b;
  col.a = 1.0f;
  std::optional<TRGB> out;
  if (outline) {
    // Only the alpha is set on the outline colour; its r, g and b stay as TRGB's defaults give
    // them.
    TRGB o;
    o.a = 1.0f;
    out = o;
  }
  std::optional<TDim> sh;
  // A shadow above 0 is made by CreateDim(2, 2, shadow, 0): the S styles pass 0.5 and the S25
  // styles 0.25, while 0 leaves the text without one.
  if (shadow > 0) sh = CreateDim(2, 2, shadow, 0);
  return CreateTextClass(CachedFont(file, size), col, out, sh);
}

constexpr Rgb kWhite{255, 255, 255}, kYellow{255, 255, 0}, kRed{255, 0, 0}, kGold{255, 200, 100},
    kCyan{100, 255, 255}, kBlack{0, 0, 0}, kGrey{100, 100, 100};
}  // namespace

void CreateTextStyles() {
  TxtWhite20 = Style(20, kWhite, false, 0);
  TxtWhite28 = Style(28, kWhite, false, 0);
  TxtYellow24S = Style(24, kYellow, false, 0.5f);
  TxtRed24S = Style(24, kRed, false, 0.5f);
  TxtWhite20b = Style(20, kWhite, false, 0);
  TxtWhite26 = Style(26, kWhite, false, 0);
  TxtStory32 = Style(32, kWhite, false, 0, "gfx/font.ttf");
  TxtWhite20S = Style(20, kWhite, false, 0.5f);
  TxtWhite32S = Style(32, kWhite, false, 0.5f);
  TxtWhite32 = Style(32, kWhite, false, 0);
  TxtGold32 = Style(32, kGold, false, 0);
  TxtButton32S = {Style(32, kYellow, false, 0.5f), Style(32, kWhite, false, 0.5f),
                  Style(32, kRed, false, 0.5f), Style(32, kGrey, false, 0.5f)};
  TxtCyan24OS = Style(24, kCyan, true, 0.5f);
  TxtCyan34OS = Style(34, kCyan, true, 0.5f);
  TxtCyan42OS = Style(42, kCyan, true, 0.5f);
  TxtBlack18 = Style(18, kBlack, false, 0);
  TxtWhite24S25 = Style(24, kWhite, false, 0.25f);
  TxtYellow30S25 = Style(30, kYellow, false, 0.25f);
  TxtTip32S = Style(32, kWhite, false, 0.5f);
  TxtWhite24 = Style(24, kWhite, false, 0);
  TxtButton24S = {Style(24, kYellow, false, 0.5f), Style(24, kWhite, false, 0.5f),
                  Style(24, kRed, false, 0.5f), Style(24, kGrey, false, 0.5f)};
  TxtWhite16S = Style(16, kWhite, false, 0.5f);
  TxtWhite24S = Style(24, kWhite, false, 0.5f);
}

void ReleaseTextStyles() {
  // Every single style is listed here; a style added to CreateTextStyles but not here keeps its
  // reference after the release.
  for (TTextClassRef* r :
       {&TxtWhite20,  &TxtWhite28,  &TxtYellow24S, &TxtRed24S,     &TxtWhite20b,    &TxtWhite26,
        &TxtStory32,  &TxtWhite20S, &TxtWhite32S,  &TxtWhite32,    &TxtGold32,      &TxtCyan24OS,
        &TxtCyan34OS, &TxtCyan42OS, &TxtBlack18,   &TxtWhite24S25, &TxtYellow30S25, &TxtTip32S,
        &TxtWhite24,  &TxtWhite16S, &TxtWhite24S}) {
    r->reset();
  }
  for (auto& r : TxtButton32S) r.reset();
  for (auto& r : TxtButton24S) r.reset();
  Cache().clear();
}
