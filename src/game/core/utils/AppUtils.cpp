#include "game/core/utils/AppUtils.h"

#include <algorithm>
#include <array>

#include "engine/base/Strings.h"
#include "engine/base/System.h"
#include "engine/platform/AppInfo.h"

namespace game {

namespace {

struct PlatformNames {
  engine::Platform platform;
  AppPlatformType type;
  std::string_view typeName;
  std::string_view logName;
};

constexpr std::array<PlatformNames, 3> kPlatforms{{
    {engine::Platform::Desktop, AppPlatformType::UNKNOWN, "UNKNOWN", "Desktop"},
    {engine::Platform::Android, AppPlatformType::ANDROID, "ANDROID", "Android"},
    {engine::Platform::Ios, AppPlatformType::IOS, "IOS", "iOS"},
}};

const PlatformNames& RunningPlatform() {
  return *std::ranges::find(kPlatforms, engine::Get<engine::AppInfo>().platform, &PlatformNames::platform);
}

}  // namespace

AppPlatformType AppUtils::GetPlatform() { return RunningPlatform().type; }

std::string_view AppUtils::PlatformName() { return RunningPlatform().logName; }

AppPlatformType PlatformTypeExtension::ValueOf(std::string_view name) {
  const auto found = std::ranges::find(kPlatforms, engine::ToUpper(name), &PlatformNames::typeName);
  return found == kPlatforms.end() ? AppPlatformType::UNKNOWN : found->type;
}

std::string_view PlatformTypeExtension::GetName(AppPlatformType type) {
  const auto found = std::ranges::find(kPlatforms, type, &PlatformNames::type);
  return found == kPlatforms.end() ? "" : found->typeName;
}

int AndroidUtils::GetAndroidSDKVersion() {
  const bool isAndroid = AppUtils::GetPlatform() == AppPlatformType::ANDROID;
  return isAndroid ? engine::Get<engine::AppInfo>().systemApiLevel : -1;
}

}  // namespace game
