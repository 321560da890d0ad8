/*
 * Draws cards from a deck kept in the story's script and shows them on pages that fade in and out.
 * Open reads the deck, ReadPrediction draws from it and saves the result, and ClosePrediction
 * reads it again so that the count and the draw button follow the script. Closing a page takes two
 * steps: the handler starts a routine, and the routine deactivates the page once its fade has
 * ended. Card pictures load in the background into a cache by card number, which the dealt card
 * and the description page share.
 */
#include "game/extras/panels/Story24Prediction.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/extras/MusicInGlossary.h"
#include "game/extras/PanelInk.h"
#include "game/extras/PanelSave.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"

namespace game {

using namespace prediction_ink;

namespace {
constexpr std::string_view kPanel = "Predictions";
}  // namespace

// ---- A list entry

REGISTER_COMPONENT(ScriptOnBtnPrediction);

void ScriptOnBtnPrediction::Describe(engine::Schema<ScriptOnBtnPrediction>& schema) {
  schema.Field("text", &ScriptOnBtnPrediction::_text).Required();
  // Optional: LoadImage returns at once for an entry without an image or without a sprite name.
  schema.Field("iconImage", &ScriptOnBtnPrediction::_iconImage);
  schema.Field("nameSprite", &ScriptOnBtnPrediction::_nameSprite);
}

void ScriptOnBtnPrediction::Init(std::string text, std::string iconName) {
  _text->ellipsis = true;
  _text->SetText(std::move(text));
  _nameSprite = std::move(iconName);
}

engine::Routine ScriptOnBtnPrediction::LoadImage() {
  if (!_iconImage || _nameSprite.empty()) co_return;
  // Until it arrives, or when it is missing, the entry keeps the icon of its template.
  if (const auto icon = co_await _assetProvider->Load<engine::Sprite>(_nameSprite)) _iconImage->sprite = icon;
}

// ---- The panel

REGISTER_COMPONENT(Story24Prediction);

void Story24Prediction::Describe(engine::Schema<Story24Prediction>& schema) {
  using Self = Story24Prediction;
  // Optional, since Open looks the controller up when the scene leaves it unbound.
  schema.Field("myInk", &Self::_myInk);
  schema.Field("canvasPrediction", &Self::_canvasPrediction).Required();
  schema.Field("panelGetPrediction", &Self::_panelGetPrediction).Required();
  schema.Field("panelPrediction", &Self::_panelPrediction).Required();
  schema.Field("panelAllPrediction", &Self::_panelAllPrediction).Required();
  schema.Field("textValuePrediction", &Self::_textValuePrediction).Required();
  schema.Field("textInfoPrediction", &Self::_textInfoPrediction).Required();
  schema.Field("buttonGetPrediction", &Self::_buttonGetPrediction).Required();
  schema.Field("buttonCloseAllPrediction", &Self::_buttonCloseAllPrediction).Required();
  schema.Field("parentPrediction", &Self::_parentPrediction).Required();
  schema.Field("pfPrediction", &Self::_pfPrediction).Required();
  schema.Field("panelPredictionDescription", &Self::_panelPredictionDescription).Required();
  schema.Field("textPredictioneDescription", &Self::_textPredictioneDescription).Required();
  schema.Field("buttonClosePredictioneDescription", &Self::_buttonClosePredictioneDescription).Required();
  schema.Field("textPredictionNow", &Self::_textPredictionNow).Required();
  schema.Field("textYoursPrediction", &Self::_textYoursPrediction).Required();
  schema.Field("buttonClosePrediction", &Self::_buttonClosePrediction).Required();
  // This image and the next are optional: ShowPicture does nothing for one that is not bound.
  schema.Field("picturePrediction", &Self::_picturePrediction);
  schema.Field("picturePredictionDescription", &Self::_picturePredictionDescription);
  schema.Field("hidePanelAlphaAnimator", &Self::_hidePanelAlphaAnimator).Required();
  schema.Field("showPanelAlphaAnimator", &Self::_showPanelAlphaAnimator).Required();
  // Optional: without a clip, neither Open nor Close touches the music component.
  schema.Field("music", &Self::_music);
  schema.Handler("Open", &Self::Open);
  // The name by which the story menu's rows open every extras panel.
  schema.Handler("OpenPanel", &Self::Open);
  schema.Handler("ReadPrediction", &Self::ReadPrediction);
  schema.Handler("ClosePrediction", &Self::ClosePrediction);
  schema.Handler("OpenAllPrediction", &Self::OpenAllPrediction);
  schema.Handler("CloseAllPrediction", &Self::CloseAllPrediction);
  schema.Handler("ClosePredictionDescription", &Self::ClosePredictionDescription);
  schema.Handler("Close", &Self::Close);
}

// Built anew for each use over the current story; `_myInk` must be set by then, which is why Open
// sees to it first.
PanelInk Story24Prediction::Ink() const { return PanelInk(*_myInk->story); }

void Story24Prediction::SetInteractable(const ButtonRef& button, bool interactable) {
  button->SetInteractable(interactable);
}

// ---- Opening, and reading the script again

void Story24Prediction::Open() {
  if (_isOpen) return;
  if (!_myInk) _myInk = MyInk::Find();
  // Everything is read before anything is shown, so that cards that cannot be read leave the menu as it was and can
  // be opened again.
  try {
    _textInfoPrediction->SetText(Ink().TextOrEmpty(TEXT_INFO, kPanel));
    _deck = PredictionDeck::Read(Ink());
    WriteAttempts();
  } catch (const std::exception& failure) {
    engine::LogError("{} cannot be opened: {}", kPanel, failure.what());
    // The deck may already be filled when writing the attempts fails; emptied, it does not report
    // cards for a panel that never opened.
    _deck = {};
    return;
  }
  _isOpen = true;
  _canvasPrediction->SetActive(true);
  // The panel starts on its main page, whichever pages were left active before.
  for (const NodeRef& page : {_panelPrediction, _panelAllPrediction, _panelPredictionDescription}) {
    page->SetActive(false);
  }
  _panelGetPrediction->SetActive(true);
  if (_music) {
    // The component is added at the first opening that needs it and found again at later ones.
    engine::Ref<MusicInGlossary> music = GetNode().Get<MusicInGlossary>();
    if (!music) music = GetNode().Add<MusicInGlossary>();
    music->PlayClip(_myInk, _music);
  }
  ShowDeck();
  LoadPictures();
}

void Story24Prediction::GetDataFromInk() {
  _deck = PredictionDeck::Read(Ink());
  WriteAttempts();
  ShowDeck();
}

void Story24Prediction::ShowDeck() {
  // Attempts with nothing left to draw would otherwise offer a draw that cannot be made.
  SetInteractable(_buttonGetPrediction, _deck.CanDraw());
  // Starts the fade without waiting for it, unlike the closing fades, because no later step
  // depends on its end.
  _panelGetPrediction->Get<engine::Animator>()->SetController(_showPanelAlphaAnimator);
}

// The loads are started without being awaited, so Open does not wait for pictures. A name that
// carries no number is skipped.
void Story24Prediction::LoadPictures() {
  for (const std::vector<std::string>* names : {&_deck.opened, &_deck.remaining}) {
    for (const std::string& name : *names) {
      if (const std::optional<int> number = PredictionNumber(name)) LoadPicture(*number);
    }
  }
}

engine::Routine Story24Prediction::LoadPicture(int number) {
  // The insert reports false for a number already in `_loading`, so a card requested twice is
  // loaded once. After a failed load the number is in neither collection, and the next request
  // tries again.
  if (_pictures.contains(number) || !_loading.insert(number).second) co_return;
  const auto picture = co_await _assetProvider->Load<engine::Sprite>(Numbered(SPRITES_PREDICTIONS, number));
  // Erased before the result is looked at, because ShowPicture waits for the number to leave this
  // set and a failed load has to release it too.
  _loading.erase(number);
  if (picture) _pictures[number] = picture;
}

engine::Routine Story24Prediction::ShowPicture(engine::Ref<engine::Image> image, int number) {
  if (!image) co_return;
  // The first image passed in still has its scene sprite, which becomes the back for both images.
  // Taken any later, it could be the face of a card.
  if (!_back) _back = image->sprite;
  // Records the latest request for this image. If card 3 is requested and then card 5 before 3 has
  // come, the entry says 5, and the call for 3 changes nothing when it resumes.
  _shown[image.Get()] = number;
  image->sprite = _back;
  LoadPicture(number);
  // Covers three cases: a picture already loaded passes at once, one on its way is waited for, and
  // a failed one ends the wait with nothing in `_pictures`, so the back stays.
  co_await engine::WaitUntil([this, number] { return !_loading.contains(number); });
  const auto found = _pictures.find(number);
  // The image is tested again because it may have gone during the wait.
  if (image && _shown[image.Get()] == number && found != _pictures.end()) image->sprite = found->second;
}

void Story24Prediction::WriteAttempts() {
  _textValuePrediction->SetText(
      fmt::format("{} {}", Ink().TextOrEmpty(TEXT_ATTEMPTS_AVAILABLE, kPanel), _deck.attempts));
}

// ---- Drawing

void Story24Prediction::ReadPrediction() {
  // Guards the draw itself, whatever state the button is in.
  if (!_deck.CanDraw()) return;
  // The draw button stays off while the card is up and is set again by ShowDeck when the card
  // closes. The close button comes back once the card has faded in.
  SetInteractable(_buttonGetPrediction, false);
  SetInteractable(_buttonClosePrediction, false);
  const std::string name = _deck.Draw(Ink(), engine::Get<engine::Random>());
  // Draw has just changed the script, so the count and the drawn list are saved now, before the
  // card is shown, and not when it is closed.
  KeepInSave(*_myInk, {COUNT_PREDICTION, OPENED_PREDICTIONS});
  _textPredictionNow->SetText(Ink().Text(name));
  _textYoursPrediction->SetText(Ink().TextOrEmpty(TEXT_YOURS_PREDICTIONS, kPanel));
  // A name without a number still shows its text; the picture is then left as it was.
  if (const std::optional<int> number = PredictionNumber(name)) ShowPicture(_picturePrediction, *number);
  _panelPrediction->SetActive(true);
  DelayReadPrediction();
}

engine::Routine Story24Prediction::DelayReadPrediction() {
  co_await _panelPrediction->Get<engine::Animator>()->PlayAndWait(_showPanelAlphaAnimator);
  SetInteractable(_buttonClosePrediction, true);
}

// The attempts text and the draw button change here, while the card starts to fade, and not at the
// moment of the draw.
void Story24Prediction::ClosePrediction() {
  GetDataFromInk();
  SetInteractable(_buttonClosePrediction, false);
  DelayClosePrediction();
}

engine::Routine Story24Prediction::DelayClosePrediction() {
  // The page stays active until the fade has ended; deactivated earlier, it would vanish at once.
  co_await _panelPrediction->Get<engine::Animator>()->PlayAndWait(_hidePanelAlphaAnimator);
  _panelPrediction->SetActive(false);
}

// ---- The list of those drawn

void Story24Prediction::OpenAllPrediction() {
  SetInteractable(_buttonCloseAllPrediction, true);
  // A list still fading out from an earlier opening would otherwise stand twice.
  _parentPrediction->DestroyChildren();
  for (int index = 0; index < static_cast<int>(_deck.opened.size()); ++index) {
    // Names in the drawn list must carry a number: `value()` throws when there is none.
    const int number = PredictionNumber(_deck.opened[index]).value();
    const std::string text = Ink().Text(Numbered(DESCRIPTION, number));
    // The copy is activated explicitly, so the template itself can stay inactive in the scene.
    const engine::Ref<engine::Node> entry = engine::Instantiate(*_pfPrediction, _parentPrediction);
    entry->SetActive(true);
    const auto script = entry->GetInTree<ScriptOnBtnPrediction>();
    script->Init(text, Numbered(SPRITES_PREDICTIONS, number));
    // Not awaited: the list is complete at once with template icons, and the icons are replaced as
    // they come. They go through the asset provider directly, not through `_pictures`.
    script->LoadImage();
    // The number and the text are captured by value, because the tap comes after the loop's
    // variables are gone.
    entry->GetInTree<engine::Button>()->onClick.Add(*this, [this, index, number, text] {
      ShowPicture(_picturePredictionDescription, number);
      OnClickChoiceButton(index, text);
    });
  }
  _panelAllPrediction->SetActive(true);
  _panelAllPrediction->Get<engine::Animator>()->SetController(_showPanelAlphaAnimator);
}

void Story24Prediction::CloseAllPrediction() {
  SetInteractable(_buttonCloseAllPrediction, false);
  DelayCloseAllPrediction();
}

engine::Routine Story24Prediction::DelayCloseAllPrediction() {
  co_await _panelAllPrediction->Get<engine::Animator>()->PlayAndWait(_hidePanelAlphaAnimator);
  // The entries are destroyed after the fade, so that they stay visible while it runs.
  _parentPrediction->DestroyChildren();
  _panelAllPrediction->SetActive(false);
}

// The entry's tap handler has already requested the picture. The close button stays off until the
// fade in has ended, so that the two fades cannot overlap.
void Story24Prediction::OnClickChoiceButton(int /*index*/, std::string description) {
  SetInteractable(_buttonClosePredictioneDescription, false);
  _textPredictioneDescription->SetText(std::move(description));
  _panelPredictionDescription->SetActive(true);
  DelayOpenPredictionDescription();
}

engine::Routine Story24Prediction::DelayOpenPredictionDescription() {
  co_await _panelPredictionDescription->Get<engine::Animator>()->PlayAndWait(_showPanelAlphaAnimator);
  SetInteractable(_buttonClosePredictioneDescription, true);
}

// Only the description page goes; the list beneath it stays active with its entries.
void Story24Prediction::ClosePredictionDescription() {
  SetInteractable(_buttonClosePredictioneDescription, false);
  DelayClosePredictionDescription();
}

engine::Routine Story24Prediction::DelayClosePredictionDescription() {
  co_await _panelPredictionDescription->Get<engine::Animator>()->PlayAndWait(_hidePanelAlphaAnimator);
  _panelPredictionDescription->SetActive(false);
}

// ---- Leaving

void Story24Prediction::Close() {
  if (!_isOpen) return;
  // Cleared before the fade starts, so a second tap on the close button returns at the check
  // above.
  _isOpen = false;
  if (_music) {
    if (const auto music = GetNode().Get<MusicInGlossary>()) music->StopClip();
  }
  _myInk->otkritiMenu = false;
  _myInk->CloseSettings();
  DelayCloseGetPrediction();
}

// Waits for the main page to fade before it clears the panel and gives the taps back to the story.
engine::Routine Story24Prediction::DelayCloseGetPrediction() {
  co_await _panelGetPrediction->Get<engine::Animator>()->PlayAndWait(_hidePanelAlphaAnimator);
  // From here on Deck() reports an empty deck until the next opening reads it again.
  _deck = {};
  _panelGetPrediction->SetActive(false);
  // Pages still open above the main one are dropped without a fade of their own.
  for (const NodeRef& page : {_panelPrediction, _panelAllPrediction, _panelPredictionDescription}) {
    page->SetActive(false);
  }
  _parentPrediction->DestroyChildren();
  _myInk->RazreshenieNaTap = false;
  _myInk->otkritiMenu = false;
  // Choices wait for a choice, not a tap.
  if (!_myInk->ChoiceIsOnScreen()) _myInk->EnableMouseTap->TurnOnTap();
  _myInk->pers->SetActive(true);
}

}  // namespace game
