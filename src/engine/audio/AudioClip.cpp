#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "engine/assets/AssetKind.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

std::shared_ptr<Mix_Chunk> DecodeSamples(const std::string& bytes) {
  const bool isDeviceOpen = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
  if (!isDeviceOpen) return nullptr;
  Mix_Chunk* samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
  if (!samples) throw std::runtime_error(Mix_GetError());
  return {samples, &Mix_FreeChunk};
}

AssetBuilder DecodeSound(const PackedAsset& packed) {
  auto clip = std::make_shared<AudioClip>(DecodeSamples(packed.bytes), ParseFloat(packed.settings.at("seconds")));
  return [clip](const AssetLookup&) { return clip; };
}

const AssetKind kSound{"sound", &DecodeSound};

}  // namespace
}  // namespace engine
