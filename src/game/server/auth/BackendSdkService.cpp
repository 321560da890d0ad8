/*
 * Starts the mobile backend in the background and publishes it through Auth() once it is usable.
 * Init() does not wait for the task, so failures are caught and logged here instead of reaching a
 * caller.
 */
#include "game/server/auth/BackendSdkService.h"

#include "engine/base/Log.h"
#include "engine/platform/IMobileBackend.h"
#include "engine/platform/Phone.h"

namespace game {

engine::Task<> BackendSdkService::CheckDependencies() {
  try {
    auto& backend = engine::PhoneService<engine::IMobileBackend>();
    const std::string status = co_await backend.CheckDependencies();
    if (status != engine::IMobileBackend::kAvailable) {
      engine::LogError("The backend SDK cannot start: {}", status);
      co_return;
    }
    backend.ReportUncaughtExceptionsAsFatal();
    // Set only after the status check and the crash-report setup have passed, so Auth() stays null
    // if either fails.
    _auth = &backend;
    engine::LogInfo("The backend SDK is initialised");
  } catch (const std::exception& failure) {
    engine::LogError("The backend SDK cannot start: {}", failure.what());
  }
}

}  // namespace game
