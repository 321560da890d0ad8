#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/economy/rewards/StartupSequencer.h"

namespace engine {
class Camera;
}

namespace game {

class IAssetProvider;
class IGameApiClient;
class IResourceLoader;
class ShowPromo;

/// Opens the daily reward when one is due, and waits until it is claimed.
class DailyRewardStep : public IStartupStep {
 public:
  /// Nothing opens once `owner` has gone with its scene.
  DailyRewardStep(engine::Ref<engine::Component> owner, std::string panelAddress, engine::Ref<engine::Camera> camera)
      : _owner(std::move(owner)), _panelAddress(std::move(panelAddress)), _camera(std::move(camera)) {}

  std::string_view Name() const override { return "DailyRewardStep"; }
  engine::Task<bool> ShouldShowAsync() override;
  engine::Task<> ShowAsync() override;

 private:
  engine::Inject<IGameApiClient> _apiClient;
  engine::Ref<engine::Component> _owner;
  std::string _panelAddress;
  engine::Ref<engine::Camera> _camera;
  std::string _numNagrada;  ///< The reward table.
  std::string _day;
};

/// Starts the countdown of a running promo, and shows its pop-up once.
class PromoStep : public IStartupStep {
 public:
  explicit PromoStep(engine::Ref<ShowPromo> view) : _view(std::move(view)) {}

  std::string_view Name() const override { return "PromoStep"; }
  engine::Task<bool> ShouldShowAsync() override;
  engine::Task<> ShowAsync() override;

 private:
  engine::Inject<IGameApiClient> _apiClient;
  engine::Ref<ShowPromo> _view;
  int _promoId = 0;
};

/// Announces the fortune wheel, once. It is there for a release that wants it: the menus' sequence leaves it out.
class FortuneWheelNewsStep : public IStartupStep {
 public:
  std::string_view Name() const override { return "FortuneWheelNewsStep"; }
  engine::Task<bool> ShouldShowAsync() override;
  engine::Task<> ShowAsync() override;

 private:
  engine::Inject<IResourceLoader> _resourceLoader;
  engine::Inject<IAssetProvider> _assetProvider;
};

}  // namespace game
