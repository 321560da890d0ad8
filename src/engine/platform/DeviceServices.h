#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/platform/Phone.h"

namespace engine {

/// The ways out to other applications, and the screen's sleep.
class IShell {
 public:
  virtual ~IShell() = default;

  /// Opens an "http:", "https:" or "mailto:" link in the user's own program; any other is refused with a warning.
  virtual void OpenLink(const std::string& url) = 0;
  /// Shows a web page without leaving the game, where the platform can.
  virtual void ShowWebPage(const std::string& url) = 0;
  virtual void Share(const std::string& subject, const std::string& text) = 0;

  virtual void CopyToClipboard(const std::string& text) = 0;
  virtual std::string ClipboardText() const = 0;

  virtual void KeepScreenAwake() = 0;
};

enum class UpdateCheck { UpToDate, UpdateAvailable, Failed };

class IAppStore {
 public:
  virtual ~IAppStore() = default;

  virtual Task<UpdateCheck> CheckForUpdate() = 0;
};

class IGallery {
 public:
  virtual ~IGallery() = default;

  virtual Task<bool> RequestPermission() = 0;
  /// Yields where the copy went, or nothing when it failed.
  virtual Task<std::optional<std::filesystem::path>> AddPicture(std::filesystem::path file, std::string album,
                                                                std::string name) = 0;
};

class ITiltSensor {
 public:
  virtual ~ITiltSensor() = default;

  /// The pull of gravity along the screen's axes, in g; nothing on a device without the sensor.
  virtual std::optional<Vec3> Gravity() const = 0;
};

}  // namespace engine
