/*
 * Registers three tables and names, for the schema, the members of the records nested in them. A
 * repository holds descriptors, which hold lists of smaller records, so one table takes several
 * `Describe` methods to cover. The names are separate string literals, so renaming a member in the
 * code leaves its schema name as it was.
 */
#include "game/progress/Descriptors.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace game {

REGISTER_TABLE(StoryDescriptorRepository);
REGISTER_TABLE(InputNameRepository);
REGISTER_TABLE(FortuneWheelRepository);

// Serves both a story's `MaxChapterBooks` and the `AvailableBooks` of each language, so a field
// added here appears in both.
void BookDescriptor::Describe(engine::Schema<BookDescriptor>& schema) {
  schema.Field("BookId", &BookDescriptor::BookId);
  schema.Field("Chapters", &BookDescriptor::Chapters);
}

void LocalizedBook::Describe(engine::Schema<LocalizedBook>& schema) {
  schema.Field("Lang", &LocalizedBook::Lang);
  schema.Field("AvailableBooks", &LocalizedBook::AvailableBooks);
}

void WardrobeDescriptor::Describe(engine::Schema<WardrobeDescriptor>& schema) {
  schema.Field("Id", &WardrobeDescriptor::Id);
  schema.Field("Faces", &WardrobeDescriptor::Faces);
  schema.Field("Hairs", &WardrobeDescriptor::Hairs);
  schema.Field("Clothes", &WardrobeDescriptor::Clothes);
  schema.Field("Jewelry", &WardrobeDescriptor::Jewelry);
  schema.Field("Accessories", &WardrobeDescriptor::Accessories);
}

void StoryDescriptor::Describe(engine::Schema<StoryDescriptor>& schema) {
  schema.Field("Id", &StoryDescriptor::Id);
  schema.Field("Title", &StoryDescriptor::Title);
  schema.Field("MaxChapterBooks", &StoryDescriptor::MaxChapterBooks);
  schema.Field("Books", &StoryDescriptor::Books);
  schema.Field("StartWardrobes", &StoryDescriptor::StartWardrobes);
}

void InputNameActor::Describe(engine::Schema<InputNameActor>& schema) {
  schema.Field("Id", &InputNameActor::Id);
  schema.Field("ActorIndexes", &InputNameActor::ActorIndexes);
}

void InputNameDescriptor::Describe(engine::Schema<InputNameDescriptor>& schema) {
  schema.Field("StoryId", &InputNameDescriptor::StoryId);
  schema.Field("Actors", &InputNameDescriptor::Actors);
}

void FortuneWheelNpc::Describe(engine::Schema<FortuneWheelNpc>& schema) {
  schema.Field("Id", &FortuneWheelNpc::Id);
  schema.Field("VariableFromInk", &FortuneWheelNpc::VariableFromInk);
}

void FortuneWheelDescriptor::Describe(engine::Schema<FortuneWheelDescriptor>& schema) {
  schema.Field("StoryId", &FortuneWheelDescriptor::StoryId);
  schema.Field("Actors", &FortuneWheelDescriptor::Actors);
}

// `index` is compared with each entry's `Id`, not with its position: with ids 4 and 7, asking for
// 7 gives the second entry and asking for 1 gives null. The pointer refers into `Actors`, so it
// holds only until that vector changes.
const FortuneWheelNpc* FortuneWheelDescriptor::GetActor(int index) const {
  const auto found = std::ranges::find(Actors, index, &FortuneWheelNpc::Id);
  return found == Actors.end() ? nullptr : &*found;
}

void StoryDescriptorRepository::Describe(engine::Schema<StoryDescriptorRepository>& schema) {
  schema.Field("Descriptors", &StoryDescriptorRepository::Descriptors);
}

void InputNameRepository::Describe(engine::Schema<InputNameRepository>& schema) {
  schema.Field("Descriptors", &InputNameRepository::Descriptors);
}

// The version belongs to the table as a whole, not to one story's entry.
void FortuneWheelRepository::Describe(engine::Schema<FortuneWheelRepository>& schema) {
  schema.Field("FortuneWheelVersion", &FortuneWheelRepository::FortuneWheelVersion);
  schema.Field("Descriptors", &FortuneWheelRepository::Descriptors);
}

}  // namespace game
