#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Checked(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(std::string("bad picture: ") + SDL_GetError());
  return {surface, SDL_FreeSurface};
}

template <class Function>
Function* Find(void* library, const char* name) {
  void* found = dlsym(library, name);
  if (!found) throw std::runtime_error(std::string("SDL_image lacks ") + name);
  return reinterpret_cast<Function*>(found);
}

#define IMAGE_FUNCTION(name) decltype(::name)* name = Find<decltype(::name)>(library, #name)

/// SDL_image, for the pictures that are no PNG and for saving them. It loads when first needed, with the codecs that
/// it links, which would otherwise cost every start.
struct ImageLibrary {
  static const ImageLibrary& Get() {
    static const ImageLibrary image;  // Kept until the process ends.
    return image;
  }

  static void* Open() {
    void* library = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(std::string("cannot load SDL_image: ") + dlerror());
    return library;
  }

  // The codecs load on first use, which is not safe from two threads at once.
  ImageLibrary() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); }

  void* library = Open();
  IMAGE_FUNCTION(IMG_Init);
  IMAGE_FUNCTION(IMG_Load_RW);
  IMAGE_FUNCTION(IMG_SavePNG);
};

#undef IMAGE_FUNCTION

Surface Load(std::string_view bytes) {
  const ImageLibrary& image = ImageLibrary::Get();
  return Checked(image.IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

Surface InRgba(Surface surface) {
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  return Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

/// Such pictures, most backdrops and covers, are opaque: their pixels get an alpha without a converted copy.
bool IsOpaqueRgb(const SDL_Surface& surface) {
  return surface.format->format == SDL_PIXELFORMAT_RGB24 && SDL_HasColorKey(const_cast<SDL_Surface*>(&surface)) == 0;
}

Bitmap FromOpaqueRgb(const SDL_Surface& surface) {
  constexpr int kRgb = 3;
  Bitmap bitmap({surface.w, surface.h});
  for (int y = 0; y < surface.h; ++y) {
    const uint8_t* from = static_cast<const uint8_t*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch;
    uint8_t* to = bitmap.At(0, y);
    for (int x = 0; x < surface.w; ++x, from += kRgb, to += Bitmap::kRgba) {
      std::memcpy(to, from, kRgb);
      to[kRgb] = 255;
    }
  }
  return bitmap;
}

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }

/// Reads a PNG straight into RGBA rows. Most pictures are PNGs, and SDL_image would decode them into a surface of
/// their own format and convert or copy that: twice the time, which the first frame waits for.
class PngReader {
 public:
  struct Decoded {
    Bitmap pixels;
    /// Whether the file stores no transparency at all.
    bool isOpaque = false;
  };

  explicit PngReader(std::string_view bytes) : _bytes(bytes) {
    _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &Fail, &Ignore);
    if (_png) _info = png_create_info_struct(_png);
    if (!_info) {
      png_destroy_read_struct(&_png, nullptr, nullptr);
      throw std::bad_alloc();
    }
    png_set_read_fn(_png, this, &Read);
  }

  PngReader(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&_png, &_info, nullptr); }

  /// libpng reports errors with a long jump, which passes over no destructor here: what changes after `setjmp` lives
  /// in this object.
  Decoded Decode() {
    if (setjmp(png_jmpbuf(_png)) != 0) throw std::runtime_error("bad picture: " + _error);
    png_read_info(_png, _info);
    _decoded.isOpaque =
        (png_get_color_type(_png, _info) & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(_png, _info, PNG_INFO_tRNS) == 0;
    png_set_expand(_png);
    png_set_strip_16(_png);
    png_set_gray_to_rgb(_png);
    png_set_filler(_png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(_png);
    png_read_update_info(_png, _info);
    Bitmap& pixels = _decoded.pixels;
    pixels = Bitmap(
        {static_cast<int>(png_get_image_width(_png, _info)), static_cast<int>(png_get_image_height(_png, _info))});
    _rows.resize(pixels.size.y);
    for (int y = 0; y < pixels.size.y; ++y) _rows[y] = pixels.At(0, y);
    png_read_image(_png, _rows.data());
    png_read_end(_png, nullptr);
    return std::move(_decoded);
  }

 private:
  static void Read(png_structp png, png_bytep into, size_t count) {
    auto& self = *static_cast<PngReader*>(png_get_io_ptr(png));
    if (count > self._bytes.size() - self._read) png_error(png, "the file ends early");
    std::memcpy(into, self._bytes.data() + self._read, count);
    self._read += count;
  }

  static void Fail(png_structp png, png_const_charp message) {
    static_cast<PngReader*>(png_get_error_ptr(png))->_error = message;
    png_longjmp(png, 1);
  }

  static void Ignore(png_structp, png_const_charp) {}

  std::string_view _bytes;
  size_t _read = 0;
  png_structp _png = nullptr;
  png_infop _info = nullptr;
  std::string _error;
  Decoded _decoded;
  std::vector<png_bytep> _rows;
};

/// Rows of RGBA pixels, `pitch` bytes apart.
Bitmap::Box VisibleBoxOf(const uint8_t* rows, size_t pitch, glm::ivec2 size, int margin) {
  constexpr int kAlpha = 3;
  glm::ivec2 from = size;
  glm::ivec2 to(0);
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* alpha = rows + y * pitch + kAlpha;
    int left = 0;
    int right = size.x;
    while (left < right && alpha[size_t{Bitmap::kRgba} * left] == 0) ++left;
    while (left < right && alpha[size_t{Bitmap::kRgba} * (right - 1)] == 0) --right;
    if (left == right) continue;
    from = glm::min(from, {left, y});
    to = glm::max(to, {right, y + 1});
  }
  if (to.x == 0) return {};
  from = glm::max(from - margin, 0);
  return {from, glm::min(to + margin, size) - from};
}

/// Copies `box` of rows that are `pitch` bytes apart.
Bitmap CopyBox(const uint8_t* rows, size_t pitch, const Bitmap::Box& box) {
  Bitmap part(box.size);
  for (int y = 0; y < box.size.y; ++y) {
    std::memcpy(part.At(0, y), rows + (box.corner.y + y) * pitch + size_t{Bitmap::kRgba} * box.corner.x,
                size_t{Bitmap::kRgba} * box.size.x);
  }
  return part;
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size, int channels)
    : size(size), channels(channels), bytes(static_cast<size_t>(size.x) * size.y * channels) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
  if (IsPng(bytes)) return PngReader(bytes).Decode().pixels;
  Surface surface = Load(bytes);
  if (IsOpaqueRgb(*surface)) return FromOpaqueRgb(*surface);
  surface = InRgba(std::move(surface));
  return CopyBox(static_cast<const uint8_t*>(surface->pixels), surface->pitch, {{0, 0}, {surface->w, surface->h}});
}

