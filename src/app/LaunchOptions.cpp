/*
 * Turns address text, a screen size and the environment into checked launch settings, or throws.
 * Both setters share one check, so stored addresses have the same form whoever gave them. The
 * local server's address fills only what is still empty, so addresses chosen explicitly have to be
 * set before it.
 */
#include "app/LaunchOptions.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace app {
namespace {

constexpr int kSmallestSide = 320;
constexpr int kLargestSide = 8192;

/// The address with a scheme and without a closing slash.
std::string CheckedAddress(std::string address) {
  // "//host" gains only "https:", while "host" gains the whole prefix.
  if (!engine::Contains(address, "://")) address.insert(0, address.starts_with("//") ? "https:" : "https://");
  if (!address.starts_with("https://") && !IsPlainLoopback(address)) {
    throw std::invalid_argument("\"" + address + "\" must be an https address; http serves only for this machine");
  }
  while (address.ends_with('/')) address.pop_back();
  return address;
}

}  // namespace

// The check strips closing slashes, so exactly one ends this address; the content address keeps
// none.
void LaunchOptions::SetServer(const std::string& address) { settings.serverUrl = CheckedAddress(address) + "/"; }

void LaunchOptions::SetContentHost(const std::string& address) {
  settings.contentUrl = settings.configUrl = CheckedAddress(address);
}

void LaunchOptions::UseLocalServer(const std::string& baseUrl) {
  if (settings.serverUrl.empty()) {
    SetServer(baseUrl);
    settings.isServerOwn = true;
  }
  if (settings.contentUrl.empty()) SetContentHost(baseUrl);
}

glm::ivec2 ParseScreenSize(const std::string& text) {
  const std::vector<std::string> sides = engine::Split(text, "x");
  const glm::ivec2 size(engine::TryParseInt(sides.front()).value_or(0), engine::TryParseInt(sides.back()).value_or(0));
  // A side that is no number became 0, which the clamp raises to 320, so the comparison rejects
  // it. The count catches "1080", whose front and back are the same part.
  if (sides.size() != 2 || size != glm::clamp(size, kSmallestSide, kLargestSide)) {
    throw std::invalid_argument("\"" + text + "\" is not a screen size such as 1080x2400");
  }
  return size;
}

std::filesystem::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset.
  if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "fablewick";
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("there is no home folder; name a data folder with --data");
  return std::filesystem::path(home) / ".local/share/fablewick";
}

}  // namespace app
