/*
 * Runs the home screen's two views, the rows of cards and the vertical list, and keeps covers for
 * the cards near the screen. OnStart reopens the view saved in the preferences; opening or closing
 * the list saves the view again. startEnableCamera and startEnableVertical say which view is live,
 * and while both are false the covers are left alone. The list takes its members from the row
 * cards, so ZapuskChooseHistory must have sorted the stories first. OnFrame refreshes the covers
 * and then follows a downward pull until the list closes.
 */
#include "game/home/NewHomeSceneScript.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/PreferenceKeys.h"
#include "game/home/InstantiateCover.h"

namespace game {

using engine::Node;
using engine::Ref;
using List = LastMenuHistoryStartup;

namespace {

constexpr auto kRowsSettle = 1.1s;
constexpr auto kListSettles = 0.5s;

// The vertical list, in pixels.
constexpr float kPullDistance = 200;
constexpr float kGoneBelow = -3000;
constexpr float kHideScreens = -2;
// Share of the remaining way covered per second: a frame of 0.02 s covers 0.12 of it.
constexpr float kHideSpeed = 6;

/// The stretch of one axis, in screen sizes, within which a card keeps its cover.
struct Reach {
  int axis;
  float from;
  float to;

  // Tests a single point, the card's world position, with both ends excluded. On a screen 1000
  // pixels wide kRowReach accepts x between -200 and 1300, so a cover is already there when its
  // card scrolls in. A null or inactive card is out of reach.
  bool Holds(const Ref<Node>& card) const {
    if (!card || !card->IsActive()) return false;
    const float position = card->WorldPosition()[axis];
    const float screen = engine::ScreenSize()[axis];
    return position > from * screen && position < to * screen;
  }
};
constexpr Reach kRowReach{0, -0.2f, 1.3f};
constexpr Reach kListReach{1, -0.5f, 1.1f};

}  // namespace

void NewHomeSceneScript::OnStart() {
  // Keeps the list's own x, so that it slides out downwards and not sideways.
  hidePosition = {PanelChooseHistVertical->WorldPosition().x, kHideScreens * engine::ScreenSize().y};
  for (const auto& camera : camCameras) {
    if (camera) camera->SetEnabled(true);
  }
  switch (static_cast<List>(engine::Prefs().GetInt(pref::kStoryListLayout))) {
    case List::AllHorizontal:
      MakeRowsLiveSoon();
      return;
    case List::Available:
      return openAvailableVerticalHistory();
    case List::AllVertical:
      return openAllVerticalHistory();
    case List::AllSpec:
      return openSpecVerticalHistory();
    default:
      return openEndVerticalHistory();
  }
}

engine::Routine NewHomeSceneScript::MakeRowsLiveSoon() {
  co_await engine::Wait(kRowsSettle);
  // A list may have been opened during the wait, and the two views must not be live together.
  startEnableCamera = !startEnableVertical;
}

void NewHomeSceneScript::openAvailableVerticalHistory() {
  engine::LogInfo("openAvailableVerticalHistory");
  OpenVerticalList(List::Available, dostupnoHist, LanguageAvailableHistText);
}

void NewHomeSceneScript::openAllVerticalHistory() {
  engine::LogInfo("openAllVerticalHistory");
  OpenVerticalList(List::AllVertical, AllHist, LanguageAllHistText);
}

void NewHomeSceneScript::openSpecVerticalHistory() {
  engine::LogInfo("openSpecVerticalHistory");
  OpenVerticalList(List::AllSpec, SpecHist, opisnayaHistory->scpecialHistory);
}

void NewHomeSceneScript::openEndVerticalHistory() {
  engine::LogInfo("openEndVerticalHistory");
  OpenVerticalList(List::Finished, EndHist, LanguageEndHistText);
}

void NewHomeSceneScript::OpenVerticalList(List list, const Nodes& group, const PerLanguage<std::string>& name) {
  engine::Prefs().SetInt(pref::kStoryListLayout, static_cast<int>(list));
  int count = 0;
  // Cards match index for index: an active row card switches on its counterpart in the list. The
  // group needs at least as many entries as the list, or at() throws.
  for (size_t index = 0; index < chooseHistForVertycalPanel.size(); ++index) {
    const bool isListed = group.at(index)->IsActive();
    chooseHistForVertycalPanel[index]->SetActive(isListed);
    count += isListed;
  }
  textInVerticalPanel->SetText(Heading(_l10n->Pick(name), count));

  // FollowPull leaves the scroll view off and the list far below the screen, so both are restored
  // before the panel is shown.
  PanelVerticallHistory->Get<engine::ScrollView>()->SetEnabled(true);
  PanelChooseHistVertical->SetOffset({0, 0});
  PanelVerticallHistory->SetActive(true);
  startEnableCamera = false;
  startEnableVertical = true;
  Restart(WatchForPullSoon());
}

engine::Routine NewHomeSceneScript::WatchForPullSoon() {
  co_await engine::Wait(kListSettles);
  // The player may have scrolled by now; scrolling back to the top must not count as a pull.
  const Node& list = *PanelChooseHistVertical;
  // Scales the scroll offset to world pixels and takes it off, which gives the place at zero
  // scroll. With world y 900, offset 300 and scale 0.5 that is 900 - 150 = 750.
  const engine::Vec2 scrolled = list.Offset() * engine::Vec2(list.WorldScale());
  vremennoeRaspolozheniePanelVertical = engine::Vec2(list.WorldPosition()) - scrolled;
  waitHideVert = true;
}

void NewHomeSceneScript::ClosePanelVericalStory() {
  PanelVerticallHistory->SetActive(false);
  waitHideVert = false;
  startEnableCamera = true;
  startEnableVertical = false;
  engine::Prefs().SetInt(pref::kStoryListLayout, static_cast<int>(List::AllHorizontal));
}

void NewHomeSceneScript::OnFrame() {
  for (int index = 0; index < StoryCount(); ++index) {
    UpdateCover(index + 1, {dostupnoHist.at(index), AllHist.at(index), EndHist.at(index), SpecHist.at(index)},
                chooseHistForVertycalPanel.at(index));
  }
  if (startEnableVertical && waitHideVert) FollowPull();
}

void NewHomeSceneScript::UpdateCover(int story, const Nodes& rowCards, const Ref<Node>& listCard) const {
  if (!instantiateCover || !(startEnableCamera || startEnableVertical)) return;
  // In the rows one card within reach is enough, because a story's cards share one picture. In the
  // list the row cards do not count.
  const bool isNeeded = startEnableVertical
                            ? kListReach.Holds(listCard)
                            : std::ranges::any_of(rowCards, [](const auto& card) { return kRowReach.Holds(card); });
  if (const auto& camera = camCameras.at(story - 1)) camera->SetEnabled(isNeeded);
  if (isNeeded) {
    instantiateCover->loadCoverWhoWasPreload(story);
  } else {
    instantiateCover->UnloadCover(story);
  }
}

void NewHomeSceneScript::FollowPull() {
  const engine::Vec2 position = PanelChooseHistVertical->WorldPosition();
  // A list resting at y 750 is let go once it drops below 550.
  if (position.y >= vremennoeRaspolozheniePanelVertical.y - kPullDistance) return;
  PanelVerticallHistory->Get<engine::ScrollView>()->SetEnabled(false);
  // The slide slows down as it nears its target, so the list closes 200 pixels short of it. A
  // screen 1000 high has its target at -2000 and closes below -1800; one 2400 high closes below
  // -3000.
  const engine::Vec2 next = engine::Lerp(position, hidePosition, kHideSpeed * engine::DeltaTime());
  PanelChooseHistVertical->SetWorldPosition({next, 0});
  // On a short screen the place it slides to lies above the usual limit.
  if (next.y < std::max(kGoneBelow, hidePosition.y + kPullDistance)) ClosePanelVericalStory();
}

}  // namespace game
