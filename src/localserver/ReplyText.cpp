#include "localserver/ReplyText.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <utility>

#include "localserver/ContentFiles.h"

namespace localserver {
namespace {

/// A disk that is full, or a quota that is: the text can still be made in memory.
bool IsOutOfRoom(int error) { return error == ENOSPC || error == EDQUOT; }

/// Written to the file at a time.
constexpr std::size_t kPiece = 64 << 10;

/// What a character of a JSON string is written as, when it is not itself: the short escapes, and the others below
/// a space as `\u00xx` in lower case, as the JSON library writes them.
std::string_view EscapeOf(unsigned char character, std::array<char, 7>& spelled) {
  switch (character) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\b':
      return "\\b";
    case '\f':
      return "\\f";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      break;
  }
  if (character >= 0x20) return {};
  const auto end = fmt::format_to(spelled.data(), "\\u{:04x}", character);
  return {spelled.data(), static_cast<std::size_t>(end - spelled.data())};
}

/// Whether none of the eight bytes needs a second look: none is escaped, and none is past ASCII. Long texts are
/// mostly such runs, which this passes eight bytes at a time.
bool IsPlain(const char* bytes) {
  constexpr std::uint64_t kEach = 0x0101010101010101;
  constexpr std::uint64_t kHigh = kEach * 0x80;
  const auto hasZero = [](std::uint64_t word) { return (word - kEach) & ~word & kHigh; };
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  const std::uint64_t belowSpace = (word - kEach * 0x20) & ~word & kHigh;
  return ((word & kHigh) | belowSpace | hasZero(word ^ (kEach * '"')) | hasZero(word ^ (kEach * '\\'))) == 0;
}

bool IsContinuation(std::string_view text, std::size_t at, unsigned char lowest = 0x80, unsigned char highest = 0xBF) {
  if (at >= text.size()) return false;
  const auto next = static_cast<unsigned char>(text[at]);
  return next >= lowest && next <= highest;
}

/// The length of the well-formed UTF-8 sequence that starts the text with a byte past ASCII, or 0: no overlong forms,
/// no surrogates, nothing past U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto first = static_cast<unsigned char>(text[0]);
  if (first >= 0xC2 && first <= 0xDF) return IsContinuation(text, 1) ? 2 : 0;
  if (first >= 0xE0 && first <= 0xEF) {
    const unsigned char lowest = first == 0xE0 ? 0xA0 : 0x80;
    const unsigned char highest = first == 0xED ? 0x9F : 0xBF;
    return IsContinuation(text, 1, lowest, highest) && IsContinuation(text, 2) ? 3 : 0;
  }
  if (first >= 0xF0 && first <= 0xF4) {
    const unsigned char lowest = first == 0xF0 ? 0x90 : 0x80;
    const unsigned char highest = first == 0xF4 ? 0x8F : 0xBF;
    return IsContinuation(text, 1, lowest, highest) && IsContinuation(text, 2) && IsContinuation(text, 3) ? 4 : 0;
  }
  return 0;
}

}  // namespace

ReplyFiles::Turn::Turn(ReplyFiles& files, std::string address) : _files(files), _address(std::move(address)) {
  const std::scoped_lock lock(_files._mutex);
  if (!_files.MayMake(_address)) throw Full();
  ++_files._uses[_address].makers;
  ++_files._inAll.makers;
}

ReplyFiles::Turn::~Turn() {
  {
    const std::scoped_lock lock(_files._mutex);
    --_files._uses[_address].makers;
    --_files._inAll.makers;
    _files.Forget(_address);
  }
  _files._roomMade.notify_all();
}

bool ReplyFiles::WaitForRoom(const std::string& address, std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(_mutex);
  return _roomMade.wait_until(lock, deadline, [&] { return MayMake(address); });
}

int ReplyFiles::Open() const {
  std::string name = (_folder / ".reply-XXXXXX").string();
  const int file = mkostemp(name.data(), O_CLOEXEC);
  if (file < 0 && IsOutOfRoom(errno)) return -1;
  if (file < 0)
    throw std::runtime_error(fmt::format("cannot make a file in {}: {}", _folder.string(), strerror(errno)));
  unlink(name.c_str());
  return file;
}

void ReplyFiles::TellOutOfRoom() const {
  if (_isOutOfRoomTold.exchange(true)) return;
  std::cerr << fmt::format("server: the disk of {} has no room for long replies; they are made in memory\n",
                           _folder.string());
}

void ReplyFiles::Count(const std::string& address, std::size_t bytes) {
  const std::scoped_lock lock(_mutex);
  _uses[address].bytes += bytes;
  _inAll.bytes += bytes;
}

void ReplyFiles::Give(const std::string& address, std::size_t bytes) {
  {
    const std::scoped_lock lock(_mutex);
    _uses[address].bytes -= bytes;
    _inAll.bytes -= bytes;
    Forget(address);
  }
  _roomMade.notify_all();
}

std::size_t ReplyFiles::BytesOf(const std::string& address) const {
  const std::scoped_lock lock(_mutex);
  return UseOf(address).bytes;
}

