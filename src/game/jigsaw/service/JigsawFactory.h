#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace engine {
class Graphic;
}

namespace game {

class IAssetProvider;
class JigsawPaymentPanel;
class JigsawResultPanel;
class JigsawWidget;
class ScriptForShopBarFortuneWell;

/// Makes the jigsaw scene's views that the scene does not place itself, through the asset provider, so that each
/// gets its services. It lives for the whole run; every start of the scene gives it that scene's containers.
class JigsawFactory : public std::enable_shared_from_this<JigsawFactory> {
 public:
  static constexpr const char* kWidgetAddress = "pfJigsawWidget";
  static constexpr const char* kPaymentWindowAddress = "pfJigsawWindow";
  static constexpr const char* kResultPanelAddress = "pfJigsawResult";
  static constexpr const char* kResultArtPrefix = "pfResult";
  static constexpr const char* kFireworkAddress = "pfJigsawFirework";
  static constexpr const char* kRewardAlertAddress = "pfJigsawRewardAlert";

  void SetContainers(engine::Ref<engine::Node> paymentWindowContainer, engine::Ref<engine::Node> artContainer);

  engine::Task<engine::Ref<JigsawWidget>> CreateWidget(engine::Ref<engine::Node> container);
  /// The caller then calls `JigsawPaymentPanel::Init`.
  engine::Task<engine::Ref<JigsawPaymentPanel>> CreatePaymentWindow();
  /// The frame with the puzzle's art in it, shown.
  engine::Task<engine::Ref<JigsawResultPanel>> CreateResultPanel(std::string puzzleId, std::function<void()> onClose);
  engine::Task<> CreateFirework();
  /// Over everything else; the alert removes itself when its button is pressed.
  engine::Task<> ShowRewardAlert(std::string title, std::string description, std::function<void()> onClick);
  /// A copy of the menu bar with only the balances, in a node of its own at the top of the scene.
  engine::Ref<ScriptForShopBarFortuneWell> CreateCurrencyPanel();

  /// Sizes every picture under the root (inactive ones too) to fit its frame without cutting or stretching it.
  static void ApplyContainFitToResult(const engine::Node& root);
  static void ApplyContainFit(engine::Graphic& graphic);
  /// Width over height of its picture; 0 when it has none.
  static float GetGraphicAspect(const engine::Graphic* graphic);

 private:
  /// Throws when the scene has not given it its containers, or they have gone with it.
  static const engine::Ref<engine::Node>& Require(const engine::Ref<engine::Node>& container, const char* what);
  template <class T>
  static engine::Ref<T> Expect(const engine::Ref<engine::Node>& copy, const char* address);

  engine::Inject<IAssetProvider> _assetProvider;
  // The current scene's; weak, since the factory outlives it.
  engine::Ref<engine::Node> _paymentWindowContainer;
  engine::Ref<engine::Node> _artContainer;
};

}  // namespace game
