#include "localserver/ReplyText.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "localserver/ContentFiles.h"
#include "localserver/LogLine.h"
#include "localserver/PastFileSizeLimit.h"

namespace localserver {
namespace {

/// A disk that is full, or a quota that is: the text can still be made in memory.
bool IsOutOfRoom(int error) { return error == ENOSPC || error == EDQUOT; }

/// Written to the file at a time.
constexpr std::size_t kPiece = 64 << 10;
/// How long long replies are made in memory once the disk was found without room for one, before a file is tried
/// again.
constexpr auto kDiskFullFor = std::chrono::seconds(1);
/// How often a waiter asks whether its client is still there.
constexpr auto kLookAgain = std::chrono::milliseconds(100);

/// A file that a long reply was made in and that a killed server left behind it: named as `Open` names them.
bool IsLeftReplyFile(const std::filesystem::directory_entry& entry) {
  constexpr std::string_view kPrefix = ".reply-";
  const std::string name = entry.path().filename().string();
  std::error_code unreadable;
  return name.size() == kPrefix.size() + 6 && name.starts_with(kPrefix) &&
         std::all_of(name.begin() + kPrefix.size(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }) &&
         entry.is_regular_file(unreadable) && !entry.is_symlink(unreadable);
}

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
  // By hand: a text of control characters has millions of them.
  constexpr std::string_view kDigits = "0123456789abcdef";
  spelled = {'\\', 'u', '0', '0', kDigits[character >> 4], kDigits[character & 0xF]};
  return {spelled.data(), 6};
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

ReplyTurn::ReplyTurn(ReplyTurn&& other) noexcept
    : _files(std::exchange(other._files, nullptr)),
      _address(std::move(other._address)),
      _store(other._store),
      _room(std::exchange(other._room, 0)) {}

ReplyTurn& ReplyTurn::operator=(ReplyTurn&& other) noexcept {
  if (this == &other) return *this;
  Release();
  _files = std::exchange(other._files, nullptr);
  _address = std::move(other._address);
  _store = other._store;
  _room = std::exchange(other._room, 0);
  return *this;
}

ReplyTurn::~ReplyTurn() { Release(); }

void ReplyTurn::Release() {
  if (!_files) return;
  ReplyFiles& files = *std::exchange(_files, nullptr);
  const std::scoped_lock lock(files._mutex);
  ReplyFiles::Use& use = files._uses[_address];
  --use.makers;
  --files._inAll.makers;
  use.Of(_store) -= _room;
  files._inAll.Of(_store) -= std::exchange(_room, 0);
  files.Forget(_address);
  files.LetIn();
}

ReplyFiles::ReplyFiles(std::filesystem::path folder) : _folder(std::move(folder)) {
  // A file made by name lives under it until it is unlinked: a server killed in between leaves it.
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(_folder, unreadable)) {
    if (IsLeftReplyFile(entry)) std::filesystem::remove(entry.path(), unreadable);
  }
}

ReplyFiles::Turn ReplyFiles::TakeTurn(const std::string& address, std::size_t bytes) {
  const std::scoped_lock lock(_mutex);
  const Store store = CurrentLocked();
  // Nor does it pass the waiters of its own address.
  if (!MayMake(address, bytes, store) || _line.contains(address)) throw Full{bytes};
  return Grant(address, store, bytes);
}

ReplyFiles::Place ReplyFiles::Await(const std::string& address, std::size_t bytes, std::function<void()> wake) {
  const std::scoped_lock lock(_mutex);
  auto place = std::make_shared<Waiter>(Waiter{.address = address, .bytes = bytes, .wake = std::move(wake)});
  std::deque<Place>& waiters = _line[address];
  if (waiters.empty()) _turns.push_back(address);
  waiters.push_back(place);
  LetIn();
  return place;
}

std::optional<ReplyFiles::Turn> ReplyFiles::Leave(const Place& place) {
  const std::scoped_lock lock(_mutex);
  if (const auto found = _line.find(place->address); found != _line.end() && std::erase(found->second, place) > 0) {
    if (found->second.empty()) {
      _line.erase(found);
      std::erase(_turns, place->address);
    }
    // The address's next waiter, or another address's, may fit where this one did not.
    LetIn();
  }
  // Given back, if it is not wanted, once the lock is let go.
  return std::exchange(place->granted, std::nullopt);
}

void ReplyFiles::LookAgain() {
  const std::scoped_lock lock(_mutex);
  if (!_turns.empty() && CurrentLocked() != _storeLetIn) LetIn();
}

std::optional<ReplyFiles::Turn> ReplyFiles::WaitForTurn(const std::string& address, std::size_t bytes,
                                                        std::chrono::steady_clock::time_point deadline,
                                                        const std::function<bool()>& isAbandoned) {
  std::condition_variable woken;
  const Place place = Await(address, bytes, [&woken] { woken.notify_one(); });
  std::unique_lock lock(_mutex);
  while (!place->granted && std::chrono::steady_clock::now() < deadline) {
    lock.unlock();
    const bool isGone = isAbandoned && isAbandoned();
    lock.lock();
    if (isGone || place->granted) break;
    auto wakeAt = std::min(deadline, std::chrono::steady_clock::now() + kLookAgain);
    if (const auto changes = StoreChangesAt()) wakeAt = std::min(wakeAt, *changes);
    woken.wait_until(lock, wakeAt);
    // The disk may have room again, which no release of room tells.
    if (!place->granted) LetIn();
  }
  lock.unlock();
  return Leave(place);
}

bool ReplyFiles::Reserve(const std::string& address, Store store, std::size_t bytes, std::size_t own, bool isMaking) {
  const std::scoped_lock lock(_mutex);
  if (!Fits(address, store, bytes, own, isMaking)) return false;
  _uses[address].Of(store) += bytes;
  _inAll.Of(store) += bytes;
  return true;
}

void ReplyFiles::Give(const std::string& address, Store store, std::size_t bytes) {
  const std::scoped_lock lock(_mutex);
  _uses[address].Of(store) -= bytes;
  _inAll.Of(store) -= bytes;
  Forget(address);
  LetIn();
}

ReplyFiles::Store ReplyFiles::Current() const {
  const std::scoped_lock lock(_mutex);
  return CurrentLocked();
}

int ReplyFiles::Open(Store store) {
  if (store == Store::kMemory) {
    const int file = memfd_create("fablewick-reply", MFD_CLOEXEC);
    if (file < 0) throw std::runtime_error(fmt::format("cannot make a reply's file in memory: {}", strerror(errno)));
    return file;
  }
  const auto failed = [this](int error) {
    if (IsOutOfRoom(error)) {
      NoteDiskFull();
      return -1;
    }
    throw std::runtime_error(fmt::format("cannot make a file in {}: {}", _folder.string(), strerror(error)));
  };
  bool hasUnnamedFiles = false;
  {
    const std::scoped_lock lock(_mutex);
    hasUnnamedFiles = _hasUnnamedFiles;
  }
  if (hasUnnamedFiles) {
    const int file = open(_folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0) return file;
    // A file system that cannot make a file without a name says so in one of these ways.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return failed(errno);
    const std::scoped_lock lock(_mutex);
    _hasUnnamedFiles = false;
  }
  std::string name = (_folder / ".reply-XXXXXX").string();
  const int file = mkostemp(name.data(), O_CLOEXEC);
  if (file < 0) return failed(errno);
  unlink(name.c_str());
  return file;
}

void ReplyFiles::NoteDiskFull() {
  const std::scoped_lock lock(_mutex);
  _diskFullAt = std::chrono::steady_clock::now();
  if (std::exchange(_isDiskFullTold, true)) return;
  LogLine(
      fmt::format("server: the disk of {} has no room for long replies; they are made in memory", _folder.string()));
}

void ReplyFiles::NoteFileSizeLimit() {
  const std::scoped_lock lock(_mutex);
  if (std::exchange(_isFileSizeLimitTold, true)) return;
  LogLine(fmt::format("server: a long reply met {}: reads whose replies are longer are refused",
                      PastFileSizeLimit::Described()));
}

bool ReplyFiles::MayEverFit(std::size_t bytes) const {
  if (const std::optional<std::uint64_t> limit = PastFileSizeLimit::Limit(); limit && bytes > *limit) return false;
  const bool onDisk = Current() == Store::kDisk;
  const std::size_t total = onDisk ? kDiskInAll : kMemoryInAll;
  return bytes <=
         (bytes <= kNewcomerReply ? total : total - (onDisk ? kDiskKeptForNewcomers : kMemoryKeptForNewcomers));
}

std::size_t ReplyFiles::BytesOf(const std::string& address, Store store) const {
  const std::scoped_lock lock(_mutex);
  return UseOf(address).Of(store);
}

ReplyFiles::Use ReplyFiles::UseOf(const std::string& address) const {
  const auto found = _uses.find(address);
  return found == _uses.end() ? Use() : found->second;
}

std::optional<std::size_t> ReplyFiles::MostInAll(const std::string& address, Store store, std::size_t bytes,
                                                 std::size_t own, bool isMaking) const {
  const bool onDisk = store == Store::kDisk;
  const Use use = UseOf(address);
  const std::size_t after = use.Of(store) + bytes;
  const Store other = onDisk ? Store::kMemory : Store::kDisk;
  const bool isAlone = use.makers == (isMaking ? 1U : 0U) && use.Of(store) == own && use.Of(other) == 0;
  // An address's one reply may be longer than its share, as the progress of a player given more room is.
  if (!isAlone && after > (onDisk ? kDiskPerAddress : kMemoryPerAddress)) return std::nullopt;
  const std::size_t total = onDisk ? kDiskInAll : kMemoryInAll;
  const std::size_t kept = onDisk ? kDiskKeptForNewcomers : kMemoryKeptForNewcomers;
  return isAlone && after <= kNewcomerReply && !WasLetGo(address) ? total : total - kept;
}

bool ReplyFiles::Fits(const std::string& address, Store store, std::size_t bytes, std::size_t own,
                      bool isMaking) const {
  const std::optional<std::size_t> most = MostInAll(address, store, bytes, own, isMaking);
  return most && _inAll.Of(store) + bytes <= *most;
}

std::size_t ReplyFiles::Wanted() const {
  const std::scoped_lock lock(_mutex);
  const Store store = CurrentLocked();
  std::size_t wanted = 0;
  std::size_t after = _inAll.Of(store);
  for (const std::string& address : _turns) {
    // Its readers were too slow to keep what they had: room is made for others only.
    if (WasLetGo(address)) continue;
    const Waiter& first = *_line.at(address).front();
    const std::optional<std::size_t> most = MostInAll(address, store, first.bytes, 0, false);
    if (!most) continue;
    after += first.bytes;
    if (after > *most) wanted = std::max(wanted, after - *most);
  }
  return wanted;
}

void ReplyFiles::LetGo(const std::string& address) {
  const std::scoped_lock lock(_mutex);
  const auto now = std::chrono::steady_clock::now();
  while (!_letGoInTurn.empty() && _letGoInTurn.front().first <= now - kLetGoFor) {
    const auto& [at, gone] = _letGoInTurn.front();
    if (const auto found = _letGo.find(gone); found != _letGo.end() && found->second == at) _letGo.erase(found);
    _letGoInTurn.pop_front();
  }
  _letGo[address] = now;
  _letGoInTurn.emplace_back(now, address);
}

bool ReplyFiles::WasLetGo(const std::string& address) const {
  const auto found = _letGo.find(address);
  return found != _letGo.end() && std::chrono::steady_clock::now() - found->second < kLetGoFor;
}

bool ReplyFiles::MayMake(const std::string& address, std::size_t bytes, Store store) const {
  const Use use = UseOf(address);
  const bool holdsNothing = use.makers == 0 && use.disk == 0 && use.memory == 0 && !WasLetGo(address);
  return use.makers < kMakersPerAddress && _inAll.makers < kMakersInAll + (holdsNothing ? 1 : 0) &&
         Fits(address, store, bytes, 0, false);
}

ReplyFiles::Turn ReplyFiles::Grant(const std::string& address, Store store, std::size_t bytes) {
  Use& use = _uses[address];
  ++use.makers;
  ++_inAll.makers;
  use.Of(store) += bytes;
  _inAll.Of(store) += bytes;
  return {*this, address, store, bytes};
}

void ReplyFiles::Forget(const std::string& address) {
  const auto found = _uses.find(address);
  if (found != _uses.end() && found->second.makers == 0 && found->second.disk == 0 && found->second.memory == 0) {
    _uses.erase(found);
  }
}

void ReplyFiles::LetIn() {
  const Store store = CurrentLocked();
  _storeLetIn = store;
  for (std::size_t at = 0; at < _turns.size();) {
    const std::string address = _turns[at];
    std::deque<Place>& waiters = _line.at(address);
    Waiter& first = *waiters.front();
    if (!MayMake(address, first.bytes, store)) {
      ++at;
      continue;
    }
    first.granted.emplace(Grant(address, store, first.bytes));
    first.wake();
    waiters.pop_front();
    _turns.erase(_turns.begin() + static_cast<std::ptrdiff_t>(at));
    // The address's next waiter comes after every other address's first.
    if (waiters.empty()) {
      _line.erase(address);
    } else {
      _turns.push_back(address);
    }
  }
}

std::optional<std::chrono::steady_clock::time_point> ReplyFiles::StoreChangesAt() const {
  if (!_diskFullAt) return std::nullopt;
  const auto at = *_diskFullAt + kDiskFullFor;
  return at > std::chrono::steady_clock::now() ? std::optional(at) : std::nullopt;
}

ReplyFiles::Store ReplyFiles::CurrentLocked() const {
  const bool isDiskFull = _diskFullAt && std::chrono::steady_clock::now() - *_diskFullAt < kDiskFullFor;
  return isDiskFull ? Store::kMemory : Store::kDisk;
}

ReplyText::ReplyText(const Request& request, std::size_t longBytes)
    : _files(request.replyFiles), _address(request.address), _expected(longBytes) {
  if (!_files || longBytes == 0) return;
  if (request.isAbandoned && request.isAbandoned()) throw ReplyFiles::Gone();
  _turn.emplace(request.replyTurn ? std::move(*request.replyTurn) : _files->TakeTurn(_address, longBytes));
  _store = _turn->Where();
  _reserved = _turn->TakeRoom();
}

ReplyText::ReplyText(ReplyFiles* files, std::string address, std::size_t longBytes)
    : _files(files), _address(std::move(address)), _expected(longBytes) {
  if (!_files || longBytes == 0) return;
  _turn.emplace(_files->TakeTurn(_address, longBytes));
  _store = _turn->Where();
  _reserved = _turn->TakeRoom();
}

ReplyText::~ReplyText() {
  if (_file >= 0) close(_file);
  if (_reserved > 0) _files->Give(_address, _store, _reserved);
}

void ReplyText::Append(std::string_view text) {
  if (_counted) {
    *_counted += text.size();
    return;
  }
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
  if (_counted) {
    *_counted += text.size();
    return;
  }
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
    if (at > plain) Append(text.substr(plain, at - plain));
    Append(escape);
    plain = ++at;
  }
  Append(text.substr(plain));
  Append("\"");
}

