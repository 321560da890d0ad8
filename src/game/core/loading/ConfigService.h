#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"

namespace game {

class IResourceLoader;

/// The values of the global config document; none for an element that it lacks.
struct GlobalConfig {
  /// Takes the first element of each name, at any depth. Text that is not XML has no values.
  static GlobalConfig Parse(const std::string& xml);

  std::optional<std::string> MinAppVersion;
  std::optional<std::string> FortuneWheelAppVersion;
  std::optional<std::string> FortuneWheelVersion;
};

/// The global config as it was when this run started.
class ConfigService {
 public:
  engine::Task<> InitGlobal();

  // These throw before `InitGlobal` has finished.
  std::optional<std::string> MinAppVersion() const { return _globalConfig.value().MinAppVersion; }
  std::optional<std::string> FortuneWheelAppVersion() const { return _globalConfig.value().FortuneWheelAppVersion; }
  std::optional<std::string> FortuneWheelVersion() const { return _globalConfig.value().FortuneWheelVersion; }

  /// Downloads the document again for this one value; the others stay as they were.
  engine::Task<std::optional<std::string>> ReloadFortuneWheelVersion() const;

 private:
  engine::Task<GlobalConfig> Download() const;

  engine::Inject<IResourceLoader> _resourceLoader;
  std::optional<GlobalConfig> _globalConfig;
};

struct ConfigInstaller {
  static void InstallBindings(engine::Container& container) { container.Bind<ConfigService>(); }
};

}  // namespace game
