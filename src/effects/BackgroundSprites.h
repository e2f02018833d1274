#pragma once
// What the birds and the clouds of a background share: a list of pictures ("Images"
// block, "url" entries), loaded mipmapped, masked and centred, of which each bird or
// cloud shows one.

#include <vector>

#include "effects/BackgroundObject.h"

class TBackgroundSprites : public TBackgroundObject {
 public:
  std::vector<std::string> Files;      // "Images" entries, folder included
  std::vector<plat::ImageRef> Images;  // those that loaded

  int LoadData(const TBlockFileRef& block, const std::string& path) override;
  int Load() override;
  int Free() override;
  std::vector<std::string> ImageFiles() const override { return Files; }

 protected:
  int PictureCount() const { return static_cast<int>(Images.size()); }
  // Picture n, or null past the list.
  const plat::Image* Picture(int n) const;
};
