/*
 * Turns sound bytes into clips, both for packed assets and for files decoded at run time. Both
 * paths share `DecodeSamples`, but a packed sound brings its length in its settings, while
 * `Decode` works it out from the samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetKind.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

std::shared_ptr<Mix_Chunk> DecodeSamples(const std::string& bytes) {
  const MixerLibrary* mixer = MixerLibrary::Opened();
  // Null samples mean there is no device, which is no error; bytes that cannot be decoded throw
  // instead.
  if (!mixer) return nullptr;
  // `SDL_TRUE` makes the mixer close the stream. The stream only points into `bytes`, which must
  // outlive this call.
  Mix_Chunk* samples =
      mixer->Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
  if (!samples) throw std::runtime_error(SDL_GetError());
  return {samples, mixer->Mix_FreeChunk};
}

AssetBuilder DecodeSound(const PackedAsset& packed) {
  // The decoding happens here; the returned builder merely hands out the finished clip.
  auto clip = std::make_shared<AudioClip>(DecodeSamples(packed.bytes), ParseFloat(packed.settings.at("seconds")));
  return [clip](const AssetLookup&) { return clip; };
}

const AssetKind kSound{"sound", &DecodeSound};

/// How long the mixer takes to play the samples.
float SecondsOf(const MixerLibrary& mixer, const Mix_Chunk& samples) {
  // Loading converts samples to the device's format, so the length follows from that. At 44100 Hz,
  // 16-bit stereo, a frame is 4 bytes, and 352800 bytes last 2 s.
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  if (!mixer.Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
  const int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  return bytesPerFrame > 0 ? static_cast<float>(samples.alen) / static_cast<float>(bytesPerFrame * frequency) : 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& bytes) {
  if (bytes.empty()) throw std::runtime_error("an empty file is no sound");
  std::shared_ptr<Mix_Chunk> samples = DecodeSamples(bytes);
  const MixerLibrary* mixer = MixerLibrary::Opened();
  const float seconds = samples && mixer ? SecondsOf(*mixer, *samples) : 0;
  return std::make_shared<AudioClip>(std::move(samples), seconds);
}
}  // namespace engine
