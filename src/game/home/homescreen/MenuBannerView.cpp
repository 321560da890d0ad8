#include "game/home/homescreen/MenuBannerView.h"

#include "engine/Engine.h"
#include "engine/di/SignalBus.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/BannerChangedSignal.h"
#include "game/core/IL10nService.h"
#include "game/home/NewHomeSceneScript.h"

namespace game {

REGISTER_COMPONENT(MenuBannerView);
REGISTER_COMPONENT(BannerScroller);

void BannerInfo::Describe(engine::Schema<BannerInfo>& schema) {
  schema.Field("storyId", &BannerInfo::StoryId).Required();
  schema.Field("banner", &BannerInfo::Banner).Required();
  schema.Field("bannerRu", &BannerInfo::BannerRu).Required();
  schema.Field("bannerEn", &BannerInfo::BannerEn).Required();
}

void MenuBannerView::Describe(engine::Schema<MenuBannerView>& schema) {
  schema.Field("bannerInfos", &MenuBannerView::_bannerInfos);
  schema.Field("newHomeSceneScript", &MenuBannerView::_newHomeSceneScript).Required();
  schema.Field("openStoryButton", &MenuBannerView::_openStoryButton).Required();
}

void MenuBannerView::OnStart() {
  _signalBus->On<BannerChangedSignal>().Add(*this, [this](const auto& turn) { HandleBannerChanged(turn.PanelIndex); });
  _openStoryButton->onClick.Add(*this, [this] { OpenCurrentStory(); });
  const bool isEnglish = _l10n->CurrentLang() == Lang::EN;
  for (const BannerInfo& info : _bannerInfos) info.Banner->sprite = isEnglish ? info.BannerEn : info.BannerRu;
}

void MenuBannerView::HandleBannerChanged(int bannerIndex) {
  const bool exists = bannerIndex >= 0 && bannerIndex < std::ssize(_bannerInfos);
  if (!exists) engine::LogError("There is no banner {} among {}", bannerIndex, _bannerInfos.size());
  CurrentBanner = exists ? bannerIndex : 0;
}

void MenuBannerView::OpenCurrentStory() const {
  _newHomeSceneScript->OpenHistory(_bannerInfos.at(CurrentBanner).StoryId);
}

void BannerScroller::Describe(engine::Schema<BannerScroller>& schema) {
  schema.Extends<JustScrollSwipe>();
  schema.Field("dots", &BannerScroller::_dots);
}

void BannerScroller::OnLateFrame() {
  if (_announced == index) return;
  _dots.Move(_announced.value_or(index), index);
  _announced = index;
  _signalBus->Fire(BannerChangedSignal{index});
}

}  // namespace game
