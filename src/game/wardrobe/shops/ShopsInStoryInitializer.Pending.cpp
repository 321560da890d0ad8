/*
 * Lets the story go on when the window with the given number has no panel in the scene: it sets
 * the shop and name gates to 0, calls AfterShops and returns true. With a panel present it changes
 * nothing and returns false.
 */
#include "game/story/controller/MyInk.h"
#include "game/story/tap/NextInkAfterTap.h"

namespace game {

bool SkipUnbuiltWindow(MyInk& ink, int number) {
  // Indexed by window number, so the order is fixed: 0, 5 and 6 are empty and count as unbuilt.
  // The number must lie between 0 and 13.
  const engine::Ref<engine::Node> panels[] = {{},
                                              ink.garderobMenu,
                                              ink.garderobHairMenu,
                                              ink.garderobDressMenu,
                                              ink.panelInputname,
                                              {},
                                              {},
                                              ink.garderobUkrashenieMenu,
                                              ink.garderobUkrashenieMakiyazh,
                                              ink.shopAccessories,
                                              ink.CanvasPoluchitPredmet,
                                              ink.VneshnostNPC,
                                              ink.garderobFaceMenu,
                                              ink.garderobRoom};
  if (panels[number]) return false;
  for (const auto gate : {InkVar::kShop, InkVar::kRoomShop, InkVar::kNameInput}) ink.Vars().Set(gate, 0);
  ink.NextInkAfterTap->AfterShops();
  return true;
}

}  // namespace game
