/*
 * Passes links, clipboard texts and the screen's sleep on to SDL, holding back links that
 * `IsSafeLink` refuses.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace engine::desktop {

bool IsSafeLink(std::string_view url) {
  const std::string lowered = ToLower(url);
  const bool hasKnownScheme =
      lowered.starts_with("https://") || lowered.starts_with("http://") || lowered.starts_with("mailto:");
  // Taken as unsigned, the bytes of UTF-8 letters lie above 127; as signed ones they could be
  // negative and count as control characters.
  return hasKnownScheme && std::ranges::none_of(url, [](unsigned char character) { return character < ' '; });
}

void OpenLink(const std::string& url) {
  if (IsSafeLink(url) && SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

void SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string ClipboardText() {
  // SDL allocates this text, so `SDL_free` releases it once the result is copied.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void KeepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace engine::desktop
