/*
 * Turns PNG or JPEG bytes into row-major RGBA, can key out black, substitutes a checker
 * placeholder for a picture that fails, and encodes RGBA back to PNG. DecodeImage picks the
 * decoder by the leading signature bytes, and both decoders refuse pictures wider or taller than
 * 16384. LoadPixels is the usual entry point. It reads the file, decodes it and masks on request.
 * On failure it prints one line per path for the whole process, using a shared set under a mutex,
 * and then returns the placeholder. WritePng encodes the picture first and then passes the bytes
 * to the atomic file writer.
 */
#include "platform/ImageDecode.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "platform/Files.h"

namespace plat {

namespace {

bool DecodePng(const std::string& bytes, Pixels* out, std::string* error) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
    *error = img.message;
    return false;
  }
  // The alpha flag is read before the format is overwritten, so hasAlpha tells whether the file
  // itself had alpha; ApplyMask only keys pictures where it is false.
  bool alpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  img.format = PNG_FORMAT_RGBA;
  if (img.width == 0 || img.height == 0 || img.width > 16384 || img.height > 16384) {
    png_image_free(&img);
    *error = "unreasonable picture size";
    return false;
  }
  std::vector<uint8_t> buf(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr)) {
    *error = img.message;
    png_image_free(&img);
    return false;
  }
  out->width = static_cast<int>(img.width);
  out->height = static_cast<int>(img.height);
  out->hasAlpha = alpha;
  out->rgba = std::move(buf);
  png_image_free(&img);
  return true;
}

// cinfo->err points at mgr, the first member, so the callbacks can cast it back to reach the jump
// target, the message text and the damaged flag.
struct JpegErr {
  jpeg_error_mgr mgr;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool damaged = false;
};

// Replaces libjpeg's fatal-error exit: it formats the message and jumps into DecodeJpeg's setjmp
// branch, which destroys the decoder and fails.
void JpegErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegErr*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings are how libjpeg reports data that ends early or is corrupt; such a picture
// is partly grey, which we treat as damaged rather than draw.
void JpegEmit(j_common_ptr cinfo, int level) {
  // A level below zero is a warning; only the first warning's text is kept as the reason, and
  // later ones just keep the flag set.
  if (level < 0) {
    auto* err = reinterpret_cast<JpegErr*>(cinfo->err);
    if (!err->damaged) (*cinfo->err->format_message)(cinfo, err->message);
    err->damaged = true;
  }
}

bool DecodeJpeg(const std::string& bytes, Pixels* out, std::string* error) {
  jpeg_decompress_struct cinfo;
  JpegErr err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  err.mgr.emit_message = JpegEmit;
  err.message[0] = 0;
  std::vector<uint8_t>* rows = &out->rgba;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    *error = err.message;
    rows->clear();
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_EXT_RGBA;
  if (cinfo.image_width > 16384 || cinfo.image_height > 16384) {
    jpeg_destroy_decompress(&cinfo);
    *error = "unreasonable picture size";
    return false;
  }
  jpeg_start_decompress(&cinfo);
  const int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
  rows->assign(static_cast<size_t>(w) * h * 4, 0);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = rows->data() + static_cast<size_t>(cinfo.output_scanline) * w * 4;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  // A warning seen anywhere turns an otherwise complete decode into a failure, and the pixels are
  // discarded.
  if (err.damaged) {
    *error = err.message;
    rows->clear();
    return false;
  }
  out->width = w;
  out->height = h;
  out->hasAlpha = false;
  return true;
}

std::mutex& ReportedLock() {
  static std::mutex m;
  return m;
}
std::set<std::string>& Reported() {
  static std::set<std::string> s;
  return s;
}

}  // namespace

bool DecodeImage(const std::string& bytes, Pixels* out, std::string* error) {
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) {
    return DecodePng(bytes, out, error);
  }
  if (bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xFF &&
      static_cast<uint8_t>(bytes[1]) == 0xD8 && static_cast<uint8_t>(bytes[2]) == 0xFF) {
    return DecodeJpeg(bytes, out, error);
  }
  *error = bytes.empty() ? "the file is empty" : "not a PNG or JPEG picture";
  return false;
}

// Only pixels whose red, green and blue are all exactly 0 get alpha 0; a trailing partial pixel is
// left alone.
void ApplyMask(Pixels& px) {
  if (px.hasAlpha) return;
  for (size_t i = 0; i + 3 < px.rgba.size(); i += 4) {
    if (px.rgba[i] == 0 && px.rgba[i + 1] == 0 && px.rgba[i + 2] == 0) px.rgba[i + 3] = 0;
  }
}

Pixels MakePlaceholder(int width, int height) {
  Pixels px;
  px.width = width > 0 ? width : 64;
  px.height = height > 0 ? height : 64;
  px.hasAlpha = true;
  px.rgba.resize(static_cast<size_t>(px.width) * px.height * 4);
  for (int y = 0; y < px.height; ++y) {
    for (int x = 0; x < px.width; ++x) {
      uint8_t* p = &px.rgba[(static_cast<size_t>(y) * px.width + x) * 4];
      // Cells are 8 pixels square and alternate: (0,0) is magenta, (8,0) black, (8,8) magenta
      // again.
      bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
      p[0] = magenta ? 255 : 0;
      p[1] = 0;
      p[2] = magenta ? 255 : 0;
      p[3] = 255;
    }
  }
  return px;
}

bool LoadPixels(const std::string& path, bool masked, Pixels* out, int fallbackW, int fallbackH) {
  std::string bytes, why;
  bool ok = false;
  if (!ReadBytes(path, &bytes)) {
    why = FileExists(path) ? "cannot be read" : "not found";
  } else {
    ok = DecodeImage(bytes, out, &why);
    if (!ok) why = "damaged (" + why + ")";
  }
  if (ok) {
    if (masked) ApplyMask(*out);
    return true;
  }
  {
    std::lock_guard<std::mutex> lock(ReportedLock());
    // insert reports true only the first time a path is seen, so repeated failures of one file
    // print once even across threads.
    if (Reported().insert(path).second) {
      std::fprintf(stderr, "Image %s: %s\n", path.c_str(), why.c_str());
    }
  }
  *out = MakePlaceholder(fallbackW, fallbackH);
  return false;
}

bool EncodePng(int width, int height, const uint8_t* rgba, std::string* png) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(width);
  img.height = static_cast<png_uint_32>(height);
  img.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // The first call, with no buffer, only measures the size; the second fills a buffer of that
  // size, and size is then trimmed to the bytes written.
  if (!png_image_write_to_memory(&img, nullptr, &size, 0, rgba, 0, nullptr)) return false;
  png->assign(size, '\0');
  if (!png_image_write_to_memory(&img, png->data(), &size, 0, rgba, 0, nullptr)) return false;
  png->resize(size);
  return true;
}

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba,
              std::string* error) {
  std::string png;
  if (!EncodePng(width, height, rgba, &png)) {
    if (error) *error = path + ": the picture could not be encoded";
    return false;
  }
  return WriteFileAtomic(path, png, error);
}

}  // namespace plat
