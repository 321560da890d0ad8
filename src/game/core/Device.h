#pragma once

#include <string>

namespace game {

/// The server's id of the player on this device; 0 before the first registration.
int PlayerId();

/// Identifies this device to the server, and is the password of its login: never log it.
std::string DeviceId();

/// The id as the player sees it, padded with zeros to ten digits.
std::string PadPlayerId(int playerId);

/// "ID 0000000123", from the stored text.
std::string PlayerIdLabel();

/// Makes this the device's player: stores the id and its text forms, and saves the preferences.
void StorePlayerId(int playerId);

/// Where the server says an account stands; stored under `pref::kDeviceState`.
enum class DeviceState { Guest = 0, Linked = 1, OnOtherDevice = 2, Blocked = 3 };

/// How the player last chose to enter on this device; stored under `pref::kSignInMark`.
enum class SignInMark { NotChosen = 0, SocialAccount = 1, Guest = 2, Email = 3 };

DeviceState StoredDeviceState();
SignInMark StoredSignInMark();
/// Saves how the player has entered, and with which address.
void StoreSignIn(SignInMark mark, const std::string& email);

/// The support address that the server last gave, or else the built-in one.
std::string SupportEmail();

/// Ends the application after this frame.
void QuitApplication();

}  // namespace game
