/*
 * Coordinates the phone: it rings for calls, announces messages, opens the home screen, and closes
 * the call and the chat again. Each opening follows one pattern: read the stored choices, hold the
 * taps, show the wallpaper and activate a screen whose own component takes over. One audio source
 * serves all the sounds, and the call and chat screens are handed it along with control. Stored
 * choices pass through ChosenIndex, so a bad value costs a log line and falls back to the first
 * item.
 */
#include "game/extras/phone/MainScriptPhoneCall.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/extras/phone/MainMobile.h"
#include "game/extras/phone/PhoneCall.h"
#include "game/extras/phone/PhoneInk.h"
#include "game/extras/phone/PhoneRecords.h"
#include "game/extras/phone/PhoneSms.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"

namespace game {

REGISTER_COMPONENT(MainScriptPhoneCall);

void MainScriptPhoneCall::Describe(engine::Schema<MainScriptPhoneCall>& schema) {
  using Self = MainScriptPhoneCall;
  schema.Field("BtnOpenPhone", &Self::BtnOpenPhone).Required();
  schema.Field("AudioSource", &Self::AudioSource).Required();
  schema.Field("AudioClips", &Self::AudioClips);
  schema.Field("AudioClipsGGCall", &Self::AudioClipsGGCall);
  schema.Field("AudioSmsClips", &Self::AudioSmsClips);
  schema.Field("BgForWallpapers", &Self::BgForWallpapers);
  schema.Field("Wallpapers", &Self::Wallpapers);
  schema.Field("myInk", &Self::_myInk);
  schema.Field("mainPhone", &Self::_mainPhone).Required();
  schema.Field("phoneCall", &Self::_phoneCall).Required();
  schema.Field("phoneSms", &Self::_phoneSms).Required();
  schema.Handler("ShowMobile", &Self::ShowMobile);
}

MyInk& MainScriptPhoneCall::Story() {
  if (!_myInk) _myInk = MyInk::Find();
  return *_myInk;
}

// The setting reads the other way round: 0 means sound is on, and another value mutes the phone.
bool MainScriptPhoneCall::SoundIsOn() { return Story().musicVklVikl == 0; }

void MainScriptPhoneCall::CallPhone() {
  MyInk& story = Story();
  if (auto figures = story.pers->Get<engine::Animator>()) {
    figures->SetController(nullptr);
    figures->SetEnabled(false);
  }
  // Everything the call reads is read before the taps are held, so that a damaged value cannot leave them held.
  const bool heroCalls = story.Vars().Int(PhoneVar::kHeroCalls) != 0;
  const int ringtone = ChosenIndex(PhoneVar::kRingtone, AudioClips.size());
  const int wallpaper = ChosenIndex(PhoneVar::kWallpaper, Wallpapers.size());
  // Goes together with TurnOffTap whenever a phone screen opens; PhoneCall sets the flag back to
  // false once its screen has slid out.
  story.RazreshenieNaTap = true;
  story.EnableMouseTap->TurnOffTap();

  // The hero's own call cannot be turned down, whether or not it is heard.
  auto& phoneCall = *_phoneCall->Get<PhoneCall>();
  phoneCall.BtnResetCall->SetActive(!heroCalls);
  // ChosenIndex gives 0 for an empty list as well, so the emptiness test is what keeps
  // AudioClips[0] from being read out of bounds. With the sound off the call still comes, in
  // silence.
  if (!AudioClips.empty() && SoundIsOn()) {
    const auto& clip = heroCalls ? AudioClipsGGCall : AudioClips[ringtone];
    // Loops until the player answers or turns the call down, when PhoneCall stops the source it is
    // given below.
    AudioSource->SetLoop(true);
    AudioSource->SetClip(clip);
    AudioSource->Play();
  }
  story.HideBtnPhone();
  ShowWallpaper(wallpaper);
  // Activated first, since WhenSomebodyCall starts the slide in at once.
  _phoneCall->SetActive(true);
  phoneCall.WhenSomebodyCall(AudioSource);
}

void MainScriptPhoneCall::ClosePhoneCall() {
  // With no call screen up the request is ignored, and neither the save gate nor the phone button
  // changes.
  if (!_phoneCall->IsActive()) return;
  // This only starts the hiding; the gate and the button are set right away, without waiting for
  // the screen to slide out.
  _phoneCall->Get<PhoneCall>()->ClosePhoneCall();
  Story().Vars().Set(InkVar::kSaveGate, "0");
  Story().ShowBtnPhone();
}

void MainScriptPhoneCall::SmsPhone() {
  engine::LogInfo("A message comes to the phone");
  MyInk& story = Story();
  const int tone = ChosenIndex(PhoneVar::kMessageTone, AudioSmsClips.size());
  const int wallpaper = ChosenIndex(PhoneVar::kWallpaper, Wallpapers.size());
  story.HideBtnPhone();
  story.RazreshenieNaTap = true;
  story.EnableMouseTap->TurnOffTap();
  if (!AudioSmsClips.empty() && SoundIsOn()) {
    AudioSource->SetLoop(true);
    AudioSource->SetClip(AudioSmsClips[tone]);
    AudioSource->Play();
  }
  ShowWallpaper(wallpaper);
  // Not waited for: SmsPhone ends while the tone loops on, and the chat opens two seconds later
  // with the taps already held.
  DelayOpenSms();
}

engine::Routine MainScriptPhoneCall::DelayOpenSms() {
  co_await engine::Wait(DELAY_OPEN_PHONE_SMS);
  _phoneSms->SetActive(true);
  _phoneSms->Get<PhoneSms>()->ShowSms(AudioSource);
}

void MainScriptPhoneCall::ClosePhoneSms() {
  if (!_phoneSms->IsActive()) return;
  Story().ShowBtnPhone();
  Story().Vars().Set(InkVar::kSaveGate, "0");
  _phoneSms->Get<PhoneSms>()->CloseSms();
}

void MainScriptPhoneCall::ShowMobile() {
  MyInk& story = Story();
  const int wallpaper = ChosenIndex(PhoneVar::kWallpaper, Wallpapers.size());
  story.otkritiMenu = true;
  story.RazreshenieNaTap = true;
  story.EnableMouseTap->TurnOffTap();
  // Closing a menu that is not open would still bring its corner back in a while, over whatever lies beneath.
  if (story.PanelSettings->IsActiveSelf()) story.CloseSettings();
  ShowWallpaper(wallpaper);
  _mainPhone->SetActive(true);
  _mainPhone->Get<MainMobile>()->ShowMainMobile();
}

void MainScriptPhoneCall::ShowButton(bool shown) {
  if (BtnOpenPhone) BtnOpenPhone->SetActive(shown);
}

void MainScriptPhoneCall::ShowWallpaper(int index) {
  // An index out of range leaves the pictures as they are. This also covers an empty wallpaper
  // list, for which ChosenIndex returns 0.
  if (index < 0 || index >= std::ssize(Wallpapers)) return;
  for (const auto& image : BgForWallpapers) image->sprite = Wallpapers[index];
}

int MainScriptPhoneCall::ChosenIndex(std::string_view variable, size_t count) {
  // An empty list gives 0 without a lookup or a log line, so a result of 0 does not prove that an
  // item exists; callers check the list before they index it.
  if (count == 0) return 0;
  if (!Story().Vars().Has(variable)) {
    engine::LogError(R"(The phone's "{}" is no Ink variable of the story; the first is taken)", variable);
    return 0;
  }
  const std::string text = Story().Vars().Text(variable);
  const std::optional<int> index = engine::TryParseInt(text);
  // With a count of 3, "0" to "2" are returned as they are, while "3", "-1" and "abc" are logged
  // and become 0.
  if (index && *index >= 0 && *index < static_cast<int>(count)) return *index;
  engine::LogError(R"(The phone's "{}" holds "{}", which names none of its {}; the first is taken)", variable, text,
                   count);
  return 0;
}

}  // namespace game
