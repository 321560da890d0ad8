/*
 * Empties SDL's event queue and turns the events into calls on the input, the world or the
 * renderer. Events are sorted by type first, then by key, button or kind of window change; those
 * that match no case are dropped. Pointer positions pass through the window's mapping, so that the
 * input gets them in screen units with y up.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},
                                                 {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
                                                 {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
                                                 {SDLK_HOME, Key::Home},           {SDLK_END, Key::End}};

void OnKey(const SDL_KeyboardEvent& event) {
  // The scancode names the key's place on the keyboard, so pasting stays on that key in layouts
  // that put another letter there.
  if (event.keysym.scancode == SDL_SCANCODE_V && (event.keysym.mod & KMOD_CTRL)) {
    return Get<Input>().PushText(desktop::ClipboardText());
  }
  for (const auto& [code, key] : kKeys) {
    // A held Backspace or arrow goes on acting through its repeats, while a held back key counts
    // once.
    if (code == event.keysym.sym && !(event.repeat && key == Key::Back)) Get<Input>().PushKey(key);
  }
}

void OnMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = window.ToScreen({event.x, event.y});
  if (event.state == SDL_PRESSED) {
    Get<Input>().PushPointerDown(kMouseFinger, position);
  } else {
    Get<Input>().PushPointerUp(kMouseFinger, position);
  }
}

void OnWindowChange(const SDL_WindowEvent& event, World& world) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return world.SetPaused(event.event == SDL_WINDOWEVENT_MINIMIZED);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return world.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Uncovering or resizing the window changes nothing in the world, so the renderer has to be
      // told of it here.
      return Get<Renderer>().Invalidate();
  }
}

void OnEvent(const SDL_Event& event, const Window& window, World& world) {
  switch (event.type) {
    case SDL_QUIT:
      return world.RequestQuit();
    case SDL_WINDOWEVENT:
      return OnWindowChange(event.window, world);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnMouseButton(event.button, window);
    case SDL_MOUSEMOTION:
      // Sent whether or not the button is down, so a move can come without a finger down before
      // it.
      return Get<Input>().PushPointerMove(kMouseFinger, window.ToScreen({event.motion.x, event.motion.y}));
    case SDL_MOUSEWHEEL:
      return Get<Input>().PushWheel(window.ToScreen({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
    case SDL_KEYDOWN:
      return OnKey(event.key);
    case SDL_TEXTINPUT:
      // Typed characters arrive here as UTF-8, with the keyboard layout already applied, which is
      // why the key table holds only keys that edit or navigate.
      return Get<Input>().PushText(event.text.text);
  }
}

}  // namespace

void PumpWindowEvents(const Window& window, World& world) {
  for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event, window, world);
}

}  // namespace engine
