#pragma once

#include "engine/async/Task.h"

namespace engine {
class IMobileBackend;
}

namespace game {

/// Starts the mobile backend: crash reports, and the authentication that a Google sign-in feeds.
class IBackendSdkService {
 public:
  virtual ~IBackendSdkService() = default;

  /// Returns at once. A failure is only logged, and leaves `Auth` null.
  virtual void Init() = 0;
  virtual engine::IMobileBackend* Auth() const = 0;
};

class BackendSdkService : public IBackendSdkService {
 public:
  void Init() override { CheckDependencies(); }
  engine::IMobileBackend* Auth() const override { return _auth; }

 private:
  engine::Task<> CheckDependencies();

  engine::IMobileBackend* _auth = nullptr;
};

}  // namespace game
