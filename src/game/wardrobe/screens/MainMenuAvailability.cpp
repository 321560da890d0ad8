/*
 * Keeps the owned and offered flags of the main-menu wardrobe in the preferences, one integer a
 * flag, under a key made of prefix, story and entry. Each catalogue record lends its own vectors
 * through `Arrays()`, so loading and storing treat faces, hair, dresses and jewellery alike and
 * write straight into the record. Loading lays the stored flags over the authored ones; a purchase
 * marks the record first and then writes it back. The `Describe` methods bind the authored fields
 * by name.
 */
#include "game/wardrobe/screens/MainMenuAvailability.h"

#include <fmt/format.h>

#include <map>

#include "engine/platform/Preferences.h"

namespace game {
namespace {

constexpr int kSet = 1;

// The key is built in the record's own `ownedKey`; the const parameter allows that because the
// struct holds references. A stored value other than 1 counts as not owned.
bool StoredOwnedFlag(const AvailabilityArrays& arrays, const AvailabilityKind& kind, int story, int entry) {
  arrays.ownedKey = AvailabilityKey(kind.ownedPrefix, story, entry);
  return engine::Prefs().GetInt(arrays.ownedKey) == kSet;
}

// `flag` is an element of the record's vector, so a stored value, 0 included, replaces the
// authored one in place. The `HasKey` test is what lets the authored value stand when nothing was
// stored.
void ReadFlag(std::string& key, std::string_view prefix, int story, int entry, int& flag) {
  key = AvailabilityKey(prefix, story, entry);
  if (engine::Prefs().HasKey(key)) flag = engine::Prefs().GetInt(key);
}

// Copies the flags out as they stand in the arrays, so they must be set before the call. Each
// entry is saved at once.
void StoreFlags(const AvailabilityArrays& arrays, const AvailabilityKind& kind, int story, int entry) {
  arrays.ownedKey = AvailabilityKey(kind.ownedPrefix, story, entry);
  arrays.offeredKey = AvailabilityKey(kind.offeredPrefix, story, entry);
  engine::Prefs().SetInt(arrays.ownedKey, arrays.owned.at(entry));
  engine::Prefs().SetInt(arrays.offeredKey, arrays.offered.at(entry));
  engine::Prefs().Save();
}

}  // namespace

std::string AvailabilityKey(std::string_view prefix, int story, int entry) {
  // Nothing separates the two numbers: story 1 with entry 11 and story 11 with entry 1 both end in
  // 111 and so share one stored flag.
  return fmt::format("{}{}{}", prefix, story, entry);
}

void LoadAvailability(const AvailabilityArrays& arrays, const AvailabilityKind& kind, int story, int start) {
  const int count = static_cast<int>(arrays.names.size());
  // With six names and a `start` of 4, entries 0 to 3 pass here, and 4 and 5 in the loop below.
  // `min` and `max` keep both loops inside the catalogue when `start` is past its end or negative.
  // A stored 0 changes nothing in this range.
  for (int entry = 0; entry < std::min(start, count); ++entry) {
    if (StoredOwnedFlag(arrays, kind, story, entry)) arrays.owned.at(entry) = kSet;
  }
  for (int entry = std::max(start, 0); entry < count; ++entry) {
    ReadFlag(arrays.ownedKey, kind.ownedPrefix, story, entry, arrays.owned.at(entry));
    ReadFlag(arrays.offeredKey, kind.offeredPrefix, story, entry, arrays.offered.at(entry));
  }
}

void StoreAvailability(const AvailabilityArrays& arrays, const AvailabilityKind& kind, int story,
                       std::string_view currentName) {
  for (int entry = 0; entry < std::ssize(arrays.names); ++entry) {
    // The loop goes on after a match, so entries that share the name are all marked.
    if (arrays.names[entry] != currentName) continue;
    arrays.owned.at(entry) = kSet;
    arrays.offered.at(entry) = 0;
    if (!kind.storesEveryEntry) StoreFlags(arrays, kind, story, entry);
  }
  // Waits until every match is marked, so that the loop below stores the new values. That loop
  // runs even if no name matched.
  if (!kind.storesEveryEntry) return;
  for (int entry = 0; entry < std::ssize(arrays.names); ++entry) StoreFlags(arrays, kind, story, entry);
}

std::vector<std::string> CollidingAvailabilityKeys(const std::vector<int>& entriesByStory) {
  std::map<std::string, std::vector<std::string>> pairsByKey;
  for (int story = 0; story < std::ssize(entriesByStory); ++story) {
    for (int entry = 0; entry < entriesByStory[story]; ++entry) {
      // The prefix is left out because the same text in front of two keys cannot tell them apart.
      pairsByKey[AvailabilityKey("", story, entry)].push_back(fmt::format("{}/{}", story, entry));
    }
  }
  std::vector<std::string> colliding;
  // The map goes through the keys in string order, which puts partners side by side: 12 entries in
  // story 1 and 2 in story 11, with no others, give 1/10, 11/0, 1/11, 11/1.
  for (const auto& [key, pairs] : pairsByKey) {
    if (pairs.size() > 1) colliding.insert(colliding.end(), pairs.begin(), pairs.end());
  }
  return colliding;
}

// The two key strings are not bound: they are scratch space, built again before each use.
void AllFaceGarderob::Describe(engine::Schema<AllFaceGarderob>& schema) {
  using Self = AllFaceGarderob;
  schema.Field("allNameFace", &Self::allNameFace);
  schema.Field("allNameFaceFile", &Self::allNameFaceFile);
  schema.Field("buyedFace", &Self::buyedFace);
  schema.Field("dostupnostFace", &Self::dostupnostFace);
  schema.Field("priceFace", &Self::priceFace);
  schema.Field("ZnachimostFace", &Self::ZnachimostFace);
}

AvailabilityArrays AllFaceGarderob::Arrays() {
  // Filled by position, in the order of `AvailabilityArrays`. The number lists share one type, so
  // swapping two of them would still compile. The references point into this record, which must
  // outlive the result.
  return {allNameFace, allNameFaceFile, buyedFace, dostupnostFace, priceFace, nameForSaveAllFace, nameDostupnostFace};
}

void AllHairGarderob::Describe(engine::Schema<AllHairGarderob>& schema) {
  using Self = AllHairGarderob;
  schema.Field("allNameHair", &Self::allNameHair);
  schema.Field("buyedHair", &Self::buyedHair);
  schema.Field("dostupnostHair", &Self::dostupnostHair);
  schema.Field("allHairNameFile", &Self::allHairNameFile);
  schema.Field("priceHair", &Self::priceHair);
  schema.Field("ZnachimostHair", &Self::ZnachimostHair);
  schema.Field("Otkudagruzit", &Self::Otkudagruzit);
}

AvailabilityArrays AllHairGarderob::Arrays() {
  return {allNameHair, allHairNameFile, buyedHair, dostupnostHair, priceHair, nameForSaveAllHair, nameDostupnostHair};
}

void AllDressGarderob::Describe(engine::Schema<AllDressGarderob>& schema) {
  using Self = AllDressGarderob;
  schema.Field("allNameDress", &Self::allNameDress);
  schema.Field("buyedDress", &Self::buyedDress);
  schema.Field("dostupnostDress", &Self::dostupnostDress);
  schema.Field("allDressNameFile", &Self::allDressNameFile);
  schema.Field("priceDress", &Self::priceDress);
  schema.Field("ZnachimostDress", &Self::ZnachimostDress);
  // The hair record spells its field `Otkudagruzit`; each string follows its own member.
  schema.Field("OtkudaGruzit", &Self::OtkudaGruzit);
}

AvailabilityArrays AllDressGarderob::Arrays() {
  return {allNameDress, allDressNameFile,    buyedDress,         dostupnostDress,
          priceDress,   nameForSaveAllDress, nameDostupnostDress};
}

void AllUkrasheniyaGarderob::Describe(engine::Schema<AllUkrasheniyaGarderob>& schema) {
  using Self = AllUkrasheniyaGarderob;
  schema.Field("allNameUkrasheniya", &Self::allNameUkrasheniya);
  schema.Field("buyedUkrasheniya", &Self::buyedUkrasheniya);
  schema.Field("dostupnostUkrasheniya", &Self::dostupnostUkrasheniya);
  schema.Field("allUkrasheniyaNameFile", &Self::allUkrasheniyaNameFile);
  schema.Field("priceUkrasheniya", &Self::priceUkrasheniya);
  schema.Field("ZnachimostUkrasheniya", &Self::ZnachimostUkrasheniya);
}

AvailabilityArrays AllUkrasheniyaGarderob::Arrays() {
  return {allNameUkrasheniya, allUkrasheniyaNameFile,    buyedUkrasheniya,         dostupnostUkrasheniya,
          priceUkrasheniya,   nameForSaveAllUkrasheniya, nameDostupnostUkrasheniya};
}

void NumLVLGarderob::Describe(engine::Schema<NumLVLGarderob>& schema) {
  using Self = NumLVLGarderob;
  schema.Field("allFaces", &Self::allFaces);
  schema.Field("allDress", &Self::allDress);
  schema.Field("allHair", &Self::allHair);
  schema.Field("allUkrasheniya", &Self::allUkrasheniya);
  schema.Field("NameAssetBundle", &Self::NameAssetBundle);
}

}  // namespace game
