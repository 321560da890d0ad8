#pragma once

#include "engine/base/Signal.h"
#include "game/home/homescreen/PagedScroll.h"

namespace engine {
class Button;
class Image;
class SignalBus;
class Sprite;
}  // namespace engine

namespace game {

class IL10nService;
class NewHomeSceneScript;

struct BannerInfo {
  static void Describe(engine::Schema<BannerInfo>& schema);

  int StoryId = 0;
  engine::Ref<engine::Image> Banner;
  std::shared_ptr<engine::Sprite> BannerRu;
  std::shared_ptr<engine::Sprite> BannerEn;
};

/// A row of story banners, with a button that opens the story of the one in the centre.
class MenuBannerView : public engine::Component {
 public:
  static void Describe(engine::Schema<MenuBannerView>& schema);

 protected:
  void OnStart() override;
  virtual void HandleBannerChanged(int bannerIndex);

 private:
  void OpenCurrentStory() const;

  engine::Inject<engine::SignalBus> _signalBus;
  engine::Inject<IL10nService> _l10n;
  std::vector<BannerInfo> _bannerInfos;
  engine::Ref<NewHomeSceneScript> _newHomeSceneScript;
  engine::Ref<engine::Button> _openStoryButton;
  int CurrentBanner = 0;
};

/// The banners' scroller: it fires `BannerChangedSignal` at its start and whenever it turns to another page.
class BannerScroller : public JustScrollSwipe {
 public:
  static void Describe(engine::Schema<BannerScroller>& schema);

 protected:
  void OnLateFrame() override;

 private:
  engine::Inject<engine::SignalBus> _signalBus;
  PageDots _dots;
  std::optional<int> _announced;
};

}  // namespace game
