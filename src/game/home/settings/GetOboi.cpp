/*
 * Shows the stored wallpaper and runs the panel that slides over the screen. A choice goes from
 * GetSpriteOboi to LoadWallpaper, which stores it only once the picture is there. Two flags hold
 * the state of the panel: isPanelMiniOboi while it is open and watched for a pull, waitHideVert
 * while it slides out, neither while it rises or is closed. OnFrame reads both, closes on a pull
 * and finishes the slide.
 */
#include "game/home/settings/GetOboi.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Panels.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/home/MenuFades.h"
#include "game/home/ScriptForShopBarFortuneWell.h"

namespace game {
namespace {

using engine::Prefs;

constexpr const char* kAddressKey = "OboiNamePrefs";
constexpr const char* kNumberKey = "NumOboiNamePrefs";
constexpr const char* kNoWallpaper = "none";

constexpr float kHiddenY = -3000;
constexpr float kPullToClose = 100;
/// Units a second for each unit of `speed`.
constexpr float kSlideRate = 100;
constexpr auto kRiseTime = 0.3s;

void SetY(engine::Node& node, float y) { node.SetLocalPosition({node.LocalPosition().x, y, 0}); }

}  // namespace

REGISTER_COMPONENT(GetOboi);

void GetOboi::Describe(engine::Schema<GetOboi>& schema) {
  schema.Field("imagetGetOboi", &GetOboi::imagetGetOboi).Required();
  schema.Field("color", &GetOboi::color);
  schema.Field("sceneSettings", &GetOboi::sceneSettings);
  schema.Field("nameOboi", &GetOboi::nameOboi);
  schema.Field("miniOboi", &GetOboi::miniOboi);
  schema.Field("obvodkaMiniOboi", &GetOboi::obvodkaMiniOboi);
  schema.Field("PanelChooseOboi", &GetOboi::PanelChooseOboi);
  schema.Field("PanelChooseOboiScrollRect", &GetOboi::PanelChooseOboiScrollRect);
  schema.Field("DownPanelChooseOboi", &GetOboi::DownPanelChooseOboi);
  schema.Field("showPanel", &GetOboi::showPanel);
  schema.Field("hidePanel", &GetOboi::hidePanel);
  schema.Field("speed", &GetOboi::speed);
  schema.Handler("GetSpriteOboi", &GetOboi::GetSpriteOboi);
  schema.Handler("OpenChooseOboiPanel", &GetOboi::OpenChooseOboiPanel);
  schema.Handler("ClosePanelChooseOboi", &GetOboi::ClosePanelChooseOboi);
}

void GetOboi::OnStart() {
  const int stored = Prefs().HasKey(kAddressKey) ? Prefs().GetInt(kNumberKey) : 0;
  // In the settings the number picks from a list that may be shorter than when it was stored: with
  // 5 entries, 9 becomes 4. The list must have at least one entry. Elsewhere the number is only
  // stored again, so it stays as it is.
  GetSpriteOboi(sceneSettings ? std::clamp(stored, 0, static_cast<int>(nameOboi.size()) - 1) : stored);
}

engine::Routine GetOboi::GetSpriteOboi(int numOboi) {
  const std::string address = sceneSettings ? nameOboi.at(numOboi) : Prefs().GetString(kAddressKey, kNoWallpaper);
  // The frame moves at once, before the picture has loaded.
  if (sceneSettings) obvodkaMiniOboi->SetParent(miniOboi.at(numOboi));
  return Restart(LoadWallpaper(address, numOboi));  // A slow picture must not land over a later choice.
}

// Preferences are written last: a failed load leaves the earlier picture and the earlier stored
// choice in place.
engine::Routine GetOboi::LoadWallpaper(std::string address, int numOboi) {
  if (address == kNoWallpaper) {
    imagetGetOboi->color = color.WithAlpha(0);
  } else {
    const auto load = engine::Library().Load<engine::Sprite>(address);
    if (const auto holder = RemoteAssetHolder::Find()) holder->spriteOboiAddress = load;
    const std::shared_ptr<engine::Sprite> picture = co_await load;
    if (!picture) co_return engine::LogWarning("ERROR LoaJBOI: {}", load.Error());
    // Undoes the transparency that "none" may have left behind.
    imagetGetOboi->color = color;
    imagetGetOboi->sprite = picture;
  }
  Prefs().SetString(kAddressKey, address);
  Prefs().SetInt(kNumberKey, numOboi);
  Prefs().Save();
}

engine::Routine GetOboi::OpenChooseOboiPanel() {
  const auto bar = ScriptForShopBarFortuneWell::Live();
  if (sceneSettings && bar) PlayAtSpeed(bar->CanvasNizhniiBar, hidePanel);
  // Stops a slide-out from an earlier close, and keeps OnFrame from judging the pull while the
  // list rises.
  isPanelMiniOboi = waitHideVert = false;
  ShowPanel(PanelChooseOboi, nullptr);
  PanelChooseOboi->Get<engine::GraphicGroup>()->alpha = 1;
  SetY(DownPanelChooseOboi->GetNode(), kHiddenY);
  PanelChooseOboiScrollRect->SetEnabled(true);
  DownPanelChooseOboi->SetVerticalPosition(1);

  co_await engine::Wait(kRiseTime);
  // Closed during the wait and still sliding out: going on would switch the list back on and watch
  // a panel that is leaving.
  if (waitHideVert) co_return;
  PanelChooseOboiScrollRect->SetVerticalPosition(1);
  PanelChooseOboiScrollRect->SetEnabled(false);
  DownPanelChooseOboi->SetEnabled(true);
  // Measured after the rise, as the zero point for the pull in OnFrame.
  vremennoeRaspolozheniePanelVertical = DownPanelChooseOboi->Content()->LocalPosition().y;
  isPanelMiniOboi = true;
}

void GetOboi::ClosePanelChooseOboi() {
  Animate(PanelChooseOboi, hidePanel);
  PanelChooseOboiScrollRect->SetEnabled(false);
  DownPanelChooseOboi->SetEnabled(false);
  isPanelMiniOboi = false;
  waitHideVert = true;
  if (const auto bar = ScriptForShopBarFortuneWell::Live()) FadeIn(bar->CanvasNizhniiBar, showPanel);
}

void GetOboi::ClosePanel() {
  waitHideVert = false;
  PanelChooseOboi->SetActive(false);
  DownPanelChooseOboi->SetEnabled(true);
}

void GetOboi::OnFrame() {
  if (isPanelMiniOboi) {
    // Content that rests at 0 and is dragged to -120 gives a pull of 120, past the limit of 100.
    const float pull = vremennoeRaspolozheniePanelVertical - DownPanelChooseOboi->Content()->LocalPosition().y;
    if (pull > kPullToClose) ClosePanelChooseOboi();
  }
  if (!waitHideVert) return;
  engine::Node& list = DownPanelChooseOboi->GetNode();
  // Tested before the step, so the last step may overshoot kHiddenY, and the panel is switched off
  // a frame later.
  if (list.LocalPosition().y <= kHiddenY) return ClosePanel();
  // At speed 100 that is 10000 units a second, or 200 in a frame of 0.02 s.
  SetY(list, list.LocalPosition().y - speed * kSlideRate * engine::DeltaTime());
}

}  // namespace game
