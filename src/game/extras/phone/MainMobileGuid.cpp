/*
 * Fills the carousel with guide cards and keeps the reader's place in a story variable. Initialize
 * appends each text and its card to the carousel's own lists, picks the starting card and opens
 * the carousel; OnDisable stores the place and empties those lists again. _isOpen ties the two
 * together, so each filling is undone once.
 */
#include "game/extras/phone/MainMobileGuid.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/extras/PanelInk.h"
#include "game/extras/phone/PhoneAvatar.h"
#include "game/extras/phone/PhoneRecords.h"
#include "game/story/controller/MyInk.h"
#include "game/ui/widgets/NewScrollSwipe.h"

namespace game {

REGISTER_COMPONENT(MainMobileGuid);

void MainMobileGuid::Describe(engine::Schema<MainMobileGuid>& schema) {
  using Self = MainMobileGuid;
  schema.Field("MyInk", &Self::MyInk);
  schema.Field("Template", &Self::Template).Required();
  schema.Field("VariableFromInkZero", &Self::VariableFromInkZero);
  schema.Field("newScrollSwipe", &Self::_newScrollSwipe).Required();
  schema.Field("noCards", &Self::_noCards);
}

MyInk& MainMobileGuid::Story() {
  // The member MyInk hides the class of the same name in here, hence the qualified game::MyInk.
  if (!MyInk) MyInk = game::MyInk::Find();
  return *MyInk;
}

void MainMobileGuid::Initialize() {
  const PanelInk ink(*Story().story);
  const std::vector<std::string> texts = ink.Scan(VARIABLE_DESCRIPTION, 0);
  for (const int entry : GuideCardEntries(texts)) CreateCardsInGuid(texts[entry], entry);

  NewScrollSwipe& carousel = *_newScrollSwipe;
  const int cards = static_cast<int>(carousel.objects.size());
  if (_noCards) _noCards->SetActive(cards == 0);
  // The carousel spaces its cards by their number less one: a single card is centred, and none leaves it empty.
  carousel._whatElementFirst = GuideStartCard(ink.Int(FIRST_ELEMENT), cards);
  if (cards > 0) carousel.OpenNewScrollSwipe();
  if (!VariableFromInkZero.empty() && ink.Exists(VariableFromInkZero)) ink.Set(VariableFromInkZero, "0");
  _isOpen = true;
}

// The index is the text's number in the story, not the card's place in the carousel. If entries 0
// and 2 get cards, these stand at places 0 and 1 but keep the pictures numbered 0 and 2. Text and
// card are added together so that both lists stay in step.
void MainMobileGuid::CreateCardsInGuid(const std::string& description, int index) {
  NewScrollSwipe& carousel = *_newScrollSwipe;
  carousel._descriptions.push_back(description);
  const auto card = engine::Instantiate(Template, carousel.ParentForContent);
  ShowAvatar(card->Get<MainPhoneBtnGuid>()->ForSprite, Numbered(NAME_SPRITE, index));
  carousel.objects.push_back(card);
}

void MainMobileGuid::OnDisable() {
  // Without a filling there is no place to store, and writing one would overwrite the place
  // remembered from before.
  if (!std::exchange(_isOpen, false)) return;
  NewScrollSwipe& carousel = *_newScrollSwipe;
  const PanelInk ink(*Story().story);
  if (ink.Exists(FIRST_ELEMENT)) ink.Set(FIRST_ELEMENT, carousel._whatElementFirst);
  carousel.Coordinates.clear();
  for (const auto& card : carousel.objects) {
    if (card) card->Destroy();
  }
  carousel.objects.clear();
  carousel._descriptions.clear();
}

}  // namespace game
