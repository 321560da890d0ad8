/*
 * Lets the player pick a ringtone, a message tone and a wallpaper by index. Enabling the page
 * reads the three stored choices through the phone component and marks the matching buttons. Each
 * later tap moves the mark, plays or shows the choice, writes its index to the story's variables
 * and hands the variable to KeepInSave. The cached indexes join the two halves: each has to name
 * the marked button, because a tap unmarks only that one.
 */
#include "game/extras/phone/MainMobileSettings.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/extras/PanelSave.h"
#include "game/extras/phone/MainScriptPhoneCall.h"
#include "game/extras/phone/PhoneInk.h"
#include "game/story/controller/MyInk.h"

namespace game {

REGISTER_COMPONENT(MainMobileSettings);

void MainMobileSettings::Describe(engine::Schema<MainMobileSettings>& schema) {
  using Self = MainMobileSettings;
  schema.Field("myInk", &Self::_myInk);
  schema.Field("mainScriptPhoneCall", &Self::_mainScriptPhoneCall).Required();
  schema.Field("btnRingtoneCall", &Self::_btnRingtoneCall);
  schema.Field("btnRingtoneSms", &Self::_btnRingtoneSms);
  schema.Field("btnWallpapers", &Self::_btnWallpapers);
  schema.Field("whatRingtoneChoose", &Self::_whatRingtoneChoose).Required();
  schema.Field("notRingtoneChoose", &Self::_notRingtoneChoose).Required();
  schema.Handler("ChooseMelodyCall", &Self::ChooseMelodyCall);
  schema.Handler("ChooseMelodySms", &Self::ChooseMelodySms);
  schema.Handler("ChooseWallpapers", &Self::ChooseWallpapers);
}

// A reference filled through the schema is used as it is; without one the story is looked up on
// first use and kept for later calls.
MyInk& MainMobileSettings::Story() {
  if (!_myInk) _myInk = MyInk::Find();
  return *_myInk;
}

void MainMobileSettings::OnEnable() {
  // With no story loaded the page keeps the marks and indexes it had.
  if (!Story().story) return;
  MainScriptPhoneCall& phone = *_mainScriptPhoneCall;
  // ChosenIndex turns a missing, unreadable or out-of-range value into 0, so with four ringtones a
  // stored "7" marks the first button. The bound is the number of clips, not of buttons, so both
  // lists need the same length and order.
  _indexCall = phone.ChosenIndex(PhoneVar::kRingtone, phone.AudioClips.size());
  MarkTones(_btnRingtoneCall, _indexCall);
  _indexSms = phone.ChosenIndex(PhoneVar::kMessageTone, phone.AudioSmsClips.size());
  MarkTones(_btnRingtoneSms, _indexSms);
  _indexWallpapers = phone.ChosenIndex(PhoneVar::kWallpaper, phone.Wallpapers.size());
  for (int index = 0; index < std::ssize(_btnWallpapers); ++index) {
    _btnWallpapers[index]->SetActive(index == _indexWallpapers);
  }
}

void MainMobileSettings::MarkTones(const std::vector<engine::Ref<engine::Image>>& buttons, int chosen) {
  // Goes over the whole list, so a mark left from an earlier opening is cleared too.
  for (int index = 0; index < std::ssize(buttons); ++index) {
    buttons[index]->sprite = index == chosen ? _whatRingtoneChoose : _notRingtoneChoose;
  }
}

void MainMobileSettings::ChooseMelodyCall(int melodyId) {
  ChooseMelody(melodyId, _indexCall, _btnRingtoneCall, _mainScriptPhoneCall->AudioClips, PhoneVar::kRingtone);
}

void MainMobileSettings::ChooseMelodySms(int melodyId) {
  ChooseMelody(melodyId, _indexSms, _btnRingtoneSms, _mainScriptPhoneCall->AudioSmsClips, PhoneVar::kMessageTone);
}

// `chosen` refers to the page's own _indexCall or _indexSms, so assigning it here is what lets the
// next tap unmark the right button.
void MainMobileSettings::ChooseMelody(int melodyId, int& chosen, const std::vector<engine::Ref<engine::Image>>& buttons,
                                      const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                      std::string_view variable) {
  // at() throws for a negative id or one beyond the clips, before a mark, the sound or a variable
  // has changed.
  const auto& clip = clips.at(melodyId);
  // A repeated tap on the chosen tone skips this, since marking and then unmarking the same button
  // would leave it unmarked. Going from 0 to 2, button 2 gains the mark, button 0 loses it and
  // `chosen` becomes 2.
  if (melodyId != chosen) {
    buttons.at(melodyId)->sprite = _whatRingtoneChoose;
    buttons.at(chosen)->sprite = _notRingtoneChoose;
    chosen = melodyId;
  }
  // A preview plays whatever the story's sound: the player is choosing what to hear.
  engine::AudioSource& source = *_mainScriptPhoneCall->AudioSource;
  // The source is shared with the ringing, which sets it to loop; a preview plays once.
  source.SetLoop(false);
  source.SetClip(clip);
  source.Play();
  // Kept as decimal text, "2" for the third tone, which ChosenIndex parses back when the page is
  // next enabled.
  Story().Vars().Set(variable, fmt::format("{}", melodyId));
  KeepInSave(Story(), {variable});
}

void MainMobileSettings::ChooseWallpapers(int wallpapersId) {
  // A tap on the current wallpaper must skip both calls, as the second would switch its own mark
  // off.
  if (wallpapersId != _indexWallpapers) {
    _btnWallpapers.at(wallpapersId)->SetActive(true);
    _btnWallpapers.at(_indexWallpapers)->SetActive(false);
    _indexWallpapers = wallpapersId;
  }
  _mainScriptPhoneCall->ShowWallpaper(wallpapersId);
  Story().Vars().Set(PhoneVar::kWallpaper, fmt::format("{}", wallpapersId));
  KeepInSave(Story(), {PhoneVar::kWallpaper});
}

}  // namespace game
