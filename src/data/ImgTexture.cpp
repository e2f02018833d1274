/*
 * Reads texture atlases. FindOrLoadTexture keeps one TImgTexture per upper-cased path, in a
 * program-wide list that owns them. loadTex reads the list file beside the picture into entry TImg
 * objects, each pointing back to its atlas. The atlas picture loads at once, or through GetPicture
 * on first use when deferred or lazy is set. getImg hands out the same entry object on every
 * lookup.
 */
#include "data/ImgTexture.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "data/TextUtil.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace {

std::string Upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

std::string ListPathFor(const std::string& texPath) {
  const size_t dot = texPath.rfind('.');
  // Only a dot after the last slash counts as an extension: "x/t.png" gives "x/t.txt", but "a.b/c"
  // gives "a.b/c.txt".
  if (dot != std::string::npos && texPath.find('/', dot) == std::string::npos) {
    return texPath.substr(0, dot) + ".txt";
  }
  return texPath + ".txt";
}

// A list number; a wild one is held inside +-1e6 rather than overflowing.
float ListNumber(const std::string& s) {
  // Text that does not start with a number reads as 0.
  const long v = std::strtol(s.c_str(), nullptr, 10);
  return static_cast<float>(std::clamp(v, -1000000L, 1000000L));
}

std::vector<std::unique_ptr<TImgTexture>>& Cache() {
  static std::vector<std::unique_ptr<TImgTexture>> cache;
  return cache;
}

}  // namespace

int TImgTexture::loadTex(const std::string& texPath, int texFlags, int deferred, int lazy) {
  path = texPath;
  flags = texFlags;
  url = Upper(texPath);
  if (!plat::FileExists(plat::ResolvePath(texPath))) {
    // The atlas still joins the list, so this message comes once per path.
    plat::Win().MessageBox("Avalorn", "TEXTURE FILE NOT FOUND: " + texPath);
    loadFailed = true;
    return 0;
  }
  if (deferred || lazy) {
    if (lazy && !deferred) myUrl = texPath;
  } else {
    GetPicture();
  }
  std::string bytes;
  // When the list file is missing, the atlas has no entries, so every getImg on it gives null.
  if (!plat::ReadBytes(plat::ResolvePath(ListPathFor(texPath)), &bytes)) return 0;
  std::vector<std::string> lines = SplitTerminated(bytes, '\n');
  for (std::string& line : lines) line = Trim(line);
  // The first line holds a count that the records themselves make redundant.
  for (size_t i = 1; i + 4 < lines.size(); i += 5) {
    // Each record is five trimmed lines, in the order name, x, y, w, h; a final record with fewer
    // lines is dropped.
    auto e = std::make_shared<TImg>();
    e->name = Upper(lines[i]);
    e->x = ListNumber(lines[i + 1]);
    e->y = ListNumber(lines[i + 2]);
    e->w = ListNumber(lines[i + 3]);
    e->h = ListNumber(lines[i + 4]);
    e->tex = this;
    e->flags = texFlags;
    imgs.push_back(std::move(e));
  }
  return 0;
}

plat::ImageRef TImgTexture::GetPicture() {
  if (img || loadFailed) return img;
  plat::ImageRef pic = plat::Gfx().LoadImage(plat::ResolvePath(path), flags);
  if (!pic || pic->placeholder) {
    loadFailed = true;
    return nullptr;
  }
  img = pic;
  return img;
}

TImgRef TImgTexture::getImg(const std::string& entryName) const {
  const std::string want = Upper(Trim(entryName));
  for (const TImgRef& e : imgs) {
    if (e->name == want) return e;
  }
  return nullptr;
}

TImgTexture* FindOrLoadTexture(const std::string& texPath, int flags, int deferred, int lazy) {
  const std::string key = Upper(texPath);
  for (auto& t : Cache()) {
    if (t->url == key) return t.get();
  }
  auto t = std::make_unique<TImgTexture>();
  TImgTexture* raw = t.get();
  // The atlas joins the list before it loads, so one whose picture is missing is found again and
  // not read a second time. The raw pointer stays valid as the list grows, because the list holds
  // unique pointers.
  Cache().push_back(std::move(t));
  raw->loadTex(texPath, flags, deferred, lazy);
  return raw;
}

void ClearTextureCache() { Cache().clear(); }
