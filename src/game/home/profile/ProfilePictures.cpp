#include "game/home/profile/ProfilePictures.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/Device.h"

namespace game {
namespace {

using engine::Prefs;

/// Beside the copy of the flags: whose they are. The device may pass to another account.
std::string OwnerKey(const std::string& flagsKey) { return flagsKey + "Owner"; }

}  // namespace

void ProfilePictures::Describe(engine::Schema<ProfilePictures>& schema) {
  schema.Field("choiceKey", &ProfilePictures::_choiceKey).Required();
  schema.Field("flagsKey", &ProfilePictures::_flagsKey).Required();
  schema.Field("sprites", &ProfilePictures::_sprites).Required();
  schema.Field("buttons", &ProfilePictures::_buttons).Required();
  schema.Field("locks", &ProfilePictures::_locks).Required();
  schema.Field("owned", &ProfilePictures::_owned).Required();
  schema.Field("images", &ProfilePictures::_images).Required();
  schema.Field("ring", &ProfilePictures::_ring).Required();
}

void ProfilePictures::Choose(int index) const {
  for (const auto& image : _images) image->sprite = _sprites.at(index);
  _ring->SetParent(_buttons.at(index));
  _ring->SetOffset({0, 0});
  _ring->SetScale(engine::Vec3(1));
  Prefs().SetInt(_choiceKey, index);
  Prefs().Save();
}

void ProfilePictures::RestoreChoice() const {
  if (Prefs().HasKey(_choiceKey)) Choose(std::clamp(Prefs().GetInt(_choiceKey), 0, static_cast<int>(_sprites.size()) - 1));
}

void ProfilePictures::Grant(int index) {
  std::vector<bool> flags = StoredFlags();
  flags.at(index) = true;
  Own(flags);
  StoreFlags();
}

bool ProfilePictures::Merge(std::string_view serverFlags) {
  const std::vector<bool> onServer = ParseFlags(serverFlags);
  Own(onServer);
  Own(StoredFlags());
  StoreFlags();
  for (size_t index = 0; index < _owned.size(); ++index) {
    if (_owned[index] && !onServer[index] && _locks.at(index)) return true;
  }
  return false;
}

std::string ProfilePictures::Flags() const {
  std::vector<std::string> digits;
  for (const bool isOwned : _owned) digits.emplace_back(isOwned ? "1" : "0");
  return engine::Join(digits, "-");
}

std::vector<bool> ProfilePictures::ParseFlags(std::string_view flags) const {
  std::vector<bool> parsed;
  for (const std::string& flag : engine::Split(flags, "-")) parsed.push_back(engine::TryParseInt(flag) == 1);
  parsed.resize(_owned.size());
  return parsed;
}

std::vector<bool> ProfilePictures::StoredFlags() const {
  return ParseFlags(Prefs().GetInt(OwnerKey(_flagsKey)) == PlayerId() ? Prefs().GetString(_flagsKey) : "");
}

void ProfilePictures::StoreFlags() const {
  Prefs().SetString(_flagsKey, Flags());
  Prefs().SetInt(OwnerKey(_flagsKey), PlayerId());
  Prefs().Save();
}

void ProfilePictures::Own(const std::vector<bool>& flags) {
  for (size_t index = 0; index < _owned.size(); ++index) {
    if (!flags[index]) continue;
    _owned[index] = true;
    if (_locks.at(index)) _locks[index]->SetActive(false);
  }
}

}  // namespace game
