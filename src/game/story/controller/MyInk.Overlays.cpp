/*
 * Puts up the overlays that interrupt the story: the epigraph, the chapter's introduction and the
 * name entry. Each turns the taps off and sets the canvas to the story's sorting order while its
 * own panel is up. Their texts come from the current line, the chapter table and the story's
 * variables, and closing the epigraph leads back to the story through AfterShops.
 */
#include "game/story/controller/MyInk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/core/IL10nService.h"
#include "game/minigames/MiniGamesConstructor.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/StoryRules.h"
#include "game/story/tap/NextInkAfterTap.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {
constexpr auto kEpigraphDelay = 0.04s;
constexpr auto kEpigraphCloseTime = 0.5s;
constexpr auto kNameInputDelay = 0.2s;
constexpr const char* kClosingState = "Close";
}  // namespace

engine::Routine MyInk::StartEpigraf() {
  // Covers the short delay before TurnOffTap, during which a tap could otherwise get through.
  HoldTaps();
  co_await engine::Wait(kEpigraphDelay);
  EnableMouseTap->TurnOffTap();
  palecTimer->SetActive(false);
  PanelEpigraf->SetActive(true);
  PanelEpigraf->Get<engine::Animator>()->SetController(animShowPanelEpigraf);
  canvas->sortingOrder = CanvasOrder::kStory;

  const Epigraph epigraph = ParseEpigraph(NewText);
  textOpisaniEpigraf->SetText(epigraph.quotation);
  textNazvanieEpigraf->SetText(epigraph.source);
  Vars().Set(InkVar::kChapterOpening, 0);
}

engine::Routine MyInk::nextTextAfterEpigraf() {
  // Disabled for the closing animation, so that a second press can't call AfterShops twice;
  // enabled again below for the next epigraph.
  btnCloseEpograf->SetInteractable(false);
  PanelEpigraf->Get<engine::Animator>()->Play(kClosingState);
  co_await engine::Wait(kEpigraphCloseTime);
  PanelEpigraf->SetActive(false);
  PanelEpigraf->Get<engine::Animator>()->SetController(nullptr);
  btnCloseEpograf->SetInteractable(true);
  NextInkAfterTap->AfterShops();
}

void MyInk::ZapuskOpisaniyaGlavi() {
  EnableMouseTap->TurnOffTap();
  palecTimer->SetActive(false);
  CanvasZapusknachalaGlavi->SetActive(true);
  // Its animation opens the tap gate, so it must play again when the intro was already up.
  CanvasZapusknachalaGlavi->Get<engine::Animator>()->Replay();
  canvas->sortingOrder = CanvasOrder::kStory;

  const SeriiSprites& chapter = ChapterEntry();
  // Every language other than Russian gets the English title and description.
  const bool inRussian = _l10nService->CurrentLang() == Lang::RU;
  NazvanieGlavi->SetText(inRussian ? chapter.NazvanieGlavi : chapter.NazvanieGlaviEng);
  OpisanieGlavi->SetText(inRussian ? chapter.OpisanieGlavi : chapter.OpisanieGlaviEng);
  PositionRigFromInk();
}

engine::Routine MyInk::StartzaderzhkaVVodaImeni() {
  co_await engine::Wait(kNameInputDelay);
  otkritiMenu = true;
  BtnGarderobActive->SetInteractable(false);
  canvas->sortingOrder = CanvasOrder::kStory;
  inventoryScrypt->vvelyImya = 0;
  panelInputname->SetActive(true);

  const InputName& entry = inventoryScrypt->NameInput(Vars().Int(InkVar::kNameInputNumber));
  // Without a caption of its own, the entry leaves the label's present text standing.
  if (!entry.LanguagePodpis.empty()) podpisInputName->SetText(_l10nService->Pick(entry.LanguagePodpis));
  inputName->SetText("");
  // The story's current value becomes the hint in the empty field: "Anna" is shown as "Anna...".
  placeHolderName->SetText(WithoutLookNumber(Vars().Text(entry.variablesStateNameInInk)) + "...");
  EnableMouseTap->TurnOffTap();
  boolTimer = false;
}

void MyInk::DestroyMiniGames() { MiniGamesConstructor->ExitMiniGames(); }

}  // namespace game
