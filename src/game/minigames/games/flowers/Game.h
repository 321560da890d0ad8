#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "game/minigames/games/flowers/FlowerOrder.h"
#include "game/ui/widgets/Scalers.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class HistoryScript;
class IL10nService;
class MyInk;

/// The flower game of an early story: five flowers on the story's own screen, to be tapped in the order that the
/// story has told. It is no hosted mini-game: the trigger check shows it while "game0" is 1, it answers in
/// "gam0Otvet" ("1" in order, "2" not) and in the pop-up window, and it gives the story its taps back.
class Game : public engine::Component {
  using NodeRef = engine::Ref<engine::Node>;
  using SpritePtr = std::shared_ptr<engine::Sprite>;

 public:
  static void Describe(engine::Schema<Game>& schema);

  static constexpr float kPopUpTime = 2.5f;
  static constexpr auto kHintStep = 0.001s;
  static constexpr float kHintFade = 0.04f;
  static constexpr float kHintFadeOutEnd = 0.05f;
  static constexpr auto kHintTime = 1s;
  static constexpr auto kCheckDelay = 0.1s;

  /// Brings the game on. The story asks for it with "game0". It has no second round: asked for again, it gives the
  /// story its first answer.
  void Show();
  /// Gives the story its taps back with `answer` in "gam0Otvet", so that the next tap goes on from the line after the
  /// game.
  static void GiveBackTaps(MyInk& myInk, std::string_view answer);

  // Each picks its flower; a flower picked before counts for nothing.
  void ChooseNarcis() { Choose(FlowerOrder::Flower::Narcis); }
  void ChooseMint() { Choose(FlowerOrder::Flower::Mint); }
  void ChooseRomashka() { Choose(FlowerOrder::Flower::Romashka); }
  void ChooseRose() { Choose(FlowerOrder::Flower::Rose); }
  void ChooseShalfey() { Choose(FlowerOrder::Flower::Shalfey); }
  /// Reports the outcome, once.
  void OtpravkaOtveta();

  const FlowerOrder& Order() const { return _order; }

  // The five flowers, each with a sprite, a collider and `Buttons`, and its picked look.
  NodeRef btnNarcis;
  NodeRef btnMint;
  NodeRef btnRomashka;
  NodeRef btnRose;
  NodeRef btnShalfey;
  SpritePtr spritebtnNarcis;
  SpritePtr spritebtnMint;
  SpritePtr spritebtnRomashka;
  SpritePtr spritebtnRose;
  SpritePtr spritebtnShalfey;

  std::string trueOtvet = "12345";  ///< The right order of codes.
  engine::Ref<MyInk> inkScript;
  NodeRef Game0;  ///< The whole game.
  engine::Ref<HistoryScript> historyScript;
  NodeRef panelErrrorGame;  ///< Authored, and unused.

  // The hint that fades in when a flower is picked out of order.
  engine::Ref<engine::Image> Panel;
  engine::Ref<engine::Text> txtinPanel;
  engine::Ref<engine::Image> ImageName;
  engine::Ref<engine::Text> txtNamePanel;
  float izmeneniya = 0;   ///< The hint's alpha on its way in.
  float izmeneniya2 = 0;  ///< On its way out; 1 after each fade-out.

  /// The pop-up's words for the two outcomes, as string keys: the story's own.
  std::string wonText;
  std::string lostText;

 protected:
  void OnStart() override;

 private:
  struct FlowerEntry;
  void Choose(FlowerOrder::Flower flower);
  void SetHintAlpha(float alpha) const;

  engine::Routine ProverkaOtveta();
  engine::Routine proverkaA();
  engine::Routine ZakritError();
  engine::Routine ZatuhanieError();

  engine::Inject<IL10nService> _l10n;
  FlowerOrder _order;
  bool _hasAnswered = false;
  /// The bunches are laid out for the phone's view.
  WiderView _view;
};

}  // namespace game
