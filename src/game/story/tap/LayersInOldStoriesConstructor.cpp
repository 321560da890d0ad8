/*
 * Applies the script's requests to an older location's prop and layers: the prop's entrance first,
 * then the instant switches, then the animated fades. The caller learns only whether an entrance
 * or a fade was started, since an instant switch leaves nothing to wait for. The script's
 * per-layer variables and the scene's list of layers share one index, so entry 0 of either
 * variable array concerns layer 0.
 */
#include "game/story/tap/LayersInOldStoriesConstructor.h"

#include "engine/base/Log.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryRules.h"

namespace game {
namespace {
constexpr int kShow = 1;
constexpr int kHide = 2;
constexpr int kHideAll = 3;
constexpr int kShowAll = 4;
}  // namespace

bool LayersInOldStoriesConstructor::Run() {
  const bool propAppears = Vars().Is(InkVar::kPropAppearance, PropState::Appears);
  if (propAppears) {
    engine::LogInfo("poyavlenieObject: {}", Vars().Text(InkVar::kPropAppearance));
    _myInk.objectFromLocation->Get<engine::Animator>()->SetController(_myInk.poyavlenie);
  }
  SwitchLayers();
  const bool layersFade = FadeLayers();
  return propAppears || layersFade;
}

void LayersInOldStoriesConstructor::SwitchLayers() {
  const InkVariables vars = Vars();
  for (size_t index = 0; index < InkVar::kOldLayerSwitch.size(); ++index) {
    if (vars.Is(InkVar::kOldLayerSwitch[index], kShow)) _myInk.VkluchitSloi[index]->SetActive(true);
    if (vars.Is(InkVar::kOldLayerSwitch[index], kHide)) _myInk.VkluchitSloi[index]->SetActive(false);
  }
  // The request for all layers comes after the single ones and overrides them: with layer 2 asked
  // to show and all asked to hide, layer 2 ends hidden.
  const bool showsAll = vars.Is(InkVar::kAllOldLayers, kShowAll);
  if (!showsAll && !vars.Is(InkVar::kAllOldLayers, kHideAll)) return;
  for (const auto& layer : _myInk.VkluchitSloi) {
    if (layer) layer->SetActive(showsAll);
  }
}

bool LayersInOldStoriesConstructor::FadeLayers() {
  bool anyFades = false;
  for (size_t index = 0; index < InkVar::kOldLayerFade.size(); ++index) {
    const bool appears = Vars().Is(InkVar::kOldLayerFade[index], kShow);
    // A value that is neither show nor hide leaves the layer's animator alone and does not count
    // as a fade.
    if (!appears && !Vars().Is(InkVar::kOldLayerFade[index], kHide)) continue;
    _myInk.VkluchitSloi[index]->Get<engine::Animator>()->SetController(appears ? _myInk.poyavlenie
                                                                               : _myInk.Ischeznovenie);
    anyFades = true;
  }
  return anyFades;
}

}  // namespace game
