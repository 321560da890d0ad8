#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
struct Bitmap;
}  // namespace engine

namespace game {

class MyInk;
struct CaptureArea;

/// Keeps the face that the player has just given the hero, for the phone to show as her avatar. Leaving the wardrobe
/// captures a square of the screen around her face into a picture file of the story's own, which outlasts the scene.
class ScreenshotFaceGg : public engine::Component {
 public:
  static void Describe(engine::Schema<ScreenshotFaceGg>& schema);

  /// Captures around `target` at the end of this frame. Nothing happens without a target or a camera.
  void CaptureAroundObject(engine::Ref<engine::Node> target);
  /// Writes the face's file and reads it back. When the file cannot be written, the face and the file stay as they
  /// were, and that is logged.
  void SaveToGallery(const engine::Bitmap& pixels);
  /// Reads the file, when there is one; otherwise keeps the face it has.
  void LoadIfSaved();
  /// Reads the file, logging an error when there is none.
  void LoadScreenshot();
  /// "ScreenshotGG_<story>.png", one file for each story.
  std::string FileName() const;
  std::filesystem::path FilePath() const;

  engine::Ref<game::MyInk> MyInk;
  engine::Ref<engine::Node> TargetObject;
  std::shared_ptr<engine::Sprite> SpriteFaceGG;  ///< The face, once captured or read.

 private:
  void OnEnable() override;
  engine::Routine CaptureAndCrop(CaptureArea area);

  float _captureSize = 400;                      ///< In the screen's pixels.
  std::string fileName = "ScreenshotGG_19.png";  ///< Until the story has its number.
};

}  // namespace game
