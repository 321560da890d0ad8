#pragma once

#include "engine/di/Container.h"

namespace game {

class ConfigService;
class DialogService;
class IL10nService;
struct Settings;

/// The minimum-version gate.
class ICheckerAppVersion {
 public:
  virtual ~ICheckerAppVersion() = default;

  /// True when the application is too old, or the minimum is unknown. An alert has then been
  /// shown, whose button quits.
  virtual bool IsExpired() = 0;
};

class CheckerAppVersion : public ICheckerAppVersion {
 public:
  bool IsExpired() override;

 private:
  void ShowAlert(const char* titleKey, const char* textKey) const;

  engine::Inject<IL10nService> _l10NService;
  engine::Inject<ConfigService> _configService;
  engine::Inject<DialogService> _dialogService;
  engine::Inject<Settings> _settings;
};

}  // namespace game
