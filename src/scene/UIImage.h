#pragma once
// An image widget. Without an image (none given, or the picture is missing) it has
// size 0 and draws nothing.

#include <functional>
#include <string>

#include "data/RGB.h"
#include "platform/Graphics.h"
#include "scene/UIObject.h"

class TUIImage : public TUIObject {
 public:
  int isToBeDrawAtOutside = 0;
  plat::ImageRef obj;
  int Frame = 0;
  float RectW = 0, RectH = 0;
  float RectSX = 0, RectSY = 0, RectSW = 0, RectSH = 0;
  std::function<void()> SpecialDrawFunction;

  virtual void SetSpecialDrawFunction(std::function<void()> f) {
    SpecialDrawFunction = std::move(f);
  }
  virtual void DrawTheImage();
  virtual void OnDrawOutside();
  virtual void SetImage(const plat::ImageRef& image);
  virtual void SetRect(float rw, float rh, float sx, float sy, float sw, float sh);
  virtual void SetFrame(int i) { Frame = i; }

  void OnDraw() override;
  void LoadTypeData(const TBlockFileRef& block) override;
};

// Loads a widget's picture. A missing or damaged file gives none (the widget then has
// size 0 and draws nothing); each such path is reported once per run.
plat::ImageRef LoadWidgetImage(const std::string& path, int flags);
void ForgetMissingWidgetImages();

// Loads a screen's own picture (backdrops, the iris, the loading bar): a missing file is
// reported, a damaged one gives none. `centred` puts the handle at its middle.
plat::ImageRef LoadPicture(const std::string& path, bool centred);

// Fills the whole canvas (1366 x 768 from x -171) with a backdrop picture, or without
// one with `bands` horizontal bands starting at `top`, each `step` further on. Leaves the
// solid blend and white colour set.
void DrawBackdrop(const plat::ImageRef& image, const TRGB& top, const TRGB& step, int bands);

// Creation functions: source is a path ("[EMPTY]": no image) or an image.
TUIImage* CreateUIImage(const std::string& path, int x, int y, TAppObj* parent, int flags = -1,
                        int frame = 0);
TUIImage* CreateUIImage(const plat::ImageRef& image, int x, int y, TAppObj* parent, int flags = -1,
                        int frame = 0);
