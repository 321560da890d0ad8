#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

namespace engine {

class Camera;
class DrawList;
class Texture;
class Window;

/// Replaces the list with the present frame. It needs no window.
void WriteFrame(DrawList& list);

/// Draws the scenes; the run's own is `Get<Renderer>()`. Nothing but the picture depends on its being called.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Also gives the game its screen size. The window must outlive the world.
  void Attach(Window& window);

  /// Draws and shows a frame, unless it would equal the last one. True when it drew.
  bool Draw();
  /// Makes the next `Draw` show a frame in any case: for when the window was uncovered.
  void Invalidate();
  /// Waits until the window shows all that was drawn: the GPU may still be drawing when `Draw` returns.
  void WaitUntilShown();

  /// The screen as it is now, or a part of it, at the window's resolution. Throws without a window.
  Bitmap Capture(std::optional<Rect> part = {});

  /// Draws a list of passes into render textures at once, at one pixel a unit, for what is drawn once and kept.
  /// False without a window, when nothing is drawn.
  bool DrawNow(const DrawList& list);
  /// What a render texture holds, top row first. Empty without a window, or before it was drawn into.
  Bitmap ReadBack(const std::shared_ptr<Texture>& texture);
  /// The bytes of the pictures that the GPU holds, not counting what cameras and passes draw into.
  size_t PictureBytesOnGpu() const;
  /// Draws one camera into its target at once, also when it is disabled, unless the target already shows what the
  /// camera sees. True when it drew. Does nothing without a window.
  bool Render(Camera& camera);

 private:
  struct Output;
  /// Brings the kept frame up to date, unless it waits for pictures that are coming back from rest. With
  /// `waitForPictures`, it waits here for them instead. With `mayDrawIntoWindow`, the first frame goes straight into
  /// the window when it can, and into the kept frame with the next.
  void Refresh(bool waitForPictures = false, bool mayDrawIntoWindow = false);

  std::unique_ptr<Output> _output;
};

}  // namespace engine
