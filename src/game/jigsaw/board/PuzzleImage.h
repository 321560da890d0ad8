#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/jigsaw/board/PuzzleMeshDataJob.h"

namespace engine {
class RawImage;
class Sprite;
}  // namespace engine

namespace game {

/// The whole picture over the board, fitted inside an area with its proportions kept; shown once it is complete.
class PuzzleImage : public engine::Component {
 public:
  static void Describe(engine::Schema<PuzzleImage>& schema);

  /// The size of a picture of that aspect fitted inside an area.
  static engine::Vec2 ContainFit(engine::Vec2 area, float aspect);

  void SetImage(std::shared_ptr<engine::Sprite> picture, const PieceRect& uv);
  void Show();
  void Hide();
  bool IsShown() const;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void Fit();

  engine::Ref<engine::Node> _fitArea;
  engine::Ref<engine::RawImage> _image;
  engine::Vec2 _fittedTo{0};
};

}  // namespace game
