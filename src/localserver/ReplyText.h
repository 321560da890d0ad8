#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "localserver/Request.h"

namespace localserver {

enum class ReplyStore { kDisk, kMemory };

class ReplyFiles;

/// While it lives, a long reply of the address is being made, with room taken for its first bytes.
class ReplyTurn {
 public:
  ReplyTurn(ReplyTurn&& other) noexcept;
  ReplyTurn& operator=(ReplyTurn&& other) noexcept;
  ~ReplyTurn();
  ReplyTurn(const ReplyTurn&) = delete;
  ReplyTurn& operator=(const ReplyTurn&) = delete;

  ReplyStore Where() const { return _store; }
  /// Hands the room taken for the text to its maker, who gives it back with `Give`.
  std::size_t TakeRoom() { return std::exchange(_room, 0); }

 private:
  friend class ReplyFiles;
  ReplyTurn(ReplyFiles& files, std::string address, ReplyStore store, std::size_t room)
      : _files(&files), _address(std::move(address)), _store(store), _room(room) {}
  void Release();

  ReplyFiles* _files = nullptr;
  std::string _address;
  ReplyStore _store = ReplyStore::kDisk;
  std::size_t _room = 0;
};

/// The files that hold the text of long replies while they go out, and the room that they may take. A reply too long
/// to keep among the requests' memory is written to a file of its own, gone once the reply has gone, which the
/// system's cache of it serves as the client reads, so that a slow reader holds neither a thread nor the server's
/// heap. While the disk has no room, the file is one in memory instead. Long replies are made a few at a time, each
/// holding one record in memory, and every byte of their files is taken before it is written, from its address's
/// share and from a total, both of which are hard bounds. A part of the total is kept for addresses that hold no file,
/// so that a player's own load is made at once however many others hold files. A reply that finds no room waits in
/// line, and every release of room, a waiter that leaves and the end of a full disk let the next waiters in, one at a
/// time, taking turns by address. While replies wait for room, readers far slower than any phone give theirs up
/// (`ReplyRoom`), and an address whose reader was let go so has no share of the kept room for a while. Safe on any
/// thread.
class ReplyFiles : public ReplyRoom {
 public:
  /// Long replies that one address, and all of them, may make at once.
  static constexpr std::size_t kMakersPerAddress = 2;
  static constexpr std::size_t kMakersInAll = 4;
  /// What the files of one address, and of all, may hold on the disk; an address that holds none may make one reply
  /// however long, within the total.
  static constexpr std::size_t kDiskPerAddress = std::size_t{128} << 20;
  static constexpr std::size_t kDiskInAll = std::size_t{1} << 30;
  /// And in memory, while the disk has no room: enough for the longest progress of one player.
  static constexpr std::size_t kMemoryPerAddress = std::size_t{80} << 20;
  static constexpr std::size_t kMemoryInAll = std::size_t{128} << 20;
  /// Of each total, what only an address that holds no file may take, for one reply of up to `kNewcomerReply`, with
  /// one maker more than `kMakersInAll`: room for a few players' own loads whatever other addresses hold.
  static constexpr std::size_t kDiskKeptForNewcomers = std::size_t{64} << 20;
  static constexpr std::size_t kMemoryKeptForNewcomers = std::size_t{16} << 20;
  static constexpr std::size_t kNewcomerReply = std::size_t{8} << 20;
  /// How long an address whose reader was let go to make room counts as one that holds files, for the kept room and
  /// its maker, and makes no room be made for its own replies: the same slow reader from a new address costs another.
  static constexpr auto kLetGoFor = std::chrono::minutes(10);

  using Store = ReplyStore;
  using Turn = ReplyTurn;

  /// Thrown when a long reply may not be made yet: its request lets go of the database, waits in line with
  /// `WaitForTurn` for room for `bytes`, and starts again.
  struct Full {
    std::size_t bytes = 0;
  };
  /// Thrown when the client has gone before its long reply was made: none is made, and the connection is dropped.
  struct Gone {};

