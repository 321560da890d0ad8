#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Checked(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(std::string("bad picture: ") + SDL_GetError());
  return {surface, SDL_FreeSurface};
}

/// The codecs load on first use, which is not safe from two threads at once.
void LoadCodecs() { [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); }

}  // namespace

Bitmap::Bitmap(glm::ivec2 size, int channels)
    : size(size), channels(channels), bytes(static_cast<size_t>(size.x) * size.y * channels) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
  LoadCodecs();
  Surface surface = Checked(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  Bitmap bitmap({surface->w, surface->h});
  const auto* row = static_cast<const uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    std::memcpy(bitmap.At(0, y), row, static_cast<size_t>(surface->w) * kRgba);
  }
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  LoadCodecs();
  const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(bytes.data()), size.x, size.y, kRgba * 8, size.x * kRgba, SDL_PIXELFORMAT_RGBA32));
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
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
