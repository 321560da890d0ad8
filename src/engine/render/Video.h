#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/render/Drawable.h"

namespace engine {

class Texture;

/// Plays a silent video from a URL: in the `RawImage` of its node if there is one, or else in the world as a
/// rectangle of `size`. It shows nothing until the first frame has arrived, and stops when it is disabled.
class Video : public Drawable {
 public:
  static void Describe(Schema<Video>& schema);

  /// Does nothing while it plays or is not running.
  void Play();
  void Stop();
  bool IsPlaying() const { return _playback != nullptr; }

  void Draw(const Painter& painter) const override;

  /// One that begins with "/" lies on the content host.
  std::string url;
  /// `url` with its host.
  std::string FullUrl() const;
  bool loop = false;
  bool playsOnEnable = false;
  Vec2 size{4.5f, 10};
  /// Told why the video could not be fetched or read.
  Signal<std::string> failed;

 private:
  struct Playback;

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { Stop(); }
  Task<> Open(std::weak_ptr<Playback> playback);
  void ShowNextFrame();
  void Show(std::shared_ptr<Texture> picture);
  void Fail(const std::string& reason);

  std::shared_ptr<Playback> _playback;
  std::shared_ptr<Texture> _picture;
};

/// Where the videos of the content lie; whoever knows the content host sets it.
struct VideoHost {
  std::string url;
};

}  // namespace engine
