#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Sprite;
class Text;
}  // namespace engine

/// What a story scene knows of its story; generated from story.yaml. Lists of books and chapters
/// are indexed by their numbers, so entry 0 is a placeholder. Other lists are indexed by Ink values.
namespace game {

/// One chapter.
struct SeriiSprites {
  static void Describe(engine::Schema<SeriiSprites>& schema);

  std::vector<std::string> nameLocation;  ///< Location addresses.
  std::vector<std::string> txtmusicClip;  ///< Music addresses.
  std::vector<std::string> textMelody;    ///< Melody addresses; the first is silence.

  // The cast of a chapter that uses `NpcLists::OfChapter`.
  std::vector<std::string> nameRu;           ///< Speaker names.
  std::vector<std::string> nameEn;           ///< Their figures' addresses.
  std::vector<std::string> emociiNPCnameEn;  ///< Emotion names by number.

  std::string NazvanieGlavi;  ///< Title, in Russian.
  std::string NazvanieGlaviEng;
  std::string OpisanieGlavi;  ///< Description, in Russian.
  std::string OpisanieGlaviEng;
};

/// One book.
struct numBook {
  static void Describe(engine::Schema<numBook>& schema);

  std::vector<SeriiSprites> seriiSprites;
};

/// The names of one character's emotion overlays.
struct SpritesEmociiNpc {
  static void Describe(engine::Schema<SpritesEmociiNpc>& schema);

  /// Gives a new record the neutral picture for emotions 0 to 19 ("razmer": size), by appending.
  void Razmer();

  std::vector<std::string> spritesEmociiNPC;
};

/// One story.
struct NumLevel {
  static void Describe(engine::Schema<NumLevel>& schema);

  std::vector<game::numBook> numBook;
  std::vector<std::shared_ptr<engine::AudioClip>> audioClip;  ///< The first is the wardrobe's music.
  std::vector<std::string> MiniGames;                         ///< Addresses.
  std::vector<std::shared_ptr<engine::Sprite>> EyesForHistory;

  // The cast of chapters that use `NpcLists::FirstForm`; as in `SeriiSprites`.
  std::vector<std::string> nameRu;
  std::vector<std::string> nameEn;
  std::vector<std::string> emociiNPCnameEn;

  // The cast of chapters that use `NpcLists::Current`, in parallel. Name inputs change these lists.
  std::vector<std::string> NameNpcRussian;
  std::vector<std::string> NameNpcEnglish;
  std::vector<std::string> SpriteNameNpc;  ///< Figure addresses.
  std::vector<SpritesEmociiNpc> spritesNameEmociiNPC;

  // Items that the script locks onto the hero ("nesmenyamaya": not replaceable), by address.
  std::vector<std::string> NameNesmenyamayaOdejda;           ///< Outfits.
  std::vector<std::string> NameNesmenyamayaPricheska;        ///< Hairstyles.
  std::vector<std::string> NameNesmenyamayaAccesuar;         ///< Accessories.
  std::vector<std::string> NameNesmenyamayaThings{""};       ///< Things; the first is the hero's own accessory.
  std::vector<std::string> NameNesmenyamayaUkrasheniya{""};  ///< Jewellery; the first is the hero's own.
  /// The hero's own outfit, the locked one of the early stories, and a copy of the first kept for later.
  std::array<std::shared_ptr<engine::Template>, 3> GOnesmenyamayaOdejda;
  /// The hero's own hairstyle.
  std::array<std::shared_ptr<engine::Template>, 1> GOnesmenyamayaPricheska;

  std::shared_ptr<engine::Sprite> btnGarderobOn;  ///< The wardrobe button's icon.
  std::shared_ptr<engine::Sprite> btnGarderobOff;

  // Stats, in parallel.
  std::vector<std::string> kakoyAllStatbrat;    ///< Their Ink variables.
  std::vector<std::string> kakoySeriaStatbrat;  ///< The Ink variables of their gains in this chapter.
  std::vector<engine::Ref<engine::Node>> PlashkaSkolkoZaSeriuStatovSobrali;  ///< Their plates on the end screen.
  std::vector<engine::Ref<engine::Text>> AllStats;                           ///< The plates' totals.
  std::vector<engine::Ref<engine::Text>> statsForSeria;                      ///< The plates' gains.
};

/// The cut-scene that is fetched before a chapter starts.
struct KatName {
  static void Describe(engine::Schema<KatName>& schema);

  std::string KatNameForLoading;
};

/// One book's `KatName`s, by chapter.
struct numKatForLoading {
  static void Describe(engine::Schema<numKatForLoading>& schema);

  std::vector<KatName> NumKat;
};

}  // namespace game
