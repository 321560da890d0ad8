/*
 * Downloads the global config and extracts three optional values from its XML. Both `InitGlobal`
 * and `ReloadFortuneWheelVersion` go through `Download`, but only the former stores the result.
 */
#include "game/core/loading/ConfigService.h"

#include <pugixml.hpp>

#include "engine/Engine.h"
#include "game/core/assets/IResourceLoader.h"
#include "game/server/ServerTrouble.h"

namespace game {

namespace {

// Matching on the local name ignores namespace prefixes. An element that exists but is empty gives
// an empty string, not nothing. The name goes into the query unescaped, so it must not contain a
// quote.
std::optional<std::string> FirstElementText(const pugi::xml_document& document, const std::string& name) {
  const pugi::xpath_node element = document.select_node(("//*[local-name()='" + name + "']").c_str());
  if (!element) return std::nullopt;
  return pugi::xpath_query("string(.)").evaluate_string(element);
}

}  // namespace

GlobalConfig GlobalConfig::Parse(const std::string& xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return {};
  return {.MinAppVersion = FirstElementText(document, "minAppVersion"),
          .FortuneWheelAppVersion = FirstElementText(document, "fortuneWheelAppVersion"),
          .FortuneWheelVersion = FirstElementText(document, "fortuneWheelVersion")};
}

engine::Task<> ConfigService::InitGlobal() { _globalConfig = co_await Download(); }

engine::Task<std::optional<std::string>> ConfigService::ReloadFortuneWheelVersion() const {
  co_return (co_await Download()).FortuneWheelVersion;
}

engine::Task<GlobalConfig> ConfigService::Download() const {
  const std::optional<std::string> text = co_await _resourceLoader->LoadGlobalConfig();
  // A failed load is parsed as empty text, which gives a config without values. The minimum
  // version serves as the sign of a real config document.
  GlobalConfig config = GlobalConfig::Parse(text.value_or(""));
  // An address that serves something else, such as a web page, is as wrong as one that serves nothing.
  if (text && !config.MinAppVersion) engine::Get<ServerTroubles>().Note(ServerTrouble::kWrongAddress);
  co_return config;
}

}  // namespace game
