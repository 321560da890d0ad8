/*
 * Tells the engine which members of the story controller a scene fills in and which methods it can
 * call by name. `Describe` binds the general fields itself and then runs one function per group;
 * some groups are bound here, the others beside the code that uses them. The strings are the names
 * on the scene's side, so changing one cuts the link to scenes that use it, while a member can be
 * renamed freely as long as its string stays.
 */
#include "game/story/controller/MyInk.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/scene/CameraZoomAnimation.h"
#include "game/story/scene/HistoryScript.h"
#include "game/story/scene/MotaniyaGolovoi.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

REGISTER_COMPONENT(MyInk);

void AllObjectInMainMenuInGame::Describe(engine::Schema<AllObjectInMainMenuInGame>& schema) {
  schema.Field("canvasStartGame", &AllObjectInMainMenuInGame::canvasStartGame).Required();
  schema.Field("canvasForText", &AllObjectInMainMenuInGame::canvasForText).Required();
  // This canvas and the button below may be left out of a scene, but `ShowEndHistory` and
  // `startEndHistoryStats` use them without a test, so a story that can end needs both.
  schema.Field("CanvasEndHistory", &AllObjectInMainMenuInGame::CanvasEndHistory);
  schema.Field("BtnNextChapter", &AllObjectInMainMenuInGame::BtnNextChapter);
  schema.Field("AnimateImageKeys", &AllObjectInMainMenuInGame::AnimateImageKeys);
  schema.Field("PanelObnulenieInk", &AllObjectInMainMenuInGame::PanelObnulenieInk);
}

void MyInk::Describe(engine::Schema<MyInk>& schema) {
  schema.Field("numberLevel", &MyInk::numberLevel);
  schema.Field("KatForLoading", &MyInk::KatForLoading);
  schema.Field("NamespisokKatScene", &MyInk::NamespisokKatScene);
  schema.Field("pathToInk", &MyInk::pathToInk);
  schema.Field("namePromezhutochnayaScena", &MyInk::namePromezhutochnayaScena).Required();
  schema.Field("allobjectInGames", &MyInk::allobjectInGames);
  schema.Field("canvasStartgame", &MyInk::canvasStartgame).Required();
  schema.Field("ActivatorInvetory", &MyInk::ActivatorInvetory);
  schema.Field("messagesPanel", &MyInk::messagesPanel).Required();
  schema.Field("parentForMessagesPanel", &MyInk::parentForMessagesPanel).Required();
  schema.Field("allAnimationForHistory", &MyInk::allAnimationForHistory).Required();
  schema.Field("motaniyaGolovoi", &MyInk::motaniyaGolovoi);
  schema.Field("cameraZoomList", &MyInk::cameraZoomList);
  // This reference and the next must be set before a message window or a balance refresh needs
  // them; `PeredatZnacheniyaBriliantovAndKluchey`, for one, calls `inventoryScrypt` directly.
  schema.Field("historyScript", &MyInk::historyScript);
  schema.Field("inventoryScrypt", &MyInk::inventoryScrypt);
  schema.Handler("StartLastMethod", &MyInk::StartLastMethod);
  schema.Handler("Newtext", &MyInk::Newtext);

  // Each group has to be called here, or its fields and handlers stay unknown to the scene. A new
  // group needs its own call in this list.
  DescribeStage(schema);
  DescribeFigures(schema);
  DescribeOverlays(schema);
  DescribeChoices(schema);
  DescribeEndings(schema);
  DescribeNetwork(schema);
  DescribeMenu(schema);
  DescribeBalances(schema);
  DescribeWardrobe(schema);
}

void MyInk::DescribeStage(engine::Schema<MyInk>& schema) {
  schema.Field("cam", &MyInk::cam).Required();
  // The end screens move this object back to the origin.
  schema.Field("raspolozhenieLocacii", &MyInk::raspolozhenieLocacii).Required();
  schema.Field("location", &MyInk::location).Required();
  schema.Field("SloyLocation", &MyInk::SloyLocation);
  schema.Field("poyavlenie", &MyInk::poyavlenie);
  schema.Field("Ischeznovenie", &MyInk::Ischeznovenie);
  // Must carry both an `Animator` and an `Image`, because the darkening helpers fetch the two from
  // it without a test.
  schema.Field("ActivePanelZatemnenie", &MyInk::ActivePanelZatemnenie).Required();
  schema.Field("canvasZatemnenie", &MyInk::canvasZatemnenie).Required();
  schema.Field("CanvasDeleteKatScene", &MyInk::CanvasDeleteKatScene).Required();
  schema.Field("GoNewLayerEffect", &MyInk::GoNewLayerEffect);
  schema.Field("Vspishka", &MyInk::Vspishka).Required();
  // Leads the cross-fade with `goForMelody`: both change by the same step, but only this source's
  // volume decides when the fade is over.
  schema.Field("ZBukivoiObjekt", &MyInk::ZBukivoiObjekt).Required();
  schema.Field("goForMelody", &MyInk::goForMelody).Required();
  schema.Field("palecTimer", &MyInk::palecTimer).Required();
  schema.Handler("KatSceneButton", &MyInk::KatSceneButton);
  schema.Handler("udalitLocaciuFromhistoryScript", &MyInk::udalitLocaciuFromhistoryScript);
  schema.Handler("ShowLineOverDim", &MyInk::ShowLineOverDim);
  schema.Handler("ShowEkranaAfterNewZatemnenie", &MyInk::ShowEkranaAfterNewZatemnenie);
  schema.Handler("VklenableMousebtn2", &MyInk::VklenableMousebtn2);
}

