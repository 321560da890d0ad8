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

/// SDL_image, for the pictures that are no PNG. It loads when first needed, with the codecs that it links, which would
/// otherwise cost every start.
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

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }

/// Reads a PNG straight into RGBA rows. Most pictures are PNGs, and SDL_image would decode them into a surface of
/// their own format and convert or copy that: twice the time, which the first frame waits for.
class PngReader {
 public:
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
  void Decode(Bitmap::RowReader& reader) {
    if (setjmp(png_jmpbuf(_png)) != 0) throw std::runtime_error("bad picture: " + _error);
    png_read_info(_png, _info);
    _isOpaque =
        (png_get_color_type(_png, _info) & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(_png, _info, PNG_INFO_tRNS) == 0;
    png_set_expand(_png);
    png_set_strip_16(_png);
    png_set_gray_to_rgb(_png);
    png_set_filler(_png, 0xff, PNG_FILLER_AFTER);
    _passes = png_set_interlace_handling(_png);
    png_read_update_info(_png, _info);
    _size = {static_cast<int>(png_get_image_width(_png, _info)), static_cast<int>(png_get_image_height(_png, _info))};
    reader.Begin(_size, _isOpaque);
    if (_passes > 1) {
      // An interlaced picture's rows are finished only by its last pass over the whole.
      _whole = Bitmap(_size);
      _rows.resize(_size.y);
      for (_y = 0; _y < _size.y; ++_y) _rows[_y] = _whole.At(0, _y);
      png_read_image(_png, _rows.data());
      for (_y = 0; _y < _size.y; ++_y) reader.Row(_whole.At(0, _y));
    } else {
      _row.resize(static_cast<size_t>(_size.x) * Bitmap::kRgba);
      for (_y = 0; _y < _size.y; ++_y) {
        png_read_row(_png, _row.data(), nullptr);
        reader.Row(_row.data());
      }
    }
    png_read_end(_png, nullptr);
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
  bool _isOpaque = false;
  int _passes = 1;
  glm::ivec2 _size{0, 0};
  int _y = 0;
  std::vector<png_byte> _row;
  Bitmap _whole;
  std::vector<png_bytep> _rows;
};

/// Encodes RGB or RGBA rows as a PNG in memory, so that the file can be written as every whole file is.
class PngWriter {
 public:
  PngWriter() {
    _png = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, &Fail, &Ignore);
    if (_png) _info = png_create_info_struct(_png);
    if (!_info) {
      png_destroy_write_struct(&_png, nullptr);
      throw std::bad_alloc();
    }
    png_set_write_fn(_png, this, &Write, &Flush);
  }

  PngWriter(const PngWriter&) = delete;
  ~PngWriter() { png_destroy_write_struct(&_png, &_info); }

  /// As in `PngReader`, what changes after `setjmp` lives in this object.
  std::string Encode(const Bitmap& picture) {
    _rows.resize(picture.size.y);
    for (int y = 0; y < picture.size.y; ++y) _rows[y] = const_cast<png_bytep>(picture.At(0, y));
    if (setjmp(png_jmpbuf(_png)) != 0) throw std::runtime_error("cannot encode a picture: " + _error);
    png_set_IHDR(_png, _info, picture.size.x, picture.size.y, 8,
                 picture.channels == Bitmap::kRgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(_png, _info);
    png_write_image(_png, _rows.data());
    png_write_end(_png, nullptr);
    return std::move(_bytes);
  }

 private:
  static void Write(png_structp png, png_bytep bytes, size_t count) {
    auto& self = *static_cast<PngWriter*>(png_get_io_ptr(png));
    try {
      self._bytes.append(reinterpret_cast<const char*>(bytes), count);
    } catch (const std::bad_alloc&) {
      png_error(png, "out of memory");  // No exception may pass through libpng.
    }
  }

  static void Flush(png_structp) {}

  static void Fail(png_structp png, png_const_charp message) {
    static_cast<PngWriter*>(png_get_error_ptr(png))->_error = message;
    png_longjmp(png, 1);
  }

  static void Ignore(png_structp, png_const_charp) {}

  png_structp _png = nullptr;
  png_infop _info = nullptr;
  std::string _error;
  std::string _bytes;
  std::vector<png_bytep> _rows;
};

/// Hands a surface's rows to a reader as RGBA, one at a time.
void ReadSurface(const SDL_Surface& surface, bool isOpaqueRgb, Bitmap::RowReader& reader) {
  reader.Begin({surface.w, surface.h}, isOpaqueRgb);
  std::vector<uint8_t> row(static_cast<size_t>(surface.w) * Bitmap::kRgba);
  for (int y = 0; y < surface.h; ++y) {
    const uint8_t* from = static_cast<const uint8_t*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch;
    if (!isOpaqueRgb) {
      std::memcpy(row.data(), from, row.size());
    } else {
      for (uint8_t* to = row.data(); to != row.data() + row.size(); from += Bitmap::kRgb, to += Bitmap::kRgba) {
        std::memcpy(to, from, Bitmap::kRgb);
        to[Bitmap::kRgb] = 255;
      }
    }
    reader.Row(row.data());
  }
}

/// Keeps every row, for `Bitmap::Decode`.
class WholeReader final : public Bitmap::RowReader {
 public:
  void Begin(glm::ivec2 size, bool) override { pixels = Bitmap(size); }
  void Row(uint8_t* row) override {
    std::memcpy(pixels.At(0, _y++), row, static_cast<size_t>(pixels.size.x) * Bitmap::kRgba);
  }

  Bitmap pixels;

 private:
  int _y = 0;
};

}  // namespace

Bitmap::Bitmap(glm::ivec2 size, int channels)
    : size(size), channels(channels), bytes(static_cast<size_t>(size.x) * size.y * channels) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
  WholeReader whole;
  DecodeRows(bytes, whole);
  return std::move(whole.pixels);
}

