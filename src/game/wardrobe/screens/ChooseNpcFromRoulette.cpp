/*
 * Switches the in-story wardrobe from the hero to a character and back, and lets the player leaf
 * through that character's looks. whatNum picks the character, ClickOnBtn takes over the arrows
 * and starts the opening routine, StepLook and ShowLook change the figure, and ExitFromChooseNpc
 * writes the choice into the script and starts the way back. `_mode` ties these together: it is
 * Switching while the screen changes over, and the handlers that check it ignore input which does
 * not fit the current mode. NpsFromRoulette, a separate component, sets a character's button
 * according to whether the progress holds the win.
 */
#include "game/wardrobe/screens/ChooseNpcFromRoulette.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/progress/ProgressService.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/story/view/EmotionOverlays.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/screens/ShowBuyedAvailable.h"
#include "game/wardrobe/screens/VklichitGarderobGame.h"

namespace game {
namespace {

// The waits come in pairs: one before DarkenScreen, and one after it, so that the controls change
// places while the screen is dark.
constexpr auto kOpeningDelay = 0.5s;
constexpr auto kDarkBeforeOpening = 0.57s;
constexpr auto kExitDelay = 0.25s;
constexpr auto kDarkBeforeExit = 1s;

/// The one of `arrayBtnInWardrobe` that a character's mode hides as well.
constexpr int kHiddenButton = 8;

}  // namespace

REGISTER_COMPONENT(ChooseNpcFromRoulette);

void ChooseNpcFromRoulette::Describe(engine::Schema<ChooseNpcFromRoulette>& schema) {
  using Self = ChooseNpcFromRoulette;
  schema.Field("myInk", &Self::myInk).Required();
  schema.Field("inventoryScrypt", &Self::inventoryScrypt).Required();
  schema.Field("vklichitGarderob", &Self::vklichitGarderob).Required();
  schema.Field("textNameNpc", &Self::textNameNpc).Required();
  schema.Field("PanelMainMenuInWardrobe", &Self::PanelMainMenuInWardrobe);
  schema.Field("PanelMainGarderobNpc", &Self::PanelMainGarderobNpc);
  schema.Field("BtnVihodFromWardrobe", &Self::BtnVihodFromWardrobe);
  schema.Field("BtnVihodFromNpcWardrobe", &Self::BtnVihodFromNpcWardrobe).Required();
  schema.Field("arrayBtnInWardrobe", &Self::arrayBtnInWardrobe);
  schema.Field("lookEntry", &Self::_lookEntry);
  schema.Handler("whatNum", &Self::whatNum);
  schema.Handler("ClickOnBtn", &Self::ClickOnBtn);
  schema.Handler("OpenWardrobeNPC", &Self::OpenWardrobeNPC);
  schema.Handler("ExitFromChooseNpc", &Self::ExitFromChooseNpc);
}

// Ignored outside Hero mode, because the number is read when the looks are listed and again when
// the choice is written on exit. A change in between would put one character's look into another's
// variable.
void ChooseNpcFromRoulette::whatNum(int num) {
  if (_mode == Mode::Hero) whatNumInRouletteInInventoryScript = num;
}

void ChooseNpcFromRoulette::ClickOnBtn() {
  // A wardrobe that is being left would come back with the character's controls, and without its exits.
  if (_mode != Mode::Hero || inventoryScrypt->proverkaVihodizGarderobaBezVibora) return;
  SetWardrobeButtonsUsable(false);
  SetShown(inventoryScrypt->BtnPlatnayaVGarderobGame, false);

  const engine::Ref<ChooseNpcFromRoulette> self = this;
  inventoryScrypt->BtnLeftGarderobiGame = [self] { self->previousLookNpc(); };
  inventoryScrypt->BtnRightGarderobiGame = [self] { self->nextLookNpc(); };
  StartOpenWardrobeNPC();
}

engine::Routine ChooseNpcFromRoulette::StartOpenWardrobeNPC() {
  _mode = Mode::Switching;
  co_await engine::Wait(kOpeningDelay);
  myInk->DarkenScreen();
  co_await engine::Wait(kDarkBeforeOpening);

  for (const NodeRef& button : vklichitGarderob->BtnForNpcInWardrob) SetShown(button, false);
  ShowCharacterControls(true);
  HideFilter();
  myInk->SaveFilejson();
  SetShown(myInk->parentEmociiNPC, false);
  myInk->ParentTemplateNPC->DestroyChildren();
  myInk->ParentTemplateNPC->SetActive(true);
  myInk->spriteNameNpc.clear();  // The story must load its own speaker again.
  textNameNpc->SetText("");
  // From here on the arrows and the exit respond. The old looks are cleared before the new ones
  // are listed, so if the listing throws, a step does nothing and the exit leaves the script's
  // variables alone.
  _mode = Mode::Character;

  _looks.clear();
  _looks = ListNpcLooks(inventoryScrypt->Shops(), *_progressService->GetStoryDataInfo(myInk->LVL).Data,
                        whatNumInRouletteInInventoryScript, _l10nService->CurrentLang());
  NumLookNpcInRoulette = 0;
  inventoryScrypt->Arrows(DressingPanel::Wardrobe).Show(_looks.size() > 1);
  if (!_looks.empty()) ShowLook();
}

// The index changes after the fade, so the old figure is gone before the new one is named and
// loaded.
engine::Routine ChooseNpcFromRoulette::StepLook(bool forward) {
  if (_mode != Mode::Character || _looks.empty()) co_return;
  co_await inventoryScrypt->Fade().Out(forward);
  NumLookNpcInRoulette = StepAround(NumLookNpcInRoulette, static_cast<int>(_looks.size()), forward);
  ShowLook();
}

engine::Routine ChooseNpcFromRoulette::ShowLook() {
  // A copy, because the index and the list can change while the template is loading.
  const NpcLook look = _looks.at(NumLookNpcInRoulette);
  textNameNpc->SetText(look.nameNPC);
  myInk->ParentTemplateNPC->DestroyChildren();

  const auto figure = co_await LoadInto<engine::Template>(myInk->remoteAssetHolder->sprieNPCAddress, look.nameFile);
  // Comes before the check, so a failed load also ends the fade that StepLook began.
  inventoryScrypt->Fade().In();
  if (!figure) co_return;

  if (const auto emotions = figure->Root().Get<ArrayEmociiNPC>()) emotions->myInk = myInk;
  myInk->templateNPC = engine::Instantiate(figure, myInk->ParentTemplateNPC);
  Animate(myInk->templateNPC, _lookEntry);
  myInk->perviZapuskNPCAddress = true;
  myInk->GoNPC->SetRotation({0, 0, 0});
}

void ChooseNpcFromRoulette::ExitFromChooseNpc() {
  if (_mode != Mode::Character) return;
  StartExitFromChooseNpc();
  if (!_looks.empty()) TellStoryOfLook(_looks.at(NumLookNpcInRoulette));
}

// Example: the character's variable holds "A", the speaker is "A", the left character is "C", and
// look "B" is chosen. The speaker and the character's variable become "B", and "C" stays. The old
// name has to be read before the character's variable is overwritten, or nothing could be matched
// with it.
void ChooseNpcFromRoulette::TellStoryOfLook(const NpcLook& look) {
  const auto& wheels = _progressService->FortuneWheelDescriptors;
  const auto wheel = wheels.find(myInk->LVL);
  const auto* npc = wheel == wheels.end() ? nullptr : wheel->second.GetActor(whatNumInRouletteInInventoryScript);
  if (!npc) {
    // The exit goes on regardless; just the script stays unchanged.
    return engine::LogError("ExitFromChooseNpc: IdNpc - {} LVL - {}", whatNumInRouletteInInventoryScript, myInk->LVL);
  }

  const InkVariables vars = myInk->Vars();
  const std::string oldName = vars.Text(npc->VariableFromInk);
  for (const auto variable : {InkVar::kSpeaker, InkVar::kLeftNpc}) {
    if (vars.Text(variable) == oldName) vars.Set(variable, look.nameNPCForInk);
  }
  vars.Set(npc->VariableFromInk, look.nameNPCForInk);
}

engine::Routine ChooseNpcFromRoulette::StartExitFromChooseNpc() {
  _mode = Mode::Switching;
  co_await engine::Wait(kExitDelay);
  myInk->DarkenScreen();
  co_await engine::Wait(kDarkBeforeExit);

  _mode = Mode::Hero;
  vklichitGarderob->StartShowBtnForNpcInWarderob();
  SetWardrobeButtonsUsable(true);
  ShowCharacterControls(false);
  RestoreFilter();
  vklichitGarderob->OpenTab(0);  // Gives the arrows back to the hero.
}

// The wardrobe may be closed in the moment before the chooser opens.
void ChooseNpcFromRoulette::OnDisable() {
  // Without the reset, whatNum and ClickOnBtn would stay refused after the wardrobe is opened
  // again, and the buttons that ClickOnBtn disabled would stay dead.
  if (std::exchange(_mode, Mode::Hero) != Mode::Hero) SetWardrobeButtonsUsable(true);
}

void ChooseNpcFromRoulette::ShowCharacterControls(bool isShown) {
  for (const NodeRef& node : {PanelMainGarderobNpc, BtnVihodFromNpcWardrobe, myInk->GoNPC}) SetShown(node, isShown);
  for (const NodeRef& node : {PanelMainMenuInWardrobe, BtnVihodFromWardrobe, myInk->GoPlayer}) SetShown(node, !isShown);
  // Index 8 exists from nine buttons on; a shorter list is left alone.
  if (std::ssize(arrayBtnInWardrobe) > kHiddenButton) arrayBtnInWardrobe[kHiddenButton]->GetNode().SetActive(!isShown);
}

void ChooseNpcFromRoulette::SetWardrobeButtonsUsable(bool isUsable) {
  for (const auto& button : arrayBtnInWardrobe) {
    if (button) button->SetInteractable(isUsable);
  }
}

// Must run once per opening: a second call before RestoreFilter would store both buttons as
// hidden, and they would stay so.
void ChooseNpcFromRoulette::HideFilter() {
  const auto filter = vklichitGarderob->showBuyedAvailable;
  btnBuyedAvailable0 = filter->btnBuyedAvailable0->IsActiveSelf();
  btnBuyedAvailable1 = filter->btnBuyedAvailable1->IsActiveSelf();
  filter->btnBuyedAvailable0->SetActive(false);
  filter->btnBuyedAvailable1->SetActive(false);
}

void ChooseNpcFromRoulette::RestoreFilter() {
  const auto filter = vklichitGarderob->showBuyedAvailable;
  filter->btnBuyedAvailable0->SetActive(btnBuyedAvailable0);
  filter->btnBuyedAvailable1->SetActive(btnBuyedAvailable1);
}

REGISTER_COMPONENT(NpsFromRoulette);

void NpsFromRoulette::Describe(engine::Schema<NpsFromRoulette>& schema) {
  schema.Field("myInk", &NpsFromRoulette::myInk).Required();
  schema.Field("thisBtn", &NpsFromRoulette::thisBtn).Required();
  schema.Field("spritesOnBtn", &NpsFromRoulette::spritesOnBtn);
  schema.Field("numInJson", &NpsFromRoulette::numInJson);
  schema.Handler("ChooseNpc", &NpsFromRoulette::ChooseNpc);
}

// Checked at each enabling, so a look won while the component is enabled shows its button the next
// time.
void NpsFromRoulette::OnEnable() { thisBtn->GetNode().SetActive(IsClaimed()); }

void NpsFromRoulette::ChooseNpc() { thisBtn->sprite = spritesOnBtn[IsClaimed() ? 1 : 0]; }

bool NpsFromRoulette::IsClaimed() const {
  return _progressService->GetStoryDataInfo(myInk->LVL).Data->HasRouletteNPC(numInJson);
}

}  // namespace game
