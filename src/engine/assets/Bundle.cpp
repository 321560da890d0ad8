/*
 * Writes and reads zip archives through minizip. Composing points the zip writer at callbacks that
 * fill a string, and takes the entries in the map's sorted order. Opening walks the archive's
 * directory once and notes each entry's place, to which reading then jumps. An open archive has a
 * single current entry, shared by all who use it, so a read keeps the mutex from finding its entry
 * to closing it.
 */
#include "engine/assets/Bundle.h"

#include <fmt/format.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

/// Entries carry this time in place of the present one, so that packing is repeatable.
constexpr std::time_t kEntryTime = 1'700'000'000;
/// The flag that says an entry's name is UTF-8.
constexpr uLong kUtf8Name = 1 << 11;
constexpr std::size_t kChunkSize = 64 * 1024;

/// An archive being composed in memory.
struct Sink {
  std::string bytes;
  std::size_t position = 0;
};

// The sink itself serves as the stream that minizip hands back to each callback, so it must
// outlive the archive.
zlib_filefunc64_def WritingTo(Sink& sink) {
  zlib_filefunc64_def functions{};
  functions.zopen64_file = [](voidpf opaque, const void*, int) -> voidpf { return opaque; };
  functions.zread_file = [](voidpf, voidpf, void*, uLong) -> uLong { return 0; };
  functions.zwrite_file = [](voidpf, voidpf stream, const void* data, uLong size) -> uLong {
    Sink& sink = *static_cast<Sink*>(stream);
    // Minizip goes back to fill in an entry's header once its data is written, so a write may land
    // inside the bytes and must not cut them short. With 100 bytes and the position at 90, writing
    // 20 grows them to 110.
    if (sink.position + size > sink.bytes.size()) sink.bytes.resize(sink.position + size);
    std::memcpy(sink.bytes.data() + sink.position, data, size);
    sink.position += size;
    return size;
  };
  functions.ztell64_file = [](voidpf, voidpf stream) -> ZPOS64_T { return static_cast<Sink*>(stream)->position; };
  functions.zseek64_file = [](voidpf, voidpf stream, ZPOS64_T offset, int origin) -> long {
    Sink& sink = *static_cast<Sink*>(stream);
    const std::size_t from = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                             : origin == ZLIB_FILEFUNC_SEEK_CUR ? sink.position
                                                                : sink.bytes.size();
    sink.position = from + offset;
    return 0;
  };
  functions.zclose_file = [](voidpf, voidpf) { return 0; };
  functions.zerror_file = [](voidpf, voidpf) { return 0; };
  functions.opaque = &sink;
  return functions;
}

/// The standard functions, but the file is not handed to programs that the game starts.
zlib_filefunc64_def ReadingFiles() {
  zlib_filefunc64_def functions{};
  fill_fopen64_filefunc(&functions);
  // The requested mode can be ignored, since these functions only serve to open archives for
  // reading.
  functions.zopen64_file = [](voidpf, const void* file, int) -> voidpf {
    return std::fopen(static_cast<const char*>(file), "rbe");
  };
  return functions;
}

tm_zip EntryDate() {
  std::tm date{};
  // In UTC, so that the time zone of the packing machine does not change the bytes.
  gmtime_r(&kEntryTime, &date);
  return {.tm_sec = static_cast<uInt>(date.tm_sec),
          .tm_min = static_cast<uInt>(date.tm_min),
          .tm_hour = static_cast<uInt>(date.tm_hour),
          .tm_mday = static_cast<uInt>(date.tm_mday),
          .tm_mon = static_cast<uInt>(date.tm_mon),
          .tm_year = static_cast<uInt>(date.tm_year + 1900)};
}

