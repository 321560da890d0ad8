/*
 * Runs the carousel behind the cover flow. OnCreate sizes the cells to the catalogue, assigns each
 * story a cell and creates the covers that follow them. While running, the covers call
 * BringToFront and set the plaque's alpha, and OnFrame brings the promo picture, the texts and the
 * recorded story into line with NumIstorii.
 */
#include "game/home/coverflow/NewUICollectionView.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/home/InstantiateCover.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/coverflow/NewGameControl.h"
#include "game/home/coverflow/PositionCover.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/StoryKeys.h"

namespace game {

using View = NewUICollectionView;

namespace {

// Position and scale are relative to the cover that carries the plaque, so both are set again
// after it changes parent.
constexpr engine::Vec3 kPlaquePosition{0, 3, 1};
constexpr engine::Vec3 kPlaqueScale{0.5f, 0.5f, 2};

/// `hue` runs from 0 to 1.
engine::Color BrightColor(float hue) {
  constexpr float kSaturation = 0.8f;
  // Converts a hue at full brightness. Each channel starts at its own offset on a circle of six
  // parts and dips by the saturation over part of it. For hue 0 the places are 5, 3 and 1, which
  // give 1, 0.2 and 0.2, a red; for hue 1/3 they are 1, 5 and 3, a green.
  const auto channel = [hue](float sixths) {
    const float place = std::fmod(sixths + hue * 6, 6.f);
    return 1 - kSaturation * engine::Clamp01(std::min(place, 4 - place));
  };
  return {channel(5), channel(3), channel(1), 1};
}

}  // namespace

REGISTER_COMPONENT(NewTestFlows);
REGISTER_COMPONENT(NewUICollectionView);

void NewTestFlows::NewSize(int numberStory) {
  m_colourData.clear();
  for (int index = 0; index < numberStory; ++index) {
    // Spreads the hues evenly without reaching 1, which would repeat the first colour: four
    // stories get 0, 0.25, 0.5 and 0.75.
    m_colourData.push_back(BrightColor(static_cast<float>(index) / static_cast<float>(numberStory)));
  }
  // The cell count has to match the colours before Fill is called.
  m_numberOfCells = numberStory;
  Fill();
}

void View::Describe(engine::Schema<View>& schema) {
  schema.Extends<SwipedCollection>();
  schema.Field("opisnayaHistory", &View::opisnayaHistory).Required();
  schema.Field("NewGameControl", &View::NewGameControl).Required();
  schema.Field("testFlows", &View::m_testFlows).Required();
  schema.Field("coverHolder", &View::_coverHolder).Required();
  schema.Field("parentForCovers", &View::parentForCovers).Required();
  schema.Field("numHistoryWasLastOpen", &View::numHistoryWasLastOpen);
  schema.Field("textMeshZhanr", &View::textMeshZhanr).Required();
  schema.Field("textMeshMAinOpisanieGlava", &View::textMeshMAinOpisanieGlava).Required();
  schema.Field("textMeshGlava", &View::textMeshGlava).Required();
  schema.Field("textHowManyStories", &View::textHowManyStories).Required();
  schema.Field("promoSprite", &View::promoSprite).Required();
  schema.Field("dostupnoPlashka", &View::dostupnoPlashka).Required();
  schema.Field("spIconDostupno", &View::spIconDostupno).Required();
  schema.Field("textGuiDostupno", &View::textGuiDostupno).Required();
  schema.Field("spriteForAvailable", &View::spriteForAvailable).Required();
  schema.Field("textAvailables", &View::textAvailables).Required().StringKey();
}

void View::OnCreate() {
  SwipedCollection::OnCreate();
  const int count = opisnayaHistory->StoryCount();
  m_layout->Resize(count);
  m_testFlows->NewSize(count);
  textHowManyStories->SetText(fmt::format("{} ({})", _l10n->Message("TextAllHistHomeScene"), count));

  // A stored number can lie outside the present catalogue, so it is brought into 1 to count. This
  // needs a catalogue with at least one story.
  numHistoryWasLastOpen = std::clamp(engine::Prefs().GetInt(pref::kStoryNumber, numHistoryWasLastOpen), 1, count);
  NumIstorii = numHistoryWasLastOpen;
  // The layout lists its cells from left to right, so the middle one starts in front.
  for (int story = 1; story <= count; ++story) {
    // Adding count keeps the left side of % positive, as a negative one would give a negative
    // cell. With 7 stories and story 3 last open, story 3 gets cell 3, story 1 gets 1 and story 7
    // wraps round to 0. With story 7 last open, story 1 gives -6 + 3 + 7 = 4.
    numbersForPositionHistory.push_back((story - numHistoryWasLastOpen + count / 2 + count) % count);
  }
  CreateCoverHolders();
}

void View::CreateCoverHolders() {
  auto& holders = NewGameControl->instantiateCover->parentForCover;
  // One entry more than there are stories, so that a story's number is its index; entry 0 stays
  // null.
  holders.assign(opisnayaHistory->StoryCount() + 1, nullptr);
  for (int story = 1; story < std::ssize(holders); ++story) {
    const auto follower = engine::Instantiate(_coverHolder, parentForCovers)->Get<PositionCover>();
    follower->newUICollectionView = this;
    // At first an index into numbersForPositionHistory; the follower replaces it with the cell
    // found there once it starts to follow.
    follower->num = story - 1;
    follower->numHistory = story;
    holders[story] = follower->parentForCover;
  }
}

void View::OnStart() { turnOnCarousell = true; }

void View::OnFrame() {
  HandleTouches();
  // Touches are handled from the first frame, but the rest waits until OnStart has run.
  if (!turnOnCarousell) return;
  LayOutIfNeeded();
  if (_promoStory != NumIstorii) LoadPromoPicture(NumIstorii);
  FadeCentre();
  // Once a story page is being opened, its story stays recorded and described even if the carousel
  // moves on.
  DescribeStory(NewGameControl->openingStory.value_or(NumIstorii));
}

void View::BringToFront(int story, const engine::Ref<engine::Node>& cover) {
  NumIstorii = story;
  engine::Node& plaque = dostupnoPlashka->GetNode();
  // The front cover calls this on every frame it stays in front, so the parent is changed only
  // when the cover is a different one.
  if (plaque.Parent() != cover) plaque.SetParent(cover);
  plaque.SetLocalPosition(kPlaquePosition);
  plaque.SetScale(kPlaqueScale);
  plaque.SetActive(true);

  const int state = static_cast<int>(engine::Get<NameSpaceMain>().historyAvailable.at(story));
  spIconDostupno->sprite = spriteForAvailable.at(state);
  textGuiDostupno->SetKey(textAvailables.at(state));
}

engine::Task<> View::LoadPromoPicture(int story) {
  // Set before the wait, so OnFrame starts one load per change of story and does not repeat a
  // failed one on each frame.
  _promoStory = story;
  const std::string address = fmt::format("PromoHomeHist{}", story);
  const auto picture = co_await _assetProvider->Load<engine::Sprite>(address);
  if (!picture) throw std::runtime_error(fmt::format("the picture {} could not be loaded", address));
  // A slower, older load is dropped: if story 4 comes to the front while the picture of 3 is
  // loading, only that of 4 is shown.
  if (story == _promoStory) promoSprite->sprite = picture;
}

void View::FadeCentre() const {
  // The plaque, its icon and its text take the promo picture's whole colour, not just its alpha.
  const engine::Color color = promoSprite->color.WithAlpha(colorAForUpPromo);
  promoSprite->color = color;
  dostupnoPlashka->color = color;
  spIconDostupno->color = color;
  textGuiDostupno->color = color;
}

void View::DescribeStory(int story) const {
  const Lang lang = _l10n->CurrentLang();
  const Slot& slot = _progressService->GetCurrentSlot(story);
  // Recording comes first, because the genre and description below are read back from the shared
  // NameSpaceMain.
  RecordChosenStory(*opisnayaHistory, story, slot.Book, slot.Chapter, lang);
  const auto& chosen = engine::Get<NameSpaceMain>();
  textMeshZhanr->SetText(chosen.zhanrNow);
  textMeshMAinOpisanieGlava->SetText(chosen.opisanieNow);
  textMeshGlava->SetText(opisnayaHistory->CardCaption(story, slot.Book, slot.Chapter, lang));
}

}  // namespace game
