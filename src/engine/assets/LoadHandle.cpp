#include "engine/assets/LoadHandle.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

struct LoadHandle::Operation {
  /// The handle's own hold on the result, until it is released. Each waiter takes one of its own.
  std::shared_ptr<Assets> hold = std::make_shared<Assets>();
  std::weak_ptr<Assets> result = hold;

  LoadStatus status = LoadStatus::Pending;
  std::string key;
  std::string error;
  std::function<float()> measureProgress;
  float progress = 0;
  Completion<> done;
};

LoadHandle::LoadHandle(Task<Assets> work, std::function<float()> progress, std::string key)
    : _operation(std::make_shared<Operation>()) {
  _operation->key = std::move(key);
  _operation->measureProgress = std::move(progress);
  Run(_operation, std::move(work));
}

std::string LoadHandle::Key() const { return _operation ? _operation->key : ""; }

Task<> LoadHandle::Run(std::shared_ptr<Operation> operation, Task<Assets> work) {
  co_await NextFrame();
  try {
    Assets assets = co_await std::exchange(work, {});
    if (const auto result = operation->result.lock()) *result = std::move(assets);
    operation->status = LoadStatus::Succeeded;
  } catch (const std::exception& error) {
    operation->error = error.what();
    operation->status = LoadStatus::Failed;
    LogWarning("A load failed: {}", operation->error);
  }
  operation->measureProgress = nullptr;
  operation->done.Resolve();
}

bool LoadHandle::IsValid() const { return _operation && _operation->hold; }

LoadStatus LoadHandle::Status() const { return _operation ? _operation->status : LoadStatus::None; }

float LoadHandle::Progress() const {
  if (IsDone()) return _operation ? 1 : 0;
  _operation->progress = std::clamp(_operation->measureProgress(), _operation->progress, 1.f);
  return _operation->progress;
}

std::string LoadHandle::Error() const { return _operation ? _operation->error : ""; }

void LoadHandle::Release() const {
  if (_operation) _operation->hold.reset();
}

Assets LoadHandle::Loaded() const {
  const auto result = _operation ? _operation->result.lock() : nullptr;
  return result ? *result : Assets();
}

void LoadHandle::OnDone(std::function<void()> callback) const {
  if (_operation) Notify(*this, std::move(callback));
}

void LoadHandle::OnDone(Ref<Object> owner, std::function<void()> callback) const {
  OnDone([owner = std::move(owner), callback = std::move(callback)] {
    if (owner) Guarded(owner.Get(), callback);
  });
}

Task<> LoadHandle::Notify(LoadHandle handle, std::function<void()> callback) {
  const auto hold = handle._operation->result.lock();
  if (handle.IsDone()) co_await NextFrame();
  co_await handle._operation->done.AsTask();
  Guarded(nullptr, callback);
}

Task<Assets> LoadHandle::LoadedWhenDone(LoadHandle handle) {
  if (handle.IsDone()) co_return handle.Loaded();
  const auto hold = handle._operation->result.lock();
  co_await handle._operation->done.AsTask();
  co_return handle.Loaded();
}

Task<bool> LoadHandle::Outcome(LoadHandle handle) {
  if (!handle.IsDone()) co_await handle._operation->done.AsTask();
  co_return handle.Succeeded();
}

}  // namespace engine
