#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "localserver/Request.h"

namespace localserver {

/// The files that hold the text of long replies while they go out, and the room that they may take. A reply too long
/// to keep in memory is written to a file of its own, gone once the reply has gone, which the system's cache of it
/// serves as the client reads, so that a slow reader holds neither memory nor a thread of the server's. Long replies
/// are made a few at a time, each holding one record in memory; what the files of one address take is counted, so
/// that one address's readers cannot take the room that others need. Safe on any thread.
class ReplyFiles {
 public:
  /// Long replies that one address, and all of them, may make at once.
  static constexpr std::size_t kMakersPerAddress = 2;
  static constexpr std::size_t kMakersInAll = 4;
  /// Once the files of an address take this much, it makes no more long replies until some have gone; nor does any
  /// address once all the files take `kBytesInAll`.
  static constexpr std::size_t kBytesPerAddress = std::size_t{256} << 20;
  static constexpr std::size_t kBytesInAll = std::size_t{1} << 30;

  /// Thrown when a long reply may not be made yet. Its request lets go of the database, waits with `WaitForRoom` and
  /// starts again.
  struct Full {};

  /// The files are made in `folder`, and are never seen there.
  explicit ReplyFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}
  ReplyFiles(const ReplyFiles&) = delete;
  ReplyFiles& operator=(const ReplyFiles&) = delete;

  /// While it lives, a long reply of the address is being made. Throws `Full` when it may not be.
  class Turn {
   public:
    Turn(ReplyFiles& files, std::string address);
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

   private:
    ReplyFiles& _files;
    std::string _address;
  };

  /// Waits until the address may make a long reply; false when the deadline comes first.
  bool WaitForRoom(const std::string& address, std::chrono::steady_clock::time_point deadline);
  /// Waits until the files of the address, and of all, hold less than they may, as a request must before any reply
  /// of it may be kept in a file; false when the deadline comes first.
  bool WaitForSpace(const std::string& address, std::chrono::steady_clock::time_point deadline);

  /// A new file, open for reading and writing, that has no name; -1 when the disk has no room for one.
  int Open() const;
  /// Says once on the standard error that long replies are made in memory, as the disk has no room for their files.
  void TellOutOfRoom() const;
  /// Counts what a file of the address holds, whatever the limits: its reply is under way.
  void Count(const std::string& address, std::size_t bytes);
  void Give(const std::string& address, std::size_t bytes);

  /// What the files of an address hold.
  std::size_t BytesOf(const std::string& address) const;

 private:
  struct Use {
    std::size_t makers = 0;
    std::size_t bytes = 0;
  };

  /// Under `_mutex`.
  Use UseOf(const std::string& address) const;
  bool HasSpace(const Use& use) const;
  bool MayMake(const std::string& address) const;
  void Forget(const std::string& address);

  std::filesystem::path _folder;
  mutable std::mutex _mutex;
  std::condition_variable _roomMade;
  std::unordered_map<std::string, Use> _uses;
  Use _inAll;
  mutable std::atomic<bool> _isOutOfRoomTold = false;
};

/// A reply's text as it is made: in memory while it is short, and then in a file of the request's `ReplyFiles`, a
/// piece at a time, so that a long reply is never held whole. Used by one thread.
class ReplyText {
 public:
  /// Longer texts go to a file.
  static constexpr std::size_t kKeptInMemory = 64 << 10;

  /// One that `mayBeLong` takes its address's turn at once, before anything is read for it, and throws
  /// `ReplyFiles::Full` when the address must wait. Without the request's files, all of it stays in memory.
  ReplyText(const Request& request, bool mayBeLong) : ReplyText(request.replyFiles, request.address, mayBeLong) {}
  ReplyText(ReplyFiles* files, std::string address, bool mayBeLong);
  ~ReplyText();
  ReplyText(const ReplyText&) = delete;
  ReplyText& operator=(const ReplyText&) = delete;

  void Append(std::string_view text);
  /// The text as a JSON string, quoted and escaped as the JSON library writes it. Throws on text that is not UTF-8.
  void AppendJsonString(std::string_view text);

  Reply Finish(std::string contentType);

  /// A reply whose text was made whole, moved to a file when it is longer than `inMemory`.
  static Reply Kept(ReplyFiles* files, const std::string& address, Reply reply, std::size_t inMemory = kKeptInMemory);

 private:
  /// Goes on in a file, or in memory when the disk has no room for one.
  void Open();
  void Write(std::string_view bytes);
  void Flush();
  /// A disk without room costs a long reply its file, not its answer: the text is made in memory, as few at once as
  /// in files.
  void StayInMemory();
  void TakeBackIntoMemory(std::string_view unwritten);

  ReplyFiles* _files;
  std::string _address;
  std::optional<ReplyFiles::Turn> _turn;
  /// All of the text while it is short; then what waits to be written.
  std::string _text;
  int _file = -1;
  std::size_t _written = 0;
  bool _isInMemory = false;
};

}  // namespace localserver
