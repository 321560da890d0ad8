#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/minigames/MiniGame.h"
#include "game/minigames/games/fragments/FragmentBoard.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class Text;
}  // namespace engine

namespace game {

class IL10nService;
struct Slot;

/// Five fragments, one of them true, and the tries that the script grants: a wrong one breaks and a hint says how it
/// went. What was tried lasts in the active slot, so a reader who leaves in the middle comes back to the same board.
/// The same component shows the found fragment (`isGameWin`), or only keeps the board (neither flag).
class MiniGameFragmentsMainScripts : public MiniGame {
 public:
  static void Describe(engine::Schema<MiniGameFragmentsMainScripts>& schema);

  static constexpr engine::Seconds kWaitBeforeEnd{3};
  static constexpr engine::Seconds kWaitBeforeTaps{2};
  static constexpr engine::Seconds kWaitAfterWrong{1.5};
  static constexpr const char* POSE = "Pose";
  static constexpr int kPoseRight = 1;
  static constexpr int kPoseBroken = 2;

  /// For authored bindings.
  void EndGame(int rezult);
  /// Clears the preferences that older versions kept the tries in.
  static void delPopitki();

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void ReadHints();
  void RestoreBoard(Slot& slot);
  void TapFragment(int number);
  /// The hint for so many tries left, also before the first tap.
  void ShowHint(int triesLeft) const;
  void Store(Slot& slot) const;
  void SwitchColliders(bool isOn) const;
  engine::Routine vkluchitColliderOnStart();
  engine::Routine ZapuskColliderTrue(int index);
  void endGames(int rezult);

  engine::Inject<IL10nService> _l10n;
  std::vector<engine::Ref<engine::Node>> goFragments;
  std::array<int, FragmentBoard::kFragments> whatObjectOnOff{};  ///< 1 for a fragment tried and wrong.
  int numTrueFragments = 0;
  int kolvoPopitok = 0;     ///< Tries allowed in this run.
  int PopitokWasDoing = 0;  ///< Taps so far in this run.
  /// Hints by the tries left, as string keys; entries 1 to 3 are replaced by the script's texts.
  std::vector<std::string> textAfterPopitki;
  engine::Ref<engine::Text> goTextTmp;
  engine::Ref<engine::AudioSource> audioSource;
  Clip wrongToogleClip;  ///< Sic.
  Clip rightToggleClip;
  bool isGame = false;
  bool isGameWin = false;
  engine::Ref<engine::Animator> animForWin;
  FragmentBoard _board;
  bool _tapsOpen = false;
};

/// On each fragment: what its animation calls to change its look and sound.
class MiniGameFragmentsParentAnimatorMessage : public engine::Component {
 public:
  static void Describe(engine::Schema<MiniGameFragmentsParentAnimatorMessage>& schema);

  void ChangePose(int value);
  /// 0 the breaking sound, anything else the right one.
  void PlaySound(int index);

 private:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::AudioSource> sound;
  MiniGame::Clip broken;
  MiniGame::Clip right;
};

}  // namespace game