  /// The files are made in `folder` and never seen there; any that a server which was killed left there is removed.
  explicit ReplyFiles(std::filesystem::path folder);
  ReplyFiles(const ReplyFiles&) = delete;
  ReplyFiles& operator=(const ReplyFiles&) = delete;

  /// A place in line.
  struct Waiter;
  using Place = std::shared_ptr<Waiter>;

  /// A turn at once, with room for `bytes`; throws `Full` when the address must wait.
  Turn TakeTurn(const std::string& address, std::size_t bytes);
  /// Takes a place in line for a turn with room for `bytes`, and returns at once. `wake` is called once the turn has
  /// come, under the files' lock, so that it may only note so; `Leave` then gives it. Every place is left.
  Place Await(const std::string& address, std::size_t bytes, std::function<void()> wake);
  /// Leaves the line: gives the place's turn if it has come.
  std::optional<Turn> Leave(const Place& place);
  /// Lets waiters in where the store used now has changed by itself, at the end of a full disk's second, which no
  /// release of room tells.
  void LookAgain();
  /// Waits in line for a turn with room for `bytes`. Nothing when the deadline comes first, or when `isAbandoned`,
  /// which waits a little, says that the client has gone.
  std::optional<Turn> WaitForTurn(const std::string& address, std::size_t bytes,
                                  std::chrono::steady_clock::time_point deadline,
                                  const std::function<bool()>& isAbandoned);

  /// Takes room for `bytes` more of the address's text in the store; false, and nothing taken, past a bound. `own` is
  /// what the asking reply holds already, and `isMaking` whether it holds a turn: a reply that is all its address
  /// holds may grow past the address's share.
  bool Reserve(const std::string& address, Store store, std::size_t bytes, std::size_t own = 0, bool isMaking = false);
  void Give(const std::string& address, Store store, std::size_t bytes);

  /// Where long texts go now: in memory for a while after the disk was found without room, else on the disk.
  Store Current() const;
  /// A new file in the store, open for reading and writing, that has no name: -1 when the disk has no room for it,
  /// which the store then says and remembers for a while. Throws when it cannot be made for another reason.
  int Open(Store store);
  /// Notes that the disk has no room for a file's text, and says so once on the standard error.
  void NoteDiskFull();
  /// Says once on the standard error that a file's text met the limit on file size, in memory as on the disk.
  void NoteFileSizeLimit();

  /// Whether a reply of `bytes` could be made at all in the store used now, were nothing else held: never one longer
  /// than the limit on file size.
  bool MayEverFit(std::size_t bytes) const;

  /// What the files of an address hold, with the room taken for those being made.
  std::size_t BytesOf(const std::string& address, Store store = Store::kDisk) const;

  /// What the first waiter of each address needs of the room in all, beyond what is free, in the order of their turns:
  /// those of addresses that wait only for their own share, or whose reader was let go, count for nothing.
  std::size_t Wanted() const override;
  void LetGo(const std::string& address) override;

 private:
  friend class ReplyTurn;
  struct Use {
    std::size_t makers = 0;
    std::size_t disk = 0;
    std::size_t memory = 0;

    std::size_t& Of(Store store) { return store == Store::kDisk ? disk : memory; }
    std::size_t Of(Store store) const { return store == Store::kDisk ? disk : memory; }
  };

  /// Under `_mutex`.
  Use UseOf(const std::string& address) const;
  /// The most that all replies may hold with `bytes` more of the address's, or nothing when that would pass its share.
  std::optional<std::size_t> MostInAll(const std::string& address, Store store, std::size_t bytes, std::size_t own,
                                       bool isMaking) const;
  bool Fits(const std::string& address, Store store, std::size_t bytes, std::size_t own, bool isMaking) const;
  bool MayMake(const std::string& address, std::size_t bytes, Store store) const;
  Turn Grant(const std::string& address, Store store, std::size_t bytes);
  void Forget(const std::string& address);
  /// Gives the first waiters that room has been made for their turns, an address at a time.
  void LetIn();
  /// When the store used now changes by itself: the end of a full disk's second.
  std::optional<std::chrono::steady_clock::time_point> StoreChangesAt() const;
  Store CurrentLocked() const;
  bool WasLetGo(const std::string& address) const;

