/*
 * Loads the "Images" pictures that birds and clouds show. LoadData collects the file names with
 * the folder prefixed, and Load loads each one mipmapped, masked and centred. Pictures that fail
 * are dropped, so Images can be shorter than Files.
 */
#include "effects/BackgroundSprites.h"

#include "platform/Platform.h"

int TBackgroundSprites::LoadData(const TBlockFileRef& block, const std::string& path) {
  Files.clear();
  for (const TBlockFileRef& e : BackgroundImageEntries(block))
    Files.push_back(path + "/" + e->GetString(0));
  return 0;
}

int TBackgroundSprites::Load() {
  Images.clear();
  for (const std::string& f : Files) {
    plat::ImageRef img = LoadPicture(f, kBackgroundSpriteFlags);
    // After a failure the following pictures move down one place, so picture n need not be file n.
    if (!img) continue;
    plat::Gfx().MidHandleImage(*img);
    Images.push_back(img);
  }
  return 0;
}

int TBackgroundSprites::Free() {
  Images.clear();
  return 0;
}

const plat::Image* TBackgroundSprites::Picture(int n) const {
  // A negative n, or one past the end, gives null.
  return n >= 0 && n < PictureCount() ? Images[static_cast<size_t>(n)].get() : nullptr;
}