void Bitmap::DecodeRows(std::string_view bytes, RowReader& reader) {
  if (IsPng(bytes)) return PngReader(bytes).Decode(reader);
  Surface surface = Load(bytes);
  if (surface->w <= 0 || surface->h <= 0) throw std::runtime_error("bad picture: it has no pixels");
  if (IsOpaqueRgb(*surface)) return ReadSurface(*surface, true, reader);
  surface = InRgba(std::move(surface));
  ReadSurface(*surface, false, reader);
}

std::string Bitmap::EncodePng() const {
  if (channels != kRgba && channels != kRgb) throw std::invalid_argument("only RGB and RGBA pictures are written");
  return PngWriter().Encode(*this);
}

void Bitmap::SavePng(const std::filesystem::path& file, FileUse use) const {
  WriteFileAtomically(file, EncodePng(), use);
}

Bitmap::Box Bitmap::VisibleBox(int margin) const {
  VisibleRows rows(size.x);
  for (int y = 0; y < size.y; ++y) rows.Add(At(0, y));
  return rows.Box(margin);
}

std::pair<int, int> Bitmap::VisibleRows::Add(const uint8_t* row) {
  constexpr int kAlpha = 3;
  const uint8_t* alpha = row + kAlpha;
  int left = 0;
  int right = _width;
  while (left < right && alpha[size_t{kRgba} * left] == 0) ++left;
  while (left < right && alpha[size_t{kRgba} * (right - 1)] == 0) --right;
  if (left < right) {
    _from = glm::min(_from, {left, _height});
    _to = glm::max(_to, {right, _height + 1});
  }
  ++_height;
  return {left, right};
}

Bitmap::Box Bitmap::VisibleRows::Box(int margin) const {
  if (_to.x == 0) return {};
  const glm::ivec2 from = glm::max(_from - margin, 0);
  return {from, glm::min(_to + margin, glm::ivec2(_width, _height)) - from};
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
