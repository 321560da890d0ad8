/*
 * Answers where the program and its data lie, which language the user has and which id the device
 * carries. DeviceId reconciles the id's file with its copy in the credential store, repairs
 * whichever is missing or damaged, and makes a new id only when neither can be read. A loss is
 * noted for each data folder in a set that lasts as long as the process, and WasDeviceIdLost reads
 * it.
 */
#include "engine/platform/AppInfo.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr std::size_t kDeviceIdDigits = 32;
constexpr std::string_view kDeviceIdFile = "device-id";
/// The copy's name in the credential store.
constexpr const char* kDeviceIdCopy = "device-id";

/// What an editor, a backup or a copy by hand may have done to the id: blanks around it, and capitals.
std::optional<std::string> ReadDeviceId(std::optional<std::string> text) {
  if (!text) return std::nullopt;
  std::string id = ToLower(Trim(*text));
  const bool isHex = std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
  // Thirty-two hex digits with a newline after them pass, since the text is trimmed first;
  // thirty-one do not.
  if (id.size() != kDeviceIdDigits || !isHex) return std::nullopt;
  return id;
}

/// The folders whose device id was lost in this process.
std::set<std::filesystem::path>& LostIds() {
  static std::set<std::filesystem::path> folders;
  return folders;
}

}  // namespace

const std::filesystem::path& AppInfo::RequireDataFolder() const {
  if (dataFolder.empty()) throw std::logic_error("AppInfo::dataFolder has not been set");
  return dataFolder;
}

std::string AppInfo::DeviceId() const {
  const std::filesystem::path& folder = RequireDataFolder();
  const std::filesystem::path file = folder / kDeviceIdFile;
  return CredentialStore::With(folder, [&](CredentialStore& credentials) {
    const std::optional<std::string> stored = ReadFile(file);
    const std::optional<std::string> fromFile = ReadDeviceId(stored);
    const std::optional<std::string> copy = ReadDeviceId(credentials.Find(kDeviceIdCopy));
    // The copy is sealed, so where the two differ it is the one that nobody has edited.
    if (copy) {
      // Compares the raw text, so mere blanks or capitals get the file rewritten too, but without
      // the warning.
      if (stored != copy) {
        if (fromFile != copy)
          LogWarning("The device id in {} was damaged or lost; its copy takes its place", file.string());
        WriteFileAtomically(file, *copy);
      }
      return *copy;
    }
    if (fromFile) {
      credentials.Set(kDeviceIdCopy, *fromFile);
      if (stored != fromFile) WriteFileAtomically(file, *fromFile);
      return *fromFile;
    }
    // The second test catches a file that exists but could not be read. On a first run there is
    // neither, so nothing counts as lost.
    if (stored || std::filesystem::exists(file)) {
      SetAsideDamagedFile(file, "it holds no device id, and the id has no copy");
      LostIds().insert(folder);
    }
    const std::string made = ReadOrCreateSecret(file, kDeviceIdDigits);
    credentials.Set(kDeviceIdCopy, made);
    return made;
  });
}

// True only after DeviceId has run in this process and found the loss.
bool AppInfo::WasDeviceIdLost() const { return LostIds().contains(RequireDataFolder()); }

std::filesystem::path AppInfo::ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path AppInfo::DefaultContentFolder() { return ProgramFolder().parent_path() / "content"; }

std::string AppInfo::DefaultLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    // "uk_UA.UTF-8" gives "uk", and a list such as "de:en" its first entry, "de". "C.UTF-8" gives
    // "c", which stands for no language and becomes "en".
    const std::string language = ToLower(locale.substr(0, locale.find_first_of("_.@:")));
    return language == "c" || language == "posix" ? "en" : language;
  }
  return "en";
}

}  // namespace engine