Bitmap::Visible Bitmap::DecodeVisible(std::string_view bytes, int margin) {
  if (IsPng(bytes)) {
    PngReader::Decoded png = PngReader(bytes).Decode();
    const glm::ivec2 size = png.pixels.size;
    if (png.isOpaque) return {std::move(png.pixels), {{0, 0}, size}, size};  // All of it shows.
    const Box box = png.pixels.VisibleBox(margin);
    return {CopyBox(png.pixels.bytes.data(), static_cast<size_t>(size.x) * kRgba, box), box, size};
  }
  Surface surface = Load(bytes);
  if (IsOpaqueRgb(*surface) && surface->w > 0 && surface->h > 0) {
    const glm::ivec2 size(surface->w, surface->h);
    return {FromOpaqueRgb(*surface), {{0, 0}, size}, size};  // All of it shows.
  }
  surface = InRgba(std::move(surface));
  const auto* rows = static_cast<const uint8_t*>(surface->pixels);
  const glm::ivec2 size(surface->w, surface->h);
  if (size.x == 0 || size.y == 0) return {Bitmap(Box().size), {}, size};
  const Box box = VisibleBoxOf(rows, surface->pitch, size, margin);
  return {CopyBox(rows, surface->pitch, box), box, size};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  const ImageLibrary& image = ImageLibrary::Get();
  if (channels != kRgba && channels != kRgb) throw std::invalid_argument("only RGB and RGBA pictures are written");
  const auto format = channels == kRgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
  const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), size.x, size.y,
                                                                     channels * 8, size.x * channels, format));
  if (image.IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

Bitmap::Box Bitmap::VisibleBox(int margin) const {
  return VisibleBoxOf(bytes.data(), static_cast<size_t>(size.x) * kRgba, size, margin);
}

Bitmap Bitmap::Crop(glm::ivec2 corner, glm::ivec2 cropSize) const {
  Bitmap part(cropSize, channels);
  const glm::ivec2 from = glm::max(corner, 0);
  const glm::ivec2 to = glm::min(corner + cropSize, size);
  for (int y = from.y; y < to.y && from.x < to.x; ++y) {
    std::memcpy(part.At(from.x - corner.x, y - corner.y), At(from.x, y), static_cast<size_t>(to.x - from.x) * channels);
  }
  return part;
}

}  // namespace engine
