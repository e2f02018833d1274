#pragma once
// Pictures on the CPU side: PNG and JPEG decoding into RGBA, the load options that
// change pixels (masking), the placeholder for a bad file, and PNG writing. Both
// drawing backends load through here, so headless runs know the real sizes.

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct Pixels {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;      // the file carried alpha (or a transparency key)
  std::vector<uint8_t> rgba;  // row-major, 4 bytes a pixel
};

// Decodes PNG or JPEG bytes (told apart by their signature). False with a reason.
bool DecodeImage(const std::string& bytes, Pixels* out, std::string* error);

// Pure black becomes transparent, for pictures without alpha of their own.
void ApplyMask(Pixels& px);

// A magenta and black checker that cannot be mistaken for art.
Pixels MakePlaceholder(int width, int height);

// Reads path (resolved case-insensitively), decodes it and applies the masked flag.
// On a missing or damaged file: one message on standard error naming the file (once
// per path for the life of the process), a placeholder of fallbackW x fallbackH, and
// false.
bool LoadPixels(const std::string& path, bool masked, Pixels* out, int fallbackW = 64,
                int fallbackH = 64);

// Encodes RGBA as PNG bytes.
bool EncodePng(int width, int height, const uint8_t* rgba, std::string* png);
// Writes a PNG atomically; false with a reason.
bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba,
              std::string* error);

}  // namespace plat