bool ReplyFiles::WaitForSpace(const std::string& address, std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(_mutex);
  return _roomMade.wait_until(lock, deadline, [&] { return HasSpace(UseOf(address)); });
}

ReplyFiles::Use ReplyFiles::UseOf(const std::string& address) const {
  const auto found = _uses.find(address);
  return found == _uses.end() ? Use() : found->second;
}

bool ReplyFiles::HasSpace(const Use& use) const { return use.bytes < kBytesPerAddress && _inAll.bytes < kBytesInAll; }

bool ReplyFiles::MayMake(const std::string& address) const {
  const Use use = UseOf(address);
  return use.makers < kMakersPerAddress && _inAll.makers < kMakersInAll && HasSpace(use);
}

void ReplyFiles::Forget(const std::string& address) {
  const auto found = _uses.find(address);
  if (found != _uses.end() && found->second.makers == 0 && found->second.bytes == 0) _uses.erase(found);
}

ReplyText::ReplyText(ReplyFiles* files, std::string address, bool mayBeLong)
    : _files(files), _address(std::move(address)) {
  if (_files && mayBeLong) _turn.emplace(*_files, _address);
}

ReplyText::~ReplyText() {
  if (_file < 0) return;
  close(_file);
  _files->Give(_address, _written);
}

void ReplyText::Append(std::string_view text) {
  if (_file < 0) {
    if (!_files || _isInMemory || _text.size() + text.size() <= kKeptInMemory) {
      _text.append(text);
      return;
    }
    // Before the text that makes it long, which is not copied.
    Open();
    if (_file < 0) {
      _text.append(text);
      return;
    }
  }
  if (_text.size() + text.size() <= kPiece) {
    _text.append(text);
    return;
  }
  Flush();
  if (_file < 0 || text.size() < kPiece) {
    _text.append(text);
  } else {
    Write(text);
  }
}

void ReplyText::AppendJsonString(std::string_view text) {
  Append("\"");
  std::array<char, 7> spelled{};
  std::size_t plain = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (at + sizeof(std::uint64_t) <= text.size() && IsPlain(text.data() + at)) {
      at += sizeof(std::uint64_t);
      continue;
    }
    const auto character = static_cast<unsigned char>(text[at]);
    if (character >= 0x80) {
      const std::size_t length = Utf8SequenceLength(text.substr(at));
      if (length == 0) throw std::runtime_error("a stored text is not UTF-8");
      at += length;
      continue;
    }
    const std::string_view escape = EscapeOf(character, spelled);
    if (escape.empty()) {
      ++at;
      continue;
    }
    Append(text.substr(plain, at - plain));
    Append(escape);
    plain = ++at;
  }
  Append(text.substr(plain));
  Append("\"");
}

Reply ReplyText::Finish(std::string contentType) {
  _turn.reset();
  Reply reply("");
  reply.contentType = std::move(contentType);
  if (_file >= 0) Flush();
  if (_file < 0) {
    reply.body = std::move(_text);
    return reply;
  }
  auto* text = new HostedFile(std::exchange(_file, -1));
  reply.longText = std::shared_ptr<const HostedFile>(
      text, [files = _files, address = _address, bytes = _written](const HostedFile* sent) {
        delete sent;
        files->Give(address, bytes);
      });
  return reply;
}

Reply ReplyText::Kept(ReplyFiles* files, const std::string& address, Reply reply, std::size_t inMemory) {
  if (reply.body.size() <= inMemory || !files) return reply;
  ReplyText text(files, address, false);
  text.Open();
  text.Append(reply.body);
  Reply kept = text.Finish(std::move(reply.contentType));
  kept.status = reply.status;
  return kept;
}

void ReplyText::Open() {
  _file = _files->Open();
  if (_file < 0) return StayInMemory();
  Flush();
}

void ReplyText::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(_file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && IsOutOfRoom(errno)) return TakeBackIntoMemory(bytes);
    if (written < 0) throw std::runtime_error(fmt::format("cannot write a long reply: {}", strerror(errno)));
    _files->Count(_address, static_cast<std::size_t>(written));
    _written += static_cast<std::size_t>(written);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void ReplyText::StayInMemory() {
  _isInMemory = true;
  _files->TellOutOfRoom();
}

void ReplyText::TakeBackIntoMemory(std::string_view unwritten) {
  std::string whole(_written, '\0');
  for (std::size_t read = 0; read < whole.size();) {
    const ssize_t got = pread(_file, whole.data() + read, whole.size() - read, static_cast<off_t>(read));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw std::runtime_error(fmt::format("cannot read a long reply back: {}", strerror(errno)));
    read += static_cast<std::size_t>(got);
  }
  whole.append(unwritten);
  close(std::exchange(_file, -1));
  _files->Give(_address, std::exchange(_written, 0));
  // `unwritten` may be a part of the text: it is replaced only once copied.
  _text = std::move(whole);
  StayInMemory();
}

void ReplyText::Flush() {
  Write(_text);
  if (_file < 0) return;
  _text.clear();
  // What was kept of a short text is not needed again.
  if (_text.capacity() > kPiece) _text.shrink_to_fit();
}

}  // namespace localserver