/// Stored as they are: pictures and sounds are compressed already.
bool AddEntry(zipFile archive, const std::string& address, const std::string& bytes) {
  const zip_fileinfo info{.tmz_date = EntryDate()};
  // Sizes from this one on do not fit the 32-bit fields of a plain zip entry. Minizip must know
  // before the data comes, because it writes the header first.
  const int large = bytes.size() >= 0xffffffffU;
  return zipOpenNewFileInZip4_64(archive, address.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0, -MAX_WBITS,
                                 DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, kUtf8Name, large) == ZIP_OK &&
         zipWriteInFileInZip(archive, bytes.data(), bytes.size()) == ZIP_OK && zipCloseFileInZip(archive) == ZIP_OK;
}

}  // namespace

std::string Bundle::Compose(const std::map<std::string, std::string>& entries) {
  Sink sink;
  zlib_filefunc64_def functions = WritingTo(sink);
  zipFile archive = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
  if (!archive) throw std::runtime_error("cannot compose a bundle");
  for (const auto& [address, bytes] : entries) {
    if (AddEntry(archive, address, bytes)) continue;
    // Frees the archive on failure too, while the sink it writes to still exists.
    zipClose(archive, nullptr);
    throw std::runtime_error(fmt::format("cannot compose a bundle: cannot add {}", address));
  }
  // Closing writes the directory at the archive's end, so the bytes are complete only after it,
  // and it can fail like any write.
  if (zipClose(archive, nullptr) != ZIP_OK) throw std::runtime_error("cannot compose a bundle");
  return std::move(sink.bytes);
}

Bundle::Bundle(const std::filesystem::path& file) {
  zlib_filefunc64_def functions = ReadingFiles();
  _archive = unzOpen2_64(file.c_str(), &functions);
  if (_archive && IndexEntries()) return;
  // The destructor does not run when the constructor throws, so the handle is closed here.
  if (_archive) unzClose(_archive);
  throw std::runtime_error(fmt::format("the bundle {} is missing or damaged", file.string()));
}

Bundle::~Bundle() { unzClose(_archive); }

// Needs no lock, as only the constructor calls it, before any other thread can know the bundle.
bool Bundle::IndexEntries() {
  int status = unzGoToFirstFile(_archive);
  for (; status == UNZ_OK; status = unzGoToNextFile(_archive)) {
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(_archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    // The first query gave the name's length and the second fills it in. No room is needed for an
    // ending zero, which minizip adds only when the buffer is longer than the name.
    std::string address(info.size_filename, '\0');
    unz64_file_pos place;
    if (unzGetCurrentFileInfo64(_archive, nullptr, address.data(), address.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzGetFilePos64(_archive, &place) != UNZ_OK) {
      return false;
    }
    // If two entries share a name, the later one is found.
    _places[std::move(address)] = {place.pos_in_zip_directory, place.num_of_file};
  }
  // Any other status means that the walk broke off, and a partly indexed bundle is refused.
  return status == UNZ_END_OF_LIST_OF_FILE;
}

bool Bundle::Holds(const std::string& address) {
  const std::scoped_lock lock(_mutex);
  return _places.contains(address);
}

std::string Bundle::Read(const std::string& address) {
  const std::scoped_lock lock(_mutex);
  const auto place = _places.find(address);
  if (place == _places.end()) throw std::runtime_error(fmt::format("its bundle holds no {}", address));
  unz64_file_pos position{.pos_in_zip_directory = place->second.first, .num_of_file = place->second.second};
  if (unzGoToFilePos64(_archive, &position) != UNZ_OK || unzOpenCurrentFile(_archive) != UNZ_OK) {
    throw std::runtime_error(fmt::format("its bundle is damaged: {} cannot be opened", address));
  }

  // Only an entry read to its end is compared with its checksum, when it is closed.
  std::string bytes;
  char chunk[kChunkSize];
  int count = 0;
  while ((count = unzReadCurrentFile(_archive, chunk, kChunkSize)) > 0) bytes.append(chunk, count);
  // Closed even after a failed read, so that the handle is free for the next one. An empty entry
  // gets here at once and gives an empty string.
  const int closed = unzCloseCurrentFile(_archive);
  if (count < 0 || closed != UNZ_OK) {
    throw std::runtime_error(fmt::format("its bundle is damaged: {} does not match its checksum", address));
  }
  return bytes;
}

}  // namespace engine
