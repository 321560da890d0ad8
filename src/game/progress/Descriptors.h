#pragma once

#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "game/core/Lang.h"

// Authored facts about each story that the server does not hold.

namespace engine {
template <class T>
class Schema;
}

namespace game {

struct BookDescriptor {
  static void Describe(engine::Schema<BookDescriptor>& schema);

  int BookId = 0;  ///< Counted from 1.
  int Chapters = 0;
};

/// What is released in one language. A book with 0 chapters is announced but not yet out.
struct LocalizedBook {
  static void Describe(engine::Schema<LocalizedBook>& schema);

  game::Lang Lang = game::Lang::EN;  ///< A label; entries are found by position.
  std::vector<BookDescriptor> AvailableBooks;
};

/// The items that the hero owns in one wardrobe when the story starts.
struct WardrobeDescriptor {
  static void Describe(engine::Schema<WardrobeDescriptor>& schema);

  int Id = 0;  ///< A label; wardrobes are found by position.
  std::vector<int> Faces;
  std::vector<int> Hairs;
  std::vector<int> Clothes;
  std::vector<int> Jewelry;
  std::vector<int> Accessories;
};

struct StoryDescriptor {
  static void Describe(engine::Schema<StoryDescriptor>& schema);

  int Id = 0;
  std::string Title;                            ///< A label for the authors.
  std::vector<BookDescriptor> MaxChapterBooks;  ///< The books of the finished story.
  std::vector<LocalizedBook> Books;             ///< By `LangIndex`.
  std::vector<WardrobeDescriptor> StartWardrobes;
};

/// Someone whom the player names.
struct InputNameActor {
  static void Describe(engine::Schema<InputNameActor>& schema);

  int Id = 0;                     ///< A label for the authors.
  std::vector<int> ActorIndexes;  ///< The positions in the character lists that get the name; at least one.
};

struct InputNameDescriptor {
  static void Describe(engine::Schema<InputNameDescriptor>& schema);

  int StoryId = 0;
  std::vector<InputNameActor> Actors;  ///< In the order of a playthrough's `InputName`.
};

struct FortuneWheelNpc {
  static void Describe(engine::Schema<FortuneWheelNpc>& schema);

  int Id = 0;
  std::string VariableFromInk;  ///< Holds the character's chosen look.
};

/// The characters that a story's wheel offers.
struct FortuneWheelDescriptor {
  static void Describe(engine::Schema<FortuneWheelDescriptor>& schema);

  /// The first with that id, or null.
  const FortuneWheelNpc* GetActor(int index) const;

  int StoryId = 0;
  std::vector<FortuneWheelNpc> Actors;
};

struct StoryDescriptorRepository : engine::Asset {
  static void Describe(engine::Schema<StoryDescriptorRepository>& schema);

  std::vector<StoryDescriptor> Descriptors;
};

struct InputNameRepository : engine::Asset {
  static void Describe(engine::Schema<InputNameRepository>& schema);

  std::vector<InputNameDescriptor> Descriptors;
};

struct FortuneWheelRepository : engine::Asset {
  static void Describe(engine::Schema<FortuneWheelRepository>& schema);

  std::string FortuneWheelVersion;  ///< Compared with the version in the global config.
  std::vector<FortuneWheelDescriptor> Descriptors;
};

}  // namespace game
