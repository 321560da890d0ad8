#include <set>

#include "Player.h"
#include "engine/scene/Scenes.h"
#include "game/jigsaw/board/Puzzle.h"

namespace playtest {
namespace {

/// Puts every piece that is not in its place into its cell, as a finger would drop it there, but the named ones, which
/// the script then places itself: a board of many pieces is finished by taps without a drag for each.
void Solve(Player& player, const Step& step) {
  player.Game();
  if (!step.Is(0, "solve") || !step.Is(1, "but")) throw std::runtime_error("say: jigsaw solve but \"PIECE\"...");
  std::set<std::string> kept;
  for (size_t i = 2; i < step.arguments.size(); ++i) kept.insert(step.Text(i));
  if (kept.empty()) throw std::runtime_error("leave at least one piece, whose drop finishes the puzzle");

  const engine::Ref<game::Puzzle> puzzle = engine::FindComponent<game::Puzzle>();
  if (!puzzle || !puzzle->IsActive()) throw std::runtime_error("there is no puzzle on the board");
  for (const engine::Ref<game::PuzzlePiece>& piece : std::vector(puzzle->PuzzlePieces())) {
    if (!piece) continue;
    engine::Node& node = piece->GetNode();
    if (kept.erase(node.Name()) > 0 || piece->State == game::PuzzlePieceState::Board) continue;
    node.SetParent(puzzle->GetNode(), engine::Keep::World);
    node.SetScale({1, 1, 1});
    piece->State = game::PuzzlePieceState::Overlay;
    const engine::Vec2 cell(piece->Polygon().location);
    const engine::Vec2 centre =
        puzzle->PuzzleBoardWorldRect().min + puzzle->HalfPuzzlePieceWorldSize() + puzzle->PuzzlePieceWorldSize() * cell;
    node.SetWorldPosition({centre, puzzle->GetNode().WorldPosition().z});
    puzzle->CheckPuzzlePiece(piece);
    if (piece->State != game::PuzzlePieceState::Board) throw std::runtime_error(node.Name() + " did not snap");
  }
  if (!kept.empty()) throw std::runtime_error("there is no piece " + *kept.begin() + " out of its place");
  player.Frame();
}

const StepTable kSteps{{"jigsaw", Solve}};

}  // namespace
}  // namespace playtest
