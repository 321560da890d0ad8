#pragma once

#include <string_view>

#include "game/story/controller/InkNames.h"

namespace game {

/// The globals that a story with the phone declares besides "CallPhone", "SmsPhone" and "PhoneTurnOn".
struct PhoneVar {
  using Name = std::string_view;

  // Calls and messages
  static constexpr Name kCallResult = "CallResult";          ///< 1 answered, 0 turned down.
  static constexpr Name kHeroCalls = "WhenGGCall";           ///< Not 0: the hero places the call.
  static constexpr Name kRingtone = "NumberRingtone";        ///< Which of the ringtones.
  static constexpr Name kMessageTone = "NumberRingtoneSms";  ///< Which of the message tones.
  static constexpr Name kWallpaper = "NumberWallpapers";     ///< Which of the wallpapers.
  static constexpr Name kOtherParty = "NameCall";            ///< Who calls or writes.
  static constexpr Name kConversation = "WhatDataSmsGet";    ///< The name of the variable that keeps the chat.
  static constexpr Name kClock = "TimeInMobile";             ///< What the phone's clock shows.

  // The pages of the home screen
  static constexpr Name kContacts = "NamesInContacts";  ///< Names joined by "-".
  static constexpr Name kContactChat = "NpcDataSms";    ///< Followed by the contact's number.
  static constexpr Name kCallLog = "WhoCalledEarlier";  ///< "name-time" joined by "&&".
};

/// What the phone writes into "CallPhone" and "SmsPhone".
inline constexpr int kPhoneRequestDone = 0;
inline constexpr int kCallGoesOn = 3;
inline constexpr int kPhoneCloses = 2;

}  // namespace game
