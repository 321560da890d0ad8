#include "engine/render/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kReadBufferSize = 32 * 1024;
constexpr float kUsualFrameRate = 30;
/// The colour conversion works in whole vectors, and skips or overruns the end of a row that has no room for one.
constexpr int kPixelsPerVector = 32;

int Check(int result) {
  if (result >= 0) return result;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
  av_strerror(result, reason.data(), reason.size());
  throw std::runtime_error(std::string("bad video: ") + reason.data());
}

struct MemoryFile {
  static int Read(void* self, uint8_t* into, int wanted) {
    auto& file = *static_cast<MemoryFile*>(self);
    const int64_t count = std::min<int64_t>(wanted, std::ssize(file.bytes) - file.position);
    if (count <= 0) return AVERROR_EOF;
    std::memcpy(into, file.bytes.data() + file.position, count);
    file.position += count;
    return static_cast<int>(count);
  }

  static int64_t Seek(void* self, int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(self);
    if (whence == AVSEEK_SIZE) return std::ssize(file.bytes);
    if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    return file.position = offset;
  }

  std::string bytes;
  int64_t position = 0;
};

}  // namespace

struct VideoDecoder::State {
  ~State() {
    sws_freeContext(converter);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
  }

  void OpenFile() {
    io = avio_alloc_context(static_cast<uint8_t*>(av_malloc(kReadBufferSize)), kReadBufferSize, 0, &file,
                            MemoryFile::Read, nullptr, MemoryFile::Seek);
    format = avformat_alloc_context();
    format->pb = io;
    // Other formats, such as playlists, can name further files to open.
    format->format_whitelist = av_strdup("mp4,webm");
    Check(avformat_open_input(&format, nullptr, nullptr, nullptr));
  }

  void OpenCodec() {
    const AVCodec* decoder = nullptr;
    stream = format->streams[Check(av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0))];
    codec = avcodec_alloc_context3(decoder);
    Check(avcodec_parameters_to_context(codec, stream->codecpar));
    Check(avcodec_open2(codec, decoder, nullptr));
  }

  /// False at the end of the file.
  bool Decode() {
    while (true) {
      const int result = avcodec_receive_frame(codec, frame);
      if (result == AVERROR_EOF) return false;
      if (result != AVERROR(EAGAIN)) return Check(result) == 0;
      if (av_read_frame(format, packet) < 0) {
        Check(avcodec_send_packet(codec, nullptr));
      } else if (packet->stream_index == stream->index) {
        Check(avcodec_send_packet(codec, packet));
      }
      av_packet_unref(packet);
    }
  }

  Bitmap Convert() {
    converter =
        sws_getCachedContext(converter, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                             frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter) Check(AVERROR_INVALIDDATA);
    const int width = (frame->width / kPixelsPerVector + 2) * kPixelsPerVector;
    Bitmap pixels({width, frame->height});
    const std::array<uint8_t*, 4> planes = {pixels.bytes.data()};
    const std::array<int, 4> strides = {width * Bitmap::kRgba};
    sws_scale(converter, frame->data, frame->linesize, 0, frame->height, planes.data(), strides.data());
    return pixels.Crop({0, 0}, {frame->width, frame->height});
  }

  MemoryFile file;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVStream* stream = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  SwsContext* converter = nullptr;
};

VideoDecoder::VideoDecoder(std::string bytes) : _state(std::make_unique<State>()) {
  av_log_set_level(AV_LOG_QUIET);
  _state->file.bytes = std::move(bytes);
  _state->OpenFile();
  _state->OpenCodec();
}

VideoDecoder::~VideoDecoder() = default;

VideoDecoder::Frame VideoDecoder::NextFrame() {
  const bool startsOver = !_state->Decode();
  if (startsOver) {
    Check(av_seek_frame(_state->format, _state->stream->index, 0, AVSEEK_FLAG_BACKWARD));
    avcodec_flush_buffers(_state->codec);
    if (!_state->Decode()) Check(AVERROR_INVALIDDATA);
  }
  const auto rate = static_cast<float>(av_q2d(_state->stream->avg_frame_rate));
  return {_state->Convert(), 1 / (rate > 0 ? rate : kUsualFrameRate), startsOver};
}

}  // namespace engine
