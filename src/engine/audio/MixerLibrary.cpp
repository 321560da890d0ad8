/*
 * Loads SDL_mixer at run time and opens the process's one audio device on a separate thread.
 * `Promise` creates a future for the device, `StartOpening` also begins the opening, `Opened`
 * begins it if necessary and waits, and `Close` ends the cycle so that a later run can begin anew.
 * Failure to load or open arrives as a null pointer, not as an exception. The mutex guards the
 * shared state but is never held while waiting for the result.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL_thread.h>
#include <dlfcn.h>

#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;

template <class Function>
Function* Find(void* library, const char* name) {
  void* found = dlsym(library, name);
  if (!found) throw std::runtime_error(std::string("SDL_mixer lacks ") + name);
  return reinterpret_cast<Function*>(found);
}

// `decltype` takes the signature from SDL_mixer's header without linking to the function, and
// `#name` makes the symbol to look up, so the two cannot drift apart.
#define MIXER_FUNCTION(name) .name = Find<decltype(::name)>(library, #name)

MixerLibrary Load() {
  // `RTLD_NOW` resolves all symbols here, so an unusable library fails now and not in the middle
  // of playing. The handle is never closed, which keeps the function pointers valid.
  void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error(std::string("cannot load SDL_mixer: ") + dlerror());
  // Designated initialisers must follow the order in which `MixerLibrary` declares its fields.
  return {MIXER_FUNCTION(Mix_OpenAudio),        MIXER_FUNCTION(Mix_CloseAudio),   MIXER_FUNCTION(Mix_Init),
          MIXER_FUNCTION(Mix_AllocateChannels), MIXER_FUNCTION(Mix_MasterVolume), MIXER_FUNCTION(Mix_Volume),
          MIXER_FUNCTION(Mix_LoadWAV_RW),       MIXER_FUNCTION(Mix_FreeChunk),    MIXER_FUNCTION(Mix_PlayChannel),
          MIXER_FUNCTION(Mix_HaltChannel),      MIXER_FUNCTION(Mix_Pause),        MIXER_FUNCTION(Mix_Resume),
          MIXER_FUNCTION(Mix_QuerySpec)};
}

#undef MIXER_FUNCTION

/// Loaded once, and kept until the process ends.
const MixerLibrary& Library() {
  // Initialised once even if several threads arrive together. If `Load` throws, the next call
  // tries again.
  static const MixerLibrary library = Load();
  return library;
}

const MixerLibrary* Open() {
  try {
    const MixerLibrary& mixer = Library();
    if (mixer.Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) != 0) {
      throw std::runtime_error(SDL_GetError());
    }
    mixer.Mix_Init(MIX_INIT_OGG);  // Here, because worker threads that decode sounds would race to load the codec.
    return &mixer;
  } catch (const std::exception& error) {
    LogWarning("No sound: {}", error.what());
    return nullptr;
  }
}

/// The process has one device, whichever run opened it.
struct Device {
  std::mutex mutex;
  std::promise<const MixerLibrary*> promise;
  std::shared_future<const MixerLibrary*> opened;
  bool isOpening = false;
};

Device& TheDevice() {
  static Device device;
  return device;
}

void PromiseLocked(Device& device) {
  // A valid future means that a device is already promised, opening or settled, and replacing it
  // would cut off those who wait.
  if (device.opened.valid()) return;
  device.promise = {};
  device.opened = device.promise.get_future().share();
  device.isOpening = false;
}

void StartOpeningLocked(Device& device) {
  // `exchange` returns the old value, so only the first caller after a promise starts a thread.
  if (std::exchange(device.isOpening, true)) return;
  // The promise moves into the thread, and `device.promise` cannot be used again until
  // `PromiseLocked` renews it. The lambda is `mutable` because `set_value` changes the promise.
  std::thread([promise = std::move(device.promise)]() mutable {
    promise.set_value(Open());
    SDL_TLSCleanup();  // What SDL keeps for a thread that it did not start, it frees only when asked.
  }).detach();
}

}  // namespace

void MixerLibrary::Promise() {
  Device& device = TheDevice();
  const std::scoped_lock lock(device.mutex);
  PromiseLocked(device);
}

void MixerLibrary::StartOpening() {
  Device& device = TheDevice();
  const std::scoped_lock lock(device.mutex);
  PromiseLocked(device);
  StartOpeningLocked(device);
}

const MixerLibrary* MixerLibrary::Opened() {
  Device& device = TheDevice();
  std::shared_future<const MixerLibrary*> opened;
  {
    const std::scoped_lock lock(device.mutex);
    // Nobody has asked for a device, so return at once: there is nothing to wait for.
    if (!device.opened.valid()) return nullptr;
    StartOpeningLocked(device);  // What needs the device now does not wait for the promise to be kept.
    opened = device.opened;
  }
  // Waits on a copy with the mutex released, so a slow opening does not block other callers on the
  // lock.
  return opened.get();
}

void MixerLibrary::Close() {
  Device& device = TheDevice();
  std::shared_future<const MixerLibrary*> opened;
  {
    const std::scoped_lock lock(device.mutex);
    if (!device.opened.valid()) return;
    // No thread was started to keep this promise, so it is settled with null; otherwise the `get`
    // below would wait forever.
    if (!device.isOpening) device.promise.set_value(nullptr);
    // Leaves an invalid future behind, which lets the next `Promise` start over.
    opened = std::exchange(device.opened, {});
  }
  // Waits for an opening still under way, so that its device is closed too.
  if (const MixerLibrary* mixer = opened.get()) mixer->Mix_CloseAudio();
}

}  // namespace engine
