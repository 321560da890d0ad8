#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetKind.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

std::shared_ptr<Mix_Chunk> DecodeSamples(const std::string& bytes) {
  const MixerLibrary* mixer = MixerLibrary::Opened();
  if (!mixer) return nullptr;
  Mix_Chunk* samples =
      mixer->Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
  if (!samples) throw std::runtime_error(SDL_GetError());
  return {samples, mixer->Mix_FreeChunk};
}

AssetBuilder DecodeSound(const PackedAsset& packed) {
  auto clip = std::make_shared<AudioClip>(DecodeSamples(packed.bytes), ParseFloat(packed.settings.at("seconds")));
  return [clip](const AssetLookup&) { return clip; };
}

const AssetKind kSound{"sound", &DecodeSound};

}  // namespace
}  // namespace engine
