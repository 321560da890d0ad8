/*
 * Tells the engine's schema which key belongs to which member of the story's data records. The
 * records nest: a story holds books, a book holds chapters, and each struct registers its own
 * fields only. The keys are plain strings beside the member pointers, so the compiler does not
 * notice when the two drift apart.
 */
#include "game/story/controller/LevelTable.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// The first three lists carry the Address mark; the cast, title and description fields are
// registered without it.
void SeriiSprites::Describe(engine::Schema<SeriiSprites>& schema) {
  schema.Field("nameLocation", &SeriiSprites::nameLocation).Address();
  schema.Field("txtmusicClip", &SeriiSprites::txtmusicClip).Address();
  schema.Field("textMelody", &SeriiSprites::textMelody).Address();
  schema.Field("nameRu", &SeriiSprites::nameRu);
  schema.Field("nameEn", &SeriiSprites::nameEn);
  schema.Field("emociiNPCnameEn", &SeriiSprites::emociiNPCnameEn);
  schema.Field("NazvanieGlavi", &SeriiSprites::NazvanieGlavi);
  schema.Field("NazvanieGlaviEng", &SeriiSprites::NazvanieGlaviEng);
  schema.Field("OpisanieGlavi", &SeriiSprites::OpisanieGlavi);
  schema.Field("OpisanieGlaviEng", &SeriiSprites::OpisanieGlaviEng);
}

void numBook::Describe(engine::Schema<numBook>& schema) { schema.Field("seriiSprites", &numBook::seriiSprites); }

void SpritesEmociiNpc::Describe(engine::Schema<SpritesEmociiNpc>& schema) {
  schema.Field("spritesEmociiNPC", &SpritesEmociiNpc::spritesEmociiNPC);
}

// Appends rather than resizes: an empty list ends with entries 0 to 19, but one that already holds
// 3 ends with 23, its old entries still in front. Calling it twice on a new record gives 40.
void SpritesEmociiNpc::Razmer() {
  constexpr int kEmotions = 20;
  spritesEmociiNPC.insert(spritesEmociiNPC.end(), kEmotions, "Neitralno.png");
}

void NumLevel::Describe(engine::Schema<NumLevel>& schema) {
  // The member shares its name with the struct, which is why the header spells the element type
  // game::numBook.
  schema.Field("numBook", &NumLevel::numBook);
  schema.Field("audioClip", &NumLevel::audioClip);
  schema.Field("MiniGames", &NumLevel::MiniGames).Address();
  schema.Field("EyesForHistory", &NumLevel::EyesForHistory);
  schema.Field("nameRu", &NumLevel::nameRu);
  schema.Field("nameEn", &NumLevel::nameEn);
  schema.Field("emociiNPCnameEn", &NumLevel::emociiNPCnameEn);
  // One index means the same character in this list and the next three, so an entry added to or
  // removed from one must be matched in the others.
  schema.Field("NameNpcRussian", &NumLevel::NameNpcRussian);
  schema.Field("NameNpcEnglish", &NumLevel::NameNpcEnglish);
  schema.Field("SpriteNameNpc", &NumLevel::SpriteNameNpc);
  schema.Field("spritesNameEmociiNPC", &NumLevel::spritesNameEmociiNPC);
  schema.Field("NameNesmenyamayaOdejda", &NumLevel::NameNesmenyamayaOdejda);
  schema.Field("NameNesmenyamayaPricheska", &NumLevel::NameNesmenyamayaPricheska);
  schema.Field("NameNesmenyamayaAccesuar", &NumLevel::NameNesmenyamayaAccesuar);
  schema.Field("NameNesmenyamayaThings", &NumLevel::NameNesmenyamayaThings);
  schema.Field("NameNesmenyamayaUkrasheniya", &NumLevel::NameNesmenyamayaUkrasheniya);
  schema.Field("GOnesmenyamayaOdejda", &NumLevel::GOnesmenyamayaOdejda);
  schema.Field("btnGarderobOn", &NumLevel::btnGarderobOn);
  schema.Field("btnGarderobOff", &NumLevel::btnGarderobOff);
  // This list and the next four share one index per stat: entry 2 of each is the same stat's total
  // variable, gain variable, plate and two texts.
  schema.Field("kakoyAllStatbrat", &NumLevel::kakoyAllStatbrat);
  schema.Field("kakoySeriaStatbrat", &NumLevel::kakoySeriaStatbrat);
  schema.Field("PlashkaSkolkoZaSeriuStatovSobrali", &NumLevel::PlashkaSkolkoZaSeriuStatovSobrali);
  schema.Field("AllStats", &NumLevel::AllStats);
  schema.Field("statsForSeria", &NumLevel::statsForSeria);
}

void KatName::Describe(engine::Schema<KatName>& schema) {
  schema.Field("KatNameForLoading", &KatName::KatNameForLoading).Address();
}

void numKatForLoading::Describe(engine::Schema<numKatForLoading>& schema) {
  schema.Field("NumKat", &numKatForLoading::NumKat);
}

}  // namespace game
