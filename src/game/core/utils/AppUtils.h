#pragma once

#include <string_view>

namespace game {

enum class AppPlatformType { UNKNOWN = 0, ANDROID = 1, IOS = 2 };

namespace AppUtils {

AppPlatformType GetPlatform();

/// "Android", "iOS" or "Desktop", for logs.
std::string_view PlatformName();

}  // namespace AppUtils

namespace PlatformTypeExtension {

/// In any letter case; `UNKNOWN` for any other text.
AppPlatformType ValueOf(std::string_view name);

/// In upper case; empty for an undefined value.
std::string_view GetName(AppPlatformType type);

}  // namespace PlatformTypeExtension

namespace AndroidUtils {

/// The API level of the operating system; -1 where that is not Android.
int GetAndroidSDKVersion();

}  // namespace AndroidUtils

}  // namespace game
