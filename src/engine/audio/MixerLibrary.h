#pragma once

#include <SDL_mixer.h>

namespace engine {

/// SDL_mixer. With the codecs and synthesisers that it links, loading it would cost every start a good part of the
/// time to the first frame, which plays nothing; so it is loaded, and the device opened, on a thread of their own.
struct MixerLibrary {
  /// Promises a device to the sounds that decode from now on. It opens when `StartOpening` is called, or when a sound
  /// first needs it, whichever comes first.
  static void Promise();
  /// Starts loading the library and opening the device; a device that is open or opening stays as it is.
  static void StartOpening();
  /// The library once the device is open, waiting while it opens. Null without a device.
  static const MixerLibrary* Opened();
  /// Closes the device, if one is open, and breaks a promise.
  static void Close();

  decltype(::Mix_OpenAudio)* Mix_OpenAudio;
  decltype(::Mix_CloseAudio)* Mix_CloseAudio;
  decltype(::Mix_Init)* Mix_Init;
  decltype(::Mix_AllocateChannels)* Mix_AllocateChannels;
  decltype(::Mix_MasterVolume)* Mix_MasterVolume;
  decltype(::Mix_Volume)* Mix_Volume;
  decltype(::Mix_LoadWAV_RW)* Mix_LoadWAV_RW;
  decltype(::Mix_FreeChunk)* Mix_FreeChunk;
  decltype(::Mix_PlayChannel)* Mix_PlayChannel;
  decltype(::Mix_HaltChannel)* Mix_HaltChannel;
  decltype(::Mix_Pause)* Mix_Pause;
  decltype(::Mix_Resume)* Mix_Resume;
  decltype(::Mix_QuerySpec)* Mix_QuerySpec;
};

}  // namespace engine
