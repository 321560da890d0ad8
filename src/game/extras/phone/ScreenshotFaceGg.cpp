/*
 * Takes a square of the finished frame around a node, saves it as a PNG file and loads that file
 * as the sprite of the hero's face. CaptureAroundObject works out the square and CaptureAndCrop
 * reads the pixels at the end of the frame. SaveToGallery then writes them and goes through
 * LoadScreenshot, the same way by which LoadIfSaved brings back an earlier face. Failures to
 * capture, write or decode are logged and leave the current sprite in place.
 */
#include "game/extras/phone/ScreenshotFaceGg.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/extras/phone/PhoneRecords.h"
#include "game/story/controller/MyInk.h"

namespace game {

REGISTER_COMPONENT(ScreenshotFaceGg);

void ScreenshotFaceGg::Describe(engine::Schema<ScreenshotFaceGg>& schema) {
  schema.Field("MyInk", &ScreenshotFaceGg::MyInk);
  schema.Field("captureSize", &ScreenshotFaceGg::_captureSize);
}

void ScreenshotFaceGg::OnEnable() {
  if (!MyInk) MyInk = game::MyInk::Find();
}

std::string ScreenshotFaceGg::FileName() const {
  // The story learns its number as it starts, which is after this part has become active: ask it each time.
  return MyInk && MyInk->LVL != 0 ? fmt::format("ScreenshotGG_{}.png", MyInk->LVL) : fileName;
}

std::filesystem::path ScreenshotFaceGg::FilePath() const {
  return engine::Get<engine::AppInfo>().RequireDataFolder() / FileName();
}

void ScreenshotFaceGg::CaptureAroundObject(engine::Ref<engine::Node> target) {
  TargetObject = target;
  // The figures are drawn by a camera of their own, into a picture that covers the screen.
  const engine::Ref<engine::Camera> camera = MyInk && MyInk->rawImage ? MyInk->rawImage->camera : nullptr;
  if (!TargetObject || !camera) return;
  const engine::Vec2 screen = engine::ScreenSize();
  // The viewport position is a fraction of the screen, scaled here to pixels: (0.25, 0.5) on 1080
  // by 1920 is (270, 960).
  const engine::Vec2 point = camera->WorldToViewport(engine::Vec2(TargetObject->WorldPosition())) * screen;
  CaptureAndCrop(CaptureAround(point.x, point.y, _captureSize, static_cast<int>(screen.x), static_cast<int>(screen.y)));
}

engine::Routine ScreenshotFaceGg::CaptureAndCrop(CaptureArea area) {
  // The pixels are read once the frame has been drawn, not while it is being built.
  co_await engine::EndOfFrame();
  const engine::Rect part{{area.x, area.y}, {area.x + area.width, area.y + area.height}};
  try {
    const engine::Bitmap frame = engine::Get<engine::Renderer>().Capture(part);
    // kRgb is both the format of the new bitmap and the number of channels copied for a pixel, so
    // an alpha channel would be left behind.
    engine::Bitmap rgb(frame.size, engine::Bitmap::kRgb);
    for (int y = 0; y < frame.size.y; ++y) {
      for (int x = 0; x < frame.size.x; ++x) std::copy_n(frame.At(x, y), engine::Bitmap::kRgb, rgb.At(x, y));
    }
    // Handles its own write errors, so the catch below is for capturing and copying.
    SaveToGallery(rgb);
  } catch (const std::exception& failure) {
    // The face stays as it was, and the story goes on.
    engine::LogError("The hero's face cannot be kept: {}", failure.what());
  }
}

void ScreenshotFaceGg::SaveToGallery(const engine::Bitmap& pixels) {
  try {
    pixels.SavePng(FilePath());
  } catch (const std::exception& failure) {
    return engine::LogError("The hero's new face cannot be kept, and the one kept before stays: {}", failure.what());
  }
  LoadScreenshot();
}

void ScreenshotFaceGg::LoadIfSaved() {
  // Having no file yet is normal here, so it is tested first and LoadScreenshot does not log it as
  // an error.
  if (std::filesystem::exists(FilePath())) LoadScreenshot();
}

void ScreenshotFaceGg::LoadScreenshot() {
  const auto path = FilePath();
  const auto bytes = engine::ReadFile(path);
  if (!bytes) return engine::LogError("File not found: {}", path.string());
  try {
    // A picture that cannot be decoded throws before the assignment, and the previous sprite
    // survives.
    SpriteFaceGG = std::make_shared<engine::Sprite>(*bytes, 1.0f);
  } catch (const std::exception& failure) {
    engine::LogError("The hero's face in {} cannot be read: {}", path.string(), failure.what());
  }
}

}  // namespace game
