/*
 * Registers the wardrobe's scene fields and supplies three wardrobe routines that finish at once.
 * MyInk.Wardrobe.cpp defines the same four methods, so a program can link only one of the two
 * files.
 */
#include "game/story/controller/MyInk.h"
#include "engine/Engine.h"
#include "game/story/tap/NextInkAfterTap.h"

namespace game {

// The names are separate strings, so renaming a member does not change them. A field added here
// belongs in the other definition too, or the two builds would describe different scenes.
void MyInk::DescribeWardrobe(engine::Schema<MyInk>& schema) {
  schema.Field("bgGarderob", &MyInk::bgGarderob);
  schema.Field("garderobMenu", &MyInk::garderobMenu);
  schema.Field("garderobGame", &MyInk::garderobGame);
  schema.Field("CanvasGarderob", &MyInk::CanvasGarderob);
  schema.Field("BtnVihodFromGarderob", &MyInk::BtnVihodFromGarderob);
  schema.Field("BtnBuyed", &MyInk::BtnBuyed);
  schema.Field("BtnNotBuyed", &MyInk::BtnNotBuyed);
  schema.Field("garderobHairMenu", &MyInk::garderobHairMenu);
  schema.Field("garderobDressMenu", &MyInk::garderobDressMenu);
  schema.Field("garderobFaceMenu", &MyInk::garderobFaceMenu);
  schema.Field("garderobRoom", &MyInk::garderobRoom);
  schema.Field("shopAccessories", &MyInk::shopAccessories);
  schema.Field("garderobUkrashenieMenu", &MyInk::garderobUkrashenieMenu);
  schema.Field("garderobUkrashenieMakiyazh", &MyInk::garderobUkrashenieMakiyazh);
  schema.Field("CanvasPoluchitPredmet", &MyInk::CanvasPoluchitPredmet);
  schema.Field("VneshnostNPC", &MyInk::VneshnostNPC);
  schema.Field("DlyaViboraOdejdiIzMAgazina", &MyInk::DlyaViboraOdejdiIzMAgazina);
  schema.Field("ParentForBtnChooseColorEyes", &MyInk::ParentForBtnChooseColorEyes);
}

// The co_return makes this a coroutine that ends without waiting; it does not call AfterShops, so
// the story is not continued from here.
engine::Routine MyInk::HideGarderobMain() { co_return; }
engine::Routine MyInk::hideGven() { co_return; }
engine::Routine MyInk::StartShowPersGarderob() { co_return; }

}  // namespace game
