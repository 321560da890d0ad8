#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace game {

template <class TView>
class IUiViewFactory {
 public:
  virtual ~IUiViewFactory() = default;
  virtual engine::Task<engine::Ref<TView>> Create(engine::Ref<engine::Node> parent) = 0;
};

/// A fixed stock of views, made ahead of time and lent to a list. It never makes one on demand.
/// Hold it by a shared pointer, so that it outlives its warm-up.
template <class TView>
class UiViewPool : public std::enable_shared_from_this<UiViewPool<TView>> {
 public:
  explicit UiViewPool(std::shared_ptr<IUiViewFactory<TView>> factory) : _factory(std::move(factory)) {}

  int TotalCount() const { return ActiveCount() + AvailableCount(); }
  int ActiveCount() const { return static_cast<int>(_active.size()); }
  int AvailableCount() const { return static_cast<int>(_available.size()); }

  /// Makes views under `parent` until there are `count` in all. Does nothing while another warm-up runs.
  /// The views made before a failure or a cancellation stay.
  engine::Task<> Warmup(engine::Ref<engine::Node> parent, int count, engine::CancelToken ct = {}) {
    if (_isWarming) co_return;
    _poolRoot = parent;
    _isWarming = true;
    try {
      for (int missing = count - TotalCount(); missing > 0; --missing) {
        ct.ThrowIfCancelled();
        const engine::Ref<TView> view = co_await _factory->Create(_poolRoot);
        view->GetNode().SetActive(false);
        _available.push_back(view);
      }
    } catch (...) {
      _isWarming = false;
      throw;
    }
    _isWarming = false;
  }

  /// The view that has been idle longest, switched on under `parent`; empty, with a warning, when all are out.
  engine::Ref<TView> Rent(const engine::Ref<engine::Node>& parent) {
    std::erase(_available, engine::Ref<TView>());
    if (_available.empty()) {
      engine::LogWarning("UiViewPool<{}>: pool empty (active={})", engine::TypeName<TView>(), ActiveCount());
      return {};
    }
    const engine::Ref<TView> view = _available.front();
    _available.pop_front();
    view->GetNode().SetParent(parent);
    view->GetNode().SetActive(true);
    _active.push_back(view);
    return view;
  }

  /// Ignores a view that is destroyed or was not rented here.
  void Return(engine::Ref<TView> view) {
    if (std::erase(_active, view) == 0 || !view) return;
    view->GetNode().SetActive(false);
    if (_poolRoot) view->GetNode().SetParent(_poolRoot);
    _available.push_back(std::move(view));
  }

  void ReturnAll() {
    for (const engine::Ref<TView>& view : std::vector(_active)) Return(view);
  }

  /// Destroys every view. The pool may be warmed up again.
  void Dispose() {
    ReturnAll();
    for (const engine::Ref<TView>& view : _available) {
      if (view) view->GetNode().Destroy();
    }
    _available.clear();
    _poolRoot = {};
  }

 private:
  std::shared_ptr<IUiViewFactory<TView>> _factory;
  std::deque<engine::Ref<TView>> _available;
  std::vector<engine::Ref<TView>> _active;
  engine::Ref<engine::Node> _poolRoot;
  bool _isWarming = false;
};

}  // namespace game
