#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class MainMobile;
class MyInk;
class PhoneCall;
class PhoneSms;

/// The story's phone: rings for a call, brings a message into the chat, and opens its home screen from the phone
/// button. The script drives it through "CallPhone" and "SmsPhone", which the trigger check hands on here.
class MainScriptPhoneCall : public engine::Component {
 public:
  static constexpr auto DELAY_OPEN_PHONE_SMS = 2s;

  static void Describe(engine::Schema<MainScriptPhoneCall>& schema);

  void CallPhone();
  /// Ends an answered call, when the call screen is up.
  void ClosePhoneCall();
  void SmsPhone();
  /// Closes the chat, when it is up.
  void ClosePhoneSms();
  /// Bound to the phone button.
  void ShowMobile();

  void ShowButton(bool shown);
  /// Shows the chosen wallpaper on every picture of it.
  void ShowWallpaper(int index);
  /// Which of `count` tones or wallpapers the variable chooses. A value that names none of them is logged, and the
  /// first is taken.
  int ChosenIndex(std::string_view variable, size_t count);

  engine::Ref<engine::Node> BtnOpenPhone;
  engine::Ref<engine::AudioSource> AudioSource;                ///< Rings, chimes and previews the tones.
  std::vector<std::shared_ptr<engine::AudioClip>> AudioClips;  ///< The ringtones.
  std::shared_ptr<engine::AudioClip> AudioClipsGGCall;         ///< What the hero hears while calling.
  std::vector<std::shared_ptr<engine::AudioClip>> AudioSmsClips;
  std::vector<engine::Ref<engine::Image>> BgForWallpapers;
  std::vector<std::shared_ptr<engine::Sprite>> Wallpapers;

 private:
  engine::Routine DelayOpenSms();
  MyInk& Story();
  bool SoundIsOn();

  engine::Ref<game::MyInk> _myInk;
  engine::Ref<engine::Node> _mainPhone;
  engine::Ref<engine::Node> _phoneCall;
  engine::Ref<engine::Node> _phoneSms;
};

}  // namespace game
