#pragma once
// An image reference: one picture, either an image file or a named entry of a texture
// atlas. The picture loads on its first draw unless asked for at once. Every reference
// to the same atlas entry is the same object, so a handle set through one holds for all.

#include <memory>
#include <string>

#include "platform/Graphics.h"

class TImgTexture;

class TImg {
 public:
  TImg() = default;
  ~TImg() = default;

  std::string url;             // plain image file path
  int flags = -1;              // load flags for the drawing layer; -1 its defaults
  TImgTexture* tex = nullptr;  // the atlas of an entry; null for a plain image file
  plat::ImageRef image;        // plain image picture once loaded
  std::string name;            // atlas entry name, upper-cased
  int HandledMiddle = 0;
  float x = 0, y = 0;  // entry's corner inside the atlas picture
  float w = 0, h = 0;
  float hx = 0, hy = 0;
  float drawScale = 1;

  // A picture that failed once is not tried again: the drawing layer already named the
  // file, and retrying on every frame would flood the log and stall the frame.
  bool loadFailed = false;

  plat::ImageRef GetImage();
  int draw(float px, float py);
  int Reload();
  int Free() { return 0; }  // pictures stay loaded once loaded
};

using TImgRef = std::shared_ptr<TImg>;

// text: "path" or "atlas path|entry name". Null for an entry the atlas does not hold.
TImgRef CreateImg(const std::string& text, int flags = -1, int deferred = 0, int lazy = 0);
void SetImgHandle(TImg* img, float x, float y);
void MidHandleImg(TImg* img);
float GetImgWidth(const TImg* img);
float GetImgHeight(const TImg* img);
