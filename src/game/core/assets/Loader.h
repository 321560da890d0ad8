#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/async/Task.h"

namespace game {

/// What every `Loader` does, whatever it loads. Copies share the attempt, so the owner need not keep the loader alive.
class RetryingLoader {
 public:
  /// Maps an attempt's progress, 0 to 1, to the number that the owner shows.
  using PercentFormula = std::function<float(float)>;

  /// Without a formula the number is the progress in percent.
  explicit RetryingLoader(PercentFormula percentFormula = {});

  /// The attempt that started last; empty before the first.
  const engine::LoadHandle& Handle() const { return *_handle; }
  /// Also true while it waits: for the network, or after a failed attempt.
  bool IsDone() const { return _handle->IsDone(); }
  float RawPercent() const { return _handle->Progress(); }
  float GetCustomPercent() const { return _percentFormula(RawPercent()); }

  /// Like `LoadAllAwaitable`, but only fills the download cache: for a label that covers more than fits in memory.
  void DownloadAllAwaitable(std::string key, std::function<void(const engine::LoadHandle&)> onComplete = {});

 protected:
  struct Job {
    std::function<engine::LoadHandle()> startAttempt;
    std::function<void(const engine::LoadHandle&)> onComplete;
  };

  engine::Routine RunOn(engine::Ref<engine::Object> owner, Job job) const;
  void RunDetached(Job job) const;

 private:
  std::shared_ptr<engine::LoadHandle> _handle = std::make_shared<engine::LoadHandle>();
  PercentFormula _percentFormula;
};

/// One load that waits out a missing network and repeats until it succeeds. The callback gets the successful handle,
/// which is then the owner's to release. Nothing is cached, and nobody is told of a failure.
template <class T>
class Loader : public RetryingLoader {
 public:
  using OnAsset = std::function<void(const engine::AssetHandle<T>&)>;
  using OnAssets = std::function<void(const engine::AssetListHandle<T>&)>;

  using RetryingLoader::RetryingLoader;

  // These two end when `owner` is switched off or destroyed, so the callback may capture it.
  engine::Routine Load(engine::Ref<engine::Object> owner, std::string key, OnAsset onComplete = {}) {
    return RunOn(owner, {[key] { return engine::Library().Load<T>(key); }, Untyped(std::move(onComplete))});
  }
  engine::Routine LoadAll(engine::Ref<engine::Object> owner, std::string key, OnAssets onComplete = {}) {
    return RunOn(owner, JobForAll(std::move(key), std::move(onComplete)));
  }

  /// Runs on whatever becomes of its caller.
  void LoadAllAwaitable(std::string key, OnAssets onComplete = {}) {
    RunDetached(JobForAll(std::move(key), std::move(onComplete)));
  }

 private:
  static Job JobForAll(std::string key, OnAssets onComplete) {
    return {[key] { return engine::Library().LoadAll<T>(key); }, Untyped(std::move(onComplete))};
  }

  template <class Typed>
  static auto Untyped(std::function<void(const Typed&)> callback) {
    return [callback](const engine::LoadHandle& handle) {
      if (callback) callback(Typed(handle));
    };
  }
};

}  // namespace game
