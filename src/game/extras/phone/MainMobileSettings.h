#pragma once

#include <memory>
#include <vector>

#include "game/extras/phone/MainMobile.h"

namespace engine {
class AudioClip;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class MainScriptPhoneCall;

/// The phone's settings page: the ringtone, the message tone and the wallpaper, each kept in the story.
class MainMobileSettings : public PhonePage {
 public:
  static void Describe(engine::Schema<MainMobileSettings>& schema);

  void ChooseMelodyCall(int melodyId);
  void ChooseMelodySms(int melodyId);
  void ChooseWallpapers(int wallpapersId);

 private:
  void OnEnable() override;
  /// Marks the chosen tone, previews it and keeps it in `variable`.
  void ChooseMelody(int melodyId, int& chosen, const std::vector<engine::Ref<engine::Image>>& buttons,
                    const std::vector<std::shared_ptr<engine::AudioClip>>& clips, std::string_view variable);
  void MarkTones(const std::vector<engine::Ref<engine::Image>>& buttons, int chosen);
  MyInk& Story();

  int _indexCall = 0;
  int _indexSms = 0;
  int _indexWallpapers = 0;
  engine::Ref<game::MyInk> _myInk;
  engine::Ref<MainScriptPhoneCall> _mainScriptPhoneCall;
  std::vector<engine::Ref<engine::Image>> _btnRingtoneCall;
  std::vector<engine::Ref<engine::Image>> _btnRingtoneSms;
  std::vector<engine::Ref<engine::Node>> _btnWallpapers;
  std::shared_ptr<engine::Sprite> _whatRingtoneChoose;
  std::shared_ptr<engine::Sprite> _notRingtoneChoose;
};

}  // namespace game
