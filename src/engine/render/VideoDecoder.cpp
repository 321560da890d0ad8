/*
 * Decodes a video held in memory with the FFmpeg libraries, which are loaded by name at run time.
 * The constructor hands the bytes to `State`, opens the container through the read and seek
 * callbacks of `MemoryFile`, and then opens the codec for its best video stream; each step needs
 * the one before. `NextFrame` feeds packets to the codec until a picture comes out, converts it to
 * RGBA, and rewinds when the file has ended. Failures of FFmpeg become exceptions in `Check`.
 */
#include "engine/render/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

void* OpenLibrary(const std::string& name) {
  // `RTLD_NOW` resolves every symbol here, so an incomplete library fails as an exception and not
  // in the middle of a later call. `RTLD_LOCAL` keeps its symbols from being used to resolve other
  // libraries.
  void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error("cannot load " + name + ": " + dlerror());
  return library;
}

template <class Function>
Function* Find(void* library, const char* name) {
  void* found = dlsym(library, name);
  if (!found) throw std::runtime_error(std::string("the video libraries lack ") + name);
  return reinterpret_cast<Function*>(found);
}

// Declares a member with the name of an FFmpeg function and the pointer type its header gives it.
// The `::` is needed because inside the struct the bare name means the member itself.
#define VIDEO_FUNCTION(library, name) decltype(::name)* name = Find<decltype(::name)>(library, #name)

/// The video libraries, loaded when the first video opens. With what they link they are more than half of the
/// game's libraries, and loading them at launch would cost every start for the few screens that play a video.
struct Codecs {
  static const Codecs& Get() {
    // Initialised once even when several threads open videos together. If a library fails to load,
    // the exception leaves it uninitialised, and the next call tries again.
    static const Codecs codecs;  // Kept until the process ends.
    return codecs;
  }

