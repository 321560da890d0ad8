/*
 * Creates jigsaw views by instantiating assets by address and checking that each copy carries the
 * component its caller expects. `SetContainers` must come before the payment window, result panel
 * or firework is made, since these throw without a live container. The result panel is built in
 * two stages, frame and then art, and the art's pictures are fitted to their frames before it is
 * shown. The currency panel differs: it copies the menu bar already loaded instead of an asset
 * address.
 */
#include "game/jigsaw/service/JigsawFactory.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/economy/PhpNewEveryDayNagrada.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/ScriptForDownBar.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/jigsaw/list/JigsawPaymentPanel.h"
#include "game/jigsaw/list/JigsawWidget.h"
#include "game/jigsaw/service/JigsawViews.h"

namespace game {
namespace {

constexpr int kJigsawBarButton = 3;
constexpr const char* kCurrencyPanelName = "CurrencyPanel";

}  // namespace

void JigsawFactory::SetContainers(engine::Ref<engine::Node> paymentWindowContainer,
                                  engine::Ref<engine::Node> artContainer) {
  _paymentWindowContainer = std::move(paymentWindowContainer);
  _artContainer = std::move(artContainer);
}

// Checked at each use and not in `SetContainers`, because a container can vanish with its scene
// after it was handed over. The text in `what` goes into the exception to tell which one is
// absent.
const engine::Ref<engine::Node>& JigsawFactory::Require(const engine::Ref<engine::Node>& container, const char* what) {
  if (!container) throw std::logic_error(fmt::format("the jigsaw scene has no {}", what));
  return container;
}

// Fails at creation, naming the asset and the component type, so that callers can use the result
// without a null check.
template <class T>
engine::Ref<T> JigsawFactory::Expect(const engine::Ref<engine::Node>& copy, const char* address) {
  const engine::Ref<T> component = copy->Get<T>();
  if (!component) throw std::runtime_error(fmt::format("{} has no {}", address, engine::TypeName<T>()));
  return component;
}

engine::Task<engine::Ref<JigsawWidget>> JigsawFactory::CreateWidget(engine::Ref<engine::Node> container) {
  const auto copy = co_await _assetProvider->Instantiate(kWidgetAddress, container);
  co_return Expect<JigsawWidget>(copy, kWidgetAddress);
}

engine::Task<engine::Ref<JigsawPaymentPanel>> JigsawFactory::CreatePaymentWindow() {
  const auto copy = co_await _assetProvider->Instantiate(kPaymentWindowAddress,
                                                         Require(_paymentWindowContainer, "payment container"));
  co_return Expect<JigsawPaymentPanel>(copy, kPaymentWindowAddress);
}

engine::Task<engine::Ref<JigsawResultPanel>> JigsawFactory::CreateResultPanel(std::string puzzleId,
                                                                              std::function<void()> onClose) {
  const auto frame = co_await _assetProvider->Instantiate(kResultPanelAddress, Require(_artContainer, "art container"));
  const auto panel = Expect<JigsawResultPanel>(frame, kResultPanelAddress);
  // The frame has to exist first, since the art is placed inside its container. The address is the
  // prefix followed by the id: puzzle `7` would load `pfResult7`.
  const auto art = co_await _assetProvider->Instantiate(kResultArtPrefix + puzzleId, panel->Container());
  // Fitted only once the art is under the panel, because sizes are taken from parent rectangles,
  // and before `Show`.
  ApplyContainFitToResult(*art);
  panel->Show(std::move(onClose));
  co_return panel;
}

engine::Task<> JigsawFactory::CreateFirework() {
  co_await _assetProvider->Instantiate(kFireworkAddress, Require(_artContainer, "art container"));
}

engine::Task<> JigsawFactory::ShowRewardAlert(std::string title, std::string description,
                                              std::function<void()> onClick) {
  const auto copy = co_await _assetProvider->Instantiate(kRewardAlertAddress);
  Expect<JigsawRewardAlert>(copy, kRewardAlertAddress)->Init(title, description, std::move(onClick));
  // Brought forward after `Init`, so the alert lies above its siblings with its texts already set.
  copy->MoveToFront();
}

engine::Ref<ScriptForShopBarFortuneWell> JigsawFactory::CreateCurrencyPanel() {
  // The menu bar must be loaded by now, as it is the template for the copy. No waiting is
  // involved, so the panel is returned at once.
  const auto& original = engine::Get<NameSpaceMain>().goForShopBarFortuneWell;
  if (!original) throw std::logic_error("the menu bar has not been loaded");
  const auto bar = original->Root().Get<ScriptForShopBarFortuneWell>();
  // These switches are set on the original bar before it is copied, and nothing here sets them
  // back afterwards.
  bar->CanvasNizhniiBar->SetActive(false);
  bar->CanvasForEmeraldsAndKeys->SetActive(true);
  bar->CanvasForAddsAndFortuneWell->SetActive(false);
  bar->scriptForDownBar->startBtn = kJigsawBarButton;
  const auto panel = engine::Node::Create(kCurrencyPanelName);
  const auto copy = _assetProvider->Instantiate(original, panel);
  // The start-up pop-ups belong to the home screen: the jigsaw's copy of the bar pulls balances without them.
  for (const auto& popUps : copy->GetAllInTree<PhpNewEveryDayNagrada>(engine::Search::All)) popUps->isStart = true;
  return copy->Get<ScriptForShopBarFortuneWell>();
}

void JigsawFactory::ApplyContainFitToResult(const engine::Node& root) {
  for (const auto& graphic : root.GetAllInTree<engine::Graphic>(engine::Search::All)) {
    // Only these two kinds have a picture whose proportions `GetGraphicAspect` can read; other
    // graphics keep their layout.
    if (dynamic_cast<engine::Image*>(graphic.Get()) || dynamic_cast<engine::RawImage*>(graphic.Get())) {
      ApplyContainFit(*graphic);
    }
  }
}

// Centres the graphic in its parent at the largest size that shows it whole. A 400 x 200 picture
// has aspect 2: in a 900 x 300 frame it becomes 600 x 300, in a 300 x 300 frame 300 x 150. Without
// a parent, a known aspect or a frame with area, the layout stays untouched, which also keeps the
// divisions below away from zero.
void JigsawFactory::ApplyContainFit(engine::Graphic& graphic) {
  const engine::Ref<engine::Node> frame = graphic.GetNode().Parent();
  if (!frame) return;
  const float aspect = GetGraphicAspect(&graphic);
  if (aspect <= 0) return;
  const engine::Vec2 frameSize = frame->LocalRect().Size();
  if (frameSize.x <= 0 || frameSize.y <= 0) return;
  engine::Node& node = graphic.GetNode();
  node.SetAnchors(engine::Vec2(0.5f), engine::Vec2(0.5f));
  node.SetPivot(engine::Vec2(0.5f));
  node.SetOffset(engine::Vec2(0));
  const bool frameIsWider = aspect < frameSize.x / frameSize.y;
  node.SetSize(frameIsWider ? engine::Vec2(aspect * frameSize.y, frameSize.y)
                            : engine::Vec2(frameSize.x, frameSize.x / aspect));
}

// 0 stands for no usable aspect: a null graphic, an empty picture or one without height.
// `ApplyContainFit` relies on this to skip it.
float JigsawFactory::GetGraphicAspect(const engine::Graphic* graphic) {
  if (const auto* image = dynamic_cast<const engine::Image*>(graphic); image && image->sprite) {
    const engine::Vec2 size = image->sprite->Size();
    return size.y > 0 ? size.x / size.y : 0;
  }
  if (const auto* raw = dynamic_cast<const engine::RawImage*>(graphic); raw && raw->texture) {
    const engine::Vec2 size = raw->texture->Size();
    return size.y > 0 ? size.x / size.y : 0;
  }
  return 0;
}

}  // namespace game
