#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "game/jigsaw/board/PuzzleGeometry.h"

// The authored data of the jigsaw: the repository that maps each puzzle to its info, and one info per puzzle with its
// picture, its cut options and its seed.

namespace engine {
class Sprite;
template <class T>
class Schema;
}  // namespace engine

namespace game {

/// One cut option of a puzzle.
struct PuzzleSettings {
  static void Describe(engine::Schema<PuzzleSettings>& schema);

  std::string id;  ///< Carried, not read.
  int rows = 2;
  int columns = 2;
  /// The shapes that inner edges are cut from; each runs from (0, 0) to (1, 0) with its bumps along y.
  std::vector<Edge> edgeOptions;
};

struct PuzzleSettingsObject {
  static void Describe(engine::Schema<PuzzleSettingsObject>& schema);

  const game::PuzzleSettings& PuzzleSettings() const { return puzzleSettings; }

  game::PuzzleSettings puzzleSettings;
};

/// One puzzle. Its id is the puzzle's bundle id.
class PuzzleInfoObject : public engine::Asset {
 public:
  static void Describe(engine::Schema<PuzzleInfoObject>& schema);

  const std::string& Id() const { return id; }
  const std::shared_ptr<engine::Sprite>& PuzzleTexture() const { return puzzleTexture; }
  /// A puzzle starts with the first; there is at least one.
  const std::vector<PuzzleSettingsObject>& Options() const { return options; }
  int Seed() const { return seed; }

  std::string id;
  std::shared_ptr<engine::Sprite> puzzleTexture;
  std::vector<PuzzleSettingsObject> options;
  int seed = 0;
};

/// What the service hands to the board to start a puzzle.
struct PuzzleSettingsPackage {
  std::shared_ptr<engine::Sprite> puzzleTexture;
  game::PuzzleSettings puzzleSettings;
  int seed = 0;
  std::string puzzleId;
};

/// Where the info of one puzzle is found.
struct JigsawDescriptor {
  static void Describe(engine::Schema<JigsawDescriptor>& schema);

  std::string Index;  ///< Carried, never read.
  std::string BundleID;
  std::string Path;  ///< The address of its `PuzzleInfoObject`.
};

/// Every puzzle that the game can show, at the address "JigsawRepository".
class JigsawRepository : public engine::Asset {
 public:
  static void Describe(engine::Schema<JigsawRepository>& schema);

  std::vector<JigsawDescriptor> Puzzles;
};

}  // namespace game
