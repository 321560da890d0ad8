/*
 * Declares a timed ordering game in which a SocketBoard gives the verdicts and the class moves the
 * items and lights. Drops come in through Action and a spent clock through OnTimeUp, and either
 * can close a try by way of EndGame. The board's `isTryOver` then holds back both until the next
 * try.
 */
#pragma once

#include <vector>

#include "game/minigames/DragAndDrop.h"
#include "game/minigames/games/lighthouse/SocketBoard.h"

namespace game {

class DragAndDropSystem;
class Rope;

/// Items dragged into a row of sockets must stand in the one right order, within a minute a try and in two tries.
class RuleMiniGameLighthouse : public RuleMiniGame, public IDragAndDropAction, public IRuleMiniGameMoreTriggers {
 public:
  static void Describe(engine::Schema<RuleMiniGameLighthouse>& schema);

  static constexpr int kSecondsATry = 60;
  static constexpr engine::Seconds kPauseBeforeRetry{2};
  static constexpr engine::Seconds kPauseBeforeEnd{2};

  void Action() override;
  void EnableAudioEffect() override;
  void EndGame() override;

 protected:
  void OnStart() override;
  // False from the verdict until the next NewTry, so the pause before a retry is not counted.
  bool IsCounting() const override { return !_board.isTryOver; }
  void OnTimeUp() override { EndGame(); }

 private:
  engine::Routine RestartGameRoutine();
  void ShowSocket(int socket, bool isFilled) const;
  void DisableFlashLightGameEffect() const;
  void SetStartCorSocket();

  // The items' starting places, kept because a drop changes the drag system's list.
  std::vector<engine::Vec2> startSocketCor;
  std::vector<int> currentNeedSocket;
  std::vector<int> playerSocket;
  int countTry = 2;
  SocketBoard _board;
  std::vector<engine::Ref<engine::Node>> triggersList;
  std::vector<engine::Ref<engine::Node>> pickItemList;
  std::vector<engine::Ref<Rope>> ropeList;
  std::vector<engine::Ref<engine::Node>> socketPosList;
  std::vector<engine::Ref<engine::Node>> redRings;
  engine::Ref<engine::Node> flashlightRed;
  engine::Ref<engine::Node> flashlightGreen;
  // Stays 0 when the tries run out, and becomes 1 when the order is right.
  int endValue = 0;
  engine::Ref<engine::AudioSource> audioSource;
  Clip wrong;
  Clip right;
  engine::Ref<DragAndDropSystem> dragAndDropSystem;
};

}  // namespace game
