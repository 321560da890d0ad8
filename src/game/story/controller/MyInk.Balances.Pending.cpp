#include "game/story/controller/MyInk.h"
#include "engine/platform/Preferences.h"

namespace game {

void MyInk::PeredatZnacheniyaBriliantovAndKluchey() {}
void MyInk::SaveBriliant() { engine::Prefs().SetInt("Briliant", briliant); }
engine::Task<> MyInk::IzmenitDanniePlayer() { co_return; }
engine::Routine MyInk::ZaitidVShopBriliant() { co_return; }
engine::Routine MyInk::ZaitidVShopKeys() { co_return; }

}  // namespace game
