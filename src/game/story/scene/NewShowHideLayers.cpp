/*
 * Shows and hides a location's layers to match the flags in the script. Apply brings up missing
 * layers at once, while ShowLayer changes them one by one and then has GetNewNum record the result
 * and start the line. Both compare WantedStates with numInInk, the record of what is on view.
 */
#include "game/story/scene/NewShowHideLayers.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/IGameLogger.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr auto kTimeBetweenLayers = 0.2s;
constexpr int kHidden = 0;
constexpr int kShown = 1;
}  // namespace

REGISTER_COMPONENT(NewShowHideLayers);

void NewShowHideLayers::Describe(engine::Schema<NewShowHideLayers>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("showLayer", &NewShowHideLayers::showLayer);
  schema.Field("hideLayer", &NewShowHideLayers::hideLayer);
  schema.Field("showParticle", &NewShowHideLayers::showParticle);
  schema.Field("hideParticle", &NewShowHideLayers::hideParticle);
  schema.Field("objects", &NewShowHideLayers::objects);
  schema.Field("numInInk", &NewShowHideLayers::numInInk);
}

void NewShowHideLayers::Apply(const InkVariables& vars) {
  myInk->newShowHideLayers = this;
  engine::LogInfo("layer: {}-----{}", vars.Text(InkVar::kLayers), numInInk.size());
  // Back from behind a cut-scene, the animators would play their last fades again.
  for (const auto& layer : objects) {
    if (!layer->Get<engine::ParticleEmitter>()) layer->Get<engine::Animator>()->SetController(nullptr);
  }
  const std::vector<int> wanted = WantedStates();
  for (std::size_t index = 0; index < wanted.size(); ++index) {
    // Only hidden layers that should be shown are handled; hiding is left to ShowLayer. The record
    // is updated here so that ShowLayer does not fade the layer in again.
    if (numInInk[index] != kHidden || wanted[index] != kShown) continue;
    numInInk[index] = kShown;
    const engine::Node& layer = *objects.at(index);
    if (layer.Get<engine::ParticleEmitter>()) Animate(index, true);
    // The animator's controller is gone by now, so the picture is made opaque by hand.
    if (const auto picture = layer.Get<engine::SpriteRenderer>()) picture->color = {1, 1, 1, 1};
  }
}

std::vector<int> NewShowHideLayers::WantedStates() const {
  const InkFields flags = myInk->Vars().Fields(InkVar::kLayers, "-");
  std::vector<int> states = numInInk;
  // Field 0 is no flag: layer 0 reads field 1. With three layers, "5-1-0" asks for layer 0 on and
  // layer 1 off, and layer 2 keeps its state; surplus fields are ignored.
  for (int index = 0; index < std::ssize(states) && index + 1 < flags.Count(); ++index) {
    states[index] = flags.Int(index + 1);
  }
  return states;
}

engine::Routine NewShowHideLayers::ShowLayer() {
  // The fallback if the flags do not parse: the layers then keep their recorded states.
  std::vector<int> wanted = numInInk;
  try {
    wanted = WantedStates();
    // Showing comes before hiding, so a new layer is on its way in before the old one goes: from
    // 1, 0 to 0, 1, layer 1 starts first and layer 0 follows 0.2 s later.
    for (const auto [from, to] : {std::pair(kHidden, kShown), std::pair(kShown, kHidden)}) {
      for (std::size_t index = 0; index < wanted.size(); ++index) {
        if (numInInk[index] != from || wanted[index] != to) continue;
        Animate(index, to == kShown);
        // Raised at the first change, ahead of the wait, so the caller finds it on return.
        if (!std::exchange(izmeniliLiSloi, true)) myInk->izmeniliLiSloi = true;
        co_await engine::Wait(kTimeBetweenLayers);
      }
    }
  } catch (const std::exception&) {
    ReportFailure();
  }
  GetNewNum(std::move(wanted));
}

void NewShowHideLayers::Animate(std::size_t layer, bool shows) {
  const engine::Node& node = *objects.at(layer);
  const bool isParticles = static_cast<bool>(node.Get<engine::ParticleEmitter>());
  node.Get<engine::Animator>()->SetController(isParticles ? (shows ? showParticle : hideParticle)
                                                          : (shows ? showLayer : hideLayer));
}

void NewShowHideLayers::GetNewNum(std::vector<int> states) {
  numInInk = std::move(states);
  // Without a change the line was not held back for the layers, so it is not started from here.
  if (!std::exchange(izmeniliLiSloi, false)) return;
  myInk->izmeniliLiSloi = false;
  const bool darkeningBringsLine = myInk->Vars().Fields(InkVar::kQuickDarkening, "=").Int(0) != 0;
  if (!darkeningBringsLine) myInk->StartTextAfterShowHideLayer(myInk->textPosleNPC);
}

void NewShowHideLayers::ReportFailure() {
  const InkVariables vars = myInk->Vars();
  _logger->Error(fmt::format(
      "NewShowHideLayers.withZaderzhkaShow StoryID: {}, Book: {}, Chapter: {}, LocationNum: {}, "
      "CountLayer: {}, Layers In Ink: {}, Location: {}",
      myInk->LVL, vars.Text(InkVar::kBook), vars.Text(InkVar::kChapter), myInk->numLocation, numInInk.size(),
      vars.Text(InkVar::kLayers), myInk->ChapterEntry().nameLocation.at(myInk->numLocation)));
}

}  // namespace game
