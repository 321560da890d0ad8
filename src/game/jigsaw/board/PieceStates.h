#pragma once

#include <array>

namespace game {

/// Stored in board saves as these numbers.
enum class PuzzlePieceState {
  None = 0,     ///< In the tray, not yet dealt, or reset.
  Overlay = 1,  ///< Loose over the board, outside its cell.
  Board = 2,    ///< Snapped into its cell; it takes no more input.
};

/// The turn of a piece; only `Up` snaps.
enum class PuzzlePieceDirection { Up = 0, Right = 1, Down = 2, Left = 3 };

enum class PuzzlePieceEventOrigin { SaveFile = 0, Player = 1 };

/// The z angle that shows a direction; any other value shows as 270.
inline float DirectionAngle(PuzzlePieceDirection direction) {
  switch (direction) {
    case PuzzlePieceDirection::Up:
      return 0;
    case PuzzlePieceDirection::Right:
      return 90;
    case PuzzlePieceDirection::Down:
      return 180;
    default:
      return 270;
  }
}

}  // namespace game
