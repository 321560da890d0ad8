#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/LoadHandle.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MyInk;

/// A figure's emotions ("emocii"): one overlay over the face for each number but 0, which is the face at rest.
/// An overlay's picture is loaded when it is first needed.
class EmotionOverlays : public engine::Component {
 public:
  static void Describe(engine::Schema<EmotionOverlays>& schema);

  /// Changes to the emotion of the current line.
  void EnableEmocii();

  engine::Ref<MyInk> myInk;
  std::vector<bool> isAnimation;  ///< By number: the overlay has motion of its own, and is switched on without a fade.
  engine::Ref<engine::Node> parentEmocii;
  std::vector<std::string> _listEmocii;  ///< By number: the picture's address.
  int numEmociiNow = 0;                  ///< The emotion shown.
  int num = 0;                           ///< The one being applied.

 protected:
  void OnDisable() override { RestoreOrder(); }

  /// Empty for a number that has no overlay.
  engine::Ref<engine::Node> Overlay(int number) const { return Overlays().at(number); }
  /// Starts from the face at rest, and brings in the emotion of the line.
  void ShowOnEntry();
  void PutAllAway();
  void FadeOut(int number, float speed);

  virtual const std::vector<engine::Ref<engine::Node>>& Overlays() const = 0;
  virtual int NumberOfLine() const = 0;
  /// The controller's copy of `numEmociiNow`.
  virtual int& NumberOnScreen() const = 0;
  virtual bool SwitchesAtOnce(int number) const { return isAnimation.at(number); }
  /// Gives the overlay what it needs before it is shown.
  virtual void Prepare(int number) = 0;
  virtual void PutAway(int number);
  /// Whether the pictures of an overlay's children change their order with it.
  virtual bool SortsChildren() const { return false; }

  static void EnsureRenderer(engine::Node& node, int sortingOrder);

 private:
  engine::Routine PoyavleniePersa();
  engine::Routine CrossFade();
  engine::Routine LoadEmotionsSprite(int number);
  void Show(int number);
  void ShowAtOnce();
  void FadeIn(int number);
  void Settle(int number);
  void ShiftOrder(int number, int step);
  void RestoreOrder();

  std::optional<int> _lowered;  ///< The overlay that lies below its successor while it fades.
};

/// The emotions on a face template of the hero. A picture stays loaded only while it is shown.
class ArrayEmociiGG : public EmotionOverlays {
 public:
  static void Describe(engine::Schema<ArrayEmociiGG>& schema);

  /// Fades the emotion out as the hero leaves.
  void DisableEmociiWhenHidePers();

  std::vector<engine::Ref<engine::Node>> arrayEmociiGG;
  engine::Ref<engine::Node> ForScreenShotGgFace;  ///< What a portrait of the hero frames.

 protected:
  void OnEnable() override;

 private:
  const std::vector<engine::Ref<engine::Node>>& Overlays() const override { return arrayEmociiGG; }
  int NumberOfLine() const override;
  int& NumberOnScreen() const override;
  void Prepare(int number) override;
  void PutAway(int number) override;
  bool SortsChildren() const override;
  void SetUpFaceLayer();

  bool isEnableGG = false;  ///< It has registered with the controller.
};

/// The emotions on a character's template.
class ArrayEmociiNPC : public EmotionOverlays {
 public:
  static void Describe(engine::Schema<ArrayEmociiNPC>& schema);

  std::vector<engine::Ref<engine::Node>> emocii;
  bool isAllEnableEmocii = false;  ///< No overlay fades.
  bool isShowNPC = false;          ///< The character is on screen.

 protected:
  void OnEnable() override;

 private:
  const std::vector<engine::Ref<engine::Node>>& Overlays() const override { return emocii; }
  int NumberOfLine() const override;
  int& NumberOnScreen() const override;
  bool SwitchesAtOnce(int number) const override { return isAllEnableEmocii || isAnimation.at(number); }
  void Prepare(int number) override;

  bool isEnableNPC = false;  ///< It has registered with the controller.
};

}  // namespace game
