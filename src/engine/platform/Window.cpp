/*
 * Opens an SDL window with an OpenGL ES 3 context and maps between it and a screen of fixed size.
 * The constructor starts the video, chooses a size, runs the caller's hook while a second thread
 * loads the driver, and waits for that thread before it creates the window. One fitting rule
 * serves the viewport and the pointer mapping, so that a click lands where the picture shows it.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr float kShareOfDesktop = 0.92f;
constexpr int kSmallestSide = 160;

// The smaller scale wins, so that nothing is cut off: 1080x2400 in a room of 1080x1200 has the
// scales 1 and 0.5 and becomes 540x1200. The floor of 1 keeps `ToScreen` from dividing by zero.
glm::ivec2 FitInto(glm::ivec2 size, Vec2 room) {
  const Vec2 scales = room / Vec2(size);
  return glm::max(glm::ivec2(glm::round(Vec2(size) * std::min(scales.x, scales.y))), 1);
}

glm::ivec2 FirstSize(const Window::Options& options) {
  if (options.size.x > 0 && options.size.y > 0) return options.size;
  SDL_Rect desktop;
  if (options.offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
    return options.screenSize / 2;
  }
  return FitInto(options.screenSize, Vec2(desktop.w, desktop.h) * kShareOfDesktop);
}

/// Without a display SDL quietly picks a driver that shows nothing.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

void StartVideo(bool offscreen) {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (offscreen) {
    // Override priority beats a driver named in the environment, which a plain hint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot open a display: ") + SDL_GetError());
  }
  if (!offscreen && FellBackToNoDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a display: is DISPLAY or WAYLAND_DISPLAY set?");
  }
}

/// Kept until the process ends: Mesa leaks when it is unloaded.
int LoadDriver(void*) { return SDL_GL_LoadLibrary(nullptr); }

}  // namespace

Window::Window(const Options& options) : _screenSize(options.screenSize) {
  StartVideo(options.offscreen);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const glm::ivec2 size = FirstSize(options);
  {
    // The driver takes most of the time that opening takes, and loads on a thread of its own meanwhile; one of SDL's,
    // which frees what SDL keeps for it. Without one, the window loads it.
    const std::unique_ptr<SDL_Thread, void (*)(SDL_Thread*)> loadingDriver(
        SDL_CreateThread(&LoadDriver, "driver", nullptr), [](SDL_Thread* thread) { SDL_WaitThread(thread, nullptr); });
    if (options.whileOpening) {
      const Vec2 shown = Vec2(FitInto(_screenSize, Vec2(size))) / Vec2(_screenSize);
      options.whileOpening(std::min(shown.x, shown.y));
    }
  }

  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    // Copied before `Close`, whose SDL calls may replace the error. `Close` is called by hand
    // because no destructor runs for a constructor that throws.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("cannot open an OpenGL ES 3 window: " + reason);
  }
  SDL_SetWindowMinimumSize(_window, kSmallestSide, kSmallestSide);
  SDL_GL_SetSwapInterval(0);  // The frame loop keeps time, also through frames that draw nothing.
}

Window::~Window() { Close(); }

void Window::Close() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
}

Window::Viewport Window::ScreenViewport() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
  const glm::ivec2 size = FitInto(_screenSize, Vec2(pixels));
  return {(pixels - size) / 2, size};
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
  glm::ivec2 points;
  // Mouse positions come in window points, which on a high-density display can be fewer than the
  // pixels that `ScreenViewport` counts.
  SDL_GetWindowSize(_window, &points.x, &points.y);
  const Vec2 shown = FitInto(_screenSize, Vec2(points));
  // In a window of 540x1300 the screen shows as 540x1200, and the point (270, 50) lies (0, 600)
  // from the centre: half the shown height up, so it maps to (540, 2400), the top edge.
  const Vec2 fromCentre = (windowPoint - Vec2(points) / 2.f) * Vec2(1, -1);
  return (fromCentre / shown + 0.5f) * Vec2(_screenSize);
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

}  // namespace engine
