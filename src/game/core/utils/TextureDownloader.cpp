#include "game/core/utils/TextureDownloader.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Files.h"
#include "engine/platform/Phone.h"
#include "game/core/utils/AppUtils.h"

namespace game::TextureDownloader {

namespace {
constexpr const char* kAlbum = "MyApp Images";
constexpr const char* kAndroidFolder = "/storage/emulated/0/Download/";
}  // namespace

engine::Task<> SaveImage(engine::Bitmap picture, std::string name) {
  if (co_await engine::PhoneService<engine::IGallery>().RequestPermission()) {
    co_await SaveToGallery(std::move(picture), std::move(name));
  } else {
    engine::LogWarning("Нет разрешения на сохранение в галерею!");
  }
}

engine::Task<> SaveToGallery(engine::Bitmap picture, std::string name) {
  const std::filesystem::path file = GetPath(name);
  picture.SavePng(file);
  const auto saved = co_await engine::PhoneService<engine::IGallery>().AddPicture(file, kAlbum, file.filename());
  engine::LogInfo("Downloaded: {} in {}", saved ? "True" : "False", saved.value_or("").string());
}

std::filesystem::path GetPath(const std::string& name) {
  if (!engine::IsPlainFileName(name) || engine::Contains(name, "..")) {
    throw std::invalid_argument("\"" + name + "\" cannot be the name of a picture");
  }
  const bool isAndroid = AppUtils::GetPlatform() == AppPlatformType::ANDROID;
  return (isAndroid ? kAndroidFolder : engine::Get<engine::AppInfo>().RequireDataFolder()) / (name + ".png");
}

}  // namespace game::TextureDownloader
