#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class FortuneWheel;
class KupitNaryad;
class NewReklamaScript;
class NotificationManager;
class PhpFortune;
class PromoCode;
class ScriptForShopBarFortuneWell;

/// Opens the fortune wheel over a menu. It sits on the menu bar, and is the wheel's way to everything else there.
class OpenFortuneWheelNew : public engine::Component {
 public:
  static void Describe(engine::Schema<OpenFortuneWheelNew>& schema);

  /// Ignored while the wheel is open or opening.
  void CreateCanvasFortune();
  /// Closes the wheel ("ruletka"), if it is open.
  void HideRuletka();
  /// Has an open wheel read everything from the server again.
  engine::Task<> ShowRuletka();

  engine::Ref<ScriptForShopBarFortuneWell> scriptForShop;
  engine::Ref<NewReklamaScript> newReklama;
  engine::Ref<NotificationManager> notificationManager;
  engine::Ref<PhpFortune> phpScript;
  engine::Ref<KupitNaryad> kupitNaryad;
  engine::Ref<PromoCode> promoCode;
  engine::Ref<FortuneWheel> fortuneWheel;

  // What the server said last.
  bool oshibkaSeti = false;            ///< It could not be asked whether the wheel is on.
  bool isDisableFortuneWheel = false;  ///< The wheel is ON, although the name reads the other way.
  bool isTrueRestore = false;          ///< It has a record of the player's won prizes.

 protected:
  void OnCreate() override;

 private:
  /// Runs `steps` behind the dimming. Unless they yield true, the wheel is closed.
  engine::Task<> Open(engine::Task<bool> (OpenFortuneWheelNew::*steps)());
  engine::Task<bool> CreateScreen();
  /// Yields whether the screen has something to show: the wheel, or why there is none.
  engine::Task<bool> PrepareScreen();
  engine::Task<> ResumeDay();
  void VisualHideFortunePanel();

  engine::Ref<engine::Button> fortuneOpenButton;
  engine::Ref<engine::Node> canvasLegkoeZatemnenie;  ///< The scene's light dimming.
  engine::Task<> _opening;
};

}  // namespace game
