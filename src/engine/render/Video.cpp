/*
 * Plays a video by keeping one decoded frame in hand while the current one is on screen. `Play`
 * creates a `Playback` and starts `Open`, which fetches the file and decodes its first frame in
 * the background. `OnFrame` then counts down that frame's time and swaps in the next one, which
 * another thread has decoded meanwhile. `_playback` marks a running video: dropping it ends the
 * playback, and a suspended `Open` notices through its weak pointer.
 */
#include "engine/render/Video.h"

#include <algorithm>
#include <future>

#include "engine/async/Background.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/render/VideoDecoder.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace engine {

struct Video::Playback {
  /// Decodes on a thread of its own, not as background work of the world: nothing waits for a late frame.
  void DecodeAhead() {
    // An exception from the decoder stays in the future and rises from `next.get()` in
    // `ShowNextFrame`. Start this only after the previous frame was taken, since the decoder
    // serves one thread at a time.
    next = std::async(std::launch::async, [this] { return decoder->NextFrame(); });
  }
  bool IsNextReady() const { return next.valid() && next.wait_for(0s) == std::future_status::ready; }

  std::shared_ptr<VideoDecoder> decoder;
  /// After the decoder, so that its thread is joined before the decoder goes.
  std::future<VideoDecoder::Frame> next;
  float untilNext = 0;
};

REGISTER_COMPONENT(Video);

void Video::Describe(Schema<Video>& schema) {
  schema.Extends<Drawable>();
  schema.Field("url", &Video::url);
  schema.Field("loop", &Video::loop);
  schema.Field("playsOnEnable", &Video::playsOnEnable);
  schema.Field("size", &Video::size);
  schema.Handler("Play", &Video::Play);
  schema.Handler("Stop", &Video::Stop);
}

std::string Video::FullUrl() const {
  // "/intro.mp4" gets the host in front, while "//host/intro.mp4" names its own host and stays as
  // it is.
  return url.starts_with('/') && !url.starts_with("//") ? Get<VideoHost>().url + url : url;
}

void Video::OnEnable() {
  if (playsOnEnable) Play();
}

void Video::Play() {
  if (IsPlaying() || !IsRunning()) return;
  _playback = std::make_shared<Playback>();
  (void)Open(_playback);
}

void Video::Stop() {
  // Waits for a frame that is still being decoded, because the future of `std::async` joins in its
  // destructor.
  _playback.reset();
  Show(nullptr);
}

Task<> Video::Open(std::weak_ptr<Playback> playback) {
  try {
    HttpResponse response = co_await Get<HttpClient>().Send(HttpRequest::Get(FullUrl()));
    if (!response.Succeeded()) throw std::runtime_error(response.error);
    auto [decoder, first] = co_await ComputeInBackground([bytes = std::move(response.body)]() mutable {
      auto opened = std::make_shared<VideoDecoder>(std::move(bytes));
      return std::pair(opened, opened->NextFrame());
    });
    // `Stop` may have run during the waits, perhaps followed by another `Play`. The check must
    // come before any use of the members, which may by now belong to a newer playback.
    if (playback.expired()) co_return;
    _playback->decoder = std::move(decoder);
    _playback->untilNext = first.duration;
    _playback->DecodeAhead();
    Show(Texture::Editable(std::move(first.pixels)));
  } catch (const std::exception& error) {
    if (!playback.expired()) Fail(error.what());
  }
}

void Video::OnFrame() {
  if (!_playback || !_playback->decoder) return;
  _playback->untilNext -= DeltaTime();
  // A late frame leaves the old picture up, and the time goes on falling below zero until the
  // frame is ready.
  if (_playback->untilNext > 0 || !_playback->IsNextReady()) return;
  try {
    ShowNextFrame();
  } catch (const std::exception& error) {
    Fail(error.what());
  }
}

void Video::ShowNextFrame() {
  VideoDecoder::Frame frame = _playback->next.get();
  // Only the playback goes, so the last picture stays visible, unlike after `Stop`.
  if (frame.startsOver && !loop) return _playback.reset();
  // Writes into the texture already on show, so the `RawImage` need not be given a new one.
  _picture->EditPixels() = std::move(frame.pixels);
  // Carries a small delay over: -0.01 + 0.04 leaves 0.03 seconds. A longer one is forgiven, as
  // -0.1 + 0.04 becomes 0, so the video does not race to catch up.
  _playback->untilNext = std::max(_playback->untilNext + frame.duration, 0.f);
  _playback->DecodeAhead();
}

void Video::Show(std::shared_ptr<Texture> picture) {
  _picture = std::move(picture);
  if (auto* image = GetNode().As<RawImage>()) image->texture = _picture;
}

void Video::Fail(const std::string& reason) {
  // Stopping first lets a listener of `failed` call `Play` again at once.
  Stop();
  if (failed.IsEmpty()) LogWarning("{}: cannot play the video: {}", Path(), reason);
  failed.Emit(reason);
}

void Video::Draw(const Painter& painter) const {
  if (!_picture || GetNode().As<RawImage>()) return;
  painter.Fill({.texture = _picture, .blend = material.blend, .color = color * material.color}, Centered(size));
}

}  // namespace engine