void MyInk::DescribeFigures(engine::Schema<MyInk>& schema) {
  schema.Field("textTemplate", &MyInk::textTemplate).Required();
  // Its sorting order returns to the story's 1.5 seconds after an end screen or mini-game overlay
  // begins its last step.
  schema.Field("canvas", &MyInk::canvas).Required();
  // Its child count tells `StartShowGarderoby` whether there is text to hide.
  schema.Field("panel", &MyInk::panel).Required();
  schema.Field("panelTwo", &MyInk::panelTwo).Required();
  // Needs an `Animator`, which `StartShowGarderoby` empties and switches off.
  schema.Field("pers", &MyInk::pers).Required();
  schema.Field("GoPlayer", &MyInk::GoPlayer).Required();
  schema.Field("GoNPC", &MyInk::GoNPC).Required();
  schema.Field("GOrawImage", &MyInk::GOrawImage).Required();
  schema.Field("rawImage", &MyInk::rawImage);
  // May stay empty; `StopReading` tests it before making the sprite transparent.
  schema.Field("spritePlayer", &MyInk::spritePlayer);
  schema.Field("spritePlayerUkrashenie", &MyInk::spritePlayerUkrashenie);
  schema.Field("GOHairPersong", &MyInk::GOHairPersong);
  schema.Field("GODressPersong", &MyInk::GODressPersong);
  schema.Field("GOUkrasheniePersong", &MyInk::GOUkrasheniePersong);
  schema.Field("parentFace", &MyInk::parentFace);
  schema.Field("parentHair", &MyInk::parentHair);
  schema.Field("parentDress", &MyInk::parentDress);
  schema.Field("parentUkrasheniya", &MyInk::parentUkrasheniya);
  schema.Field("parentAccessories", &MyInk::parentAccessories);
  schema.Field("parentAccesuar", &MyInk::parentAccesuar);
  schema.Field("ParentTemplateNPC", &MyInk::ParentTemplateNPC);
  schema.Field("ParentTemplateShopNPC", &MyInk::ParentTemplateShopNPC);
  schema.Field("NumEmotionOfPlayerNow", &MyInk::NumEmotionOfPlayerNow);
}

void MyInk::DescribeOverlays(engine::Schema<MyInk>& schema) {
  schema.Field("PanelEpigraf", &MyInk::PanelEpigraf).Required();
  schema.Field("animShowPanelEpigraf", &MyInk::animShowPanelEpigraf).Required();
  schema.Field("textOpisaniEpigraf", &MyInk::textOpisaniEpigraf).Required();
  schema.Field("textNazvanieEpigraf", &MyInk::textNazvanieEpigraf).Required();
  schema.Field("btnCloseEpograf", &MyInk::btnCloseEpograf).Required();
  schema.Field("CanvasZapusknachalaGlavi", &MyInk::CanvasZapusknachalaGlavi).Required();
  schema.Field("NazvanieGlavi", &MyInk::NazvanieGlavi).Required();
  schema.Field("OpisanieGlavi", &MyInk::OpisanieGlavi).Required();
  // The name-entry objects are optional, unlike the epigraph and chapter-title objects above,
  // which a scene must supply.
  schema.Field("panelInputname", &MyInk::panelInputname);
  schema.Field("inputName", &MyInk::inputName);
  schema.Field("placeHolderName", &MyInk::placeHolderName);
  schema.Field("podpisInputName", &MyInk::podpisInputName);
  schema.Field("parentMiniGames", &MyInk::parentMiniGames);
  schema.Handler("nextTextAfterEpigraf", &MyInk::nextTextAfterEpigraf);
  schema.Handler("DestroyMiniGames", &MyInk::DestroyMiniGames);
}

}  // namespace game
