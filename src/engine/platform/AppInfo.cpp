#include "engine/platform/AppInfo.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/platform/Crypto.h"

namespace engine {
namespace {

constexpr std::size_t kDeviceIdDigits = 32;

}  // namespace

const std::filesystem::path& AppInfo::RequireDataFolder() const {
  if (dataFolder.empty()) throw std::logic_error("AppInfo::dataFolder has not been set");
  return dataFolder;
}

std::string AppInfo::DeviceId() const { return ReadOrCreateSecret(RequireDataFolder() / "device-id", kDeviceIdDigits); }

std::filesystem::path AppInfo::DefaultContentFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

std::string AppInfo::DefaultLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    const std::string language = ToLower(locale.substr(0, locale.find_first_of("_.@:")));
    return language == "c" || language == "posix" ? "en" : language;
  }
  return "en";
}

}  // namespace engine
