/*
 * Prepares the home screen and opens stories from it. OnCreate registers the screen with the
 * loader, writes the captions and sorts the stories into rows; the sorting can be run again later,
 * since it sets each flag it handles both on and off. OpenHistory loads a slot, records the choice
 * and starts the visit, or else hands a retry to the menu bar. Two numberings meet here: captions
 * and plates are indexed by story number, cards by story number less one.
 */
#include "game/home/NewHomeSceneScript.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/SceneNames.h"
#include "game/home/InstantiateCover.h"
#include "game/home/MenuScenes.h"
#include "game/home/NewAllObjectInMainMenu.h"
#include "game/home/NewSaveLoadJson.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/home/StoryAvailability.h"
#include "game/progress/ProgressService.h"

namespace game {

REGISTER_COMPONENT(NewHomeSceneScript);

// The registered names are plain strings, so renaming a member does not change them. Fields marked
// Required are used without a null check.
void NewHomeSceneScript::Describe(engine::Schema<NewHomeSceneScript>& schema) {
  using Self = NewHomeSceneScript;
  schema.Field("mainCamera", &Self::mainCamera).Required();
  schema.Field("opisnayaHistory", &Self::opisnayaHistory).Required();
  schema.Field("cameras", &Self::cameras);
  schema.Field("camCameras", &Self::camCameras);
  schema.Field("dostupnoHist", &Self::dostupnoHist);
  schema.Field("AllHist", &Self::AllHist);
  schema.Field("EndHist", &Self::EndHist);
  schema.Field("SpecHist", &Self::SpecHist);
  schema.Field("chooseHistForVertycalPanel", &Self::chooseHistForVertycalPanel);
  schema.Field("textUnderCover", &Self::textUnderCover);
  schema.Field("spPlashkaDostupnostyHistory", &Self::spPlashkaDostupnostyHistory);
  schema.Field("spritesForPlashkaDostupnostyHistory", &Self::spritesForPlashkaDostupnostyHistory);
  schema.Field("PanelsForMiniCovers", &Self::PanelsForMiniCovers).Required();
  schema.Field("textInHorizontalPanel", &Self::textInHorizontalPanel).Required();
  schema.Field("SpriteBgOnPanel", &Self::SpriteBgOnPanel);
  schema.Field("LanguageAvailableHistText", &Self::LanguageAvailableHistText);
  schema.Field("LanguageAllHistText", &Self::LanguageAllHistText);
  schema.Field("LanguageEndHistText", &Self::LanguageEndHistText);
  schema.Field("PanelVerticallHistory", &Self::PanelVerticallHistory).Required();
  schema.Field("PanelChooseHistVertical", &Self::PanelChooseHistVertical).Required();
  schema.Field("textInVerticalPanel", &Self::textInVerticalPanel).Required();
  schema.Handler("OpenHistory", &Self::OpenHistory);
  schema.Handler("openAvailableVerticalHistory", &Self::openAvailableVerticalHistory);
  schema.Handler("openAllVerticalHistory", &Self::openAllVerticalHistory);
  schema.Handler("openSpecVerticalHistory", &Self::openSpecVerticalHistory);
  schema.Handler("openEndVerticalHistory", &Self::openEndVerticalHistory);
  schema.Handler("ClosePanelVericalStory", &Self::ClosePanelVericalStory);
  schema.Handler("OpenScene", &Self::OpenScene);
  schema.Handler("PovtoritOshibkaSeti", &Self::PovtoritOshibkaSeti);
  schema.Handler("delAllpRefs", &Self::delAllpRefs);
}

void NewHomeSceneScript::OnCreate() {
  // LoadFromJsonOld later compares this scene name and calls back through this pointer to sort the
  // stories again. Without a loader the screen still sets itself up.
  if (const auto loader = engine::Get<NameSpaceMain>().newSaveLoadJson) {
    loader->sceneName = engine::Get<engine::Scenes>().Active().Name();
    loader->newHomeSceneScript = this;
  }
  getTextUnderCover();
  ZapuskChooseHistory();
}

void NewHomeSceneScript::getTextUnderCover() const {
  const Lang lang = _l10n->CurrentLang();
  // Entry 0 is skipped because the list is indexed by story number; an empty list means no
  // captions are written.
  for (int story = 1; story < std::ssize(textUnderCover); ++story) {
    const Slot& slot = _progressService->GetCurrentSlot(story);
    textUnderCover[story]->SetText(fmt::format("<b>{}</b>\n{}", opisnayaHistory->Title(story, lang),
                                               opisnayaHistory->CardCaption(story, slot.Book, slot.Chapter, lang)));
  }
}

// The row tests are independent, so a special story also has its card in the available or
// completed row if its state fits. A state that fits neither switches both of those cards off, and
// the story still gets its plate and its place in the total. For story 3 the plate is entry 3 and
// the cards are entry 2.
void NewHomeSceneScript::ZapuskChooseHistory() {
  int available = 0;
  int completed = 0;
  int special = 0;
  for (int story = 1; story <= StoryCount(); ++story) {
    const Availability state = AvailabilityOf(*_progressService, story, _l10n->CurrentLang());
    engine::Get<NameSpaceMain>().SetAvailability(story, state);
    // The state's numeric value picks the sprite, so the order of the sprites must follow the
    // order of Availability.
    spPlashkaDostupnostyHistory.at(story)->sprite = spritesForPlashkaDostupnostyHistory.at(static_cast<int>(state));

    // A story whose next chapter is awaited stays in the available row.
    const bool isAvailable = state == Availability::Playable || state == Availability::NotReleased;
    const bool isCompleted = state == Availability::Completed;
    const bool isSpecial = opisnayaHistory->IsSpecial(story);
    dostupnoHist.at(story - 1)->SetActive(isAvailable);
    EndHist.at(story - 1)->SetActive(isCompleted);
    SpecHist.at(story - 1)->SetActive(isSpecial);
    available += isAvailable;
    completed += isCompleted;
    special += isSpecial;
  }

  const auto& headings = textInHorizontalPanel;
  headings[kAvailableRow]->SetText(Heading(_l10n->Pick(LanguageAvailableHistText), available));
  headings[kAllRow]->SetText(Heading(_l10n->Pick(LanguageAllHistText), StoryCount()));
  headings[kSpecialRow]->SetText(_l10n->Message("homeMenuListSpecials", {{"count", std::to_string(special)}}));
  headings[kCompletedRow]->SetText(Heading(_l10n->Pick(LanguageEndHistText), completed));

  // UpdateCover does nothing until this is set.
  instantiateCover = mainCamera->GetNode().Get<InstantiateCover>();
  // An empty available or completed row is hidden together with its heading count. The other two
  // rows keep the visibility they have.
  PanelsForMiniCovers[kAvailableRow]->SetActive(available > 0);
  PanelsForMiniCovers[kCompletedRow]->SetActive(completed > 0);
  // Comes last because the stripes depend on which rows are shown.
  StripeRows();
}

// Turns "All" and 12 into "All (12)".
std::string NewHomeSceneScript::Heading(const std::string& group, int count) {
  return fmt::format("{} ({})", group, count);
}

void NewHomeSceneScript::StripeRows() const {
  // Sorts a copy into on-screen order, since the member array has to stay in the order of Row.
  auto rows = PanelsForMiniCovers;
  std::ranges::sort(rows, {}, [](const auto& row) { return row->SiblingIndex(); });
  int shown = 0;
  for (const auto& row : rows) {
    // The counter advances for shown rows alone, so stripes alternate without gaps. If the second
    // of four rows is hidden, the third counts as 2 and is striped, and the fourth counts as 3 and
    // stays plain.
    const bool isStriped = row->IsActiveSelf() && ++shown % 2 == 0;
    const auto background = row->Get<engine::Image>();
    // Sprite and alpha are set in both cases, so a row that was striped before can turn plain.
    background->sprite = isStriped ? SpriteBgOnPanel : nullptr;
    background->color = engine::Color().WithAlpha(isStriped ? 1 : 0);
  }
}

engine::Task<> NewHomeSceneScript::OpenHistory(int numHistory) {
  const int slotId = _progressService->GetCurrentSlot(numHistory).SlotId;
  const Slot* slot = nullptr;
  try {
    slot = co_await _progressService->LoadSlot(numHistory, slotId);
    // A refusal arrives as a null slot; throwing here gives it the same log line and the same
    // retry as a failed request.
    if (!slot) throw std::runtime_error(fmt::format("the server refused slot {}", slotId));
  } catch (const std::exception& failure) {
    engine::LogError("Story {} cannot be opened: {}", numHistory, failure.what());
  }
  if (!slot) co_return ReportOpenFailure(numHistory);
  // Recorded before the visit starts, so the choice is in place when the story page opens.
  RecordChosenStory(*opisnayaHistory, numHistory, slot->Book, slot->Chapter, _l10n->CurrentLang());
  Restart(VisitScene(this, scenes::kStoryPage));
}

// The retry runs OpenHistory from the beginning, so it reads the current slot anew and can end up
// here again. With no menu bar in the scene the log entry is the only trace.
void NewHomeSceneScript::ReportOpenFailure(int numHistory) {
  const auto bar = ScriptForShopBarFortuneWell::Live();
  if (!bar) return;
  // The window may outlive this screen, so the reference is checked when the button is pressed.
  bar->ShowNetworkError([self = engine::Ref(this), numHistory] {
    if (self) self->OpenHistory(numHistory);
  });
}

void NewHomeSceneScript::OpenScene(std::string nameScene) const {
  engine::LogInfo("OPEN SCENE");
  OpenMenuSceneOrOfferRetry(std::move(nameScene));
}

// Needs newAllObjectInMainMenu to be set. The routine it starts is not awaited.
void NewHomeSceneScript::PovtoritOshibkaSeti() const {
  engine::Get<NameSpaceMain>().newAllObjectInMainMenu->PovtoritOshibkaSeti();
}

// Empties the whole preference store, the saved list layout included.
void NewHomeSceneScript::delAllpRefs() const { engine::Prefs().DeleteAll(); }

}  // namespace game