Reply ReplyText::Finish(std::string contentType) {
  if (_counted) throw ReplyFiles::Full{*_counted};
  Reply reply("");
  reply.contentType = std::move(contentType);
  if (_file >= 0) Flush();
  _turn.reset();
  if (_file < 0) {
    if (_reserved > 0) _files->Give(_address, _store, std::exchange(_reserved, 0));
    reply.body = std::move(_text);
    return reply;
  }
  auto* text = new HostedFile(std::exchange(_file, -1));
  if (_reserved > _written) _files->Give(_address, _store, _reserved - _written);
  _reserved = 0;
  reply.longText = std::shared_ptr<const HostedFile>(
      text, [files = _files, address = _address, store = _store, bytes = _written](const HostedFile* sent) {
        delete sent;
        files->Give(address, store, bytes);
      });
  reply.room = _files;
  return reply;
}

Reply ReplyText::Kept(ReplyFiles* files, const std::string& address, Reply reply, std::size_t inMemory) {
  using Store = ReplyFiles::Store;
  const std::size_t size = reply.body.size();
  if (size <= inMemory || !files || files->Current() == Store::kMemory ||
      !files->Reserve(address, Store::kDisk, size)) {
    return reply;
  }
  int file = -1;
  try {
    file = files->Open(Store::kDisk);
  } catch (const std::exception&) {
    // As with too many files open: the text is there already, and goes out from memory.
  }
  for (std::string_view rest = reply.body; file >= 0 && !rest.empty();) {
    const ssize_t written = write(file, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      if (IsOutOfRoom(errno)) files->NoteDiskFull();
      close(std::exchange(file, -1));
      break;
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  std::unique_ptr<HostedFile> text;
  try {
    if (file >= 0) text = std::make_unique<HostedFile>(file);
  } catch (const std::exception&) {
    // It has closed the file.
  }
  if (!text) {
    files->Give(address, Store::kDisk, size);
    return reply;
  }
  Reply kept("");
  kept.status = reply.status;
  kept.contentType = std::move(reply.contentType);
  kept.longText = std::shared_ptr<const HostedFile>(text.release(), [files, address, size](const HostedFile* sent) {
    delete sent;
    files->Give(address, Store::kDisk, size);
  });
  kept.room = files;
  return kept;
}

void ReplyText::Open() {
  if (!_turn) {
    // A reply that was not expected to be long goes on in memory where the disk gives it no file.
    _store = ReplyFiles::Store::kDisk;
    if (_files->Current() == ReplyFiles::Store::kDisk) {
      try {
        _file = _files->Open(_store);
      } catch (const std::exception&) {
        _file = -1;
      }
    }
    if (_file < 0) {
      _isInMemory = true;
      return;
    }
    return Flush();
  }
  _file = _files->Open(_store);
  // The disk has no room: in line for a turn in memory.
  if (_file < 0) Wait(_text.size());
  Flush();
}

bool ReplyText::Reserve(std::size_t end) {
  if (end <= _reserved) return true;
  if (!_files->Reserve(_address, _store, end - _reserved, _reserved, _turn.has_value())) return false;
  _reserved = end;
  return true;
}

void ReplyText::Wait(std::size_t end) { throw ReplyFiles::Full{std::max(_expected, end)}; }

void ReplyText::Count(std::size_t end) {
  _counted = end;
  _text.clear();
  _text.shrink_to_fit();
  close(std::exchange(_file, -1));
  _written = 0;
  // Others may have the room and the turn while the rest is counted.
  if (_reserved > 0) _files->Give(_address, _store, std::exchange(_reserved, 0));
  _turn.reset();
}

void ReplyText::Write(std::string_view bytes) {
  if (!Reserve(_written + bytes.size())) {
    if (_turn) return Count(_written + bytes.size());
    return TakeBackIntoMemory(bytes);
  }
  while (!bytes.empty()) {
    const ssize_t written = write(_file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      const int error = errno;
      const bool isDiskFull = IsOutOfRoom(error) && _store == ReplyFiles::Store::kDisk;
      if (isDiskFull) _files->NoteDiskFull();
      // In memory as on the disk, the file may grow no longer: the reply waits as one that can never fit.
      if (error == EFBIG) _files->NoteFileSizeLimit();
      if (!_turn) return TakeBackIntoMemory(bytes);
      if (isDiskFull || error == EFBIG) Wait(_written + bytes.size());
      throw std::runtime_error(fmt::format("cannot write a long reply: {}", strerror(error)));
    }
    _written += static_cast<std::size_t>(written);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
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
  _written = 0;
  if (_reserved > 0) _files->Give(_address, _store, std::exchange(_reserved, 0));
  // `unwritten` may be a part of the text: it is replaced only once copied.
  _text = std::move(whole);
  _isInMemory = true;
}

void ReplyText::Flush() {
  Write(_text);
  if (_file < 0 || _counted) return;
  _text.clear();
  // What was kept of a short text is not needed again.
  if (_text.capacity() > kPiece) _text.shrink_to_fit();
}

}  // namespace localserver
