#include "engine/assets/Bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

/// Entries carry this time in place of the present one, so that packing is repeatable.
constexpr std::time_t kEntryTime = 1'700'000'000;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

void Require(bool succeeded, zip_t* archive) {
  if (!succeeded) throw std::runtime_error(fmt::format("cannot compose a bundle: {}", zip_strerror(archive)));
}

void AddEntry(zip_t* archive, const std::string& address, const std::string& bytes) {
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, address.c_str(), source, ZIP_FL_ENC_UTF_8);
  Require(index >= 0, archive);
  zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);  // Pictures and sounds are compressed already.
  zip_file_set_mtime(archive, index, kEntryTime, 0);
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t status;
  zip_source_stat(source, &status);
  std::string bytes(status.size, '\0');
  zip_source_open(source);
  zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  return bytes;
}

}  // namespace

std::string Bundle::Compose(const std::map<std::string, std::string>& entries) {
  const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
  zip_source_keep(buffer.get());  // The archive takes one reference.
  zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
  for (const auto& [address, bytes] : entries) AddEntry(archive, address, bytes);
  Require(zip_close(archive) == 0, archive);
  return ReadAll(buffer.get());
}

Bundle::Bundle(const std::filesystem::path& file) : _archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr)) {
  if (!_archive) throw std::runtime_error(fmt::format("the bundle {} is missing or damaged", file.string()));
}

Bundle::~Bundle() { zip_discard(_archive); }

bool Bundle::Holds(const std::string& address) {
  const std::scoped_lock lock(_mutex);
  return zip_name_locate(_archive, address.c_str(), 0) >= 0;
}

std::string Bundle::Read(const std::string& address) {
  const std::scoped_lock lock(_mutex);
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(_archive, address.c_str(), 0), &zip_fclose);
  if (!entry) throw std::runtime_error(fmt::format("its bundle cannot be read: {}", zip_strerror(_archive)));

  // The stated size is not trusted, and only reading past the end makes libzip compare the checksum.
  constexpr std::size_t kChunkSize = 64 * 1024;
  std::string bytes;
  char chunk[kChunkSize];
  while (const zip_int64_t count = zip_fread(entry.get(), chunk, kChunkSize)) {
    if (count < 0) throw std::runtime_error(fmt::format("its bundle is damaged: {}", zip_file_strerror(entry.get())));
    bytes.append(chunk, count);
  }
  return bytes;
}

}  // namespace engine
