#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class MyInk;
class ScreenshotFaceGg;

/// A page of the phone's home screen. The home screen fills it as it slides in; it empties itself once switched off.
class PhonePage : public engine::Component {
 public:
  virtual void Fill() {}
};

/// The phone's home screen: its clock, wallpaper and apps, each of which slides in a page. The app buttons rest while
/// anything slides, and until a page that has slid out has emptied itself. Closing it gives the story back.
class MainMobile : public engine::Component {
 public:
  static constexpr float SPEED_SHOW_PHONE = 0.3f;
  static constexpr float SPEED_HIDE_PHONE = 0.3f;

  static void Describe(engine::Schema<MainMobile>& schema);

  void ShowMainMobile();
  void LoadSpriteGG();
  void CloseMainMobile();

  void ShowOstrels() { OpenPage(_panelOstrel); }
  void HideOstrels() { ClosePage(_panelOstrel); }
  void ShowZametki() { OpenPage(_panelZametki); }
  void HideZametki() { ClosePage(_panelZametki); }
  void ShowLiam() { OpenPage(_panelLiam); }
  void HideLiam() { ClosePage(_panelLiam); }
  void ShowSms() { OpenPage(_panelSms); }
  void HideSms() { ClosePage(_panelSms); }
  void ShowSettings() { OpenPage(_panelSettings); }
  void HideSettings() { ClosePage(_panelSettings); }
  void ShowWhoCalledEarlier() { OpenPage(_panelWhoCalledEarlier); }
  void HideWhoCalledEarlier() { ClosePage(_panelWhoCalledEarlier); }
  void ShowListWithDescription() { OpenPage(_panelListWithDescription); }
  void HideListWithDescription() { ClosePage(_panelListWithDescription); }
  void ShowGuid() { OpenPage(_panelGuid); }
  void HideGuid() { ClosePage(_panelGuid); }

  void SwitchOffButtonOnPanelPhone();
  void SwitchOnButtonOnPanelPhone();
  /// Something slides, and taps on the phone wait for it.
  bool IsSliding() const { return _isSliding; }

 private:
  void OpenPage(const engine::Ref<engine::Node>& page);
  void ClosePage(const engine::Ref<engine::Node>& page);
  engine::Routine WhaitShowPanel(engine::Ref<engine::Node> panel);
  engine::Routine WhaitHidePanel(engine::Ref<engine::Node> panel);
  engine::Routine DelayCloseMobile();
  MyInk& Story();

  engine::Ref<game::MyInk> _myInk;
  engine::Ref<engine::Node> _panelPhone;
  engine::Ref<engine::Node> _panelOstrel, _panelSms, _panelSettings, _panelZametki, _panelLiam;
  engine::Ref<engine::Node> _panelWhoCalledEarlier, _panelListWithDescription, _panelGuid;
  std::vector<engine::Ref<engine::Button>> _buttonsInPanelPhone;
  engine::Ref<engine::Text> _time;
  engine::Ref<ScreenshotFaceGg> _screenshotFace;
  engine::Controller _hidePanelAnimator;
  engine::Controller _showPanelAnimator;
  bool _isSliding = false;
};

}  // namespace game
