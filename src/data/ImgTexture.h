#pragma once
// A texture atlas: one picture holding many named sub-pictures, listed in a text file
// beside it (same name, ".txt"). One atlas per path for the whole program.

#include <memory>
#include <string>
#include <vector>

#include "data/Img.h"
#include "platform/Graphics.h"

class TImgTexture {
 public:
  TImgTexture() = default;
  ~TImgTexture() = default;

  std::vector<TImgRef> imgs;  // entries in file order
  plat::ImageRef img;         // the whole atlas picture
  std::string url;            // atlas path, upper-cased
  std::string myUrl;          // path kept for a picture loaded on first use
  std::string path;           // path as given, for loading and messages
  int flags = -1;
  bool loadFailed = false;

  int loadTex(const std::string& texPath, int texFlags, int deferred, int lazy);
  TImgRef getImg(const std::string& entryName) const;
  // The atlas picture, loading it on the first draw of any entry when it was deferred.
  plat::ImageRef GetPicture();
};

// The shared atlas list. Finds an atlas by path (letter case ignored) or reads it.
TImgTexture* FindOrLoadTexture(const std::string& texPath, int flags, int deferred, int lazy);
// Forgets every atlas (tests).
void ClearTextureCache();
