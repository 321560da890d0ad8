/*
 * Stores the emerald count in the preferences and adds keys in memory only, while the shop
 * routines and the upload end at once.
 */
#include "game/story/controller/MyInk.h"
#include "engine/platform/Preferences.h"

namespace game {

void MyInk::PeredatZnacheniyaBriliantovAndKluchey() {}
void MyInk::SaveBriliant() { engine::Prefs().SetInt("Briliant", briliant); }
engine::Task<> MyInk::IzmenitDanniePlayer() { co_return; }
engine::Routine MyInk::ZaitidVShopBriliant() { co_return; }
engine::Routine MyInk::ZaitidVShopKeys() { co_return; }
engine::Routine MyInk::VihodIzShop() { co_return; }
void MyInk::AddKeys(int amount) { keys += amount; }

}  // namespace game
