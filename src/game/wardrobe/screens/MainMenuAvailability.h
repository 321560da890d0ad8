#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Schema.h"

namespace game {

using Texts = std::vector<std::string>;
using Numbers = std::vector<int>;

/// One category of the main-menu wardrobe's catalogue, seen alike whatever its kind: parallel arrays, one element an
/// entry, whose owned and offered flags are kept in the preferences.
struct AvailabilityArrays {
  Texts& names;
  Texts& files;
  Numbers& owned;
  Numbers& offered;
  Numbers& prices;
  std::string& ownedKey;    ///< The last key built, kept as the record's own field.
  std::string& offeredKey;  ///< The same.
};

/// How the four categories differ.
struct AvailabilityKind {
  const char* ownedPrefix;
  const char* offeredPrefix;
  /// Whether a purchase stores the flags of every entry, or only of those it marks.
  bool storesEveryEntry;
};

inline constexpr AvailabilityKind kFaceAvailability{"NomerAllFace", "DostupnoFace", false};
inline constexpr AvailabilityKind kHairAvailability{"NomerAllHair", "DostupnoHair", false};
inline constexpr AvailabilityKind kDressAvailability{"NomerAllDress", "DostupnoDress", true};
inline constexpr AvailabilityKind kJewelleryAvailability{"NomerAllUkrasheniya", "nameDostupnost", false};
/// The first face and jewellery entries that the preferences can change.
inline constexpr int kFaceLoadStart = 4;
inline constexpr int kJewelleryLoadStart = 1;

/// "NomerAllFace" with story 3 and entry 5 is "NomerAllFace35". Different pairs can give one key: see
/// `CollidingAvailabilityKeys`.
std::string AvailabilityKey(std::string_view prefix, int story, int entry);

/// Reads the stored flags of the entries from `start` on; one never stored keeps its authored value. Below `start`
/// only an owned flag of 1 is read, so that a purchase there is not forgotten.
void LoadAvailability(const AvailabilityArrays& arrays, const AvailabilityKind& kind, int story, int start);
/// Marks every entry of that name owned and no longer offered, and stores the flags.
void StoreAvailability(const AvailabilityArrays& arrays, const AvailabilityKind& kind, int story,
                       std::string_view currentName);

/// "story/entry" pairs of a catalogue with this many entries per story whose keys another pair shares.
std::vector<std::string> CollidingAvailabilityKeys(const std::vector<int>& entriesByStory);

/// "All faces of the wardrobe": the face record of one story.
struct AllFaceGarderob {
  static void Describe(engine::Schema<AllFaceGarderob>& schema);
  AvailabilityArrays Arrays();

  Texts allNameFace;
  Texts allNameFaceFile;
  Numbers buyedFace;
  Numbers dostupnostFace;
  std::string nameDostupnostFace;
  std::string nameForSaveAllFace;
  Numbers priceFace;
  Numbers ZnachimostFace;  ///< Not read.
};

struct AllHairGarderob {
  static void Describe(engine::Schema<AllHairGarderob>& schema);
  AvailabilityArrays Arrays();

  Texts allNameHair;
  Numbers buyedHair;
  Numbers dostupnostHair;
  std::string nameDostupnostHair;
  Texts allHairNameFile;
  std::string nameForSaveAllHair;
  Numbers priceHair;
  Numbers ZnachimostHair;
  int Otkudagruzit = 0;  ///< "Where to load from": the first entry that the preferences can change.
};

struct AllDressGarderob {
  static void Describe(engine::Schema<AllDressGarderob>& schema);
  AvailabilityArrays Arrays();

  Texts allNameDress;
  Numbers buyedDress;
  Numbers dostupnostDress;
  std::string nameDostupnostDress;
  Texts allDressNameFile;
  std::string nameForSaveAllDress;
  Numbers priceDress;
  Numbers ZnachimostDress;
  int OtkudaGruzit = 0;
};

struct AllUkrasheniyaGarderob {
  static void Describe(engine::Schema<AllUkrasheniyaGarderob>& schema);
  AvailabilityArrays Arrays();

  Texts allNameUkrasheniya;
  Numbers buyedUkrasheniya;
  Numbers dostupnostUkrasheniya;
  Texts allUkrasheniyaNameFile;
  std::string nameForSaveAllUkrasheniya;
  std::string nameDostupnostUkrasheniya;
  Numbers priceUkrasheniya;
  Numbers ZnachimostUkrasheniya;
};

/// The main-menu wardrobe's catalogue of one story. Only the first record of each list is used.
struct NumLVLGarderob {
  static void Describe(engine::Schema<NumLVLGarderob>& schema);

  std::vector<AllFaceGarderob> allFaces;
  std::vector<AllDressGarderob> allDress;
  std::vector<AllHairGarderob> allHair;
  std::vector<AllUkrasheniyaGarderob> allUkrasheniya;
  std::string NameAssetBundle;  ///< The story's bundle file, which holds every picture.
};

}  // namespace game
