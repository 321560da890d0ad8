/*
 * Repeats a load until it succeeds, in one loop that serves both the owner-bound and the detached
 * way. Each attempt is written to the handle shared with the loader, which is where its progress
 * and state are read from.
 */
#include "game/core/assets/Loader.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"

namespace game {
namespace {

using engine::LoadHandle;

constexpr auto RETRY_DELAY = 2s;

/// The loop of all three ways to load. `Coroutine` decides whether it ends with `owner`.
template <class Coroutine>
Coroutine RetryUntilLoaded([[maybe_unused]] engine::Ref<engine::Object> owner, std::shared_ptr<LoadHandle> current,
                           std::function<LoadHandle()> startAttempt,
                           std::function<void(const LoadHandle&)> onComplete) {
  for (int attempt = 1;; ++attempt) {
    // Without a network no load is started, but the round still counts as an attempt and waits
    // like a failed one.
    if (engine::Get<engine::HttpClient>().IsNetworkReachable()) {
      *current = startAttempt();
      if (co_await *current) break;
      engine::LogWarning("Loading attempt {} failed: {}", attempt, current->Error());
    } else {
      engine::LogWarning("Нет интернет-соединения");
    }
    co_await engine::Wait(RETRY_DELAY);
  }
  // Reached only after a success, so the callback never sees a failed handle.
  if (onComplete) onComplete(*current);
}

}  // namespace

RetryingLoader::RetryingLoader(PercentFormula percentFormula) : _percentFormula(std::move(percentFormula)) {
  if (!_percentFormula) _percentFormula = [](float fraction) { return fraction * 100; };
}

void RetryingLoader::DownloadAllAwaitable(std::string key, std::function<void(const LoadHandle&)> onComplete) {
  // The key is captured by value because each attempt calls this again, possibly long after the
  // caller returned.
  RunDetached({[key] { return engine::Library().Download(key); }, std::move(onComplete)});
}

engine::Routine RetryingLoader::RunOn(engine::Ref<engine::Object> owner, Job job) const {
  return RetryUntilLoaded<engine::Routine>(owner, _handle, std::move(job.startAttempt), std::move(job.onComplete));
}

void RetryingLoader::RunDetached(Job job) const {
  RetryUntilLoaded<engine::Task<>>({}, _handle, std::move(job.startAttempt), std::move(job.onComplete));
}

}  // namespace game