  // The handles must stay above the functions, since members are initialised in the order of their
  // declaration. The major version comes from the headers, because this code reads FFmpeg's
  // structs directly and their layout may change with it.
  void* util = OpenLibrary("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR));
  void* codec = OpenLibrary("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR));
  void* format = OpenLibrary("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
  void* scale = OpenLibrary("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR));

  VIDEO_FUNCTION(util, av_strerror);
  VIDEO_FUNCTION(util, av_malloc);
  VIDEO_FUNCTION(util, av_strdup);
  VIDEO_FUNCTION(util, av_freep);
  VIDEO_FUNCTION(util, av_frame_alloc);
  VIDEO_FUNCTION(util, av_frame_free);
  VIDEO_FUNCTION(util, av_log_set_level);
  VIDEO_FUNCTION(codec, avcodec_alloc_context3);
  VIDEO_FUNCTION(codec, avcodec_parameters_to_context);
  VIDEO_FUNCTION(codec, avcodec_open2);
  VIDEO_FUNCTION(codec, avcodec_send_packet);
  VIDEO_FUNCTION(codec, avcodec_receive_frame);
  VIDEO_FUNCTION(codec, avcodec_flush_buffers);
  VIDEO_FUNCTION(codec, avcodec_free_context);
  VIDEO_FUNCTION(codec, av_packet_alloc);
  VIDEO_FUNCTION(codec, av_packet_unref);
  VIDEO_FUNCTION(codec, av_packet_free);
  VIDEO_FUNCTION(format, avio_alloc_context);
  VIDEO_FUNCTION(format, avio_context_free);
  VIDEO_FUNCTION(format, avformat_alloc_context);
  VIDEO_FUNCTION(format, avformat_open_input);
  VIDEO_FUNCTION(format, av_find_best_stream);
  VIDEO_FUNCTION(format, av_read_frame);
  VIDEO_FUNCTION(format, av_seek_frame);
  VIDEO_FUNCTION(format, avformat_close_input);
  VIDEO_FUNCTION(scale, sws_getCachedContext);
  VIDEO_FUNCTION(scale, sws_scale);
  VIDEO_FUNCTION(scale, sws_freeContext);
};

#undef VIDEO_FUNCTION

constexpr int kReadBufferSize = 32 * 1024;
constexpr float kUsualFrameRate = 30;
/// The colour conversion works in whole vectors, and skips or overruns the end of a row that has no room for one.
constexpr int kPixelsPerVector = 32;

// Passes on results that are not negative, so a call that returns something useful, such as a
// stream index, can be wrapped in place.
int Check(int result) {
  if (result >= 0) return result;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
  Codecs::Get().av_strerror(result, reason.data(), reason.size());
  throw std::runtime_error(std::string("bad video: ") + reason.data());
}

struct MemoryFile {
  static int Read(void* self, uint8_t* into, int wanted) {
    auto& file = *static_cast<MemoryFile*>(self);
    // With 100 bytes and the position at 90, a wish for 32 yields 10, and the next read reports
    // the end. A seek may also go past the end, which makes the count negative and ends the file
    // too.
    const int64_t count = std::min<int64_t>(wanted, std::ssize(file.bytes) - file.position);
    if (count <= 0) return AVERROR_EOF;
    std::memcpy(into, file.bytes.data() + file.position, count);
    file.position += count;
    return static_cast<int>(count);
  }

  static int64_t Seek(void* self, int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(self);
    // A question about the size, which must not move the position.
    if (whence == AVSEEK_SIZE) return std::ssize(file.bytes);
    if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    return file.position = offset;
  }

  std::string bytes;
  int64_t position = 0;
};

}  // namespace

struct VideoDecoder::State {
  // Also runs when opening fails halfway; FFmpeg's functions for freeing accept what is still
  // null. The format goes before `io`, which it reads through. The buffer is freed through `io`
  // because FFmpeg may have replaced the one allocated in `OpenFile`.
  ~State() {
    codecs.sws_freeContext(converter);
    codecs.av_frame_free(&frame);
    codecs.av_packet_free(&packet);
    codecs.avcodec_free_context(&codec);
    codecs.avformat_close_input(&format);
    if (io) codecs.av_freep(&io->buffer);
    codecs.avio_context_free(&io);
  }

  void OpenFile() {
    // FFmpeg keeps the address of `file`, so the state must not move while it is open;
    // `VideoDecoder` holds it by pointer.
    io = codecs.avio_alloc_context(static_cast<uint8_t*>(codecs.av_malloc(kReadBufferSize)), kReadBufferSize, 0, &file,
                                   MemoryFile::Read, nullptr, MemoryFile::Seek);
    format = codecs.avformat_alloc_context();
    // With `pb` set, the format reads from memory and needs no file name. The list of formats is
    // copied with `av_strdup` because the context frees it.
    format->pb = io;
    // Other formats, such as playlists, can name further files to open.
    format->format_whitelist = codecs.av_strdup("mp4,webm");
    Check(codecs.avformat_open_input(&format, nullptr, nullptr, nullptr));
  }

  void OpenCodec() {
    const AVCodec* decoder = nullptr;
    // Fails when there is no video stream, so the index is valid once `Check` returns.
    stream = format->streams[Check(codecs.av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0))];
    codec = codecs.avcodec_alloc_context3(decoder);
    Check(codecs.avcodec_parameters_to_context(codec, stream->codecpar));
    Check(codecs.avcodec_open2(codec, decoder, nullptr));
  }

  /// False at the end of the file.
  bool Decode() {
    while (true) {
      // Asks for a frame before feeding more, since one packet can yield several frames or none.
      // `EAGAIN` means that the codec needs another packet.
      const int result = codecs.avcodec_receive_frame(codec, frame);
      if (result == AVERROR_EOF) return false;
      if (result != AVERROR(EAGAIN)) return Check(result) == 0;
      if (codecs.av_read_frame(format, packet) < 0) {
        // An empty packet tells the codec that no more will come. It then gives out the frames it
        // has held back, and after them `AVERROR_EOF`.
        Check(codecs.avcodec_send_packet(codec, nullptr));
      } else if (packet->stream_index == stream->index) {
        Check(codecs.avcodec_send_packet(codec, packet));
      }
      // Packets of other streams, such as sound, are released here as well.
      codecs.av_packet_unref(packet);
    }
  }

  Bitmap Convert() {
    // Reuses the converter while size and pixel format stay the same, and replaces it when they
    // change within the file.
    converter = codecs.sws_getCachedContext(converter, frame->width, frame->height,
                                            static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter) Check(AVERROR_INVALIDDATA);
    // Leaves 33 to 64 spare pixels in a row: 1080 becomes (33 + 2) * 32 = 1120, and 1088 becomes
    // 1152. `Crop` cuts them off again.
    const int width = (frame->width / kPixelsPerVector + 2) * kPixelsPerVector;
    Bitmap pixels({width, frame->height});
    const std::array<uint8_t*, 4> planes = {pixels.bytes.data()};
    const std::array<int, 4> strides = {width * Bitmap::kRgba};
    codecs.sws_scale(converter, frame->data, frame->linesize, 0, frame->height, planes.data(), strides.data());
    return pixels.Crop({0, 0}, {frame->width, frame->height});
  }

  // Must be declared before `packet` and `frame`, whose initialisers call through it.
  const Codecs& codecs = Codecs::Get();
  MemoryFile file;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVStream* stream = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = codecs.av_packet_alloc();
  AVFrame* frame = codecs.av_frame_alloc();
  SwsContext* converter = nullptr;
};

VideoDecoder::VideoDecoder(std::string bytes) : _state(std::make_unique<State>()) {
  // The level holds for the whole process, not for this decoder alone.
  _state->codecs.av_log_set_level(AV_LOG_QUIET);
  _state->file.bytes = std::move(bytes);
  _state->OpenFile();
  _state->OpenCodec();
}

VideoDecoder::~VideoDecoder() = default;

VideoDecoder::Frame VideoDecoder::NextFrame() {
  const bool startsOver = !_state->Decode();
  if (startsOver) {
    // Goes to the key frame at or before the start. The flush must follow, because a codec that
    // has reported its end takes no packets until then.
    Check(_state->codecs.av_seek_frame(_state->format, _state->stream->index, 0, AVSEEK_FLAG_BACKWARD));
    _state->codecs.avcodec_flush_buffers(_state->codec);
    // A file without a single frame would end again at once, so it counts as damaged.
    if (!_state->Decode()) Check(AVERROR_INVALIDDATA);
  }
  // A rate of 25/1 gives 0.04 seconds. An unknown rate of 0/0 becomes NaN, fails the comparison
  // and falls back to the usual rate.
  const auto rate = static_cast<float>(av_q2d(_state->stream->avg_frame_rate));
  return {_state->Convert(), 1 / (rate > 0 ? rate : kUsualFrameRate), startsOver};
}

}  // namespace engine
