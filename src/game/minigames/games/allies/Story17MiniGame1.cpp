/*
 * Runs the ally cards in the scene while AllyChoice keeps the rules. On enable, the triptych's
 * allies and the story's values go into the choice, whose cards then fill the scrolling list, and
 * the ring settings decide whether it turns, stands still or ends at once. Each frame the name
 * plate repeats the name of the front card's node, and the choose button passes that same name to
 * the pick. The pick is then written back to the story and ends the game. The data must be read
 * before the cards are prepared, because the layout and the list both depend on it.
 */
#include "game/minigames/games/allies/Story17MiniGame1.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/extras/PanelInk.h"
#include "game/extras/panels/Story17Triptych.h"
#include "game/story/controller/MyInk.h"
#include "game/ui/collection/FlowLayouts.h"
#include "game/ui/collection/SwipedCollection.h"

namespace game {
namespace {
constexpr engine::Vec3 kSingleCardScale{1.5f, 1.5f, 1};
}  // namespace

REGISTER_COMPONENT(CardData);
REGISTER_COMPONENT(Story17MiniGame1);

void CardData::Describe(engine::Schema<CardData>& schema) {
  schema.Extends<iCollectionViewCell>();
  schema.Field("picture", &CardData::_picture).Required();
  schema.Field("label", &CardData::_label).Required();
}

void CardData::SetData(CellItem data) {
  // Data of another type leaves the picture and label as they were, but still reaches the base
  // class. The cast comes first because the data is moved away afterwards.
  if (const auto* card = dynamic_cast<const Item*>(data.get())) Init(card->picture, card->name);
  iCollectionViewCell::SetData(std::move(data));
}

void CardData::Init(const std::shared_ptr<engine::Sprite>& cardSprite, const std::string& cardName) {
  GetNode().SetName(cardName);
  _picture->sprite = cardSprite;
  _label->SetText(cardName);
}

void Story17MiniGame1::Describe(engine::Schema<Story17MiniGame1>& schema) {
  using Self = Story17MiniGame1;
  schema.Field("NewScaleCurve", &Self::NewScaleCurve);
  schema.Field("textNameCard", &Self::_textNameCard).Required();
  schema.Field("circularScrollingList", &Self::_circularScrollingList).Required();
  schema.Field("parentForCards", &Self::_parentForCards).Required();
  schema.Field("chooseButton", &Self::_chooseButton).Required();
  schema.Field("nobodyKey", &Self::_nobodyKey).Required();
  schema.Handler("EndGame", &Self::EndGame);
}

// The triptych is looked up before GetData, which reads the allies from it. ShowLocation is not
// awaited, so the cards are prepared without waiting for its delay.
void Story17MiniGame1::OnEnable() {
  Register(GetNode());
  if (_myInk->Glossary) Story17Triptych = _myInk->Glossary->GetInTree<game::Story17Triptych>(engine::Search::All);
  ShowLocation();
  GetData();
  PrepareCards();
}

engine::Routine Story17MiniGame1::ShowLocation() {
  co_await engine::Wait(kWaitShowLocation);
  _myInk->SetBlurredView(true);
  _myInk->location->SetActive(true);
}

// Leaves _choice filled on both ways out, because PrepareCards dereferences it unchecked. Without
// a triptych it holds no cards, which leads to EndWithoutAllies.
void Story17MiniGame1::GetData() {
  SpritesCards.clear();
  NameAllies.clear();
  _cardCount = 0;
  if (!Story17Triptych) {
    engine::LogError("[Allies] The story has no triptych to take its allies from");
    _choice.emplace(std::vector<std::string>(), std::vector<int>());
    return;
  }
  const DataForGlossary& allies = Story17Triptych->Data().at(static_cast<int>(SectionTriptychCondition::ALLIES));
  const int language = static_cast<int>(LangIndex(_l10nService->CurrentLang()));
  const PanelInk ink(*_myInk->story);
  std::vector<std::string> names;
  std::vector<int> values;
  for (int ally = 0; ally < std::ssize(allies.Texts); ++ally) {
    names.push_back(allies.Name(ally, language));
    const std::string variable = Numbered(AllyChoice::kAllyPrefix, ally);
    // A variable that cannot be read counts as 0, which is not kAvailable. Something must be
    // pushed even then, or the later values would slide onto the wrong allies.
    try {
      values.push_back(ink.Int(variable));
    } catch (const std::exception& error) {
      engine::LogError("[Allies] {} gets no card: {}", variable, error.what());
      values.push_back(0);
    }
  }
  _choice.emplace(names, values);
  // From here on, lists are indexed by card and not by ally: values 0, 1, 3, 1 give the cards {1,
  // 3}, so SpritesCards[0] belongs to ally 1.
  for (const int ally : _choice->Cards()) {
    SpritesCards.push_back(allies.Picture(ally));
    NameAllies.push_back(names[ally]);
    ++_cardCount;
  }
}

void Story17MiniGame1::PrepareCards() {
  const AllyRing ring = _choice->Ring();
  auto& layout = *_circularScrollingList->GetNode().Get<CircularFlowLayout>();
  layout.Resize(_cardCount);
  layout.BoxDensity = ring.density;
  if (ring.usesGameCurve) layout.BoxScaleCurve = NewScaleCurve;
  if (_cardCount == 0) {
    EndWithoutAllies();
  } else if (ring.turns) {
    StartWithManyCards();
    NewPosition();
  } else {
    StartWithOneCard();
  }
}

void Story17MiniGame1::StartWithManyCards() {
  _circularScrollingList->SetDragEnable(true);
  InstantiateCard();
  _dataReceived = true;
}

void Story17MiniGame1::StartWithOneCard() {
  _circularScrollingList->SetDragEnable(false);
  _circularScrollingList->GetNode().Get<CircularFlowLayout>()->BoxScale = kSingleCardScale;
  InstantiateCard();
  _dataReceived = true;
}

void Story17MiniGame1::InstantiateCard() {
  CellItems cards;
  for (int card = 0; card < _cardCount; ++card) {
    auto item = std::make_shared<CardData::Item>();
    item->picture = SpritesCards.at(card);
    item->name = NameAllies.at(card);
    cards.push_back(std::move(item));
  }
  _circularScrollingList->SetData(std::move(cards));
}

// Moves the parent by the opposite of its last child's x, which centres the front card: a child at
// x = 2 puts the parent at -2, and the two cancel out if the parent is neither scaled nor rotated.
// The y and z stay.
engine::Routine Story17MiniGame1::NewPosition() {
  co_await engine::Wait(WAIT_NEW_POSITION);
  if (_parentForCards->ChildCount() > 0) {
    const float x = _parentForCards->Child(_parentForCards->ChildCount() - 1)->LocalPosition().x;
    const engine::Vec3 position = _parentForCards->LocalPosition();
    _parentForCards->SetLocalPosition({-x, position.y, position.z});
  }
  _dataReceived = true;
}

// With nobody to pick, the reader is told so and the story goes on as after a lost pick.
engine::Routine Story17MiniGame1::EndWithoutAllies() {
  _chooseButton->GetNode().SetActive(false);
  _textNameCard->SetText(_l10nService->Message(_nobodyKey));
  co_await engine::WaitUntil([this] { return TakesInput(); });
  // Uses up the one pick, so a later EndGame returns at its IsDecided check.
  _choice->Pick("", "");
  EndOnce(MiniGamesResult::LOSE, kReadingTime);
}

void Story17MiniGame1::OnFrame() {
  if (_dataReceived) _textNameCard->SetText(CardInFront());
}

// Relies on CardData::Init having named the node after the ally, since Pick looks the ally up by
// this text. An empty ring gives an empty name.
std::string Story17MiniGame1::CardInFront() const {
  const int count = _parentForCards->ChildCount();
  return count > 0 ? _parentForCards->Child(count - 1)->Name() : std::string();
}

void Story17MiniGame1::EndGame() {
  if (!TakesInput() || !_choice || _choice->IsDecided()) return;
  const PanelInk ink(*_myInk->story);
  std::string winners;
  // If the winners cannot be read the list stays empty, so the pick loses but the game still ends.
  try {
    winners = ink.Text(ALLIES_TO_WIN);
  } catch (const std::exception& error) {
    engine::LogError("[Allies] No ally can win: {}", error.what());
  }
  const std::optional<AllyPick> pick = _choice->Pick(CardInFront(), winners);
  if (!pick) return;
  _chooseButton->SetInteractable(false);
  _circularScrollingList->SetDragEnable(false);
  _result = pick->won ? MiniGamesResult::WIN : MiniGamesResult::LOSE;
  // The variable is empty when there were no cards, and then the story has nothing to mark.
  if (!pick->variable.empty()) ink.Set(pick->variable, kUsed);
  EndOnce(_result, WAIT_TO_CLOSE_GAME);
}

void Story17MiniGame1::OnDestroy() {
  if (_myInk) _myInk->SetBlurredView(false);
}

}  // namespace game
