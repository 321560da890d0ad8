#pragma once

/// Preference keys that more than one feature reads. Existing installations hold them, so their
/// spelling is fixed. A key that only one class uses stays beside that class.
namespace game::pref {

// Who the player is.
inline constexpr const char* kPlayerId = "IdForserver";
inline constexpr const char* kPlayerIdText = "idFortext";           ///< The id padded to ten digits.
inline constexpr const char* kPlayerIdLabel = "IdPlayer";           ///< "ID " and the padded id.
inline constexpr const char* kDeviceState = "Proverkatelefona";     ///< A `DeviceState`.
inline constexpr const char* kSignInMark = "ProverkaVhpdavGoogle";  ///< A `SignInMark`.
inline constexpr const char* kEmail = "Nashemail";
inline constexpr const char* kDisplayName = "Bukviimeni";
inline constexpr const char* kSupportEmail = "supportEmail";

// What the player owns.
inline constexpr const char* kEmeralds = "Briliant";
inline constexpr const char* kKeys = "Keys";
/// 1 while the server has not yet accepted a balance change made on this device.
inline constexpr const char* kBalancesUnsent = "IzumrudiKluchiUshli";
inline constexpr const char* kDailyReward = "EveryDaynagradaOnPhone";

// Choices.
inline constexpr const char* kLanguage = "Language";
inline constexpr const char* kNotificationsOff = "Notification";
inline constexpr const char* kStoryListLayout = "VertHist";  ///< A `LastMenuHistoryStartup`.

/// When the announced maintenance starts: year, month, day, hour, minute and second.
inline constexpr const char* kMaintenanceStart[] = {"StartTimeTechYear",    "StartTimeTechMonth",
                                                    "StartTimeTechDay",     "StartTimeTechHour",
                                                    "StartTimeTechMinutes", "StartTimeTechSecundes"};

}  // namespace game::pref
