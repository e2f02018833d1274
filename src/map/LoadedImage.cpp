/*
 * Caches loaded pictures in a function-local vector keyed by upper-cased path and searched in
 * order. The first request for a path loads it, and later requests in any casing reuse it; FreeAll
 * empties the cache.
 */
#include "map/LoadedImage.h"

#include "data/TextUtil.h"
#include "platform/Platform.h"

std::vector<TLoadedImage>& TLoadedImage::Cache() {
  static std::vector<TLoadedImage> cache;
  return cache;
}

plat::ImageRef TLoadedImage::LoadSpecImage(const std::string& path) {
  const std::string key = UpperCase(path);
  for (const TLoadedImage& li : Cache()) {
    if (li.url == key) return li.img;
  }
  TLoadedImage li;
  li.url = key;
  li.img = plat::Gfx().LoadImage(path, -1);
  // Whatever the load returned is cached, so a path that failed is not tried again.
  Cache().push_back(li);
  return li.img;
}

void TLoadedImage::FreeAll() { Cache().clear(); }
