#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/jigsaw/api/JigsawRecords.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class JigsawFactory;
class JigsawService;
class PuzzleInfoObject;

/// One cell of the jigsaw list: the puzzle's picture, blurred under a lock until it is unlocked. A tap asks the server
/// where the puzzle stands and opens the payment window or the board. Cells are pooled and bound again as the list
/// scrolls.
class JigsawWidget : public engine::Component {
 public:
  static constexpr float IconHorizontalInset = 8;
  static constexpr float IconVerticalInset = 14;

  static void Describe(engine::Schema<JigsawWidget>& schema);

  /// Shows the lock state of the puzzle, without a picture, and cancels any load under way.
  void PrepareSlot(std::optional<std::string> puzzleId);
  /// Shows the picture. A rebinding meanwhile ends it with `engine::Cancelled`.
  engine::Task<> UpdateData(std::shared_ptr<PuzzleInfoObject> info, std::optional<std::string> puzzleId);
  void CancelLoading();
  void ResetState() { PrepareSlot(std::nullopt); }

  const std::string& PuzzleId() const { return _puzzleId; }
  bool IsLocked() const;

  void UpdateLock();
  engine::Task<> UpdateIcon(std::shared_ptr<PuzzleInfoObject> info, engine::CancelToken token);
  void UpdateIconSize();
  void FitMaskToAspect(float imageAspect);
  void FitIconToMask();
  void FitIconManual(engine::Node& fitArea, float imageAspect);

  engine::Task<> OnClick();
  engine::Task<> ShowPaymentWindow(std::shared_ptr<PuzzleInfoObject> info, JigsawProgress progress);
  /// The payment window's news that the puzzle is unlocked. The cell may show another puzzle by then.
  void OnActivateJigsaw(const std::string& puzzleId, std::shared_ptr<PuzzleInfoObject> info);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Inject<JigsawFactory> _jigsawFactory;
  engine::Inject<JigsawService> _jigsawService;

  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Node> _lock;
  engine::Ref<engine::Node> _loadingIndicator;
  engine::Ref<engine::Node> _iconMask;
  engine::Ref<engine::Button> _button;

  std::shared_ptr<PuzzleInfoObject> _info;
  /// A tap is asking the server or opening the payment window: further taps wait for it to end.
  bool _isOpening = false;
  std::string _puzzleId;
  std::optional<engine::CancelToken> _loading;
};

/// A small mark that turns clockwise while something loads, whatever the game's time scale.
class UILoadingSpinner : public engine::Component {
 public:
  static void Describe(engine::Schema<UILoadingSpinner>& schema);

 protected:
  void OnFrame() override;

 private:
  float _rotationSpeed = 180;
};

}  // namespace game
