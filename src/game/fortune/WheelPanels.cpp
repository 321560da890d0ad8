/*
 * Handles the clicks of the panels around the wheel, mostly by switching nodes on and off. The
 * preview panel has more to it: PreviewThingsPanel hands its image and a prize index to
 * ChangePreviewSprite, which remembers the image's picture, leafs through the sprites of one slot,
 * and returns the picture when ClosePreviewThingPanel closes the panel. The wheel's close button
 * is hidden while that preview is open.
 */
#include "game/fortune/WheelPanels.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/fortune/FortuneWheel.h"

namespace game {
namespace {

void Toggle(engine::Node& panel) { panel.SetActive(!panel.IsActiveSelf()); }

// The result is dereferenced unchecked, so a component that uses this must sit below the wheel in
// the scene. ChangePreviewSprite does not, and has a field for the wheel instead.
FortuneWheel& WheelOf(const engine::Component& part) { return *part.GetNode().GetInParents<FortuneWheel>(); }

}  // namespace

REGISTER_COMPONENT(ChangePreviewSprite);
REGISTER_COMPONENT(PreviewThingsPanel);
REGISTER_COMPONENT(ClosePreviewThingPanel);
REGISTER_COMPONENT(PreviewThingsPanel2);
REGISTER_COMPONENT(CloseThingPanel);
REGISTER_COMPONENT(OpenInfoPanel);
REGISTER_COMPONENT(TranslationOutfitStore);
REGISTER_COMPONENT(OutfitsItem);
REGISTER_COMPONENT(ThingIamge);

void ChangePreviewSprite::Describe(engine::Schema<ChangePreviewSprite>& schema) {
  schema.Field("fortuneWheel", &ChangePreviewSprite::fortuneWheel).Required();
  schema.Field("caption", &ChangePreviewSprite::_caption).Required();
  schema.Handler("NextSprite", &ChangePreviewSprite::NextSprite);
  schema.Handler("PreviousSprite", &ChangePreviewSprite::PreviousSprite);
}

void ChangePreviewSprite::PointAt(const engine::Ref<engine::Image>& image, int index) {
  currentImageSlotSprite = image;
  // The picture must be saved before Show replaces it, or PutBack would have nothing but a preview
  // to return.
  currentSlotSprite = image->sprite;
  Show(index);
}

void ChangePreviewSprite::PutBack() const { currentImageSlotSprite->sprite = currentSlotSprite; }

// PointAt must have run before, since it sets the image that is animated and changed here.
void ChangePreviewSprite::Step(int direction) {
  const auto countPreviewSprite8 = static_cast<int>(fortuneWheel->slots[0].previews.size());
  // This is the length of the whole list, in which slot 9's sprites follow those of slot 8; the
  // first slot's count is therefore subtracted below.
  const auto countPreviewSprite9 = static_cast<int>(fortuneWheel->previewSprites.size());
  const bool isInFirstSlot = currentIndexSprite < countPreviewSprite8;
  const int first = isInFirstSlot ? 0 : countPreviewSprite8;
  const int count = (isInFirstSlot ? countPreviewSprite8 : countPreviewSprite9) - first;
  currentImageSlotSprite->GetNode().Get<engine::Animator>()->Replay();
  // Adding count keeps the left side of % from going negative on a step back. With 4 sprites for
  // slot 8 and 7 in all, stepping back from index 4 gives (0 - 1 + 3) % 3 = 2, and so index 6, the
  // last of slot 9.
  Show(first + (currentIndexSprite - first + direction + count) % count);
}

void ChangePreviewSprite::Show(int index) {
  // An index outside the list throws here, before the picture, the caption or the current index
  // has changed.
  currentImageSlotSprite->sprite = fortuneWheel->previewSprites.at(index);
  _caption->SetText(fortuneWheel->PrizeName(index));
  currentIndexSprite = index;
}

void PreviewThingsPanel::Describe(engine::Schema<PreviewThingsPanel>& schema) {
  schema.Field("panel", &PreviewThingsPanel::panel).Required();
  schema.Field("panelImage", &PreviewThingsPanel::panelImage).Required();
  schema.Field("changePreview", &PreviewThingsPanel::changePreview).Required();
  schema.Handler("OpenPanel", &PreviewThingsPanel::OpenPanel);
}

void PreviewThingsPanel::OpenPanel(int index) const {
  Toggle(*panel);
  // The panel's state is read after the toggle, so the button goes when the panel opens and
  // returns when it closes.
  WheelOf(*this)._closeButton->SetActive(!panel->IsActiveSelf());
  changePreview->PointAt(panelImage, index);
}

void ClosePreviewThingPanel::Describe(engine::Schema<ClosePreviewThingPanel>& schema) {
  schema.Field("panel", &ClosePreviewThingPanel::panel).Required();
  schema.Field("changePreview", &ClosePreviewThingPanel::changePreview).Required();
  schema.Handler("ClosePanel", &ClosePreviewThingPanel::ClosePanel);
}

void ClosePreviewThingPanel::ClosePanel() const {
  panel->SetActive(false);
  WheelOf(*this)._closeButton->SetActive(true);
  // Without this, the next PointAt on the image would save the last preview as its own picture.
  changePreview->PutBack();
}

void PreviewThingsPanel2::Describe(engine::Schema<PreviewThingsPanel2>& schema) {
  schema.Field("panel", &PreviewThingsPanel2::panel).Required();
  schema.Handler("OpenPanel", &PreviewThingsPanel2::OpenPanel);
}

void PreviewThingsPanel2::OpenPanel() const { Toggle(*panel); }

void CloseThingPanel::Describe(engine::Schema<CloseThingPanel>& schema) {
  schema.Field("thingPanel", &CloseThingPanel::thingPanel).Required();
  schema.Handler("ClosePanel", &CloseThingPanel::ClosePanel);
}

void CloseThingPanel::ClosePanel() const {
  WheelOf(*this).ActiveButtons(true);
  thingPanel->SetActive(false);
}

void OpenInfoPanel::Describe(engine::Schema<OpenInfoPanel>& schema) {
  schema.Field("infoPanel", &OpenInfoPanel::infoPanel).Required();
  schema.Handler("ClosePanel", &OpenInfoPanel::ClosePanel);
}

// Despite the handler's name, a call while the panel is hidden opens it.
void OpenInfoPanel::ClosePanel() const { Toggle(*infoPanel); }

void TranslationOutfitStore::Describe(engine::Schema<TranslationOutfitStore>& schema) {
  schema.Field("BuyOneButtonRu", &TranslationOutfitStore::BuyOneButtonRu).Required();
  schema.Field("BuyAllButtonRu", &TranslationOutfitStore::BuyAllButtonRu).Required();
  schema.Field("BuyOneButtonEng", &TranslationOutfitStore::BuyOneButtonEng).Required();
  schema.Field("BuyAllButtonEng", &TranslationOutfitStore::BuyAllButtonEng).Required();
  schema.Handler("OutfitTranslation", &TranslationOutfitStore::OutfitTranslation);
}

// Every language other than Russian gets the English buttons. Both pairs are set on each call, so
// it can be repeated after a change of language.
void TranslationOutfitStore::OutfitTranslation() const {
  const bool isRussian = _l10nService->CurrentLang() == Lang::RU;
  for (const auto& button : {BuyOneButtonRu, BuyAllButtonRu}) button->SetActive(isRussian);
  for (const auto& button : {BuyOneButtonEng, BuyAllButtonEng}) button->SetActive(!isRussian);
}

void OutfitsItem::Describe(engine::Schema<OutfitsItem>& schema) {
  schema.Field("indexInRestore", &OutfitsItem::indexInRestore);
  schema.Field("previewName", &OutfitsItem::previewName);
}

}  // namespace game