  std::filesystem::path _folder;
  mutable std::mutex _mutex;
  std::unordered_map<std::string, Use> _uses;
  Use _inAll;
  /// The waiters of each address in their order, and the addresses in the order of their turns.
  std::unordered_map<std::string, std::deque<Place>> _line;
  std::deque<std::string> _turns;
  /// When a reader of each address was last let go to make room, and the same in the order of those times.
  std::unordered_map<std::string, std::chrono::steady_clock::time_point> _letGo;
  std::deque<std::pair<std::chrono::steady_clock::time_point, std::string>> _letGoInTurn;
  std::optional<std::chrono::steady_clock::time_point> _diskFullAt;
  /// The store that waiters were last let in to.
  Store _storeLetIn = Store::kDisk;
  bool _isDiskFullTold = false;
  bool _isFileSizeLimitTold = false;
  /// Whether the folder's file system makes files without a name; else they are named and then unlinked.
  bool _hasUnnamedFiles = true;
};

struct ReplyFiles::Waiter {
  std::string address;
  std::size_t bytes = 0;
  std::function<void()> wake;
  std::optional<Turn> granted;
};

/// A reply's text as it is made: in memory while it is short, and then in a file of the request's `ReplyFiles`, a
/// piece at a time, so that a long reply is never held whole. Used by one thread.
class ReplyText {
 public:
  /// Longer texts go to a file.
  static constexpr std::size_t kKeptInMemory = 64 << 10;

  /// One that is expected to be `longBytes` long (0 for a short one) takes its address's turn at once, before
  /// anything is read for it: the turn that its request was given while it waited, or a new one. Throws
  /// `ReplyFiles::Full` when the address must wait, and `ReplyFiles::Gone` when the client has hung up. Without the
  /// request's files, all of it stays in memory.
  ReplyText(const Request& request, std::size_t longBytes);
  ReplyText(ReplyFiles* files, std::string address, std::size_t longBytes = 0);
  ~ReplyText();
  ReplyText(const ReplyText&) = delete;
  ReplyText& operator=(const ReplyText&) = delete;

  void Append(std::string_view text);
  /// The text as a JSON string, quoted and escaped as the JSON library writes it. Throws on text that is not UTF-8.
  void AppendJsonString(std::string_view text);

  Reply Finish(std::string contentType);

  /// A reply whose text was made whole, moved to a file on the disk when it is longer than `inMemory` and there is
  /// room for it there. Never fails: a text that finds no room, or no file, stays where it is.
  static Reply Kept(ReplyFiles* files, const std::string& address, Reply reply, std::size_t inMemory = kKeptInMemory);

 private:
  /// Goes on in a file; without a turn, in memory when there is no file or no room for one.
  void Open();
  void Write(std::string_view bytes);
  void Flush();
  /// Takes room for the text up to `end` bytes; false when there is none.
  bool Reserve(std::size_t end);
  /// A reply that had no turn and finds no room or no file goes on in memory.
  void TakeBackIntoMemory(std::string_view unwritten);
  [[noreturn]] void Wait(std::size_t end);
  /// A reply with a turn that outgrows the room that it may take is not made further: the rest of its text is only
  /// counted, and `Finish` asks for a turn with room for all of it, so that it is begun again once at most.
  void Count(std::size_t end);

  ReplyFiles* _files;
  std::string _address;
  std::optional<ReplyFiles::Turn> _turn;
  ReplyFiles::Store _store = ReplyFiles::Store::kDisk;
  std::size_t _expected = 0;
  /// All of the text while it is short; then what waits to be written.
  std::string _text;
  int _file = -1;
  std::size_t _written = 0;
  /// Room taken in `_store` for the text.
  std::size_t _reserved = 0;
  bool _isInMemory = false;
  /// The length of the whole text, while it is only counted.
  std::optional<std::size_t> _counted;
};

}  // namespace localserver
