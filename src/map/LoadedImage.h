#pragma once
// Pictures of map parts, shared by path: parts that name the same file (the ships of a
// fleet, the torches of a wall) draw one picture.

#include <string>
#include <vector>

#include "platform/Graphics.h"

class TLoadedImage {
 public:
  std::string url;  // the path, upper-cased
  plat::ImageRef img;

  // The picture of that path (compared without regard to case), loaded on the first
  // call with the drawing layer's default options. A missing file gives the drawing
  // layer's placeholder, reported once by it.
  static plat::ImageRef LoadSpecImage(const std::string& path);
  // Forgets every cached picture (a catalogue reload, tests).
  static void FreeAll();
  static std::vector<TLoadedImage>& Cache();
};
