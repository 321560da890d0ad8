#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Asset.h"

namespace engine {

using Assets = std::vector<std::shared_ptr<Asset>>;

enum class LoadStatus { None, Pending, Succeeded, Failed };

/// One load, whatever it yields. Copies share it. An asset stays in memory for as long as an unreleased handle, a
/// copy made from it or any other pointer holds it.
class LoadHandle {
 public:
  /// An empty handle is done and not valid.
  LoadHandle() = default;
  /// Completes when `work` does, but never in this frame. `progress` is asked while it is pending.
  LoadHandle(Task<Assets> work, std::function<float()> progress, std::string key = {});

  /// Neither empty nor released.
  bool IsValid() const;
  LoadStatus Status() const;
  bool IsDone() const { return Status() != LoadStatus::Pending; }
  bool Succeeded() const { return Status() == LoadStatus::Succeeded; }
  /// From 0 to 1, and never falling.
  float Progress() const;
  std::string Error() const;
  /// What the load of a single asset was asked for; empty for any other.
  std::string Key() const;

  /// Lets go of the result; harmless at any time. Whoever already waits for the load still gets its result.
  void Release() const;

  /// Calls back once: when the load ends, or next frame if it has. Never for an empty handle.
  void OnDone(std::function<void()> callback) const;
  /// The same, unless `owner` is destroyed by then.
  void OnDone(Ref<Object> owner, std::function<void()> callback) const;

  /// `co_await handle` tells whether it succeeded, and never throws.
  auto operator co_await() const { return Outcome(*this).operator co_await(); }

 protected:
  /// Empty unless it has succeeded and is still held.
  Assets Loaded() const;
  static Task<Assets> LoadedWhenDone(LoadHandle handle);

 private:
  struct Operation;

  static Task<> Run(std::shared_ptr<Operation> operation, Task<Assets> work);
  static Task<> Notify(LoadHandle handle, std::function<void()> callback);
  static Task<bool> Outcome(LoadHandle handle);

  std::shared_ptr<Operation> _operation;
};

/// A load whose result is an `R`: a pointer to an asset, or a list of such pointers. Both are empty after a failure.
template <class R>
class TypedLoadHandle : public LoadHandle {
 public:
  using Callback = std::function<void(const TypedLoadHandle&)>;

  TypedLoadHandle() = default;
  explicit TypedLoadHandle(LoadHandle untyped) : LoadHandle(std::move(untyped)) {}

  R Result() const { return Convert(Loaded()); }

  void OnDone(Callback callback) const { LoadHandle::OnDone(std::bind_front(std::move(callback), *this)); }
  void OnDone(Ref<Object> owner, Callback callback) const {
    LoadHandle::OnDone(std::move(owner), std::bind_front(std::move(callback), *this));
  }

  /// `co_await handle` yields the result, and never throws.
  auto operator co_await() const { return ResultWhenDone(*this).operator co_await(); }

 private:
  static R Convert(const Assets& assets) {
    if constexpr (requires { typename R::element_type; }) {
      return assets.empty() ? nullptr : std::dynamic_pointer_cast<typename R::element_type>(assets.front());
    } else {
      R list;
      for (const auto& asset : assets) {
        list.push_back(std::dynamic_pointer_cast<typename R::value_type::element_type>(asset));
      }
      return list;
    }
  }

  static Task<R> ResultWhenDone(LoadHandle handle) { co_return Convert(co_await LoadedWhenDone(std::move(handle))); }
};

template <class T>
using AssetHandle = TypedLoadHandle<std::shared_ptr<T>>;
template <class T>
using AssetListHandle = TypedLoadHandle<std::vector<std::shared_ptr<T>>>;

}  // namespace engine
