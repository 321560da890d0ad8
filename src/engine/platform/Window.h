#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"

struct SDL_Window;

namespace engine {

/// The desktop window and its OpenGL ES 3 context. The game sees a screen of fixed size, which is
/// scaled into the window with bars on the spare sides.
class Window {
 public:
  struct Options {
    std::string title;
    glm::ivec2 screenSize{1080, 2400};
    /// Draws without a display.
    bool offscreen = false;
    /// Zero: as large as suits the desktop, or half the screen size when offscreen.
    glm::ivec2 size{0, 0};
    /// Called once the window's size is chosen, while the OpenGL library loads on another thread, which takes most of
    /// the time that opening takes: with how many of the window's pixels will show each of the screen's, so that the
    /// first frame's work can go on meanwhile. A high-density display may show more than that.
    std::function<void(float pixelsPerUnit)> whileOpening;
  };

  /// Where the screen lies in the window, in pixels from its lower left corner.
  struct Viewport {
    glm::ivec2 origin{0, 0};
    glm::ivec2 size{1, 1};
    bool operator==(const Viewport&) const = default;
  };

  /// Throws a one-line `std::runtime_error` when there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 ScreenSize() const { return _screenSize; }
  Viewport ScreenViewport() const;
  /// Maps a mouse position (y down) to the screen (y up); the bars lie outside the screen.
  Vec2 ToScreen(Vec2 windowPoint) const;

  void Present();

 private:
  void Close();

  glm::ivec2 _screenSize;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace engine
