/*
 * Binds the objects of the end screens, of which only the first two are required. The calls that
 * record an ending or send the end log do nothing, and a requested overlay is passed over.
 */
#include "game/story/controller/MyInk.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/story/tap/NextInkAfterTap.h"

namespace game {

void MyInk::DescribeEndings(engine::Schema<MyInk>& schema) {
  schema.Field("PanelSohranenie", &MyInk::PanelSohranenie).Required();
  schema.Field("FonKonecIstorii", &MyInk::FonKonecIstorii).Required();
  schema.Field("PanelExit", &MyInk::PanelExit);
  schema.Field("ZapuskImageReklama", &MyInk::ZapuskImageReklama);
  schema.Field("textKonecIgriBriliant", &MyInk::textKonecIgriBriliant);
  schema.Field("textKonecAddIgriBriliant", &MyInk::textKonecAddIgriBriliant);
  schema.Field("textKonecIgrikeys", &MyInk::textKonecIgrikeys);
}

void MyInk::netSetVKonceGlavi() {}
void MyInk::netSeInEndGameHistory() {}
engine::Task<> MyInk::SendEndLog(std::string) { co_return; }
engine::Routine MyInk::StartShowGarderoby(int) {
  // The overlay number is ignored. The script's function gets zeros before the wait, so its effect
  // is in place when `AfterShops` moves the story on.
  Vars().Call(InkFunction::kMiniGame, {0, 0, 0});
  co_await engine::Wait(timerShowGarderoby);
  NextInkAfterTap->AfterShops();
}

void MyInk::startEndHistoryStats() {}

}  // namespace game
