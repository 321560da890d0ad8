/*
 * Keeps two separate things on the device: the picture on show, through Choose and RestoreChoice,
 * and the owned pictures, which Grant and Merge both add through Own. Sprites, buttons and prices
 * share one index, so their lists have to match in order. Free pictures are skipped when a flag
 * list is read and count as owned when Flags writes one.
 */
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
  schema.Field("prices", &ProfilePictures::_prices).Required();
  schema.Field("images", &ProfilePictures::_images).Required();
  schema.Field("ring", &ProfilePictures::_ring).Required();
}

void ProfilePictures::Choose(int index) const {
  for (const auto& image : _images) image->sprite = _sprites.at(index);
  _ring->SetParent(_buttons.at(index));
  _ring->SetOffset({0, 0});
  _ring->SetScale(engine::Vec3(1));
  // An index that has no button throws in `at` above and so is never stored.
  Prefs().SetInt(_choiceKey, index);
  Prefs().Save();
}

// A stored index beyond the list falls back to the last picture: with 5 sprites, 9 becomes 4.
// Without a stored choice nothing changes.
void ProfilePictures::RestoreChoice() const {
  if (Prefs().HasKey(_choiceKey))
    Choose(std::clamp(Prefs().GetInt(_choiceKey), 0, static_cast<int>(_sprites.size()) - 1));
}

void ProfilePictures::Grant(int index) { Own({index}); }

bool ProfilePictures::Merge(std::string_view serverFlags) {
  const std::set<int> onServer = BoughtIn(serverFlags);
  Own(onServer);
  // Own has just added all of onServer, so a difference means that more was bought than the server
  // knows. With prices 0, 50, 80, "1-0-1" from the server and "1-1-0" on the device give {1, 2}
  // against {2}, hence true.
  return _bought != onServer;
}

std::string ProfilePictures::Flags() const {
  std::vector<std::string> digits;
  for (int index = 0; index < std::ssize(_prices); ++index) {
    digits.emplace_back(_prices[index] == 0 || _bought.contains(index) ? "1" : "0");
  }
  return engine::Join(digits, "-");
}

std::set<int> ProfilePictures::BoughtIn(std::string_view flags) const {
  const std::vector<std::string> digits = engine::Split(flags, "-");
  std::set<int> bought;
  for (int index = 0; index < std::min(std::ssize(digits), std::ssize(_prices)); ++index) {
    if (_prices[index] > 0 && engine::TryParseInt(digits[index]) == 1) bought.insert(index);
  }
  return bought;
}

void ProfilePictures::Own(std::set<int> bought) {
  _bought.merge(bought);
  // The copy has to be read before it is overwritten below. Another player's copy is passed over
  // and then replaced.
  if (Prefs().GetInt(OwnerKey(_flagsKey)) == PlayerId()) _bought.merge(BoughtIn(Prefs().GetString(_flagsKey)));
  Prefs().SetString(_flagsKey, Flags());
  Prefs().SetInt(OwnerKey(_flagsKey), PlayerId());
  Prefs().Save();
  for (const int index : _bought) _buttons.at(index)->Find("Lock")->SetActive(false);
}

}  // namespace game
