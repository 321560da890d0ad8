#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

/// Reads the frames of an MP4 or WebM file that is held in memory. For one thread at a time.
class VideoDecoder {
 public:
  struct Frame {
    Bitmap pixels;
    /// How long it is shown, in seconds.
    float duration = 0;
    /// The file ended before this frame, and it is the first one again.
    bool startsOver = false;
  };

  /// Throws when the bytes are no video.
  explicit VideoDecoder(std::string bytes);
  ~VideoDecoder();

  /// Throws when the file is damaged.
  Frame NextFrame();

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
