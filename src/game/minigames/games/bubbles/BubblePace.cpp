/*
 * Maps the tap count to a stage, and hands out that stage's rise time only when its spawn offset
 * differs from the current one.
 */
#include "game/minigames/games/bubbles/BubblePace.h"

namespace game {

int BubblePace::StageOf(int taps) {
  if (taps < 5) return 0;
  if (taps < 10) return 1;
  if (taps < 20) return 2;
  if (taps < 25) return 3;
  if (taps < 30) return 4;
  return 5;
}

BubblePace::Step BubblePace::Advance(int taps) {
  Step step;
  const int stage = StageOf(taps);
  if (stage == 0) {
    c = _speedForSpawn[0];
    return step;
  }
  // Stage 2 signals only at exactly 15 taps, and only if no cycle ran during stage 1.
  if ((stage == 1 || (stage == 2 && taps == 15)) && !red) {
    red = true;
    step.danger = true;
  }
  if (c != _speedForSpawn[stage]) {
    step.riseTime = _speedNew[stage];
    c = _speedForSpawn[stage];
  }
  return step;
}

}  // namespace game
